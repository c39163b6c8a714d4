#pragma once

#include "SimulationState.h"

#include <cstdint>

// The view of the scene: the orbit plane is tilted by the inclination i about the horizontal
// axis, then the whole scene is turned by the view angle b about the vertical axis, and seen in
// perspective from 2000 units in front of the centre of mass, which lands on pixel (250, 250).
namespace doppelstern {

struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The sines and cosines of one view, computed once per picture instead of once per point.
struct ViewTransform {
    ViewTransform(double inclination, double viewAngle);
    double inclination;
    double viewAngle;
    Extended cosI, sinI, cosB, sinB;
};

inline constexpr std::int32_t SceneCentre = 250;

// Orbit dots and body centres: only the turned coordinates and the screen position are rounded.
ScreenPoint ViewPoint(const ViewTransform& view, Extended x, Extended y, Extended z);

// Frame corners are rounded after every rotation; the turned corner (x2, y2, z1) is kept.
struct ViewedCorner {
    Point3i turned;
    ScreenPoint screen;
};
ViewedCorner ViewCorner(const ViewTransform& view, const Point3i& corner);

} // namespace doppelstern
