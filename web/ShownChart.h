#pragma once

#include "ChartGeometry.h"
#include "PixelBuffer.h"

// The chart as the window shows it, kept composed for the page: the picture of the axes that the
// page decoded, with the desk's curve over it. The curve's changes are taken once and kept for
// two readers, the page's copy of the bare curve and its copy of the composed chart, each of
// which asks for what changed since it last asked.
namespace doppelstern::page {

class ShownChart {
public:
    // Without axes the chart shows what lies beneath it in the window.
    ShownChart();

    // A 32-bit picture no larger than the chart; throws BadArgument for another.
    void SetAxes(PixelBuffer axes, const PixelBuffer& curve);
    // Composes anew what changed on the curve (the curve's own dirty box).
    void Follow(const PixelBuffer& curve, const Rect& changed);

    const PixelBuffer& Pixels() const { return shown_; }
    // What changed since each was last asked, as one box; empty when nothing did.
    Rect TakeCurveChanges();
    Rect TakeShownChanges();

private:
    PixelBuffer axes_;
    PixelBuffer shown_;
    Rect curveChanges_;
    Rect shownChanges_;
};

} // namespace doppelstern::page
