#include "Fit.h"
#include "Constants.h"
#include "Evaluation.h"
#include "Observations.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace doppelstern;

namespace {

double AngleBetween(double a, double b) {
    return std::abs(std::remainder(a - b, 2 * static_cast<double>(Pi)));
}

} // namespace

// The fit's model function is the simulation's own curve.
TEST(FitModelCurve, IsTheSteppedCurve) {
    for (const SliderPositions sliders :
         {SliderPositions{60, 120, 45, 100, 3}, SliderPositions{250, 60, 80, -200, 3}}) {
        const Evaluation e = Evaluate(sliders);
        const auto model = ModelCurve(sliders, 800);
        const auto fitted = FitModelCurve(e.semiAmplitude, e.eccentricity, e.periastron, 800);
        for (std::size_t k = 0; k < model.size(); ++k) {
            ASSERT_NEAR(fitted[k], model[k].velocity, 1e-9 * e.semiAmplitude) << k;
        }
    }
}

class NoiselessFit : public ::testing::TestWithParam<SliderPositions> {};

// Noiseless observations give back the values that made them, whatever the start.
TEST_P(NoiselessFit, GivesBackTheSliders) {
    const SliderPositions sliders = GetParam();
    const Evaluation truth = Evaluate(sliders);
    const auto fit = FitObservations(Observe(sliders, {25, 3, 0, 17})).result;
    ASSERT_TRUE(fit.has_value());
    EXPECT_NEAR(fit->semiAmplitude, truth.semiAmplitude, 1e-6 * truth.semiAmplitude);
    EXPECT_NEAR(fit->eccentricity, truth.eccentricity, 1e-6);
    if (truth.eccentricity > 0) {
        EXPECT_LT(AngleBetween(fit->periastron, truth.periastron), 1e-5);
    }
    EXPECT_NEAR(fit->minimumMass, truth.minimumMass, 1e-5 * truth.minimumMass);
}

INSTANTIATE_TEST_SUITE_P(
    Sliders, NoiselessFit,
    ::testing::Values(SliderPositions{30, 60, 0, -314, 3}, SliderPositions{60, 120, 45, 100, 3},
                      SliderPositions{127, 103, 45, -292, 3}, SliderPositions{80, 300, 85, 250, 3},
                      SliderPositions{80, 300, 90, 250, 3}, SliderPositions{200, 100, 90, -150, 3},
                      SliderPositions{250, 40, 20, -50, 3}));

// Over 200 seeded noisy data sets the true K, e and omega lie within the reported 2 sigma in at
// least 90 % of them (95 % is what Gaussian uncertainties promise), and chi^2 per degree of
// freedom averages 1. The seeds are fixed, so the outcome is the same on every run.
TEST(NoisyFit, TwoSigmaCoversTheTruth) {
    const SliderPositions sliders{60, 120, 45, 100, 3};
    const Evaluation truth = Evaluate(sliders);
    int coveredK = 0, coveredE = 0, coveredOmega = 0;
    double chiSquares = 0;
    const int runs = 200;
    for (int seed = 1; seed <= runs; ++seed) {
        const auto fit = FitObservations(Observe(sliders, {40, 3, 2, std::uint32_t(seed)})).result;
        ASSERT_TRUE(fit.has_value()) << seed;
        ASSERT_GT(fit->semiAmplitudeError, 0);
        ASSERT_GT(fit->minimumMassError, 0);
        coveredK +=
            std::abs(fit->semiAmplitude - truth.semiAmplitude) < 2 * fit->semiAmplitudeError;
        coveredE += std::abs(fit->eccentricity - truth.eccentricity) < 2 * fit->eccentricityError;
        coveredOmega += AngleBetween(fit->periastron, truth.periastron) < 2 * fit->periastronError;
        chiSquares += fit->chiSquarePerDegree;
    }
    EXPECT_GE(coveredK, runs * 9 / 10);
    EXPECT_GE(coveredE, runs * 9 / 10);
    EXPECT_GE(coveredOmega, runs * 9 / 10);
    EXPECT_NEAR(chiSquares / runs, 1, 0.1);
}

TEST(Fit, TooFewObservationsGiveNoFit) {
    auto observations = Observe(SliderPositions{}, {3, 1, 1, 1});
    EXPECT_FALSE(FitObservations(observations).result.has_value());
    EXPECT_EQ(FitObservations(observations).refusal, FitRefusal::TooFewMoments);
    EXPECT_FALSE(FitObservations({}).result.has_value());
}
