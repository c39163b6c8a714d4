#include "Systems.h"
#include "Constants.h"
#include "Evaluation.h"
#include "Orbit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace doppelstern;

TEST(RealSystems, NearestSlidersOfGaiaBH1) {
    const auto system = FindRealSystem("Gaia BH1");
    ASSERT_TRUE(system.has_value());
    const SliderPositions s = NearestSliders(*system, 2);
    EXPECT_EQ(s.inclination, 127);
    EXPECT_EQ(s.massRatio, 103);
    EXPECT_EQ(s.eccentricity, 45);
    EXPECT_EQ(s.periastron, -292);
    EXPECT_EQ(s.chartScale, 2);
}

TEST(RealSystems, UnknownNamesAreNotFound) {
    EXPECT_FALSE(FindRealSystem("gaia bh1").has_value());
    EXPECT_FALSE(FindRealSystem("").has_value());
}

// A year around one solar mass is the Earth's orbit: 29.78 km/s, the factor 30 of the model.
TEST(PhysicalScale, EarthsOrbitIsAboutOneChartUnitTimesThirty) {
    const PhysicalScale earth{1, 365.25};
    EXPECT_NEAR(earth.KmsPerChartUnit() * 30, 29.78, 0.01);
}

class EverySystem : public ::testing::TestWithParam<RealSystem> {};

// The sliders' rounding moves K by little: the program's K in km/s lies within 2 % of the
// published one, and the nearest sliders show the star's periastron within 0.6 degrees.
TEST_P(EverySystem, SliderValuesReproduceThePublishedCurve) {
    const RealSystem& system = GetParam();
    const SliderPositions sliders = NearestSliders(system);
    const Evaluation e = Evaluate(sliders);
    const double kms =
        e.semiAmplitude * PhysicalScale{system.starMass, system.periodDays}.KmsPerChartUnit();
    EXPECT_NEAR(kms, system.semiAmplitudeKms, system.semiAmplitudeKms * 0.02);
    const double shownDegrees = e.periastron * 180 / static_cast<double>(Pi);
    EXPECT_NEAR(std::remainder(shownDegrees - system.periastronDegrees, 360), 0, 0.6);
    EXPECT_GE(sliders.massRatio, 30);
    EXPECT_LE(sliders.massRatio, 330);
}

// The program's minimum black-hole mass against the one the published curve gives: the mass
// function from the published P, K and e in SI units, f = P K^3 (1 - e^2)^(3/2) / (2 pi G),
// then M^3 / (M + M_star)^2 = f. The sliders' rounding moves K by up to 2 %, f by three times
// that at most, and the minimum mass by less.
TEST_P(EverySystem, MinimumMassMatchesThePublishedCurve) {
    const RealSystem& system = GetParam();
    const double pi = static_cast<double>(Pi);
    const double seconds = system.periodDays * 86400;
    const double k = system.semiAmplitudeKms * 1000;
    const double massFunctionKg = seconds * k * k * k *
                                  std::pow(1 - system.eccentricity * system.eccentricity, 1.5) /
                                  (2 * pi * 6.674e-11);
    const double massFunctionSun = massFunctionKg / 1.989e30;
    const double published =
        MinimumCompanionMass(massFunctionSun / system.starMass) * system.starMass;
    const double program = Evaluate(NearestSliders(system)).minimumMass * system.starMass;
    EXPECT_NEAR(program, published, published * 0.04) << system.name;
    // Heavier than the bright star, yet unseen: the lesson's conclusion. (Gaia BH2, seen at 35
    // degrees, shows only 2.7 solar masses in its curve; its 8.9 come from the astrometry.)
    EXPECT_GT(program, 2 * system.starMass) << system.name;
}

INSTANTIATE_TEST_SUITE_P(Published, EverySystem, ::testing::ValuesIn(RealSystems()),
                         [](const auto& info) {
                             std::string name(info.param.name);
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// Every periastron slider position comes back from the angle it shows, on both sides of 180
// degrees of inclination.
TEST(PeriastronSliderFor, InvertsWhatTheSliderShows) {
    for (const int inclination : {30, 250}) {
        for (int position = -314; position <= 314; ++position) {
            const double shown = StarPeriastron(PeriastronAngleFromSlider(position),
                                                InclinationFromSlider(inclination));
            const double degrees = shown * 180 / static_cast<double>(Pi);
            ASSERT_EQ(PeriastronSliderFor(degrees, inclination), position)
                << inclination << " " << position;
        }
    }
}
