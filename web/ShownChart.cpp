/*
 * Keeps the composed chart picture current for the page. The constructor composes an empty curve
 * over axes of size zero. SetAxes recomposes the whole picture over new axes, and Follow
 * recomposes only the curve's changed box. Two boxes gather the changes for two separate readers,
 * and each Take call returns its box and empties it.
 */
#include "ShownChart.h"

#include "ChartPicture.h"
#include "DesignedControls.h"
#include "PageSession.h"

#include <algorithm>
#include <utility>

namespace doppelstern::page {

namespace {

// Below the window's picture of the axes, which is a row short of the chart, lies the window's
// background shape.
Rgb Ground() {
    // The design is read once, on the first call, and the colour is kept for every later
    // composition.
    static const Rgb ground = Designed("Shape1").fill;
    return ground;
}

} // namespace

ShownChart::ShownChart() : axes_(0, 0, PixelFormat::Rgb32) {
    const PixelBuffer noCurve(ChartWidth, ChartHeight, PixelFormat::Alpha8);
    // A curve buffer of the chart's size with nothing drawn on it, so the first picture shows only
    // what lies beneath the chart.
    shown_ = ComposeChart(axes_, noCurve, Ground());
}

void ShownChart::SetAxes(PixelBuffer axes, const PixelBuffer& curve) {
    const bool fits = axes.Width() <= ChartWidth && axes.Height() <= ChartHeight;
    if (!fits || axes.Format() != PixelFormat::Rgb32) {
        throw BadArgument("the axes' picture does not fit the chart");
    }
    axes_ = std::move(axes);
    // New axes change every pixel, so the shown box becomes the whole picture. The curve box is
    // left alone because the bare curve has not changed.
    ComposeChartArea(shown_, axes_, curve, Ground(), shown_.Bounds());
    shownChanges_ = shown_.Bounds();
}

void ShownChart::Follow(const PixelBuffer& curve, const Rect& changed) {
    // An empty box returns at once, so neither change box grows and nothing is composed.
    if (changed.IsEmpty()) {
        return;
    }
    ComposeChartArea(shown_, axes_, curve, Ground(), changed);
    curveChanges_ = curveChanges_.United(changed);
    shownChanges_ = shownChanges_.United(changed);
}

Rect ShownChart::TakeCurveChanges() {
    return std::exchange(curveChanges_, Rect{});
}

Rect ShownChart::TakeShownChanges() {
    return std::exchange(shownChanges_, Rect{});
}

} // namespace doppelstern::page
