#pragma once

#include "Canvas.h"
#include "SimulationState.h"

#include <QPoint>

namespace doppelstern {

inline constexpr int ChartWidth = 488;
inline constexpr int ChartHeight = 409;
// Where the axes of the chart picture cross: the time axis lies on rows 202-203, the velocity
// axis on columns 27-28.
inline constexpr QPoint ChartOrigin{27, 202};
// 35 pixels per unit of chart time; a sweep of 4 pi is 440 pixels.
DOPPELSTERN_EXTENDED_CONSTANT Extended PixelsPerTimeUnit = 35;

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

private:
    std::int32_t VelocityRow(const SimulationState& s) const;

    Canvas surface_;
};

} // namespace doppelstern
