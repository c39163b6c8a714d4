/*
 * Turns scene points into pixels: a ViewTransform made once per view holds the four sines and
 * cosines, ViewPoint and ViewCorner apply the tilt by i and then the turn by b, and both end in
 * Perspective.
 */
#include "Projection.h"

#include "Round.h"

#include <cmath>

namespace doppelstern {

namespace {

DOPPELSTERN_EXTENDED_CONSTANT Extended ViewerDistance = 2000;

ScreenPoint Perspective(Extended x2, Extended depth, Extended height) {
    // Depth is positive behind the centre of mass, so farther points come out smaller.
    const Extended f = depth / ViewerDistance + 1;
    // Rows grow downwards, hence SceneCentre minus height; a depth of 2000 gives f = 2, so x2 =
    // 100 lands on column 300.
    return {Round(x2 / f + SceneCentre), Round(SceneCentre - height / f)};
}

} // namespace

ViewTransform::ViewTransform(double i, double b)
    : inclination(i), viewAngle(b), cosI(Cos(Extended(i))), sinI(Sin(Extended(i))),
      cosB(Cos(Extended(b))), sinB(Sin(Extended(b))) {}

ScreenPoint ViewPoint(const ViewTransform& v, Extended x, Extended y, Extended z) {
    const Extended y1 = v.cosI * y - v.sinI * z;
    const Extended z1 = v.sinI * y + v.cosI * z;
    const Extended x2 = Round(v.cosB * x - v.sinB * y1);
    const Extended y2 = Round(v.sinB * x + v.cosB * y1);
    return Perspective(x2, y2, z1);
}

ViewedCorner ViewCorner(const ViewTransform& v, const Point3i& corner) {
    const Extended x = corner.x;
    const Extended y = corner.y;
    const Extended z = corner.z;
    const std::int32_t y1 = Round(v.cosI * y - v.sinI * z);
    const std::int32_t z1 = Round(v.sinI * y + v.cosI * z);
    // y1 here is already rounded, so the corner's x2 and y2 can differ from what ViewPoint gives
    // for the same point.
    const std::int32_t x2 = Round(v.cosB * x - v.sinB * y1);
    const std::int32_t y2 = Round(v.sinB * x + v.cosB * y1);
    return {Point3i{x2, y2, z1}, Perspective(x2, y2, z1)};
}

} // namespace doppelstern
