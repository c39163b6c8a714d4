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
