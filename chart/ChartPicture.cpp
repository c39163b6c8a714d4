/*
 * Composes the window's view of the chart: each pixel of an opaque 32-bit picture is the axes'
 * pixel, or the ground where the axes' picture does not reach, darkened by the curve's coverage
 * there. ComposeChart makes a new picture of the curve's size and composes all of it.
 * ComposeChartArea checks the three pictures' formats and sizes, then rewrites only the given
 * area, so that calls on changed areas can keep an existing picture up to date.
 */
#include "ChartPicture.h"

#include <algorithm>
#include <stdexcept>

namespace doppelstern {

namespace {

bool Is32Bit(const PixelBuffer& picture) {
    return picture.Format() == PixelFormat::Rgb32 ||
           picture.Format() == PixelFormat::Argb32Premultiplied;
}

// Axes may be 32-bit or Grey8 and no larger than the curve; the shown picture must be 32-bit and
// exactly the curve's size, because rows and columns are indexed by the curve's coordinates. Any
// mismatch throws std::invalid_argument.
void CheckPictures(const PixelBuffer& shown, const PixelBuffer& axes, const PixelBuffer& curve) {
    const bool greyAxes = axes.Format() == PixelFormat::Grey8;
    if (!(Is32Bit(axes) || greyAxes) || !Is32Bit(shown) || curve.Format() != PixelFormat::Alpha8) {
        throw std::invalid_argument("the chart is composed of a picture and coverage");
    }
    if (axes.Width() > curve.Width() || axes.Height() > curve.Height() ||
        shown.Width() != curve.Width() || shown.Height() != curve.Height()) {
        throw std::invalid_argument("the chart's pictures differ in size");
    }
}

// The result's alpha is always opaque. The qualified name finds the per-channel UnderCoverage of
// the header, not this overload, and applies it to the three low bytes.
std::uint32_t UnderCoverage(std::uint32_t pixel, std::uint8_t coverage) {
    // Where nothing is drawn the painter leaves the pixel as it was; opaque black replaces it.
    if (coverage == 0) {
        return pixel | 0xff000000u;
    }
    if (coverage == 0xff) {
        return 0xff000000u;
    }
    std::uint32_t result = 0xff000000u;
    for (const int shift : {0, 8, 16}) {
        const auto channel = static_cast<std::uint8_t>(pixel >> shift);
        result |= std::uint32_t(doppelstern::UnderCoverage(channel, coverage)) << shift;
    }
    return result;
}

} // namespace

PixelBuffer ComposeChart(const PixelBuffer& axes, const PixelBuffer& curve, Rgb ground) {
    PixelBuffer shown(curve.Width(), curve.Height(), PixelFormat::Rgb32);
    ComposeChartArea(shown, axes, curve, ground, curve.Bounds());
    return shown;
}

void ComposeChartArea(PixelBuffer& shown, const PixelBuffer& axes, const PixelBuffer& curve,
                      Rgb ground, const Rect& area) {
    CheckPictures(shown, axes, curve);
    // Clipping to the curve's bounds keeps every index inside the rows; an area wholly outside
    // writes nothing.
    const Rect clipped = area.Intersected(curve.Bounds());
    if (clipped.IsEmpty()) {
        return;
    }
    for (int y = clipped.top; y <= clipped.Bottom(); ++y) {
        const std::uint8_t* coverage = curve.Row(y);
        std::uint32_t* to = shown.Words(y);
        // Rows below the axes' picture, such as the window's missing last row, show only the
        // ground.
        if (y >= axes.Height()) {
            for (int x = clipped.left; x <= clipped.Right(); ++x) {
                to[x] = UnderCoverage(ground, coverage[x]);
            }
            continue;
        }
        // Columns beyond the axes' picture are the ground's.
        for (int x = std::max(clipped.left, axes.Width()); x <= clipped.Right(); ++x) {
            to[x] = UnderCoverage(ground, coverage[x]);
        }
        const int right = std::min(clipped.Right(), axes.Width() - 1);
        if (axes.Format() == PixelFormat::Grey8) {
            const std::uint8_t* grey = axes.Row(y);
            for (int x = clipped.left; x <= right; ++x) {
                // Multiplying by 0x010101 copies the grey into all three channels, so 0x80 gives
                // 0x808080; the zero alpha byte is made opaque by UnderCoverage.
                to[x] = UnderCoverage(0x010101u * grey[x], coverage[x]);
            }
        } else {
            const std::uint32_t* from = axes.Words(y);
            for (int x = clipped.left; x <= right; ++x) {
                to[x] = UnderCoverage(from[x], coverage[x]);
            }
        }
    }
}

} // namespace doppelstern
