#pragma once

#include "Lesson.h"
#include "Numbers.h"
#include "Text.h"

#include <string>
#include <string_view>
#include <vector>

// What the lesson shows, as texts with their numbers written in the user's format: the
// evaluation of the sliders' curve, the markers' measurement, the fit, the fit by eye, the
// pointer's readout and what a screen reader says of the views; and the same values as plain
// lines for scripts.
namespace doppelstern {

// One row of the panel: its name ("K", "f_M", "marker_A", ...), the value, and beside it the
// published value when a system is chosen, or the hidden system's when a task is resolved.
struct PanelValue {
    std::string name;
    Text value;
    Text published;
};

struct EvaluationReading {
    // inclination, mass_ratio, eccentricity, periastron_star, K, f_M, M_min, and with a system
    // black_hole_mass, which has only a published value.
    std::vector<PanelValue> rows;
    Text meaning; // what M_min means, in a sentence
    Text changed; // empty unless the sliders left the chosen system
    enum class Beside { Nothing, Published, Hidden };
    Beside beside = Beside::Nothing; // what the rows carry beside their values
};
EvaluationReading ReadEvaluation(const SliderPositions& sliders, const Lesson& lesson,
                                 const NumberFormat& format);

// marker_A, marker_B, difference and K_measured; "–" where there is nothing to measure.
std::vector<PanelValue> ReadMarkers(const Lesson& lesson, const NumberFormat& format);

// The fit's lines; none without a fit.
std::vector<Text> ReadFit(const Lesson& lesson, const NumberFormat& format);

// How well the sliders' curve fits the observations: chi^2 per degree of freedom and the rms.
Text ReadQuality(const FitQuality& quality, const LessonUnits& units, const NumberFormat& format);

// The pointer's moment on the chart and the nearest sample's.
Text ReadPointer(double periods, double velocity, const LessonUnits& units,
                 const NumberFormat& format);
Text ReadNearestSample(const ChartSample& sample, const LessonUnits& units,
                       const NumberFormat& format);

// What a screen reader says the chart and the scene show.
struct ViewDescriptions {
    Texts chart;
    Texts scene;
};
ViewDescriptions DescribeViews(const SliderPositions& sliders, bool running, bool rotated,
                               const Lesson& lesson, const NumberFormat& format);

// For scripts: name, tab, value ('.' as the decimal point), tab, unit per line. The evaluation
// is K, e, omega, f_M and M_min, with a system also P and M_star; the fit adds an uncertainty
// column and chi2_red.
std::string SummaryLines(const SliderPositions& sliders, const LessonUnits& units);
std::string FitLines(const FitResult& fit, const LessonUnits& units);
// One such line of a fitted value: name, value, uncertainty and unit, a dash for what is not
// defined (never "nan").
std::string FitLine(std::string_view key, double value, double uncertainty, std::string_view unit);

} // namespace doppelstern
