/*
 * Tests the simulation state: the field types are checked at compile time, value-initialization
 * zeroes the fields, and the plane corners and slider conversions give their values. The sums of
 * plot time and view angle must cross their limits on the exact tick or step, which depends on
 * extended precision.
 */
#include "Constants.h"
#include "Orbit.h"
#include "SimulationState.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace doppelstern {
namespace {

// The types decide the results of the sums below, so the compiler checks them.
static_assert(std::is_same_v<decltype(SimulationState::StarX), Extended>);
static_assert(std::is_same_v<decltype(SimulationState::BlackHoleY), Extended>);
static_assert(std::is_same_v<decltype(SimulationState::BodyZ), Extended>);
static_assert(std::is_same_v<decltype(SimulationState::PlotTime), Extended>);
// The anomaly and view angle are doubles while positions and plot time are Extended; changing
// either changes where the sums below cross their limits.
static_assert(std::is_same_v<decltype(SimulationState::TrueAnomaly), double>);
static_assert(std::is_same_v<decltype(SimulationState::ViewAngle), double>);
static_assert(std::is_same_v<decltype(SimulationState::DrawOrder), std::int32_t>);
static_assert(std::is_same_v<decltype(SimulationState::SceneRotated), bool>);

TEST(SimulationState, IsAllZeroBeforeStartValues) {
    const SimulationState s{};
    EXPECT_EQ(s.Inclination, 0);
    EXPECT_EQ(s.MassRatio, 0);
    EXPECT_EQ(s.StarMass, 0);
    EXPECT_EQ(s.TrueAnomaly, 0);
    EXPECT_EQ(s.TimeStep, 0);
    EXPECT_EQ(s.StarX, 0);
    EXPECT_EQ(s.PlotTime, 0);
    EXPECT_EQ(s.DrawOrder, 0);
    EXPECT_EQ(s.StarRadius, 0);
    EXPECT_FALSE(s.SceneRotated);
    for (const auto& corner : s.PlaneCorners) {
        EXPECT_EQ(corner, Point3i{});
    }
}

// The corners go around a 420 by 500 rectangle centred on the origin in the z = 0 plane.
TEST(SimulationState, PlaneCornersSpanTheFrameAroundTheCentre) {
    EXPECT_EQ(StartPlaneCorners[0], (Point3i{-210, -250, 0}));
    EXPECT_EQ(StartPlaneCorners[1], (Point3i{-210, 250, 0}));
    EXPECT_EQ(StartPlaneCorners[2], (Point3i{210, 250, 0}));
    EXPECT_EQ(StartPlaneCorners[3], (Point3i{210, -250, 0}));
}

// Degrees become radians, eccentricity is position / 100, omega is pi + position / 100 (so -314
// gives pi - 3.14), and the plot scale is 3 / position.
TEST(SliderValues, ConvertToTheStateUnits) {
    EXPECT_DOUBLE_EQ(InclinationFromSlider(30), static_cast<double>(Pi / 6));
    EXPECT_DOUBLE_EQ(InclinationFromSlider(90), static_cast<double>(Pi / 2));
    EXPECT_DOUBLE_EQ(EccentricityFromSlider(90), 0.9);
    EXPECT_NEAR(PeriastronAngleFromSlider(-314), 0.0015926535897932384, 1e-18);
    EXPECT_NEAR(PeriastronAngleFromSlider(314), 6.2815926535897932384, 1e-15);
    EXPECT_DOUBLE_EQ(PeriastronAngleFromSlider(0), static_cast<double>(Pi));
    const double scales[] = {3, 1.5, 1, 0.75, 0.6};
    for (int position = 1; position <= 5; ++position) {
        EXPECT_DOUBLE_EQ(PlotScaleFromTrackBar(position), scales[position - 1]) << position;
    }
}

// The design relies on these sums in extended precision; plain doubles get some of them wrong.
TEST(ExtendedSums, SweepRestartsOnTick801) {
    SimulationState s{};
    for (int tick = 1; tick <= 800; ++tick) {
        AdvancePlotTime(s);
        ASSERT_FALSE(s.PlotTime > FourPi) << "tick " << tick;
    }
    AdvancePlotTime(s);
    EXPECT_TRUE(s.PlotTime > FourPi);
}

TEST(ExtendedSums, ForwardTurnEndsAfter50StepsJustAboveAQuarterTurn) {
    SimulationState s{};
    int steps = 0;
    while (!(s.ViewAngle > Pi / 2)) {
        StepViewAngle(s, +1);
        ++steps;
        ASSERT_LT(steps, 100);
    }
    EXPECT_EQ(steps, 50);
    EXPECT_NEAR(s.ViewAngle, static_cast<double>(Pi / 2), 1e-14);
}

// Reaching -pi/100 after 51 steps from pi/2 shows the step is pi/100: 50 steps back to zero, then
// one more.
TEST(ExtendedSums, BackwardTurnEndsAfter51StepsNearMinusOneStep) {
    SimulationState s{};
    s.ViewAngle = static_cast<double>(Pi / 2);
    int steps = 0;
    while (!(s.ViewAngle < -Pi / 100)) {
        StepViewAngle(s, -1);
        ++steps;
        ASSERT_LT(steps, 100);
    }
    EXPECT_EQ(steps, 51);
    EXPECT_NEAR(s.ViewAngle, static_cast<double>(-Pi / 100), 1e-14);
}

// Unrotated the view angle resets to 0; rotated it resets to a quarter turn.
TEST(ViewAngle, RestsAtAQuarterTurnOnlyWhileRotated) {
    SimulationState s{};
    s.ViewAngle = 0.7;
    ResetViewAngle(s);
    EXPECT_EQ(s.ViewAngle, 0);
    s.SceneRotated = true;
    ResetViewAngle(s);
    EXPECT_EQ(s.ViewAngle, static_cast<double>(Pi / 2));
}

} // namespace
} // namespace doppelstern
