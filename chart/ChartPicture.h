#pragma once

#include "Geometry.h"
#include "PixelBuffer.h"

#include <cstdint>

// The chart as the window shows it: the picture of the axes with the curve's coverage drawn over
// it in black. A painter draws coverage `a` over an opaque pixel as black of alpha `a` over it,
// so every channel c becomes c * (255 - a) / 255, divided the way the painter divides: with
// (t + t / 256 + 128) / 256 in place of t / 255, which differs from exact rounding for some
// products. A front end that shows the composed picture shows the window's pixels.
namespace doppelstern {

// One channel of an opaque pixel under black of coverage `coverage`.
constexpr std::uint8_t UnderCoverage(std::uint8_t channel, std::uint8_t coverage) {
    const unsigned t = unsigned(channel) * (255u - coverage);
    return static_cast<std::uint8_t>((t + (t >> 8) + 0x80u) >> 8);
}

// The axes (a 32-bit or grey picture) with `curve` (Alpha8) over them, as an opaque 32-bit
// picture of the curve's size. The axes' picture may be smaller than the chart (the window's is
// a row short); where it does not reach, `ground` (what lies beneath the chart) shows instead.
PixelBuffer ComposeChart(const PixelBuffer& axes, const PixelBuffer& curve, Rgb ground);
// The same for `area` only, into `shown` (made by ComposeChart, or an Rgb32 picture of the
// curve's size); nothing outside the pictures.
void ComposeChartArea(PixelBuffer& shown, const PixelBuffer& axes, const PixelBuffer& curve,
                      Rgb ground, const Rect& area);

} // namespace doppelstern
