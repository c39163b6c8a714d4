/*
 * Checks the chart composition. It compares the per-channel darkening with exact rounding, and
 * shows that composing only the changed areas of a curve drawn tick by tick gives the same picture
 * as composing all of it. It also checks that pixels outside an area are left alone, that areas
 * reaching past the picture are cut, and that pictures of the wrong format or size are refused.
 */
#include "ChartPicture.h"

#include "Constants.h"
#include "Tick.h"
#include "VelocityChart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

using namespace doppelstern;

namespace {

// Opaque, so that it compares equal to words of the composed picture, whose alpha is always 0xff.
constexpr Rgb Ground = 0xff4f4f4fu;

// A row short of the chart, as the window's picture of the axes is.
PixelBuffer Axes() {
    PixelBuffer axes(ChartWidth, ChartHeight - 1, PixelFormat::Rgb32);
    for (int y = 0; y < axes.Height(); ++y) {
        for (int x = 0; x < axes.Width(); ++x) {
            // A pattern that changes with x and y, made opaque, so that under zero coverage the
            // composed pixel equals this word exactly.
            axes.Words(y)[x] = 0xff000000u | std::uint32_t(x * 0x010203 + y * 0x030201);
        }
    }
    return axes;
}

TEST(UnderCoverage, KeepsTheChannelWithoutCoverageAndBlackensWithFull) {
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(UnderCoverage(std::uint8_t(c), 0), c);
        EXPECT_EQ(UnderCoverage(std::uint8_t(c), 255), 0);
    }
}

TEST(UnderCoverage, DividesAsThePainterDoesNotAsExactRounding) {
    // 152 * 229 / 255 is 136.502: exact rounding gives 137, the painter's division 136. Such
    // products are few, and each of them shows the painter's value.
    int parted = 0;
    for (int c = 0; c < 256; ++c) {
        for (int a = 0; a < 256; ++a) {
            // Exact rounding of c * (255 - a) / 255. Over all 65536 pairs the painter's result may
            // differ from it by one but no more.
            const int exact = (c * (255 - a) + 127) / 255;
            const int painted = UnderCoverage(std::uint8_t(c), std::uint8_t(a));
            EXPECT_LE(std::abs(painted - exact), 1) << c << " under " << a;
            parted += painted != exact;
        }
    }
    EXPECT_GT(parted, 0);
    // Traced: 152 * 229 is 34808, plus 34808 >> 8 = 135 plus 128 gives 35071, and 35071 >> 8 is
    // 136, where exact rounding gives 137. Likewise 255 under 127 gives (32640 + 127 + 128) >> 8 =
    // 128.
    EXPECT_EQ(UnderCoverage(152, 26), 136);
    EXPECT_EQ(UnderCoverage(255, 127), 128);
    EXPECT_EQ(UnderCoverage(200, 128), 100);
}

TEST(ComposeChart, AChangedAreaGivesWhatTheWholeDoes) {
    const PixelBuffer axes = Axes();
    VelocityChart chart;
    SimulationState state = CreatedState(SliderPositions{});
    ActivateState(state, SliderPositions{});
    StartRun(state);
    chart.PlaceAtOrigin();
    // Starts the change tracking afresh, so the loop's areas hold only what the ticks draw.
    chart.TakeDirtyRect();
    PixelBuffer shown = ComposeChart(axes, chart.Surface().Pixels(), Ground);
    for (int tick = 0; tick < 300; ++tick) {
        AdvanceTick(state);
        chart.PlotVelocityPoint(state);
        FinishTick(state);
        ComposeChartArea(shown, axes, chart.Surface().Pixels(), Ground, chart.TakeDirtyRect());
    }
    const PixelBuffer whole = ComposeChart(axes, chart.Surface().Pixels(), Ground);
    EXPECT_EQ(shown, whole);
    // Shows that the ticks drew something, so the equality above is not between two blank curves.
    EXPECT_NE(whole, ComposeChart(axes, PixelBuffer(ChartWidth, ChartHeight, PixelFormat::Alpha8),
                                  Ground));
}

TEST(ComposeChart, LeavesWhatLiesOutsideTheArea) {
    const PixelBuffer axes = Axes();
    PixelBuffer curve(ChartWidth, ChartHeight, PixelFormat::Alpha8);
    curve.Fill(0xff000000u);
    PixelBuffer shown =
        ComposeChart(axes, PixelBuffer(ChartWidth, ChartHeight, PixelFormat::Alpha8), Ground);
    EXPECT_EQ(shown.Words(ChartHeight - 1)[5], Ground);
    EXPECT_EQ(shown.Words(ChartHeight - 2)[5], axes.Words(ChartHeight - 2)[5]);
    ComposeChartArea(shown, axes, curve, Ground, {10, 20, 30, 40});
    // The area {10, 20, 30, 40} covers columns 10 to 39 and rows 20 to 59. Its corners turn black,
    // while the pixels just outside each edge keep the axes' colours.
    for (const auto& [x, y, black] :
         {std::tuple(10, 20, true), std::tuple(39, 59, true), std::tuple(9, 20, false),
          std::tuple(40, 59, false), std::tuple(10, 60, false), std::tuple(10, 19, false)}) {
        EXPECT_EQ(shown.Words(y)[x] == 0xff000000u, black) << x << ", " << y;
        if (!black) {
            EXPECT_EQ(shown.Words(y)[x], axes.Words(y)[x]) << x << ", " << y;
        }
    }
    // An area reaching past the picture is cut to it.
    EXPECT_NO_THROW(ComposeChartArea(shown, axes, curve, Ground, {-5, -5, 5000, 5000}));
    // The bottom-right pixel lies in the row the axes do not reach, and full coverage still turns
    // it black.
    EXPECT_EQ(shown.Words(ChartHeight - 1)[ChartWidth - 1], 0xff000000u);
}

TEST(ComposeChart, RefusesPicturesThatDoNotFit) {
    const PixelBuffer axes = Axes();
    const PixelBuffer small(10, 10, PixelFormat::Alpha8);
    const PixelBuffer wrong(ChartWidth, ChartHeight, PixelFormat::Alpha8);
    const PixelBuffer curve(ChartWidth, ChartHeight, PixelFormat::Alpha8);
    // A 10 by 10 curve is smaller than the axes; the axes are not Alpha8 and so cannot serve as a
    // curve; an Alpha8 picture cannot serve as the axes; a shown picture one column narrow does
    // not match the curve.
    EXPECT_THROW(ComposeChart(axes, small, Ground), std::invalid_argument);
    EXPECT_THROW(ComposeChart(axes, axes, Ground), std::invalid_argument);
    EXPECT_THROW(ComposeChart(wrong, curve, Ground), std::invalid_argument);
    PixelBuffer narrow(ChartWidth - 1, ChartHeight, PixelFormat::Rgb32);
    EXPECT_THROW(ComposeChartArea(narrow, axes, curve, Ground, curve.Bounds()),
                 std::invalid_argument);
}

} // namespace
