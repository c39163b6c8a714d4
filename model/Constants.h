#pragma once

#include "SimulationState.h"

namespace doppelstern {

inline constexpr Extended Pi = 3.14159265358979323846264338327950288L;
inline constexpr Extended TwoPi = 6.283185307179586477L;
inline constexpr Extended FourPi = 12.566370614359172954L;
// How far the chart time moves on per tick.
inline constexpr Extended PlotTimeStep = 0.015707963267948966192L;
// How far one step of the animated view turn goes.
inline constexpr Extended ViewAngleStep = 0.031415926535897932384L;

inline constexpr double StartTimeStep = 0.004;
inline constexpr std::int32_t StartStarRadius = 10;

// The frame that marks the orbit plane: 420 x 500 units, its long sides along the model's y axis.
inline constexpr std::array<Point3i, 4> StartPlaneCorners{
    Point3i{-210, -250, 0}, Point3i{-210, 250, 0}, Point3i{210, 250, 0}, Point3i{210, -250, 0}};

} // namespace doppelstern
