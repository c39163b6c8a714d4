#include "Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace doppelstern {

namespace {

// 32-bit end points far apart need more than 64 bits for the products of the line stepping.
__extension__ using Wide = __int128;

constexpr int NoDirt = std::numeric_limits<int>::max();

} // namespace

Canvas::Canvas(int width, int height, PixelFormat format)
    : pixels_(width, height, format), coverageOnly_(format == PixelFormat::Alpha8),
      stride_(static_cast<int>(pixels_.BytesPerLine() / (coverageOnly_ ? 1 : 4))) {
    if (format == PixelFormat::Grey8) {
        throw std::invalid_argument("a canvas draws in colour or coverage, not in grey");
    }
    ResetClip();
    // A new picture is all zero bytes: transparent, or black where there is no alpha.
    TakeDirtyRect();
}

Canvas::Writer Canvas::Writable() {
    if (coverageOnly_) {
        return {pixels_.Bits(), nullptr};
    }
    return {nullptr, pixels_.Words(0)};
}

void Canvas::MarkDirty(int left, int top, int right, int bottom) {
    dirtyLeft_ = std::min(dirtyLeft_, left);
    dirtyTop_ = std::min(dirtyTop_, top);
    dirtyRight_ = std::max(dirtyRight_, right);
    dirtyBottom_ = std::max(dirtyBottom_, bottom);
}

Rect Canvas::TakeDirtyRect() {
    Rect dirty;
    if (dirtyLeft_ != NoDirt) {
        dirty = Rect::FromCorners(dirtyLeft_, dirtyTop_, dirtyRight_, dirtyBottom_)
                    .Intersected(Bounds());
    }
    dirtyLeft_ = dirtyTop_ = NoDirt;
    dirtyRight_ = dirtyBottom_ = std::numeric_limits<int>::min();
    return dirty;
}

void Canvas::SetClip(const Rect& clip) {
    clip_ = clip.Intersected(Bounds());
}

void Canvas::ResetClip() {
    clip_ = Bounds();
}

void Canvas::SetPixel(int x, int y, Rgb color) {
    if (!clip_.Contains(x, y)) {
        return;
    }
    Writable().Put(IndexOf(x, y), pixels_.Stored(color));
    MarkDirty(x, y, x, y);
}

void Canvas::SetPixelsAt(const std::int32_t* indices, std::size_t count, Rgb color) {
    const Writer pixels = Writable();
    const std::uint32_t stored = pixels_.Stored(color);
    for (std::size_t n = 0; n < count; ++n) {
        pixels.Put(indices[n], stored);
    }
    if (count > 0) {
        MarkDirty(0, 0, Width() - 1, Height() - 1);
    }
}

void Canvas::LineTo(int x, int y) {
    const Point start = pen_;
    pen_ = {x, y};

    // Step along the longer axis; pixel k (0 <= k < steps) lies k steps from the start along it
    // and round(k * minor / major) along the other, halves rounding away from the start.
    const std::int64_t dx = std::int64_t(x) - start.x;
    const std::int64_t dy = std::int64_t(y) - start.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);
    const std::int64_t minor = xMajor ? std::llabs(dy) : std::llabs(dx);
    if (major == 0) {
        return;
    }
    const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t majorStart = xMajor ? start.x : start.y;
    const std::int64_t minorStart = xMajor ? start.y : start.x;
    const std::int64_t majorLow = xMajor ? clip_.left : clip_.top;
    const std::int64_t majorHigh = xMajor ? clip_.Right() : clip_.Bottom();
    const std::int64_t minorLow = xMajor ? clip_.top : clip_.left;
    const std::int64_t minorHigh = xMajor ? clip_.Bottom() : clip_.Right();

    // Only the steps whose major coordinate lies inside the clip can draw anything, and there
    // are at most a surface's width of them, however far away the end point is.
    std::int64_t first = majorSign > 0 ? majorLow - majorStart : majorStart - majorHigh;
    std::int64_t last = majorSign > 0 ? majorHigh - majorStart : majorStart - majorLow;
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, major - 1);

    const Writer pixels = Writable();
    const std::uint32_t stored = pixels_.Stored(penColor_);
    int left = Width(), top = Height(), right = -1, bottom = -1;
    // offset = floor((2 k minor + major) / (2 major)) is divided out once for the first step and
    // then carried along with its remainder: minor <= major, so each step carries at most one.
    const std::int64_t twoMajor = 2 * major;
    const std::int64_t twoMinor = 2 * minor;
    const Wide numerator = Wide(2) * first * minor + major;
    auto offset = static_cast<std::int64_t>(numerator / twoMajor);
    auto remainder = static_cast<std::int64_t>(numerator % twoMajor);
    for (std::int64_t k = first; k <= last; ++k) {
        const std::int64_t minorCoordinate = minorStart + minorSign * offset;
        remainder += twoMinor;
        if (remainder >= twoMajor) {
            remainder -= twoMajor;
            ++offset;
        }
        if (minorCoordinate < minorLow || minorCoordinate > minorHigh) {
            continue;
        }
        const auto a = static_cast<int>(majorStart + majorSign * k);
        const auto b = static_cast<int>(minorCoordinate);
        const int px = xMajor ? a : b;
        const int py = xMajor ? b : a;
        pixels.Put(IndexOf(px, py), stored);
        left = std::min(left, px);
        top = std::min(top, py);
        right = std::max(right, px);
        bottom = std::max(bottom, py);
    }
    if (right >= 0) {
        MarkDirty(left, top, right, bottom);
    }
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 < x1) {
        std::swap(x1, x2);
    }
    if (y2 < y1) {
        std::swap(y1, y2);
    }
    const std::int64_t w = std::int64_t(x2) - x1;
    const std::int64_t h = std::int64_t(y2) - y1;
    if (w == 0 || h == 0) {
        return;
    }
    // A pixel belongs to an ellipse when its centre lies inside it. Measured in half pixels
    // from the box's centre, the test needs no fractions: (u/w)^2 + (v/h)^2 <= 1.
    const auto inside = [](std::int64_t u, std::int64_t v, std::int64_t width,
                           std::int64_t height) {
        return width > 0 && height > 0 &&
               u * u * height * height + v * v * width * width <= width * width * height * height;
    };
    const std::int64_t innerW = w - 2 * std::int64_t(penWidth_);
    const std::int64_t innerH = h - 2 * std::int64_t(penWidth_);
    const int left = std::max(x1, clip_.left);
    const int top = std::max(y1, clip_.top);
    const int right = std::min(x2, clip_.Right() + 1);
    const int bottom = std::min(y2, clip_.Bottom() + 1);
    const Writer pixels = Writable();
    const std::uint32_t pen = pixels_.Stored(penColor_);
    const std::uint32_t fill = pixels_.Stored(fillColor_);
    for (int py = top; py < bottom; ++py) {
        const std::int64_t v = 2 * std::int64_t(py) + 1 - y1 - std::int64_t(y2);
        for (int px = left; px < right; ++px) {
            const std::int64_t u = 2 * std::int64_t(px) + 1 - x1 - std::int64_t(x2);
            if (!inside(u, v, w, h)) {
                continue;
            }
            pixels.Put(IndexOf(px, py), inside(u, v, innerW, innerH) ? fill : pen);
        }
    }
    if (left < right && top < bottom) {
        MarkDirty(left, top, right - 1, bottom - 1);
    }
}

void Canvas::Draw(int x, int y, const PixelBuffer& source) {
    CopyRect(x, y, source, Rect{x, y, source.Width(), source.Height()});
}

void Canvas::DrawArea(const PixelBuffer& source, const Rect& area) {
    CopyRect(0, 0, source, area.Intersected(source.Bounds()));
}

void Canvas::CopyRect(int x, int y, const PixelBuffer& source, const Rect& area) {
    if (coverageOnly_) {
        throw std::logic_error("copies into a coverage surface are not supported");
    }
    const Rect target = area.Intersected(Bounds());
    if (target.IsEmpty()) {
        return;
    }
    for (int row = target.top; row <= target.Bottom(); ++row) {
        std::uint32_t* to = pixels_.Words(row) + target.left;
        const int fromX = target.left - x;
        if (source.Format() == PixelFormat::Grey8) {
            // Grey pictures are kept at a quarter of the size and widened pixel by pixel; opaque,
            // so the same in premultiplied formats.
            const std::uint8_t* from = source.Row(row - y) + fromX;
            for (int k = 0; k < target.width; ++k) {
                to[k] = 0xff000000u | (0x010101u * from[k]);
            }
        } else if (source.Format() == pixels_.Format()) {
            std::memcpy(to, source.Words(row - y) + fromX, std::size_t(target.width) * 4);
        } else {
            for (int k = 0; k < target.width; ++k) {
                to[k] = pixels_.Stored(source.Pixel(fromX + k, row - y));
            }
        }
    }
    MarkDirty(target.left, target.top, target.Right(), target.Bottom());
}

void Canvas::Fill(Rgb color) {
    pixels_.Fill(color);
    MarkDirty(0, 0, Width() - 1, Height() - 1);
}

} // namespace doppelstern
