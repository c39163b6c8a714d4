#pragma once

#include "SimulationState.h"

namespace doppelstern {

DOPPELSTERN_EXTENDED_CONSTANT Extended Pi =
    DOPPELSTERN_EXTENDED(3.14159265358979323846264338327950288);
DOPPELSTERN_EXTENDED_CONSTANT Extended TwoPi = DOPPELSTERN_EXTENDED(6.283185307179586477);
DOPPELSTERN_EXTENDED_CONSTANT Extended FourPi = DOPPELSTERN_EXTENDED(12.566370614359172954);
// How far the chart time moves on per tick.
DOPPELSTERN_EXTENDED_CONSTANT Extended PlotTimeStep = DOPPELSTERN_EXTENDED(0.015707963267948966192);
// How far one step of the animated view turn goes.
DOPPELSTERN_EXTENDED_CONSTANT Extended ViewAngleStep =
    DOPPELSTERN_EXTENDED(0.031415926535897932384);
// The dotted orbit paths: angles 0, 0.002, ... as long as they do not pass 6.283.
DOPPELSTERN_EXTENDED_CONSTANT Extended OrbitDotStep = DOPPELSTERN_EXTENDED(0.002);
DOPPELSTERN_EXTENDED_CONSTANT Extended OrbitDotLimit = DOPPELSTERN_EXTENDED(6.283);

inline constexpr double StartTimeStep = 0.004;
// A sweep of the chart: chart time from 0 to 4 pi in steps of pi / 200.
inline constexpr std::int32_t TicksPerSweep = 800;
inline constexpr std::int32_t StartStarRadius = 10;

// The frame that marks the orbit plane: 420 x 500 units, its long sides along the model's y axis.
inline constexpr std::array<Point3i, 4> StartPlaneCorners{
    Point3i{-210, -250, 0}, Point3i{-210, 250, 0}, Point3i{210, 250, 0}, Point3i{210, -250, 0}};

} // namespace doppelstern
