#include "SweepPhase.h"

#include "Tick.h"

#include <gtest/gtest.h>

#include <vector>

using namespace doppelstern;

namespace {

// The live curve of one sweep as the window draws it: the run from Start, restarted on the chart
// after every 800 ticks, with the orbit's anomaly where the last sweep left it.
struct LiveSweep {
    double anomalyAtStart;
    std::vector<double> velocities; // ticks 1..800 of the sweep
};

LiveSweep RunToSweep(const SliderPositions& sliders, int sweep) {
    SimulationState s = ActivatedState(sliders);
    StartRun(s);
    LiveSweep live{0, {}};
    for (int n = 0; n <= sweep; ++n) {
        live.anomalyAtStart = s.TrueAnomaly;
        live.velocities.clear();
        while (!SweepIsComplete(s)) {
            AdvanceTick(s);
            live.velocities.push_back(s.RadialVelocity);
            FinishTick(s);
        }
        BeginNextSweep(s);
    }
    return live;
}

struct PhaseCase {
    const char* name;
    SliderPositions sliders;
    int sweep;
};

class SweepFolding : public ::testing::TestWithParam<PhaseCase> {};

// In every sweep the model curve from the phase on, and every observation at its folded tick,
// show exactly what the live curve shows there.
TEST_P(SweepFolding, PutsTheModelUnderTheLiveCurve) {
    const auto& [name, sliders, sweep] = GetParam();
    const LiveSweep live = RunToSweep(sliders, sweep);
    const SweepPhase phase = PhaseOfSweep(sliders, live.anomalyAtStart);
    ASSERT_GT(phase.period, 200);
    ASSERT_LT(phase.ticks, phase.period);
    const auto live_ticks = std::int32_t(live.velocities.size());
    const std::vector<CurvePoint> model = ModelCurve(sliders, phase.ticks + live_ticks);
    for (std::int32_t x = 1; x <= live_ticks; ++x) {
        ASSERT_EQ(model[std::size_t(phase.ticks + x - 1)].velocity, live.velocities[x - 1])
            << "tick " << x;
    }
    const std::vector<Observation> observations = Observe(sliders, ObservationPlan{100, 3.2, 0, 7});
    for (const Observation& o : observations) {
        const std::int32_t x = FoldedTick(o.tick, phase);
        ASSERT_GE(x, 1);
        ASSERT_LE(x, live_ticks);
        ASSERT_EQ(o.velocity, live.velocities[std::size_t(x - 1)]) << "tick " << o.tick;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SweepFolding,
    ::testing::Values(PhaseCase{"FirstSweepIsUnchanged", {60, 120, 45, 100, 3}, 0},
                      PhaseCase{"Circular", {60, 120, 0, 0, 3}, 1},
                      PhaseCase{"Eccentric", {60, 120, 45, 100, 3}, 1},
                      PhaseCase{"VeryEccentricLater", {80, 60, 80, 250, 3}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SweepFolding, TheFirstSweepHasNoPhase) {
    const SweepPhase phase = PhaseOfSweep({60, 120, 45, 100, 3}, 0);
    EXPECT_EQ(phase.ticks, 0);
    EXPECT_EQ(FoldedTick(1, phase), 1);
    EXPECT_EQ(FoldedTick(800, phase), 800);
}

} // namespace
