#pragma once

#include "Canvas.h"
#include "ChartGeometry.h"
#include "SimulationState.h"

#include <vector>

namespace doppelstern {

// The radial-velocity curve, one segment per tick, on a transparent surface that the window
// lays over the picture of the axes. The surface keeps the curve until it is cleared, so a
// window passing over the chart does not wipe what the student is looking at.
class VelocityChart {
public:
    VelocityChart();

    const Canvas& Surface() const { return surface_; }
    // What changed since the last call, for a repaint of just that part.
    Rect TakeDirtyRect() { return surface_.TakeDirtyRect(); }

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
