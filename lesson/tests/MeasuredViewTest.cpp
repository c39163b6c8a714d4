#include "MeasuredView.h"

#include "MeasuredData.h"
#include "MeasuredFitOptions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace doppelstern;

namespace {

// An orbit of 100 days with its periastron on day 1000 and gamma 10 km/s for the first
// instrument, -5 for the second.
KeplerFitResult Orbit() {
    KeplerFitResult fit;
    fit.period = {100, std::nan("")};
    fit.semiAmplitude = {50, 1};
    fit.eccentricity = {0.3, 0.01};
    fit.periastron = {1, 0.1};
    fit.periastronTime = {1000, 0.2};
    fit.systemic = {{10, 0.1}, {-5, 0.1}};
    return fit;
}

} // namespace

// Times fold on the period from T_p, to the nearest tick of the first period; gamma comes off
// per instrument and the velocities are in chart units.
TEST(FoldedMeasurements, FoldOnThePeriodFromPeriastron) {
    MeasurementSet data;
    data.instruments = {"A", "B"};
    data.measurements = {
        {1000 + 3 * 100 + 25, 30, 2, 0}, // a quarter period, three periods on
        {1000 - 100 + 60.1, 20, 4, 1},   // 0.601 periods, one period before
        {1000 + 0.1, 10, 1, 0},          // just after periastron: tick 0, shown at 250
        {1000 - 0.1, 10, 1, 0},          // just before it
    };
    const LessonUnits units(PhysicalScale{1, 100});
    const auto folded = FoldedMeasurements(data, Orbit(), units);
    ASSERT_EQ(folded.size(), 4u);
    EXPECT_EQ(folded[0].tick, 63); // 62.5 rounds up
    EXPECT_NEAR(folded[0].periods, 0.25, 1e-9);
    EXPECT_NEAR(folded[0].velocity, units.ChartUnits(20), 1e-9);
    EXPECT_NEAR(folded[0].sigma, units.ChartUnits(2), 1e-9);
    EXPECT_EQ(folded[1].tick, 150);
    EXPECT_NEAR(folded[1].velocity, units.ChartUnits(25), 1e-9);
    // In the order given where the ticks are the same.
    EXPECT_EQ(folded[2].tick, 250);
    EXPECT_NEAR(folded[2].periods, 1.001, 1e-9);
    EXPECT_EQ(folded[3].tick, 250);
    EXPECT_NEAR(folded[3].periods, 0.999, 1e-9);
}

// The fitted curve is the Keplerian without gamma, at the ticks' moments.
TEST(FittedCurve, IsTheOrbitAtEachTick) {
    const LessonUnits units(PhysicalScale{1, 100});
    const auto curve = FittedCurve(Orbit(), units, 250);
    ASSERT_EQ(curve.size(), 250u);
    KeplerOrbit orbit = Orbit().Orbit();
    orbit.systemic = 0;
    for (const int tick : {1, 125, 250}) {
        EXPECT_NEAR(curve[std::size_t(tick - 1)].velocity,
                    units.ChartUnits(KeplerVelocity(orbit, 1000 + 100.0 * tick / 250)), 1e-9);
    }
}

TEST(CitedSource, TheLineAfterSourceElseTheFirst) {
    MeasurementSet data;
    data.source = "Some star\n  SOURCE: Someone et al. (2020)\nmore";
    EXPECT_EQ(CitedSource(data), "Someone et al. (2020)");
    data.source = "Only a title\nno citation";
    EXPECT_EQ(CitedSource(data), "Only a title");
    EXPECT_EQ(CitedSource(Load(BuiltInMeasurementSets()[0])),
              "El-Badry et al. (2023), MNRAS 518, 1057, Table 4.");
}

// What is given wins over the system; without either period there is nothing to fit with.
TEST(MeasuredFitOptions, GivenValuesThenTheSystems) {
    const auto system = FindRealSystem("Gaia BH1");
    ASSERT_TRUE(system);
    const auto fromSystem = MeasuredFitOptions(system);
    ASSERT_TRUE(fromSystem);
    EXPECT_EQ(fromSystem->periodDays, system->periodDays);
    EXPECT_EQ(fromSystem->starMass, system->starMass);
    EXPECT_FALSE(fromSystem->periodFree);
    const auto given = MeasuredFitOptions(system, 200.0, true, 1.5);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->periodDays, 200);
    EXPECT_TRUE(given->periodFree);
    EXPECT_EQ(given->starMass, 1.5);
    EXPECT_FALSE(MeasuredFitOptions(std::nullopt));
    EXPECT_FALSE(MeasuredFitOptions(std::nullopt, std::nullopt, false, 1.0));
    EXPECT_FALSE(MeasuredFitOptions(std::nullopt, 50.0)->starMass);
}
