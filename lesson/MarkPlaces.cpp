/*
 * Turns the lesson's state into what a front end draws over the velocity chart: observation points
 * at the sweep's folded time, a model or fitted curve computed tick by tick beside them with its
 * fit quality, and the pointer's readout. PhaseOfChart gives the SweepPhase that
 * ObservationsOnChart and CompareWithObservations both fold ticks with, so points and curve line
 * up. ReadChartPointer and PointerReadout form a separate path, from a pixel to text lines.
 */
#include "MarkPlaces.h"

#include "Constants.h"
#include "MeasuredView.h"
#include "Readings.h"
#include "SteppedCurve.h"

#include <algorithm>

namespace doppelstern {

// An absent anomaly and an anomaly of exactly 0 both give the default SweepPhase, so only a sweep
// begun elsewhere is phased with PhaseOfSweep.
SweepPhase PhaseOfChart(const SliderPositions& sliders, std::optional<double> sweepAnomaly) {
    return sweepAnomaly && *sweepAnomaly != 0 ? PhaseOfSweep(sliders, *sweepAnomaly) : SweepPhase{};
}

std::vector<ChartObservation> ObservationsOnChart(const std::vector<Observation>& observations,
                                                  const SweepPhase& phase) {
    std::vector<ChartObservation> points;
    points.reserve(observations.size());
    for (const Observation& o : observations) {
        // The folded tick and TicksFromTick(o) are added as Extended, and the sum scaled by
        // PlotTimeStep is the point's chart time.
        const Extended ticks = Extended(FoldedTick(o.tick, phase)) + Extended(TicksFromTick(o));
        points.push_back({ticks * PlotTimeStep, o.velocity, o.sigma});
    }
    return points;
}

CurveBesideObservations CompareWithObservations(const Lesson& lesson,
                                                const SliderPositions& sliders,
                                                const SweepPhase& phase, bool showCurve,
                                                bool fitShown) {
    const std::vector<Observation>& observations = lesson.Observations();
    CurveBesideObservations beside;
    if (observations.empty()) {
        return beside;
    }
    // last is the latest raw tick, lastShown the latest folded one; both start at 0.
    std::int32_t last = 0, lastShown = 0;
    for (const Observation& o : observations) {
        last = std::max(last, o.tick);
        lastShown = std::max(lastShown, FoldedTick(o.tick, phase));
    }
    // The whole span at once, for the sliders as they stand, from the sweep's phase on; the
    // quality comes from the same curve.
    const std::int32_t shownTicks = std::max(lastShown, TicksInSpan(lesson.Plan().spanPeriods));
    // Without the curve shown, it need only reach the last observation for Quality; with it, it
    // must also reach phase.ticks + shownTicks, the farthest index the loop below reads.
    const std::int32_t ticks = showCurve ? std::max(last, phase.ticks + shownTicks) : last;
    const std::vector<CurvePoint> curve =
        fitShown && lesson.MeasuredFit() ? FittedCurve(*lesson.MeasuredFit(), lesson.Units(), ticks)
                                         : DrawnModelCurve(sliders, ticks);
    if (showCurve) {
        beside.shown.reserve(std::size_t(shownTicks));
        // Point x takes its time from curve[x - 1] but its velocity from curve[phase.ticks + x -
        // 1], so the sweep's velocities are drawn from the chart's first tick on; with phase.ticks
        // 10, point 1 shows curve[10]'s velocity at curve[0]'s time.
        for (std::int32_t x = 1; x <= shownTicks; ++x) {
            beside.shown.push_back({curve[std::size_t(x - 1)].plotTime,
                                    curve[std::size_t(phase.ticks + x - 1)].velocity});
        }
    }
    // Quality judges the observations against the whole computed curve, whether or not it is
    // shown.
    beside.quality = Quality(observations, curve);
    return beside;
}

PointerReading ReadChartPointer(const VelocityChart& chart, double plotScale, double x, double y) {
    // The moment is the sweep's start plus the pointer column's plot time in periods; the nearest
    // sample is sought with the same plotScale that reads the row's velocity.
    return {chart.SweepStart() + PeriodsOfPlotTime(PlotTimeAtColumn(x)),
            VelocityAtRow(y, plotScale), NearestSample(chart.Samples(), x, y, plotScale)};
}

std::vector<Text> PointerReadout(const PointerReading& reading, const LessonUnits& units,
                                 const NumberFormat& format) {
    std::vector<Text> lines{ReadPointer(reading.periods, reading.velocity, units, format)};
    if (reading.nearest) {
        lines.push_back(ReadNearestSample(*reading.nearest, units, format));
    }
    return lines;
}

} // namespace doppelstern
