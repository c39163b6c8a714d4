#include "KeplerFit.h"
#include "Evaluation.h"
#include "Kepler.h"

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/normal_distribution.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace doppelstern;

namespace {

constexpr double Degree = std::numbers::pi / 180;

double AngleBetween(double a, double b) {
    return std::abs(std::remainder(a - b, 2 * std::numbers::pi));
}

// Measurement times as an observing run gives them: uneven, over `periods` periods, from a JD.
std::vector<double> Times(std::size_t count, double period, double periods) {
    std::vector<double> times;
    for (std::size_t k = 0; k < count; ++k) {
        const double even = double(k) / double(count - 1);
        times.push_back(2459000.25 + periods * period * (even + 0.3 * even * (1 - even)) +
                        0.17 * double(k % 3));
    }
    return times;
}

// The orbit's velocities at `times`, each with the instrument k % instruments and its zero point
// offsets[k], plus Gaussian noise of `noise` (0 for none) from a fixed seed.
MeasurementSet Measured(const KeplerOrbit& orbit, const std::vector<double>& times, double sigma,
                        double noise = 0, std::vector<double> offsets = {0},
                        std::uint32_t seed = 5) {
    boost::random::mt19937 generator(seed);
    boost::random::normal_distribution<double> gauss(0, 1);
    MeasurementSet set;
    if (offsets.size() > 1) {
        for (std::size_t k = 0; k < offsets.size(); ++k) {
            set.instruments.push_back("instrument " + std::to_string(k));
        }
    }
    for (std::size_t k = 0; k < times.size(); ++k) {
        const std::size_t instrument = k % offsets.size();
        const double v = KeplerVelocity(orbit, times[k]) + offsets[instrument];
        set.measurements.push_back(
            {times[k], noise > 0 ? v + noise * gauss(generator) : v, sigma, instrument});
    }
    return set;
}

// The passage of periastron nearest t: T_p moved by whole periods.
double NearestPassage(double periastronTime, double period, double t) {
    return periastronTime + period * std::round((t - periastronTime) / period);
}

struct OrbitCase {
    const char* name;
    KeplerOrbit orbit;
};

class NoiselessKeplerFit : public ::testing::TestWithParam<OrbitCase> {};

// Noiseless velocities give back the orbit that made them, from whichever start; the data come
// from the textbook's way from E to nu, the fit uses another, so each checks the other.
TEST_P(NoiselessKeplerFit, GivesBackTheOrbit) {
    const KeplerOrbit truth = GetParam().orbit;
    const MeasurementSet data = Measured(truth, Times(30, truth.periodDays, 2.3), 0.5);
    const auto fit = FitKeplerOrbit(data, {truth.periodDays, false, std::nullopt});
    ASSERT_TRUE(fit.result.has_value()) << int(fit.refusal);
    const KeplerFitResult& r = *fit.result;
    EXPECT_NEAR(r.semiAmplitude.value, truth.semiAmplitude, 1e-7 * truth.semiAmplitude);
    EXPECT_NEAR(r.eccentricity.value, truth.eccentricity, 1e-8);
    EXPECT_LT(AngleBetween(r.periastron.value, truth.periastron), 1e-6);
    EXPECT_NEAR(r.periastronTime.value,
                NearestPassage(truth.periastronTime, truth.periodDays, r.periastronTime.value),
                1e-6 * truth.periodDays);
    ASSERT_EQ(r.systemic.size(), 1u);
    EXPECT_NEAR(r.systemic[0].value, truth.systemic, 1e-7 * truth.semiAmplitude);
    EXPECT_LT(r.chiSquarePerDegree, 1e-12);
    EXPECT_EQ(r.degreesOfFreedom, 30u - 5u);
    EXPECT_TRUE(std::isnan(r.period.error)) << "a fixed period has no uncertainty";
    EXPECT_FALSE(r.minimumMass.has_value()) << "no M_min without a star mass";
}

INSTANTIATE_TEST_SUITE_P(
    Orbits, NoiselessKeplerFit,
    ::testing::Values(OrbitCase{"moderate", {185.6, 66.7, 0.447, 13.9 * Degree, 2459100.8, 47.1}},
                      OrbitCase{"eccentric", {12.3, 30, 0.8, 250 * Degree, 2459004.0, -12}},
                      OrbitCase{"nearly_circular", {3.1, 120, 0.02, 100 * Degree, 2459001.0, 5}},
                      OrbitCase{"periastron_at_pi", {40, 10, 0.5, 180 * Degree, 2459020.0, 0}},
                      OrbitCase{"highly_eccentric", {800, 25, 0.95, 300 * Degree, 2459500, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// A circular orbit is an ordinary point of the fit: no refusal, e near 0, and omega and T_p,
// which a circle does not fix, with large uncertainties: without noise larger than the whole
// circle, with noise still tens of degrees (an orbit of e = 0.3 measured alike fixes omega to a
// few).
TEST(KeplerFit, CircularOrbitIsFittedWithAnOpenOmega) {
    const KeplerOrbit circle{5.0, 40, 0, 0, 2459001.3, 10};
    for (const double noise : {0.0, 1.0}) {
        const MeasurementSet data = Measured(circle, Times(25, circle.periodDays, 1.7), 1.0, noise);
        const auto fit = FitKeplerOrbit(data, {circle.periodDays, false, 1.0});
        ASSERT_TRUE(fit.result.has_value()) << "noise " << noise << ": " << int(fit.refusal);
        const KeplerFitResult& r = *fit.result;
        EXPECT_NEAR(r.semiAmplitude.value, 40, noise > 0 ? 3 * r.semiAmplitude.error : 1e-7);
        EXPECT_GE(r.eccentricity.value, 0);
        EXPECT_LT(r.eccentricity.value, noise > 0 ? 3 * r.eccentricity.error + 1e-9 : 1e-7);
        EXPECT_GT(r.periastron.error, noise > 0 ? 20 * Degree : 2 * std::numbers::pi);
        EXPECT_GT(r.periastronTime.error, noise > 0 ? circle.periodDays / 20 : circle.periodDays);
        EXPECT_TRUE(std::isfinite(r.semiAmplitude.error) && r.semiAmplitude.error > 0);
    }
    KeplerOrbit ellipse = circle;
    ellipse.eccentricity = 0.3;
    const auto fit = FitKeplerOrbit(Measured(ellipse, Times(25, circle.periodDays, 1.7), 1.0, 1.0),
                                    {5.0, false, 1.0});
    ASSERT_TRUE(fit.result.has_value());
    EXPECT_LT(fit.result->periastron.error, 5 * Degree);
}

// A free period starts where it is told and finds the true one, with an uncertainty.
TEST(KeplerFit, FreePeriodIsRecovered) {
    const KeplerOrbit truth{185.6, 66.7, 0.447, 13.9 * Degree, 2459100.8, 47.1};
    const MeasurementSet data = Measured(truth, Times(40, truth.periodDays, 3.1), 0.3);
    for (const double start : {185.0, 186.5}) {
        const auto fit = FitKeplerOrbit(data, {start, true, std::nullopt});
        ASSERT_TRUE(fit.result.has_value()) << start;
        EXPECT_TRUE(fit.result->periodFree);
        EXPECT_NEAR(fit.result->period.value, truth.periodDays, 1e-7 * truth.periodDays) << start;
        EXPECT_GT(fit.result->period.error, 0);
        EXPECT_NEAR(fit.result->eccentricity.value, truth.eccentricity, 1e-8) << start;
        EXPECT_EQ(fit.result->degreesOfFreedom, 40u - 6u);
    }
}

// Each instrument keeps its own zero point, and the fit finds every one of them.
TEST(KeplerFit, InstrumentOffsetsAreRecovered) {
    const KeplerOrbit truth{30, 50, 0.3, 70 * Degree, 2459010, 20};
    const std::vector<double> offsets{0, 3.5, -2.25};
    for (const double noise : {0.0, 0.5}) {
        const MeasurementSet data =
            Measured(truth, Times(45, truth.periodDays, 2.5), 0.5, noise, offsets);
        const auto fit = FitKeplerOrbit(data, {truth.periodDays, false, std::nullopt});
        ASSERT_TRUE(fit.result.has_value());
        ASSERT_EQ(fit.result->systemic.size(), 3u);
        for (std::size_t k = 0; k < offsets.size(); ++k) {
            const Estimate& gamma = fit.result->systemic[k];
            const double tolerance = noise > 0 ? 3 * gamma.error : 1e-7;
            EXPECT_NEAR(gamma.value, truth.systemic + offsets[k], tolerance) << k << " " << noise;
        }
        EXPECT_EQ(fit.result->degreesOfFreedom, 45u - 7u);
    }
}

// f(M) is P K^3 (1 - e^2)^(3/2) / (2 pi G) in solar masses (here with G and the Sun's mass as a
// textbook gives them, which agree with the program's G M_sun to 3e-4), and M_min solves
// M^3 / (M_star + M)^2 = f(M).
TEST(KeplerFit, MassFunctionAndMinimumMass) {
    const KeplerOrbit truth{185.6, 66.7, 0.447, 13.9 * Degree, 2459100.8, 47.1};
    const MeasurementSet data = Measured(truth, Times(30, truth.periodDays, 1.4), 0.5);
    const auto fit = FitKeplerOrbit(data, {truth.periodDays, false, 0.93});
    ASSERT_TRUE(fit.result && fit.result->minimumMass);
    const double kilograms = truth.periodDays * 86400 * std::pow(66.7e3, 3) *
                             std::pow(1 - 0.447 * 0.447, 1.5) / (2 * std::numbers::pi * 6.674e-11);
    EXPECT_NEAR(fit.result->massFunction.value, kilograms / 1.989e30, 3e-4 * 4.08);
    const double m = fit.result->minimumMass->value;
    EXPECT_NEAR(m * m * m / ((0.93 + m) * (0.93 + m)), fit.result->massFunction.value, 1e-12);
    EXPECT_EQ(fit.result->starMass, 0.93);
}

// Over 60 seeded noisy data sets the true values lie within 2 sigma of the fitted ones in at
// least 85 % of them (Gaussian uncertainties promise 95 %), f(M) and M_min included, and
// chi^2 per degree of freedom averages 1: the covariance is the right size.
TEST(KeplerFit, TwoSigmaCoversTheTruth) {
    const KeplerOrbit truth{20, 40, 0.4, 130 * Degree, 2459003, 5};
    const double starMass = 1.0;
    const std::vector<double> times = Times(24, truth.periodDays, 1.8);
    const double f =
        FitKeplerOrbit(Measured(truth, times, 1), {20, false, starMass}).result->massFunction.value;
    const double mMin = starMass * MinimumCompanionMass(f / starMass);
    int inside[6] = {};
    double chiSquare = 0;
    constexpr int Sets = 60;
    for (int seed = 1; seed <= Sets; ++seed) {
        const MeasurementSet data = Measured(truth, times, 2.0, 2.0, {0}, std::uint32_t(seed));
        const auto r = FitKeplerOrbit(data, {20, false, starMass}).result;
        ASSERT_TRUE(r.has_value()) << seed;
        const auto within = [](double value, const Estimate& e) {
            return std::abs(value - e.value) <= 2 * e.error;
        };
        inside[0] += within(truth.semiAmplitude, r->semiAmplitude);
        inside[1] += within(truth.eccentricity, r->eccentricity);
        inside[2] += AngleBetween(truth.periastron, r->periastron.value) <= 2 * r->periastron.error;
        inside[3] += within(truth.systemic, r->systemic[0]);
        inside[4] += within(f, r->massFunction);
        inside[5] += within(mMin, *r->minimumMass);
        chiSquare += r->chiSquarePerDegree;
    }
    for (int k = 0; k < 6; ++k) {
        EXPECT_GE(inside[k], int(0.85 * Sets)) << "value " << k;
    }
    EXPECT_NEAR(chiSquare / Sets, 1, 0.15);
}

// No local minimum catches the fit: for orbits of every shape and orientation, drawn at random
// with a fixed seed and measured with noise of 2 % of K, the fit's chi^2 is never above the
// truth's (a search that stops in a local minimum would be), and up to e = 0.7 the truth lies
// within 5 sigma. (Above that, 30 points may miss the periastron's spike, and a lower K fits
// them better than the truth does.)
TEST(KeplerFit, FindsOrbitsOfEveryShape) {
    boost::random::mt19937 generator(2024);
    const auto uniform = [&generator](double low, double high) {
        return low + (high - low) * double(generator() - generator.min()) /
                         double(generator.max() - generator.min());
    };
    for (int k = 0; k < 40; ++k) {
        const double period = uniform(2, 300);
        const KeplerOrbit truth{period,
                                uniform(5, 200),
                                uniform(0, 0.9),
                                uniform(0, 2 * std::numbers::pi),
                                2459000 + uniform(0, period),
                                uniform(-50, 50)};
        const double noise = 0.02 * truth.semiAmplitude;
        const auto data = Measured(truth, Times(30, period, uniform(0.8, 3)), noise, noise, {0},
                                   std::uint32_t(k + 1));
        const auto fit = FitKeplerOrbit(data, {period, false, std::nullopt});
        ASSERT_TRUE(fit.result.has_value()) << k << ": refused, e = " << truth.eccentricity;
        const KeplerFitResult& r = *fit.result;
        double truthChiSquare = 0;
        for (const Measurement& m : data.measurements) {
            const double z = (m.velocityKms - KeplerVelocity(truth, m.timeDays)) / m.sigmaKms;
            truthChiSquare += z * z;
        }
        EXPECT_LE(r.chiSquarePerDegree * double(r.degreesOfFreedom), truthChiSquare + 1e-6)
            << k << ": e = " << truth.eccentricity << ", omega = " << truth.periastron;
        if (truth.eccentricity <= 0.7) {
            EXPECT_NEAR(r.semiAmplitude.value, truth.semiAmplitude, 5 * r.semiAmplitude.error) << k;
            EXPECT_NEAR(r.eccentricity.value, truth.eccentricity, 5 * r.eccentricity.error) << k;
        }
    }
}

// Refusals: too few distinct moments for the values fitted (repeats of one moment count once),
// and moments that all see the same phase, which leave the orbit undetermined.
TEST(KeplerFit, Refusals) {
    const KeplerOrbit orbit{10, 20, 0.3, 1, 2459000, 0};
    struct Case {
        const char* name;
        std::vector<double> times;
        bool periodFree;
        FitRefusal refusal;
    };
    const Case cases[] = {
        {"five_moments_for_five_values", {1, 2, 3, 4, 5}, false, FitRefusal::TooFewMoments},
        {"six_moments_for_six_values", {1, 2, 3, 4, 5, 6}, true, FitRefusal::TooFewMoments},
        {"repeats_count_once", {1, 1, 2, 2, 3, 3, 4, 4, 5, 5}, false, FitRefusal::TooFewMoments},
        {"one_phase", {0, 10, 20, 30, 40, 50, 60, 70}, false, FitRefusal::Undetermined},
    };
    for (const Case& c : cases) {
        std::vector<double> times;
        for (const double t : c.times) {
            times.push_back(2459000.5 + t);
        }
        const auto fit = FitKeplerOrbit(Measured(orbit, times, 1, 0.5), {10, c.periodFree, {}});
        EXPECT_FALSE(fit.result.has_value()) << c.name;
        EXPECT_EQ(fit.refusal, c.refusal) << c.name;
    }
    std::vector<double> six{1, 2, 3, 4, 5, 6};
    for (double& t : six) {
        t += 2459000.5;
    }
    EXPECT_TRUE(FitKeplerOrbit(Measured(orbit, six, 1, 0.5), {10, false, {}}).result.has_value())
        << "six moments fix five values";
}

TEST(KeplerFit, RefusesInputThatIsNoMeasurement) {
    const KeplerOrbit orbit{10, 20, 0.3, 1, 2459000, 0};
    const MeasurementSet good = Measured(orbit, Times(12, 10, 1.5), 1);
    EXPECT_THROW(FitKeplerOrbit(good, {0, false, {}}), std::invalid_argument);
    EXPECT_THROW(FitKeplerOrbit(good, {-3, false, {}}), std::invalid_argument);
    EXPECT_THROW(FitKeplerOrbit(good, {10, false, 0.0}), std::invalid_argument);
    MeasurementSet noSigma = good;
    noSigma.measurements[3].sigmaKms = 0;
    EXPECT_THROW(FitKeplerOrbit(noSigma, {10, false, {}}), std::invalid_argument);
    MeasurementSet strayInstrument = good;
    strayInstrument.measurements[2].instrument = 1;
    EXPECT_THROW(FitKeplerOrbit(strayInstrument, {10, false, {}}), std::invalid_argument);
}

TEST(KeplerFit, ACancelledFitEndsAsCancelled) {
    const KeplerOrbit orbit{10, 20, 0.3, 1, 2459000, 0};
    const std::atomic<bool> cancelled{true};
    const auto fit =
        FitKeplerOrbit(Measured(orbit, Times(12, 10, 1.5), 1), {10, false, {}}, &cancelled);
    EXPECT_FALSE(fit.result.has_value());
    EXPECT_EQ(fit.refusal, FitRefusal::Cancelled);
}

// Kepler's equation in both of its forms: E - e sin E = M, and for the longitudes, whose
// solution at e = 0 is the mean longitude itself.
TEST(Kepler, SolvesKeplersEquation) {
    for (const double e : {0.0, 0.1, 0.5, 0.9, 0.99}) {
        for (const double m : {-7.0, -1.0, 0.0, 0.3, 3.1, 3.2, 100.0}) {
            const double big = EccentricAnomaly(m, e);
            EXPECT_NEAR(big - e * std::sin(big), m, 1e-12 * std::max(1.0, std::abs(m)))
                << e << " " << m;
            const double omega = 2.0;
            const double f =
                EccentricLongitude(m + omega, e * std::cos(omega), e * std::sin(omega));
            EXPECT_NEAR(f - omega, big, 1e-11 * std::max(1.0, std::abs(m))) << e << " " << m;
        }
    }
}

// At periastron (nu = 0) and apastron (nu = pi) the velocity is gamma + K (e +- 1) cos omega.
TEST(Kepler, VelocityAtTheApsides) {
    const KeplerOrbit orbit{10, 20, 0.5, 30 * Degree, 100, 7};
    EXPECT_NEAR(KeplerVelocity(orbit, 100), 7 + 20 * (1 + 0.5) * std::cos(30 * Degree), 1e-12);
    EXPECT_NEAR(KeplerVelocity(orbit, 105), 7 + 20 * (-1 + 0.5) * std::cos(30 * Degree), 1e-12);
    EXPECT_NEAR(KeplerVelocity(orbit, 110), KeplerVelocity(orbit, 100), 1e-12);
}

} // namespace
