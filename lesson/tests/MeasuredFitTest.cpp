#include "KeplerFit.h"
#include "MeasuredData.h"
#include "MeasuredFitText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace doppelstern {
namespace {

MeasurementSet GaiaBh1() {
    return Load(*FindBuiltInMeasurements("gaia-bh1"));
}

// The published velocities with the period fixed at the published 185.6 d give back the published
// orbit from the velocities alone: K = 66.7 +- 0.6 km/s, e = 0.447 +- 0.005, omega = 13.9 deg,
// T_p = JD 2459800.8, gamma = 47.1 km/s, f(M) = 4.08 +- 0.08 solar masses. Each value must lie
// within its published uncertainty; where the table gives none (omega, T_p, gamma), within the
// uncertainty the paper gives for the same value from its joint fit (1.1 deg, 0.6 km/s) or, for
// T_p, the last published digit. Our own uncertainties must be the published ones within a fifth,
// since the same data and the same model leave nothing else to differ.
TEST(GaiaBh1, GivesThePublishedOrbit) {
    const auto fit = FitKeplerOrbit(GaiaBh1(), {185.6, false, 0.93});
    ASSERT_TRUE(fit.result.has_value());
    const KeplerFitResult& r = *fit.result;
    EXPECT_NEAR(r.semiAmplitude.value, 66.7, 0.6);
    EXPECT_NEAR(r.semiAmplitude.error, 0.6, 0.12);
    EXPECT_NEAR(r.eccentricity.value, 0.447, 0.005);
    EXPECT_NEAR(r.eccentricity.error, 0.005, 0.001);
    EXPECT_NEAR(r.periastron.value * 180 / std::numbers::pi, 13.9, 1.1);
    EXPECT_NEAR(r.periastronTime.value, 2459800.8, 0.1);
    ASSERT_EQ(r.systemic.size(), 1u);
    EXPECT_NEAR(r.systemic[0].value, 47.1, 0.6);
    EXPECT_NEAR(r.massFunction.value, 4.08, 0.08);
    EXPECT_NEAR(r.massFunction.error, 0.08, 0.016);
    // A companion of more than 3 solar masses is too heavy for a neutron star; even edge-on this
    // one needs more than 5.
    ASSERT_TRUE(r.minimumMass.has_value());
    EXPECT_GT(r.minimumMass->value - 3 * r.minimumMass->error, 5);
    // The published uncertainties of 0.1 km/s and more are, if anything, generous.
    EXPECT_GT(r.chiSquarePerDegree, 0.3);
    EXPECT_LT(r.chiSquarePerDegree, 1.5);
    EXPECT_EQ(r.degreesOfFreedom, 41u - 5u);
}

// With the period free, the 39 points of one season and the two older ones still find it: the
// published 185.59 +- 0.05 d of the joint fit lies within our (larger) uncertainty.
TEST(GaiaBh1, AFreePeriodFindsThePublishedOne) {
    const auto fit = FitKeplerOrbit(GaiaBh1(), {185.6, true, 0.93});
    ASSERT_TRUE(fit.result.has_value());
    EXPECT_NEAR(fit.result->period.value, 185.59, 2 * fit.result->period.error);
    EXPECT_LT(fit.result->period.error, 2);
    EXPECT_NEAR(fit.result->eccentricity.value, 0.447, 2 * fit.result->eccentricity.error);
}

TEST(MeasuredFitText, LinesForScripts) {
    KeplerFitResult r;
    r.period = {185.6, std::nan("")};
    r.semiAmplitude = {66.7, 0.6};
    r.eccentricity = {0.447, 0.005};
    r.periastron = {std::numbers::pi / 2, 0.02};
    r.periastronTime = {2459800.8, 0.2};
    r.systemic = {{47.1, 0.6}, {48.0, 1.5}};
    r.chiSquarePerDegree = 0.52;
    r.massFunction = {4.08, 0.08};
    MeasurementSet data;
    data.instruments = {"FEROS", "Keck HIRES"};
    EXPECT_EQ(MeasuredFitLines(r, data), "P\t185.6\t–\td\n"
                                         "K\t66.7\t0.6\tkm/s\n"
                                         "e\t0.447\t0.005\t-\n"
                                         "omega\t90\t1.146\tdeg\n"
                                         "T_p\t2459800.8\t0.2\td\n"
                                         "gamma\t47.1\t0.6\tkm/s\tFEROS\n"
                                         "gamma\t48\t1.5\tkm/s\tKeck HIRES\n"
                                         "chi2_red\t0.52\t–\t-\n"
                                         "f_M\t4.08\t0.08\tM_sun\n");
    r.starMass = 0.93;
    r.minimumMass = Estimate{5.56, 0.077};
    const std::string lines = MeasuredFitLines(r, MeasurementSet{});
    EXPECT_NE(lines.find("gamma\t47.1\t0.6\tkm/s\n"), std::string::npos) << lines;
    EXPECT_EQ(lines.substr(lines.find("f_M")),
              "f_M\t4.08\t0.08\tM_sun\nM_star\t0.93\t–\tM_sun\nM_min\t5.56\t0.077\tM_sun\n");
    const NumberFormat german{",", "."};
    EXPECT_EQ(Filled(MinimumMassMeaning(r, german)),
              "Der unsichtbare Begleiter hat mindestens 5,56 Sonnenmassen: so viel, wenn wir "
              "genau auf die Kante der Bahn blicken (i = 90°), bei M★ = 0,93 M☉; jede andere "
              "Neigung verlangt mehr.");
    r.starMass.reset();
    r.minimumMass.reset();
    EXPECT_EQ(Filled(MinimumMassMeaning(r, german)),
              "Ohne die Masse des Sterns sagt die Kurve allein: der Begleiter hat mindestens "
              "f(M) = 4,08 Sonnenmassen, so viel auch bei einem Stern ohne Masse.");
}

TEST(MeasuredFitText, RefusalsSayWhy) {
    const std::pair<FitRefusal, std::string> cases[] = {
        {FitRefusal::TooFewMoments,
         "Für diese Anpassung braucht es Messungen zu mindestens 6 verschiedenen Zeitpunkten"},
        {FitRefusal::Undetermined, "Die Messungen legen die Bahn nicht fest: eine Verbindung der "
                                   "Werte bleibt offen, etwa weil alle Messungen dieselbe Phase "
                                   "sehen"},
        {FitRefusal::NoSolution, "Die Anpassung ist nicht gelungen"},
        {FitRefusal::Cancelled, "Die Anpassung wurde abgebrochen"},
    };
    for (const auto& [refusal, message] : cases) {
        try {
            MeasuredFitOrRefusal({std::nullopt, refusal}, 5);
            ADD_FAILURE() << message;
        } catch (const TextError& error) {
            EXPECT_EQ(Filled(error.GetText()), message);
        }
    }
    KeplerFitOutcome done{KeplerFitResult{}, FitRefusal::None};
    done.result->chiSquarePerDegree = 0.7;
    EXPECT_EQ(MeasuredFitOrRefusal(done, 5).chiSquarePerDegree, 0.7);
}

} // namespace
} // namespace doppelstern
