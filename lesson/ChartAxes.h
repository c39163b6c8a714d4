#pragma once

#include "Numbers.h"
#include "Text.h"
#include "Units.h"

#include <string>
#include <vector>

// Numbers along the chart's axes, for a printout or a picture that has room for them beside the
// chart: whole periods since Start along the time axis of the sweep shown, round velocities in
// the lesson's units along the other, each at its place in the chart's pixels.
namespace doppelstern {

struct AxisTick {
    double pixel; // the column of a time, the row of a velocity
    std::string label;
};

struct ChartAxes {
    std::vector<AxisTick> time;
    std::vector<AxisTick> velocity;
    Text timeTitle;
    Text velocityTitle;
};

// `sweepStart`: orbital periods from Start to the left edge of the sweep shown.
ChartAxes AxesOfTheChart(double sweepStart, double plotScale, const LessonUnits& units,
                         const NumberFormat& format);

} // namespace doppelstern
