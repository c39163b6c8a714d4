#pragma once

#include "Canvas.h"
#include "SimulationState.h"

#include <QPoint>

#include <vector>

namespace doppelstern {

inline constexpr int ChartWidth = 488;
inline constexpr int ChartHeight = 409;
// Where the axes of the chart picture cross: the time axis lies on rows 202-203, the velocity
// axis on columns 27-28.
inline constexpr QPoint ChartOrigin{27, 202};
// 35 pixels per unit of chart time; a sweep of 4 pi is 440 pixels.
DOPPELSTERN_EXTENDED_CONSTANT Extended PixelsPerTimeUnit = 35;

// One drawn segment's end: what the readouts and the markers need of that moment.
struct ChartSample {
    Extended plotTime = 0;  // chart time within the sweep
    double periods = 0;     // orbital periods since Start
    double velocity = 0;    // chart units
    double trueAnomaly = 0; // radians
    Extended starX = 0;     // the star in the orbit plane
    Extended starY = 0;
    Extended bodyZ = 0;
};

// Chart time in orbital periods: a tick is a fixed step of chart time and of model time.
double PeriodsOfPlotTime(Extended plotTime);
// The chart's pixel column and row of a chart time and a velocity at a scale.
std::int32_t ChartColumn(Extended plotTime);
std::int32_t ChartRow(double velocity, double plotScale);

// The radial-velocity curve, one segment per tick, on a transparent surface that the window
// lays over the picture of the axes. The surface keeps the curve until it is cleared, so a
// window passing over the chart does not wipe what the student is looking at.
class VelocityChart {
public:
    VelocityChart();

    const Canvas& Surface() const { return surface_; }
    // What changed since the last call, for a repaint of just that part.
    QRect TakeDirtyRect() { return surface_.TakeDirtyRect(); }

    void PlaceAtOrigin();
    // A segment from the end of the previous one to the current time and velocity.
    void PlotVelocityPoint(const SimulationState& s);
    // Erases the curve; the pen stays where it was.
    void ClearVelocityPlot();
    // A new sweep at the left edge, at the current velocity.
    void RestartSweep(const SimulationState& s);

    // The current sweep's samples, one per drawn segment since Start or the last restart. A
    // change of scale erases the picture of the curve but keeps them, for the readouts.
    const std::vector<ChartSample>& Samples() const { return samples_; }
    // Periods from Start to the left edge of the current sweep.
    double SweepStart() const { return sweepStart_; }
    // Counts the erasures of the curve, so that marks on it can tell that it is gone.
    std::uint64_t Erasures() const { return erasures_; }

private:
    Canvas surface_;
    std::vector<ChartSample> samples_;
    // Periods from Start to the beginning of the current sweep.
    double sweepStart_ = 0;
    std::uint64_t erasures_ = 0;
};

} // namespace doppelstern
