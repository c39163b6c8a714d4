/*
 * Tests Evaluate against the stepped simulation and against closed forms. The tests cover K from
 * the curve's spread, the two forms of the mass function, and the minimum companion mass as the
 * root of m^3/(m+1)^2 = f. They also cover its refusals and the star's periastron turning by half
 * a turn on upside-down curves.
 */
#include "Evaluation.h"
#include "Constants.h"
#include "Orbit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

using namespace doppelstern;

namespace {

const double pi = static_cast<double>(Pi);

// Half the spread of the model's own velocities over two turns after Start.
double SteppedSemiAmplitude(const SliderPositions& sliders) {
    SimulationState s = ActivatedState(sliders);
    StartRun(s);
    double highest = -1e9, lowest = 1e9;
    // 500 ticks is about two orbits of the stepped model, so every peak is passed at least once.
    for (int tick = 0; tick < 500; ++tick) {
        AdvanceTick(s);
        highest = std::max(highest, s.RadialVelocity);
        lowest = std::min(lowest, s.RadialVelocity);
        FinishTick(s);
    }
    return (highest - lowest) / 2;
}

} // namespace

TEST(SemiAmplitude, StartSlidersGiveTheKnownAmplitude) {
    EXPECT_NEAR(Evaluate(SliderPositions{}).semiAmplitude, 6 / std::cbrt(49.0) * 0.5 * 30, 1e-12);
}

class SemiAmplitudeOfTheModel : public ::testing::TestWithParam<SliderPositions> {};

// The formula is what the stepped curve shows, including the upside-down curves beyond 180
// degrees; the ticks sample the peaks finely enough for 0.2 % up to e = 0.5.
TEST_P(SemiAmplitudeOfTheModel, MatchesHalfTheCurvesSpread) {
    const double formula = Evaluate(GetParam()).semiAmplitude;
    // The tolerance is 0.2 % of the formula's value. Sampling only at ticks can miss the true peak
    // by that much.
    EXPECT_NEAR(SteppedSemiAmplitude(GetParam()), formula, formula * 0.002);
}

// The last case has inclination 250, beyond 180, so its curve is upside down but must still have a
// positive K.
INSTANTIATE_TEST_SUITE_P(Sliders, SemiAmplitudeOfTheModel,
                         ::testing::Values(SliderPositions{30, 60, 0, -314, 3},
                                           SliderPositions{90, 330, 0, 0, 3},
                                           SliderPositions{45, 30, 30, 100, 3},
                                           SliderPositions{127, 103, 45, -292, 3},
                                           SliderPositions{250, 150, 50, 200, 3}));

TEST(SemiAmplitude, EdgeOnForTheSceneMeansNoVelocity) {
    // An inclination slider of 0 shows no radial velocity, so both K and the minimum mass come out
    // exactly 0.
    EXPECT_EQ(Evaluate(SliderPositions{0, 60, 50, 0, 3}).semiAmplitude, 0);
    EXPECT_EQ(Evaluate(SliderPositions{0, 60, 50, 0, 3}).minimumMass, 0);
}

TEST(MassFunction, BothFormsAgree) {
    for (const SliderPositions sliders :
         {SliderPositions{30, 60, 0, 0, 3}, SliderPositions{200, 330, 90, 50, 3},
          SliderPositions{75, 31, 45, -100, 3}}) {
        const Evaluation e = Evaluate(sliders);
        // The absolute value of sin i keeps f positive for inclinations past 180 degrees.
        const double q = e.massRatio, sinI = std::abs(std::sin(e.inclination));
        EXPECT_NEAR(e.massFunction, q * q * q * sinI * sinI * sinI / ((1 + q) * (1 + q)),
                    e.massFunction * 1e-12);
    }
}

TEST(MinimumCompanionMass, SeenEdgeOnItIsTheTrueMass) {
    for (const double q : {3.0, 6.0, 10.3, 33.0}) {
        // Edge-on, sin i = 1, so f reduces to q^3/(1+q)^2 and the solver must return q. For q = 3,
        // f = 27/16 = 1.6875, which gives back 3.
        const double f = q * q * q / ((1 + q) * (1 + q));
        EXPECT_NEAR(MinimumCompanionMass(f), q, q * 1e-12) << q;
    }
}

TEST(MinimumCompanionMass, SolvesItsEquationAcrossTheRange) {
    for (const double f : {1e-9, 0.01, 0.5, 2.7, 30.0, 400.0}) {
        const double m = MinimumCompanionMass(f);
        EXPECT_NEAR(m * m * m / ((m + 1) * (m + 1)), f, f * 1e-12) << f;
    }
    // Zero is a valid mass function and gives exactly zero.
    EXPECT_EQ(MinimumCompanionMass(0), 0);
}

TEST(MinimumCompanionMass, RejectsWhatIsNoMassFunction) {
    EXPECT_THROW(MinimumCompanionMass(-1), std::domain_error);
    EXPECT_THROW(MinimumCompanionMass(std::numeric_limits<double>::quiet_NaN()), std::domain_error);
    EXPECT_THROW(MinimumCompanionMass(std::numeric_limits<double>::infinity()), std::domain_error);
}

TEST(MinimumCompanionMass, AnyOtherInclinationGivesLess) {
    const double trueMass = Evaluate(SliderPositions{90, 100, 0, 0, 3}).minimumMass;
    // A mass ratio slider of 100 is q = 10 in tenths. At 90 degrees the minimum mass is the true
    // mass.
    EXPECT_NEAR(trueMass, 10, 1e-9);
    EXPECT_LT(Evaluate(SliderPositions{60, 100, 0, 0, 3}).minimumMass, trueMass);
}

TEST(StarPeriastron, UpsideDownCurvesTurnItByHalfATurn) {
    EXPECT_NEAR(StarPeriastron(0.5, 0.3), 0.5, 1e-15);
    // A second argument turned by pi flips the sign of sin i, so the result turns by half a turn.
    EXPECT_NEAR(StarPeriastron(0.5, 0.3 + pi), 0.5 + pi, 1e-15);
    EXPECT_NEAR(StarPeriastron(2 * pi + 0.25, 0.3), 0.25, 1e-15);
    // Results are folded into 0..2pi, so -0.25 becomes 2pi - 0.25.
    EXPECT_NEAR(StarPeriastron(-0.25, 0.3), 2 * pi - 0.25, 1e-15);
}

// The start slider of the periastron is 0.0016 rad above zero: the curve starts at its top.
TEST(StarPeriastron, StartSliderIsJustAboveZero) {
    // The slider counts hundredths of the stored angle minus pi. Stored pi - 3.14 is the slider at
    // -314, just above zero.
    EXPECT_NEAR(Evaluate(SliderPositions{}).periastron, pi - 3.14, 1e-12);
}
