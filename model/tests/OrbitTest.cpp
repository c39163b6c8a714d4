/*
 * Tests the orbit functions: the mass scales that place each body relative to the centre of mass,
 * the radius factor, the body positions, the anomaly step and its wrap, the radial velocity, the
 * draw order, and floating-point errors arriving as std::domain_error. Whole-orbit tests start
 * from ActivatedState and drive it with Tick; the others set a few fields of a zero state and call
 * one function, with expected values worked out from the formulas.
 */
#include "Orbit.h"
#include "Constants.h"
#include "Tick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace doppelstern {
namespace {

// The sliders' start positions: i = 30 degrees, q = 6, e = 0, omega just above 0.
SimulationState StartState() {
    return ActivatedState({});
}

// The model's share of one tick, wrap included.
void Tick(SimulationState& s) {
    AdvanceTick(s);
    FinishTick(s);
}

long double Distance(Extended x, Extended y) {
    return std::hypot(static_cast<long double>(x), static_cast<long double>(y));
}

// At the start ratio q = 6 the star's 1 * 1200/7 balances 6 * 200/7, and the scales differ by the
// 200-unit separation; with the radius factor at 1 both distances hold through one 250-tick orbit.
TEST(MassScales, StartGeometryPutsTheBodiesOnOppositeSides) {
    SimulationState s = StartState();
    EXPECT_DOUBLE_EQ(s.StarOrbitScale, 1200.0 / 7);
    EXPECT_DOUBLE_EQ(s.BlackHoleOrbitScale, -200.0 / 7);
    for (int step = 0; step < 250; ++step) {
        EXPECT_NEAR(Distance(s.StarX, s.StarY), 1200.0L / 7, 1e-9L);
        EXPECT_NEAR(Distance(s.BlackHoleX, s.BlackHoleY), 200.0L / 7, 1e-9L);
        // Opposite sides: the two position vectors point in opposite directions.
        EXPECT_LT(s.StarX * s.BlackHoleX + s.StarY * s.BlackHoleY, 0);
        Tick(s);
    }
}

TEST(MassScales, CentreOfMassStaysAtTheOriginOverTheWholeSliderRange) {
    // Positions 30 to 330 give q = 3 to 33, and the two conditions fix the scales at 200q/(q+1)
    // and -200/(q+1): 330 gives -200/34, and 30 gives -50 and 150.
    for (int position = 30; position <= 330; ++position) {
        SimulationState s{};
        UpdateMassScales(s, position);
        EXPECT_EQ(s.StarMass, 1);
        EXPECT_DOUBLE_EQ(s.MassRatio, position / 10.0);
        EXPECT_NEAR(s.StarMass * s.StarOrbitScale + s.MassRatio * s.BlackHoleOrbitScale, 0, 1e-11)
            << position;
        // The separation at apoastron is 200 units for every mass ratio.
        EXPECT_NEAR(s.StarOrbitScale - s.BlackHoleOrbitScale, 200, 1e-12) << position;
    }
}

TEST(MassScales, ExtremesOfTheSlider) {
    SimulationState s{};
    UpdateMassScales(s, 330);
    EXPECT_DOUBLE_EQ(s.BlackHoleOrbitScale, -200.0 / 34);
    UpdateMassScales(s, 30);
    EXPECT_DOUBLE_EQ(s.BlackHoleOrbitScale, -50);
    EXPECT_DOUBLE_EQ(s.StarOrbitScale, 150);
}

struct RadiusCase {
    double eccentricity;
    double anomaly;
    double expected;
};

class RadiusFactor : public ::testing::TestWithParam<RadiusCase> {};

// The table fits (1 - e) / (1 + e cos v): 1 at apoastron v = pi and at any anomaly for e = 0,
// while e = 0.9 at v = 0 gives 0.1 / 1.9 = 1/19.
TEST_P(RadiusFactor, IsRelativeToTheApoastronDistance) {
    SimulationState s{};
    s.Eccentricity = GetParam().eccentricity;
    s.TrueAnomaly = GetParam().anomaly;
    UpdateRadiusFactor(s);
    EXPECT_NEAR(s.RadiusFactor, GetParam().expected, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Table, RadiusFactor,
                         ::testing::Values(RadiusCase{0, 0, 1}, RadiusCase{0, 1.3, 1},
                                           RadiusCase{0, 4.0, 1}, RadiusCase{0.9, 0, 1.0 / 19},
                                           RadiusCase{0.9, static_cast<double>(Pi), 1},
                                           RadiusCase{0.5, 0, 1.0 / 3},
                                           RadiusCase{0.5, static_cast<double>(Pi / 2), 0.5}));

// The radius factor is set by hand, so positions scaled by 0.5 show it was used as stored; the
// black hole lands opposite the star because its scale is negative.
TEST(BodyPositions, UseTheGivenRadiusFactorWithoutRecomputingIt) {
    SimulationState s = StartState();
    s.RadiusFactor = 0.5;
    s.TrueAnomaly = 1.0;
    UpdateBodyPositions(s);
    const long double phi = 1.0L + s.PeriastronAngle;
    EXPECT_NEAR(static_cast<long double>(s.StarX), std::cos(phi) * (1200.0L / 7) * 0.5L, 1e-12L);
    EXPECT_NEAR(static_cast<long double>(s.StarY), std::sin(phi) * (1200.0L / 7) * 0.5L, 1e-12L);
    EXPECT_NEAR(static_cast<long double>(s.BlackHoleX), -std::cos(phi) * (200.0L / 7) * 0.5L,
                1e-12L);
    EXPECT_EQ(s.BodyZ, 0);
}

// Each step adds 2 pi * 0.004, so about 250 steps make a turn; rounding decides whether the 250th
// or 251st crosses 2 pi, where the wrap sets the anomaly to 0 and ends the loop.
TEST(AdvanceAnomaly, CircularOrbitWrapsAfter250Steps) {
    SimulationState s = StartState();
    int steps = 0;
    double before = 0;
    do {
        before = s.TrueAnomaly;
        Tick(s);
        ++steps;
        ASSERT_LT(steps, 300);
        if (s.TrueAnomaly != 0) {
            EXPECT_NEAR(s.TrueAnomaly - before, static_cast<double>(TwoPi) * 0.004, 1e-12);
        }
    } while (s.TrueAnomaly != 0);
    EXPECT_GE(steps, 250);
    EXPECT_LE(steps, 251);
    EXPECT_GT(before + static_cast<double>(TwoPi) * 0.004, static_cast<double>(TwoPi));
}

// The step is (1 + e cos v)^2 * 2 pi * 0.004 / (1 - e^2)^1.5: at v = 0 with e = 0.9 about 1.10,
// and at v = pi the factor falls from 3.61 to 0.01, a ratio of 361.
TEST(AdvanceAnomaly, HighEccentricityStepsFastAtPeriastronAndSlowAtApoastron) {
    SimulationState s = StartState();
    s.Eccentricity = 0.9;
    s.TrueAnomaly = 0;
    AdvanceAnomaly(s);
    const double periastronStep = s.TrueAnomaly;
    EXPECT_NEAR(periastronStep,
                1.9 * 1.9 * static_cast<double>(TwoPi) * 0.004 / std::pow(0.19, 1.5), 1e-12);
    EXPECT_NEAR(periastronStep, 1.10, 0.005);

    s.TrueAnomaly = static_cast<double>(Pi);
    AdvanceAnomaly(s);
    const double apoastronStep = s.TrueAnomaly - static_cast<double>(Pi);
    EXPECT_NEAR(periastronStep / apoastronStep, 361, 1e-6);
}

// Exact equality with the step rebuilt from Cos(2.0), the old anomaly, and rounded to double shows
// the cosine of the new anomaly is not used.
TEST(AdvanceAnomaly, UsesTheCosineBeforeTheStep) {
    SimulationState s = StartState();
    s.Eccentricity = 0.5;
    s.TrueAnomaly = 2.0;
    AdvanceAnomaly(s);
    const Extended c = Cos(2.0L);
    const Extended expected = (c * 0.5L + 1) * (c * 0.5L + 1) * TwoPi *
                                  DOPPELSTERN_EXTENDED(0.004) / Pow(Sqrt(0.75L), 3.0L) +
                              2.0L;
    EXPECT_EQ(s.TrueAnomaly, static_cast<double>(expected));
}

TEST(WrapAnomaly, DropsTheExcessBeyondAFullTurn) {
    SimulationState s{};
    s.TrueAnomaly = 6.3;
    WrapAnomaly(s);
    EXPECT_EQ(s.TrueAnomaly, 0);
    s.TrueAnomaly = 6.28;
    WrapAnomaly(s);
    EXPECT_EQ(s.TrueAnomaly, 6.28);
}

TEST(RadialVelocity, IsZeroWhenTheTelescopeSeesTheOrbitFaceOn) {
    SimulationState s = StartState();
    s.Inclination = 0;
    s.Eccentricity = 0.6;
    for (int step = 0; step < 500; ++step) {
        Tick(s);
        ASSERT_EQ(s.RadialVelocity, 0) << "step " << step;
    }
}

TEST(RadialVelocity, StartAmplitudeIsAbout24Point6) {
    SimulationState s = StartState();
    double highest = 0;
    double lowest = 0;
    for (int step = 0; step < 250; ++step) {
        Tick(s);
        highest = std::max(highest, s.RadialVelocity);
        lowest = std::min(lowest, s.RadialVelocity);
    }
    // 6 / 7^(2/3), about 1.640, times sin 30 degrees = 0.5 and 30 gives about 24.6.
    const double amplitude = 6 / std::pow(7.0, 2.0 / 3.0) * 0.5 * 30;
    EXPECT_NEAR(amplitude, 24.6, 0.01);
    EXPECT_NEAR(highest, amplitude, 0.01);
    EXPECT_NEAR(lowest, -amplitude, 0.01);
}

TEST(RadialVelocity, FollowsTheFormulaWithEccentricity) {
    SimulationState s = StartState();
    // MassRatio is set without UpdateMassScales, and omega from slider 0 is pi, so the
    // eccentricity term is cos(pi) * 0.9 = -0.9.
    s.MassRatio = 33;
    s.Eccentricity = 0.9;
    s.Inclination = InclinationFromSlider(90);
    s.PeriastronAngle = PeriastronAngleFromSlider(0);
    s.TrueAnomaly = 0.4;
    ComputeRadialVelocity(s);
    const double expected =
        33 / std::pow(34.0, 2.0 / 3.0) * 1 / std::sqrt(1 - 0.81) * 30 *
        (std::cos(0.4 + static_cast<double>(Pi)) + std::cos(static_cast<double>(Pi)) * 0.9);
    EXPECT_NEAR(s.RadialVelocity, expected, 1e-9);
}

struct OrderCase {
    bool rotated;
    long double starX;
    long double starY;
    std::int32_t expected;
};

class DrawOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DrawOrder, PaintsTheFartherBodyFirst) {
    SimulationState s{};
    s.SceneRotated = GetParam().rotated;
    s.StarX = GetParam().starX;
    s.StarY = GetParam().starY;
    ChooseDrawOrder(s);
    EXPECT_EQ(s.DrawOrder, GetParam().expected);
}

// Unrotated, a star at y >= 0, even y = 0, gets 2 and one just below zero gets 1, whatever the
// sign of x.
INSTANTIATE_TEST_SUITE_P(Table, DrawOrder,
                         ::testing::Values(OrderCase{false, -50, 10, 2}, OrderCase{false, 50, 0, 2},
                                           OrderCase{false, 50, -0.001L, 1},
                                           OrderCase{true, 10, -50, 2}, OrderCase{true, 0, 50, 1},
                                           OrderCase{true, -10, 50, 1}));

// Each error throws from the call that caused it: e = 1 makes (1 - e^2)^1.5 zero and the anomaly
// stays 0; the last call shows no earlier error stays pending to make a valid call throw.
TEST(FloatingPointErrors, ReachTheCallerAsExceptions) {
    SimulationState s = StartState();
    s.Eccentricity = 1; // sqrt(1 - e^2)^3 = 0 divides
    EXPECT_THROW(AdvanceAnomaly(s), std::domain_error);
    EXPECT_EQ(s.TrueAnomaly, 0) << "a failed step must not store its result";
    s.Eccentricity = 2; // square root of a negative number
    EXPECT_THROW(ComputeRadialVelocity(s), std::domain_error);
    s.Eccentricity = -1; // 1 / (e + 1)
    EXPECT_THROW(UpdateRadiusFactor(s), std::domain_error);
    s.Eccentricity = 0.3;
    EXPECT_NO_THROW(UpdateRadiusFactor(s));
}

} // namespace
} // namespace doppelstern
