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
    const auto fit = FitObservations(Observe(sliders, {25, 3, 0, 17}));
    ASSERT_TRUE(fit.has_value());
    EXPECT_NEAR(fit->semiAmplitude, truth.semiAmplitude, 1e-6 * truth.semiAmplitude);
    EXPECT_NEAR(fit->eccentricity, truth.eccentricity, 1e-6);
    if (truth.eccentricity > 0) {
        EXPECT_LT(AngleBetween(fit->periastron, truth.periastron), 1e-5);
    }
    EXPECT_NEAR(fit->minimumMass, truth.minimumMass, 1e-5 * truth.minimumMass);
}

INSTANTIATE_TEST_SUITE_P(Sliders, NoiselessFit,
                         ::testing::Values(SliderPositions{30, 60, 0, -314, 3},
                                           SliderPositions{60, 120, 45, 100, 3},
                                           SliderPositions{127, 103, 45, -292, 3},
                                           SliderPositions{80, 300, 85, 250, 3},
                                           SliderPositions{250, 40, 20, -50, 3}));

// With scatter the fitted values lie within a few of their uncertainties of the truth, and
// chi^2 per degree of freedom is near 1.
TEST(NoisyFit, UncertaintiesCoverTheTruth) {
    const SliderPositions sliders{60, 120, 45, 100, 3};
    const Evaluation truth = Evaluate(sliders);
    int covered = 0;
    const int runs = 20;
    for (int seed = 1; seed <= runs; ++seed) {
        const auto fit = FitObservations(Observe(sliders, {40, 3, 2, std::uint32_t(seed)}));
        ASSERT_TRUE(fit.has_value());
        EXPECT_GT(fit->semiAmplitudeError, 0);
        EXPECT_NEAR(fit->chiSquarePerDegree, 1, 0.8);
        covered += std::abs(fit->semiAmplitude - truth.semiAmplitude) < fit->semiAmplitudeError;
        EXPECT_LT(std::abs(fit->eccentricity - truth.eccentricity), 5 * fit->eccentricityError);
        EXPECT_GT(fit->minimumMassError, 0);
    }
    // One sigma covers 68 %; with 20 runs anything from 8 to 20 is plausible.
    EXPECT_GE(covered, 8);
}

TEST(Fit, TooFewObservationsGiveNoFit) {
    auto observations = Observe(SliderPositions{}, {3, 1, 1, 1});
    EXPECT_FALSE(FitObservations(observations).has_value());
    EXPECT_FALSE(FitObservations({}).has_value());
}
