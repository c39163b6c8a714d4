#include "BitCast.h"
#include "Fit.h"
#include "Observations.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace doppelstern;

// The fit of one set of observations, bit for bit, as every processor and the browser must
// give it: the model curve, the solver's steps and the covariance use the same arithmetic
// everywhere. The observations are the fit's own curve with a wobble of whole tenths, so that
// they owe nothing to the simulation or to a random generator.
TEST(FitBits, AreTheSameEverywhere) {
    const auto curve = FitModelCurve(35, 0.6, 2.0, 750);
    EXPECT_EQ(BitCast<std::uint64_t>(curve.front()), 0xc03b2d9b7ea1e001u);
    EXPECT_EQ(BitCast<std::uint64_t>(curve.back()), 0xc03760d169414fd8u);
    std::vector<Observation> observations;
    for (std::int32_t tick = 5; tick <= 750; tick += 15) {
        const double wobble = ((tick * 37) % 11 - 5) * 0.3;
        observations.push_back({tick, tick / 250.0, curve[std::size_t(tick - 1)] + wobble, 1.5});
    }
    const auto fit = FitObservations(observations).result;
    ASSERT_TRUE(fit.has_value());
    const struct {
        const char* name;
        double value;
        std::uint64_t bits;
    } expected[] = {
        {"K", fit->semiAmplitude, 0x404164e4c38dc4f3u},              // 34.78823131964045
        {"K error", fit->semiAmplitudeError, 0x3fdafbc74bf41228u},   // 0.42161734025310915
        {"e", fit->eccentricity, 0x3fe2f33220e1db12u},               // 0.5921869890433717
        {"e error", fit->eccentricityError, 0x3f7f718b26f053cdu},    // 0.007676642954739199
        {"omega", fit->periastron, 0x3ffff7062cd18050u},             // 1.9978086233823156
        {"omega error", fit->periastronError, 0x3f86d64b6782102au},  // 0.011150921913447649
        {"chi2/dof", fit->chiSquarePerDegree, 0x3fd9a26370c77885u},  // 0.4005364037856299
        {"f(M)", fit->massFunction, 0x3fea1b87ddf80f98u},            // 0.8158606849033161
        {"f(M) error", fit->massFunctionError, 0x3f9a340824eb254au}, // 0.025589110616043777
        {"M min", fit->minimumMass, 0x3ffe6800f57e4fbeu},            // 1.9003915395341973
        {"M min error", fit->minimumMassError, 0x3fa210009be4ceb2u}, // 0.035278338460924444
    };
    for (const auto& e : expected) {
        EXPECT_EQ(BitCast<std::uint64_t>(e.value), e.bits) << e.name << " " << e.value;
    }
}
