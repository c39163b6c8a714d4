#include "Constants.h"
#include "Evaluation.h"
#include "Fit.h"
#include "Observations.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace doppelstern;

namespace {

const double FullTurn = 2 * static_cast<double>(Pi);

double AngleBetween(double a, double b) {
    return std::abs(std::remainder(a - b, FullTurn));
}

// Noiseless observations of the fit's own curve at every seventh tick of two periods.
std::vector<Observation> CurveObservations(double k, double e, double omega) {
    const auto curve = FitModelCurve(k, e, omega, 500);
    std::vector<Observation> observations;
    for (std::int32_t tick = 7; tick <= 500; tick += 7) {
        observations.push_back(
            {tick, double(tick) / TicksPerPeriod, curve[std::size_t(tick - 1)], 1.0});
    }
    return observations;
}

void ExpectInRange(const FitResult& fit) {
    EXPECT_GE(fit.semiAmplitude, 0);
    EXPECT_GE(fit.eccentricity, 0);
    EXPECT_LE(fit.eccentricity, 0.9);
    EXPECT_GE(fit.periastron, 0);
    EXPECT_LT(fit.periastron, FullTurn);
}

} // namespace

// Noisy observations of a circular orbit often fit best with an "e below 0" that has no orbit:
// the fit stays at e >= 0, and there it is at least as good as the truth, which is in range.
TEST(FitRange, CircularOrbitsStayAtOrAboveZero) {
    const SliderPositions circular{60, 120, 0, 100, 3};
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        const auto observations = Observe(circular, {30, 2, 3, seed});
        const auto fit = FitObservations(observations).result;
        ASSERT_TRUE(fit.has_value()) << seed;
        ExpectInRange(*fit);
        EXPECT_LE(fit->chiSquarePerDegree,
                  Quality(observations, circular).chiSquarePerDegree * (1 + 1e-9))
            << seed;
    }
}

// A curve more eccentric than any slider gives the nearest allowed one, at the upper bound.
TEST(FitRange, BeyondTheLargestEccentricityStopsAtIt) {
    const auto fit = FitObservations(CurveObservations(40, 0.92, 1.0)).result;
    ASSERT_TRUE(fit.has_value());
    ExpectInRange(*fit);
    EXPECT_NEAR(fit->eccentricity, 0.9, 1e-3);
}

// The curve turned upside down is the same orbit seen from the other side: K stays positive and
// omega turns by half a turn.
TEST(FitRange, ACurveUpsideDownTurnsThePeriastron) {
    auto observations = CurveObservations(40, 0.5, 1.0);
    for (Observation& o : observations) {
        o.velocity = -o.velocity;
    }
    const auto fit = FitObservations(observations).result;
    ASSERT_TRUE(fit.has_value());
    ExpectInRange(*fit);
    EXPECT_NEAR(fit->semiAmplitude, 40, 1e-6);
    EXPECT_NEAR(fit->eccentricity, 0.5, 1e-6);
    EXPECT_LT(AngleBetween(fit->periastron, 1.0 + FullTurn / 2), 1e-6);
}
