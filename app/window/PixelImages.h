#pragma once

#include "Geometry.h"
#include "PixelBuffer.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

// The core's pictures and areas as Qt sees them. A buffer is shown without copying: the image
// refers to the buffer's memory and must not outlive it.
namespace doppelstern {

QImage ImageOf(const PixelBuffer& pixels);
// A copy of a picture from the resources in the format that keeps it best: grey pictures stay
// grey.
PixelBuffer BufferOf(const QImage& picture);

inline QRect RectOf(const Rect& r) {
    return {r.left, r.top, r.width, r.height};
}
inline QPoint PointOf(const Point& p) {
    return {p.x, p.y};
}
QRegion RegionOf(const Region& region);

} // namespace doppelstern
