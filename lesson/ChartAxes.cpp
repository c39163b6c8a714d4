/*
 * Works out the numbers along the chart's two axes for the sweep shown. Along the time axis it
 * places one tick at each whole period from the sweep's left edge to its right edge. Along the
 * velocity axis it picks a round step that gives about four steps between zero and the velocity of
 * row 0, then places the ticks symmetrically about zero. Each tick's pixel comes from
 * PlaceOnChart, and its label is formatted with the caller's NumberFormat. The two axis titles
 * name days and km/s only when the lesson's units are physical.
 */
#include "ChartAxes.h"

#include "ChartGeometry.h"
#include "Constants.h"
#include "Observations.h"

#include <cmath>

namespace doppelstern {

namespace {

constexpr const char* Context = "ChartAxes";

// A round step (1, 2 or 5 times a power of ten) that gives about `count` steps over `range`.
double RoundStep(double range, int count) {
    // For example, a range of 120 over 4 steps gives raw = 30 and power = 10; 1·10 and 2·10 fall
    // short, so the result is 5·10 = 50. A range of 37 gives raw = 9.25, power = 1, and none of 1,
    // 2 or 5 reaches it, so the result is 10.
    const double raw = range / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw) {
            return factor * power;
        }
    }
    return 10 * power;
}

int DecimalsOf(double step) {
    // A step of 0.05 gives ceil(1.301) = 2 decimals. The 1e-9 keeps a step of 0.1, whose log10 may
    // come out a hair past −1, at 1 decimal instead of 2.
    return step >= 1 ? 0 : int(std::ceil(-std::log10(step) - 1e-9));
}

} // namespace

ChartAxes AxesOfTheChart(double sweepStart, double plotScale, const LessonUnits& units,
                         const NumberFormat& format) {
    ChartAxes axes;
    // The sweep shows 800 ticks from its left edge.
    const double sweepPeriods = double(TicksPerSweep) / TicksPerPeriod;
    // The loop starts at the first whole period at or after the left edge and stops at the right
    // edge, both ends included when they fall on whole periods.
    for (double period = std::ceil(sweepStart); period <= sweepStart + sweepPeriods; ++period) {
        // The time is measured from the sweep's left edge, converted to ticks, and then to plot
        // time, so the pixel is the column within the sweep and not since Start.
        const Extended plotTime = Extended((period - sweepStart) * TicksPerPeriod) * PlotTimeStep;
        axes.time.push_back(
            {PlaceOnChart(plotTime, 0, plotScale).x, FormatFixed(period, 0, format)});
    }
    // The rows above and below the time axis, in the units shown.
    const double reach = units.Velocity(VelocityAtRow(0, plotScale));
    const double step = RoundStep(reach, 4);
    // Flooring keeps every tick inside that reach: a reach of 37 with a step of 10 gives steps =
    // 3, so the ticks run from −30 to 30 with 0 in the middle.
    const int steps = int(std::floor(reach / step));
    for (int k = -steps; k <= steps; ++k) {
        const double v = k * step;
        // Each tick is placed by converting its velocity back to chart units, while its label
        // stays in the units shown.
        axes.velocity.push_back({PlaceOnChart(0, units.ChartUnits(v), plotScale).y,
                                 FormatFixed(v, DecimalsOf(step), format)});
    }
    axes.timeTitle =
        units.Physical()
            ? Text{Context,
                   DOPPELSTERN_TEXT("ChartAxes", "Zeit seit Start in Perioden (1 P = %1 d)"),
                   {FormatGeneral(units.PeriodDays(), 8, format)}}
            : Text{Context, DOPPELSTERN_TEXT("ChartAxes", "Zeit seit Start in Perioden"), {}};
    axes.velocityTitle =
        units.Physical()
            ? Text{Context, DOPPELSTERN_TEXT("ChartAxes", "Radialgeschwindigkeit in km/s"), {}}
            : Text{Context,
                   DOPPELSTERN_TEXT("ChartAxes", "Radialgeschwindigkeit in Diagrammeinheiten"),
                   {}};
    return axes;
}

} // namespace doppelstern
