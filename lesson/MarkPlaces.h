#pragma once

#include "ChartGeometry.h"
#include "Lesson.h"
#include "Numbers.h"
#include "SweepPhase.h"
#include "Text.h"
#include "VelocityChart.h"

#include <optional>
#include <vector>

// What the marks above the chart show, computed for any front end: the observations where the
// sweep on the chart shows them, the model curve (or the fitted one) beside them with how well
// it fits, and the pointer's readout. The front ends draw them with their own painters.
namespace doppelstern {

// A measurement with its error bar, at the chart time of its tick.
struct ChartObservation {
    Extended plotTime;
    double velocity;
    double sigma;
};

// A model curve computed at once, one point per tick.
struct ChartCurvePoint {
    Extended plotTime;
    double velocity;
};

// The phase of the sweep on the chart, from the true anomaly at which it began: a sweep that
// begins at periastron, as Start's does, is where the observations' ticks begin too.
SweepPhase PhaseOfChart(const SliderPositions& sliders, std::optional<double> sweepAnomaly);

// The observations on a sweep of `phase`, each between ticks drawn where it was taken.
std::vector<ChartObservation> ObservationsOnChart(const std::vector<Observation>& observations,
                                                  const SweepPhase& phase);

// The curve beside the observations: the sliders' model curve, or with `fitShown` the lesson's
// fit of shown measurements, over the plan's span from the sweep's phase on (nothing with
// `showCurve` false), and how well it fits the observations. Without observations, nothing.
struct CurveBesideObservations {
    std::vector<ChartCurvePoint> shown;
    std::optional<FitQuality> quality;
};
CurveBesideObservations CompareWithObservations(const Lesson& lesson,
                                                const SliderPositions& sliders,
                                                const SweepPhase& phase, bool showCurve,
                                                bool fitShown);

// What the pointer at the chart's pixel (x, y) reads: its moment in periods since Start and its
// velocity, and the sample nearest to it when the sweep has any.
struct PointerReading {
    double periods = 0;
    double velocity = 0;
    std::optional<ChartSample> nearest;
};
PointerReading ReadChartPointer(const VelocityChart& chart, double plotScale, double x, double y);
// The cursor's lines for it: the pointer's, and the nearest sample's when there is one.
std::vector<Text> PointerReadout(const PointerReading& reading, const LessonUnits& units,
                                 const NumberFormat& format);

} // namespace doppelstern
