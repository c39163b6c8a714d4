#include "Tick.h"
#include "Constants.h"
#include "Orbit.h"

#include <gtest/gtest.h>

namespace doppelstern {
namespace {

TEST(CreatedState, HoldsTheStartValuesOfTheCreationHandler) {
    const SimulationState s = CreatedState({.eccentricity = 30, .chartScale = 5});
    EXPECT_EQ(s.DrawOrder, 1);
    EXPECT_EQ(s.PlotScale, 0.6);
    EXPECT_EQ(s.Eccentricity, 0.3);
    EXPECT_EQ(s.PeriastronAngle, PeriastronAngleFromSlider(-314));
    EXPECT_EQ(s.TimeStep, 0.004);
    EXPECT_EQ(s.MassRatio, 6.0);
    EXPECT_EQ(s.StarRadius, 10);
    EXPECT_EQ(s.PlaneCorners, StartPlaneCorners);
    // The bodies sit on the x axis at their apoastron distances, whatever e and omega say, and
    // the radius factor is not computed before the first tick.
    EXPECT_EQ(s.StarX, s.StarOrbitScale);
    EXPECT_EQ(s.StarY, 0);
    EXPECT_EQ(s.BlackHoleX, s.BlackHoleOrbitScale);
    EXPECT_EQ(s.BlackHoleY, 0);
    EXPECT_EQ(s.RadiusFactor, 0);
    // The inclination comes with the activation.
    EXPECT_EQ(s.Inclination, 0);
    EXPECT_EQ(s.PlotTime, 0);
}

TEST(ActivatedState, AddsTheInclinationAndTheRestingChartTime) {
    const SimulationState s = ActivatedState({.inclination = 75, .massRatio = 330});
    EXPECT_EQ(s.Inclination, InclinationFromSlider(75));
    EXPECT_EQ(s.MassRatio, 33.0);
    EXPECT_EQ(s.PlotTime, -1000.0L);
}

TEST(Tick, TheFirstTickAfterTheActivationLeavesTheChartTimeNegative) {
    SimulationState s = ActivatedState({});
    AdvanceTick(s);
    FinishTick(s);
    EXPECT_EQ(s.PlotTime, -1000.0L + PlotTimeStep);
    EXPECT_EQ(s.RadiusFactor, 1.0);
    EXPECT_NE(s.RadialVelocity, 0);
}

TEST(Tick, StartReturnsToPeriastronAndTheLeftEdge) {
    SimulationState s = ActivatedState({.eccentricity = 60});
    for (int tick = 0; tick < 37; ++tick) {
        AdvanceTick(s);
        FinishTick(s);
    }
    StartRun(s);
    EXPECT_EQ(s.TrueAnomaly, 0);
    EXPECT_EQ(s.PlotTime, 0);
}

TEST(Tick, ASweepIsCompleteOnTick801) {
    SimulationState s = ActivatedState({});
    StartRun(s);
    for (int tick = 1; tick <= 800; ++tick) {
        AdvanceTick(s);
        FinishTick(s);
        ASSERT_FALSE(SweepIsComplete(s)) << "tick " << tick;
    }
    AdvanceTick(s);
    FinishTick(s);
    EXPECT_TRUE(SweepIsComplete(s));
    BeginNextSweep(s);
    EXPECT_EQ(s.PlotTime, 0);
    EXPECT_FALSE(SweepIsComplete(s));
}

TEST(Tick, ChoosesThePainterOrderFromThePositionsOfThisTick) {
    // From periastron on the x axis the star moves toward positive y, the far side, so it is
    // painted first; half an orbit later it is on the near side and painted last.
    SimulationState s = ActivatedState({});
    StartRun(s);
    AdvanceTick(s);
    EXPECT_EQ(s.DrawOrder, 2);
    for (int tick = 0; tick < 125; ++tick) {
        AdvanceTick(s);
    }
    EXPECT_LT(s.StarY, 0);
    EXPECT_EQ(s.DrawOrder, 1);
}

TEST(InclinationDegrees, GivesBackEveryPositionOfTheSlider) {
    for (std::int32_t degrees = 0; degrees <= 360; ++degrees) {
        SimulationState s{};
        s.Inclination = InclinationFromSlider(degrees);
        ASSERT_EQ(InclinationDegrees(s), degrees);
    }
}

} // namespace
} // namespace doppelstern
