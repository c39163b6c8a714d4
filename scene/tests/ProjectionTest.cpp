#include "Projection.h"
#include "Constants.h"
#include "Orbit.h"

#include <gtest/gtest.h>

namespace doppelstern {
namespace {

const double QuarterTurn = static_cast<double>(Pi / 2);

struct PointCase {
    const char* name;
    int inclinationDegrees;
    double viewAngle;
    long double x, y, z;
    ScreenPoint expected;
};

class ViewOfAPoint : public ::testing::TestWithParam<PointCase> {};

TEST_P(ViewOfAPoint, LandsOnItsPixel) {
    const PointCase& c = GetParam();
    const ViewTransform view(InclinationFromSlider(c.inclinationDegrees), c.viewAngle);
    EXPECT_EQ(ViewPoint(view, c.x, c.y, c.z), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ViewOfAPoint,
    ::testing::Values(
        // Depth 86.6 rounds to 87 before the perspective divides the height of 50.
        PointCase{"FarPointTilted", 30, 0, 0, 100, 0, {250, 202}},
        PointCase{"SidePointTilted", 30, 0, 100, 0, 0, {350, 250}},
        PointCase{"SidePointTurnedOntoTheDepthAxis", 30, QuarterTurn, 100, 0, 0, {250, 250}},
        // Depth -120 brings the point nearer: 37 / 0.94 + 250.
        PointCase{"EdgeOnPlaneIsARow", 0, 0, 37.2L, -120.4L, 0, {289, 250}},
        // Seen face-on there is no depth, so no shortening: x and -y go straight to the screen.
        PointCase{"FaceOnHasNoPerspective", 90, 0, 120.4L, 80.5L, 0, {370, 170}},
        PointCase{"HalvesRoundToEven", 90, 0, 0.5L, 0, 0, {250, 250}}),
    [](const auto& info) { return info.param.name; });

TEST(ViewOfACorner, TheFrameAtThirtyDegreesIsATrapezoidWiderInFront) {
    const ViewTransform view(InclinationFromSlider(30), 0);
    const ScreenPoint expected[] = {{14, 390}, {61, 137}, {439, 137}, {486, 390}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(ViewCorner(view, StartPlaneCorners[k]).screen, expected[k]) << "corner " << k + 1;
    }
    // The turned corners keep their rounded coordinates: y1 = round(-216.5), z1 = -125.
    EXPECT_EQ(ViewCorner(view, StartPlaneCorners[0]).turned, (Point3i{-210, -217, -125}));
    EXPECT_EQ(ViewCorner(view, StartPlaneCorners[2]).turned, (Point3i{210, 217, 125}));
}

TEST(ViewOfACorner, RoundsEveryRotationUnlikeAPoint) {
    // A point whose first rotation lands near a half shows the difference between the rules.
    const ViewTransform view(InclinationFromSlider(30), QuarterTurn);
    const ViewedCorner corner = ViewCorner(view, Point3i{0, -250, 0});
    // y1 = round(-216.506) = -217 is carried into the turn: x2 = -sin(b) * y1 = 217.
    EXPECT_EQ(corner.turned.x, 217);
    EXPECT_EQ(corner.turned.y, 0);
}

} // namespace
} // namespace doppelstern
