#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>

namespace doppelstern {

// A drawing surface with the raster rules the pictures were designed for: a line includes its
// start pixel and excludes its end pixel in every direction, an ellipse fills its box without
// the box's right and bottom edges, and pen, fill and pen position persist until changed.
// QPainter's rules differ in exactly these places, so the stepping is done here.
//
// A surface in QImage::Format_Alpha8 keeps only where something was drawn, at a quarter of the
// memory; painted onto another picture it shows black. It suits a black curve on a transparent
// overlay. Copies into it are not supported.
class Canvas {
public:
    Canvas(int width, int height, QImage::Format format);

    const QImage& Image() const { return image_; }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

    void SetPenColor(QRgb color) { penColor_ = color; }
    void SetPenWidth(int width) { penWidth_ = width; }
    void SetFillColor(QRgb color) { fillColor_ = color; }
    QRgb PenColor() const { return penColor_; }
    int PenWidth() const { return penWidth_; }
    QRgb FillColor() const { return fillColor_; }
    QPoint PenPosition() const { return pen_; }

    QRgb Pixel(int x, int y) const { return image_.pixel(x, y); }
    // Lines, ellipses and single pixels draw only inside the clip, which is the whole surface
    // unless set; copies and pixels set by index ignore it.
    void SetClip(const QRect& clip);
    void ResetClip();
    // Pixels outside the surface are ignored.
    void SetPixel(int x, int y, QRgb color);
    void MoveTo(int x, int y) { pen_ = QPoint(x, y); }
    // A one-pixel line in the pen colour from the pen position up to (x, y), which becomes the
    // new pen position. End points may lie arbitrarily far outside the surface.
    void LineTo(int x, int y);
    // Filled with the fill colour and outlined with the pen, inside the box from (x1, y1) up to
    // but not including (x2, y2).
    void Ellipse(int x1, int y1, int x2, int y2);
    // A one-to-one copy of a raster with its top left corner at (x, y), clipped to the surface.
    void Draw(int x, int y, const QImage& source);
    // The same copy at (0, 0), limited to `area`: what a full copy would leave there.
    void DrawArea(const QImage& source, const QRect& area);
    void Fill(QRgb color);

    // The bounding box of everything drawn since the last call, so that a view can repaint
    // just that part.
    QRect TakeDirtyRect();

    // For callers that set many single pixels: row-major index of an on-surface pixel, and a
    // write through that index.
    std::int32_t IndexOf(int x, int y) const { return y * stride_ + x; }
    int Stride() const { return stride_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
    void SetPixelsAt(const std::int32_t* indices, std::size_t count, QRgb color);

private:
    QRgb Stored(QRgb color) const;
    // Writes pixels at row-major indices, in whichever of the two depths the surface has.
    struct Writer {
        uchar* bits;
        bool coverageOnly;
        void Put(std::int32_t index, QRgb stored) const {
            if (coverageOnly) {
                bits[index] = static_cast<uchar>(stored);
            } else {
                reinterpret_cast<QRgb*>(bits)[index] = stored;
            }
        }
    };
    Writer Writable();
    void MarkDirty(int left, int top, int right, int bottom);
    // Copies the part `area` (in surface coordinates) of `source` placed at (x, y).
    void CopyRect(int x, int y, const QImage& source, const QRect& area);

    QImage image_;
    bool coverageOnly_;
    QRect clip_;
    int stride_; // in pixels
    QRgb penColor_ = qRgb(0, 0, 0);
    int penWidth_ = 1;
    QRgb fillColor_ = qRgb(255, 255, 255);
    QPoint pen_{0, 0};
    int dirtyLeft_, dirtyTop_, dirtyRight_, dirtyBottom_;
};

} // namespace doppelstern
