/*
 * Drives VelocityChart through the calls a simulation tick makes and checks the curve it draws on
 * its 488 by 409 canvas and the samples it records. Pixel (27, 202) is the plot's origin. Time
 * runs right from column 27, and a velocity v at scale s lands round(2·s·v) rows above row 202.
 * ChartWorld builds a started run and replays one tick in order: advance the state, plot, finish,
 * then restart the sweep once it is complete. Tests read results only through canvas pixels, the
 * pen position and the sample list.
 */
#include "VelocityChart.h"
#include "Constants.h"
#include "Orbit.h"
#include "Pixels.h"
#include "Round.h"
#include "Tick.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace doppelstern {
namespace {

// The curve's colour. CurvePixels counts only exact matches, so a drawn pixel counts only if it is
// fully opaque and of exactly this value.
constexpr Rgb Black = 0xff000000u;

bool IsCurve(const Canvas& surface, int x, int y) {
    return surface.Pixel(x, y) == Black;
}

int CurvePixels(const Canvas& surface) {
    return testing::CountPixels(surface.Pixels(), Black);
}

// A chart right after Start, with the window's start values and the given sliders.
struct ChartWorld {
    // The parameter order is inclination, chart scale slider, mass ratio, eccentricity, which
    // differs from the initializer order below, so ChartWorld(90, 1, 330, 90) sets the slider to
    // 1. The pen goes to the origin on an empty canvas before StartRun.
    explicit ChartWorld(int degrees = 30, int trackBar = 3, int mass = 60, int eccentricity = 0)
        : s(ActivatedState({.inclination = degrees,
                            .massRatio = mass,
                            .eccentricity = eccentricity,
                            .chartScale = trackBar})) {
        chart.PlaceAtOrigin();
        chart.ClearVelocityPlot();
        StartRun(s);
    }

    // The chart's share of a simulation tick, in the tick's order.
    void Tick() {
        // Plotting sits between AdvanceTick and FinishTick, so each segment and sample uses the
        // values this tick has just produced.
        AdvanceTick(s);
        chart.PlotVelocityPoint(s);
        FinishTick(s);
        // The sweep check comes after plotting. On the 801st tick the point is drawn first, and
        // RestartSweep then wipes it together with that sweep's samples.
        if (SweepIsComplete(s)) {
            BeginNextSweep(s);
            chart.RestartSweep(s);
        }
    }

    SimulationState s;
    VelocityChart chart;
};

// The canvas has PaintBox2's size in the design table. It starts fully transparent, origin pixel
// included.
TEST(VelocityChart, StartsTransparent) {
    const VelocityChart chart;
    EXPECT_EQ(chart.Surface().Width(), 488);
    EXPECT_EQ(chart.Surface().Height(), 409);
    EXPECT_EQ(AlphaOf(chart.Surface().Pixel(27, 202)), 0);
    EXPECT_EQ(CurvePixels(chart.Surface()), 0);
}

// A segment includes its start pixel. The pen ends above row 202, so at the start values the first
// velocity after Start is positive.
TEST(VelocityChart, FirstSegmentRisesFromTheOrigin) {
    ChartWorld world;
    world.Tick();
    EXPECT_TRUE(IsCurve(world.chart.Surface(), 27, 202));
    EXPECT_LT(world.chart.Surface().PenPosition().y, 202);
}

// Column 137 is 110 columns right of the origin, so the pen advances 0.55 columns per tick. After
// 800 ticks that gives the 440 columns seen in the sweep test.
TEST(VelocityChart, After200TicksTheCurveHasReachedColumn137) {
    ChartWorld world;
    for (int tick = 0; tick < 200; ++tick) {
        world.Tick();
    }
    EXPECT_EQ(world.chart.Surface().PenPosition().x, 137);
}

// Chart slider 3 gives scale 1, so a swing of 49 rows means 2·v peaks near 49. At 0.004 periods
// per tick, 250 ticks cover one full period.
TEST(VelocityChart, StartValuesGiveASineOfAbout49PixelsAroundTheAxis) {
    ChartWorld world;
    int top = 409, bottom = 0;
    for (int tick = 0; tick < 250; ++tick) {
        world.Tick();
        top = std::min(top, world.chart.Surface().PenPosition().y);
        bottom = std::max(bottom, world.chart.Surface().PenPosition().y);
    }
    EXPECT_EQ(202 - top, 49);
    EXPECT_EQ(bottom - 202, 49);
}

// Inclination 0 keeps the curve on row 202. After 300 ticks the pen is at column 192, and only
// columns 27 to 191 are drawn, so a segment leaves its end pixel to the next one.
TEST(VelocityChart, FaceOnOrbitDrawsAlongTheTimeAxis) {
    ChartWorld world(0);
    for (int tick = 0; tick < 300; ++tick) {
        world.Tick();
    }
    for (int x = 27; x < 27 + 165; ++x) {
        EXPECT_TRUE(IsCurve(world.chart.Surface(), x, 202)) << x;
    }
    EXPECT_EQ(CurvePixels(world.chart.Surface()), world.chart.Surface().PenPosition().x - 27);
}

// One table row: slider position, radial velocity and the pen row expected after one plot.
struct ScaleCase {
    int trackBar;
    double velocity;
    int row;
};

class VerticalScale : public ::testing::TestWithParam<ScaleCase> {};

// With PlotTime 1 a single plot from the origin puts the pen at column 62, 35 columns right of the
// origin.
TEST_P(VerticalScale, IsTwicePlotScalePixelsPerUnitUpward) {
    VelocityChart chart;
    SimulationState s{};
    s.PlotScale = PlotScaleFromTrackBar(GetParam().trackBar);
    s.RadialVelocity = GetParam().velocity;
    s.PlotTime = 1;
    chart.PlaceAtOrigin();
    chart.PlotVelocityPoint(s);
    EXPECT_EQ(chart.Surface().PenPosition(), (Point{62, GetParam().row}));
}

// The rows fit a scale of 3 / slider. Slider 1 with velocity 10 gives 202 − 2·3·10 = 142. Slider 5
// with velocity −10 gives 202 + 2·0.6·10 = 214.
INSTANTIATE_TEST_SUITE_P(Table, VerticalScale,
                         ::testing::Values(ScaleCase{1, 10, 142}, ScaleCase{2, 10, 172},
                                           ScaleCase{3, 10, 182}, ScaleCase{4, -10, 217},
                                           ScaleCase{5, -10, 214},
                                           // 2 x 0.75 x 0.5 = 0.75 rounds to 1; 1.25 to 1 (even)
                                           ScaleCase{4, 0.5, 201}, ScaleCase{5, 25.0 / 24, 201}));

// Inclination 90, the largest scale (slider 1) and extreme mass ratio and eccentricity push the
// curve past the canvas. Drawing has to clip instead of throwing, and the clipped curve still
// reaches row 0.
TEST(VelocityChart, LargeVelocitiesAreCutOffAtTheEdges) {
    ChartWorld world(90, 1, 330, 90);
    for (int tick = 0; tick < 400; ++tick) {
        ASSERT_NO_THROW(world.Tick());
    }
    EXPECT_GT(CurvePixels(world.chart.Surface()), 0);
    bool reachedTop = false;
    for (int x = 0; x < 488; ++x) {
        reachedTop = reachedTop || IsCurve(world.chart.Surface(), x, 0);
    }
    EXPECT_TRUE(reachedTop);
}

// ClearVelocityPlot erases pixels only. The next tick's segment starts at the kept pen pixel and
// draws it again.
TEST(VelocityChart, ClearingErasesTheCurveButKeepsThePen) {
    ChartWorld world;
    for (int tick = 0; tick < 50; ++tick) {
        world.Tick();
    }
    const Point pen = world.chart.Surface().PenPosition();
    world.chart.ClearVelocityPlot();
    EXPECT_EQ(CurvePixels(world.chart.Surface()), 0);
    EXPECT_EQ(world.chart.Surface().PenPosition(), pen);
    world.Tick();
    // The curve goes on from the last point.
    EXPECT_TRUE(IsCurve(world.chart.Surface(), pen.x, pen.y));
}

// After 800 ticks the pen is at column 467. The 801st tick completes the sweep: PlotTime returns
// to 0, the canvas is erased, and the pen moves without drawing to column 27 at the row of the
// current velocity.
TEST(VelocityChart, SweepRestartsOnTick801AtTheLeftEdgeAtTheCurrentVelocity) {
    ChartWorld world;
    for (int tick = 0; tick < 800; ++tick) {
        world.Tick();
    }
    EXPECT_EQ(world.chart.Surface().PenPosition().x, 467);
    EXPECT_GT(CurvePixels(world.chart.Surface()), 440);
    world.Tick();
    EXPECT_EQ(world.s.PlotTime, 0);
    EXPECT_EQ(CurvePixels(world.chart.Surface()), 0);
    const int row = Round(-2.0L * world.s.PlotScale * world.s.RadialVelocity) + 202;
    EXPECT_EQ(world.chart.Surface().PenPosition(), (Point{27, row}));
    world.Tick();
    EXPECT_TRUE(IsCurve(world.chart.Surface(), 27, row));
}

// With PlotTime at −1000 + PlotTimeStep the pen lands at column −34972. The nearly level segment
// from the origin covers only columns 0 to 27 of row 202 on the canvas, 28 pixels.
TEST(VelocityChart, FirstTickAfterStartUpDrawsOnlyAShortPieceLeftOfTheAxis) {
    VelocityChart chart;
    SimulationState s{};
    s.PlotScale = 1;
    s.RadialVelocity = 0.3;
    s.PlotTime = -1000.0L + PlotTimeStep;
    chart.PlaceAtOrigin();
    chart.PlotVelocityPoint(s);
    EXPECT_EQ(chart.Surface().PenPosition(), (Point{-34972, 201}));
    const int drawn = CurvePixels(chart.Surface());
    EXPECT_EQ(drawn, 28);
    EXPECT_TRUE(IsCurve(chart.Surface(), 27, 202));
    EXPECT_TRUE(IsCurve(chart.Surface(), 0, 202));
}

// Each drawn segment leaves one sample with the moment's values.
TEST(ChartSamples, OnePerSegmentWithTheTicksValues) {
    // Mass ratio 100 and eccentricity 30 make the values change from tick to tick. Exact equality
    // therefore shows that each sample holds its own tick's state, with periods growing 0.004 per
    // tick from Start.
    ChartWorld world(45, 3, 100, 30);
    for (int tick = 1; tick <= 300; ++tick) {
        world.Tick();
        const auto& samples = world.chart.Samples();
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(tick));
        const ChartSample& last = samples.back();
        EXPECT_EQ(last.velocity, world.s.RadialVelocity);
        EXPECT_EQ(last.starX, world.s.StarX);
        EXPECT_EQ(last.starY, world.s.StarY);
        EXPECT_NEAR(last.periods, tick * 0.004, 1e-12);
        EXPECT_EQ(last.plotTime, world.s.PlotTime);
    }
}

// The anomaly is the one the star had when the sample was taken, before a full turn wraps it.
TEST(ChartSamples, AnomalyBeforeTheWrap) {
    // A drop from above 6.2 to below 0.03 is the wrap after a full turn. Any other decrease fails
    // the test.
    ChartWorld world;
    double previous = -1;
    for (int tick = 0; tick < 260; ++tick) {
        world.Tick();
        const double anomaly = world.chart.Samples().back().trueAnomaly;
        if (tick > 0 && anomaly < previous) {
            EXPECT_GT(previous, 6.2);
            EXPECT_LT(anomaly, 0.03);
        }
        previous = anomaly;
    }
}

// Without StartRun, one advanced and plotted tick leaves the sample list empty.
TEST(ChartSamples, TheRestingTickOfTheFirstPictureIsNoSample) {
    SimulationState s = ActivatedState({});
    VelocityChart chart;
    chart.PlaceAtOrigin();
    AdvanceTick(s);
    chart.PlotVelocityPoint(s);
    EXPECT_TRUE(chart.Samples().empty());
}

// Erasing the picture of the curve (a new scale) keeps the samples; Start and a new sweep
// begin new ones, and the time since Start runs on across sweeps.
TEST(ChartSamples, KeptByAScaleChangeRenewedBySweepAndStart) {
    // The 802nd tick's sample reads 802 × 0.004 periods, because the sweep restart emptied the
    // list but kept the time since Start. PlaceAtOrigin empties the list, and StartRun resets that
    // time, so the next sample reads 0.004.
    ChartWorld world;
    for (int tick = 0; tick < 100; ++tick) {
        world.Tick();
    }
    world.chart.ClearVelocityPlot();
    EXPECT_EQ(world.chart.Samples().size(), 100u);
    for (int tick = 100; tick < 800; ++tick) {
        world.Tick();
    }
    ASSERT_EQ(world.chart.Samples().size(), 800u);
    world.Tick(); // the 801st tick passes the end of the sweep
    EXPECT_TRUE(world.chart.Samples().empty());
    world.Tick();
    ASSERT_EQ(world.chart.Samples().size(), 1u);
    EXPECT_NEAR(world.chart.Samples().back().periods, 801 * 0.004 + 0.004, 1e-9);
    world.chart.PlaceAtOrigin();
    EXPECT_TRUE(world.chart.Samples().empty());
    StartRun(world.s);
    world.Tick();
    EXPECT_NEAR(world.chart.Samples().back().periods, 0.004, 1e-12);
}

} // namespace
} // namespace doppelstern
