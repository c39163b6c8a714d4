#include "Observations.h"
#include "Fit.h"
#include "TaskCode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

using namespace doppelstern;

namespace {

const SliderPositions Eccentric{60, 120, 45, 100, 3};

} // namespace

// With no scatter the observations lie exactly on the curve that Start draws.
TEST(Observe, WithoutScatterTheyLieOnTheStartedCurve) {
    const auto observations = Observe(Eccentric, {50, 3.2, 0, 7});
    SimulationState s = ActivatedState(Eccentric);
    StartRun(s);
    std::size_t next = 0;
    for (std::int32_t tick = 1; tick <= 800 && next < observations.size(); ++tick) {
        AdvanceTick(s);
        if (observations[next].tick == tick) {
            EXPECT_EQ(observations[next].velocity, s.RadialVelocity) << tick;
            EXPECT_DOUBLE_EQ(observations[next].periods, tick * 0.004);
            ++next;
        }
        FinishTick(s);
    }
    EXPECT_EQ(next, observations.size());
}

TEST(Observe, DistinctTicksInTimeOrderWithinTheSpan) {
    for (const double span : {0.2, 1.0, 3.2}) {
        const auto observations = Observe(Eccentric, {40, span, 2, 99});
        ASSERT_EQ(observations.size(), 40u);
        std::set<std::int32_t> ticks;
        for (std::size_t k = 0; k < observations.size(); ++k) {
            ticks.insert(observations[k].tick);
            EXPECT_GE(observations[k].tick, 1);
            EXPECT_LE(observations[k].tick, TicksInSpan(span));
            if (k > 0) {
                EXPECT_LT(observations[k - 1].tick, observations[k].tick);
            }
        }
        EXPECT_EQ(ticks.size(), 40u);
    }
}

// The generator and the normal transform are Boost's, the same everywhere: these are the
// numbers of seed 12345 on every machine.
TEST(Observe, TheSameSeedGivesTheSameObservationsEverywhere) {
    const auto a = Observe(SliderPositions{}, {5, 3, 2, 12345});
    EXPECT_EQ(a, Observe(SliderPositions{}, {5, 3, 2, 12345}));
    EXPECT_NE(a, Observe(SliderPositions{}, {5, 3, 2, 12346}));
    const std::int32_t ticks[] = {101, 142, 239, 668, 698};
    const double velocities[] = {-18.668807056209818, -24.04365555245074, 20.054824721056779,
                                 -6.2243057902678762, 7.1941826678371115};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(a[k].tick, ticks[k]) << k;
        EXPECT_NEAR(a[k].velocity, velocities[k], 1e-9) << k;
    }
}

TEST(Observe, ScatterHasTheAskedSpread) {
    const auto clean = Observe(Eccentric, {500, 3.2, 0, 5});
    const auto noisy = Observe(Eccentric, {500, 3.2, 3, 5});
    double sum = 0, squares = 0;
    for (std::size_t k = 0; k < clean.size(); ++k) {
        ASSERT_EQ(clean[k].tick, noisy[k].tick);
        const double d = noisy[k].velocity - clean[k].velocity;
        sum += d;
        squares += d * d;
    }
    EXPECT_NEAR(sum / 500, 0, 0.4);
    EXPECT_NEAR(std::sqrt(squares / 500), 3, 0.3);
}

TEST(Observe, RejectsPlansOutsideTheRanges) {
    EXPECT_THROW(Observe(Eccentric, {2, 3, 2, 1}), std::invalid_argument);
    EXPECT_THROW(Observe(Eccentric, {501, 3, 2, 1}), std::invalid_argument);
    EXPECT_THROW(Observe(Eccentric, {20, 3.3, 2, 1}), std::invalid_argument);
    EXPECT_THROW(Observe(Eccentric, {20, 0.1, 2, 1}), std::invalid_argument);
    EXPECT_THROW(Observe(Eccentric, {20, 3, -1, 1}), std::invalid_argument);
    EXPECT_THROW(Observe(Eccentric, {60, 0.2, 2, 1}), std::invalid_argument); // 50 ticks only
}

TEST(Quality, ZeroOnTheTrueCurveLargerElsewhere) {
    const auto observations = Observe(Eccentric, {30, 3, 2, 3});
    const auto exact = Observe(Eccentric, {30, 3, 0, 3});
    EXPECT_EQ(Quality(exact, Eccentric).rms, 0);
    const FitQuality good = Quality(observations, Eccentric);
    const FitQuality bad = Quality(observations, SliderPositions{60, 120, 10, 100, 3});
    EXPECT_NEAR(good.chiSquarePerDegree, 1, 0.7);
    EXPECT_GT(bad.chiSquarePerDegree, 10 * good.chiSquarePerDegree);
    EXPECT_TRUE(std::isnan(Quality(exact, Eccentric).chiSquarePerDegree));
}

// A measurement between two ticks is compared with the curve between them, not with the
// nearer tick, which on a steep stretch would be off by much of its scatter.
TEST(Quality, BetweenTicksReadsTheCurveBetweenThem) {
    const auto curve = ModelCurve(Eccentric, 40);
    // Each a quarter or a third of a tick away from its tick, to either side.
    std::vector<Observation> between;
    for (const auto& [tick, offset] :
         {std::pair(10, 0.25), std::pair(20, -0.25), std::pair(30, 1.0 / 3), std::pair(35, -0.5)}) {
        const double here = curve[std::size_t(tick - 1)].velocity;
        const double next = curve[std::size_t(tick - 1 + (offset > 0 ? 1 : -1))].velocity;
        between.push_back(
            {tick, (tick + offset) / TicksPerPeriod, here + (next - here) * std::abs(offset), 0.5});
    }
    EXPECT_NEAR(Quality(between, curve).rms, 0, 1e-12);
    // On their ticks, the same velocities are off the curve.
    std::vector<Observation> onTicks = between;
    for (Observation& o : onTicks) {
        o.periods = double(o.tick) / TicksPerPeriod;
    }
    EXPECT_GT(Quality(onTicks, curve).rms, 0.01);
}
