#pragma once

#include "Colour.h"
#include "Geometry.h"
#include "PixelBuffer.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace doppelstern {

// A drawing surface with the raster rules the pictures were designed for: a line includes its
// start pixel and excludes its end pixel in every direction, an ellipse fills its box without
// the box's right and bottom edges, and pen, fill and pen position persist until changed.
// Common 2D libraries differ in exactly these places, so the stepping is done here.
//
// A surface in PixelFormat::Alpha8 keeps only where something was drawn, at a quarter of the
// memory; it reads, and a front end shows it, as black. It suits a black curve on a transparent
// overlay. Copies into it are not supported.
class Canvas {
public:
    Canvas(int width, int height, PixelFormat format);

    const PixelBuffer& Pixels() const { return pixels_; }
    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }
    Rect Bounds() const { return pixels_.Bounds(); }

    void SetPenColor(Rgb color) { penColor_ = color; }
    void SetPenWidth(int width) { penWidth_ = width; }
    void SetFillColor(Rgb color) { fillColor_ = color; }
    Rgb PenColor() const { return penColor_; }
    int PenWidth() const { return penWidth_; }
    Rgb FillColor() const { return fillColor_; }
    Point PenPosition() const { return pen_; }

    Rgb Pixel(int x, int y) const { return pixels_.Pixel(x, y); }
    // Lines, ellipses and single pixels draw only inside the clip, which is the whole surface
    // unless set; copies and pixels set by index ignore it.
    void SetClip(const Rect& clip);
    void ResetClip();
    // Pixels outside the surface are ignored.
    void SetPixel(int x, int y, Rgb color);
    void MoveTo(int x, int y) { pen_ = {x, y}; }
    // A one-pixel line in the pen colour from the pen position up to (x, y), which becomes the
    // new pen position. End points may lie arbitrarily far outside the surface.
    void LineTo(int x, int y);
    // Filled with the fill colour and outlined with the pen, inside the box from (x1, y1) up to
    // but not including (x2, y2).
    void Ellipse(int x1, int y1, int x2, int y2);
    // A one-to-one copy of a picture with its top left corner at (x, y), clipped to the surface.
    void Draw(int x, int y, const PixelBuffer& source);
    // The same copy at (0, 0), limited to `area`: what a full copy would leave there.
    void DrawArea(const PixelBuffer& source, const Rect& area);
    void Fill(Rgb color);

    // The bounding box of everything drawn since the last call, so that a view can repaint
    // just that part; empty when nothing was.
    Rect TakeDirtyRect();

    // For callers that set many single pixels: row-major index of an on-surface pixel, and a
    // write through that index.
    std::int32_t IndexOf(int x, int y) const { return y * stride_ + x; }
    int Stride() const { return stride_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
    void SetPixelsAt(const std::int32_t* indices, std::size_t count, Rgb color);

private:
    // Writes pixels at row-major indices, in whichever of the two depths the surface has.
    struct Writer {
        std::uint8_t* bytes;
        std::uint32_t* words;
        void Put(std::int32_t index, std::uint32_t stored) const {
            if (bytes != nullptr) {
                bytes[index] = static_cast<std::uint8_t>(stored);
            } else {
                words[index] = stored;
            }
        }
    };
    Writer Writable();
    void MarkDirty(int left, int top, int right, int bottom);
    // Copies the part `area` (in surface coordinates) of `source` placed at (x, y).
    void CopyRect(int x, int y, const PixelBuffer& source, const Rect& area);

    PixelBuffer pixels_;
    bool coverageOnly_;
    Rect clip_;
    int stride_; // in pixels
    Rgb penColor_ = OpaqueRgb(0, 0, 0);
    int penWidth_ = 1;
    Rgb fillColor_ = OpaqueRgb(255, 255, 255);
    Point pen_{0, 0};
    // The box drawn into since it was last taken; empty (left beyond right) when nothing was.
    int dirtyLeft_ = std::numeric_limits<int>::max();
    int dirtyTop_ = std::numeric_limits<int>::max();
    int dirtyRight_ = std::numeric_limits<int>::min();
    int dirtyBottom_ = std::numeric_limits<int>::min();
};

} // namespace doppelstern
