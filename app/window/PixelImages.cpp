/*
 * Converts the core's PixelBuffer, Rect and Region to Qt's QImage, QRect and QRegion and back.
 * ImageOf wraps the buffer's memory in a QImage without copying it. BufferOf copies a picture into
 * a new buffer, converting anything other than 8-bit grey to RGB32 first. RegionOf unions the
 * rectangles one by one.
 */
#include "PixelImages.h"

#include <cstring>
#include <stdexcept>

namespace doppelstern {

namespace {

QImage::Format QtFormat(PixelFormat format) {
    switch (format) {
    case PixelFormat::Rgb32:
        return QImage::Format_RGB32;
    case PixelFormat::Argb32Premultiplied:
        return QImage::Format_ARGB32_Premultiplied;
    case PixelFormat::Alpha8:
        return QImage::Format_Alpha8;
    case PixelFormat::Grey8:
        return QImage::Format_Grayscale8;
    }
    // Reached only when `format` holds a value outside the listed enumerators.
    throw std::logic_error("unknown pixel format");
}

} // namespace

QImage ImageOf(const PixelBuffer& pixels) {
    // The const constructor never writes to the memory and never frees it.
    return QImage(pixels.Bits(), pixels.Width(), pixels.Height(),
                  static_cast<qsizetype>(pixels.BytesPerLine()), QtFormat(pixels.Format()));
}

PixelBuffer BufferOf(const QImage& picture) {
    const bool grey = picture.format() == QImage::Format_Grayscale8;
    const QImage source = grey ? picture : picture.convertToFormat(QImage::Format_RGB32);
    PixelBuffer pixels(source.width(), source.height(),
                       grey ? PixelFormat::Grey8 : PixelFormat::Rgb32);
    // The two images' row strides may differ, so each row is copied on its own, and only its pixel
    // bytes.
    const auto rowBytes = std::size_t(source.width()) * std::size_t(pixels.BytesPerPixel());
    for (int y = 0; y < source.height(); ++y) {
        std::memcpy(pixels.Row(y), source.constScanLine(y), rowBytes);
    }
    return pixels;
}

QRegion RegionOf(const Region& region) {
    QRegion result;
    for (const Rect& r : region.Rects()) {
        result += RectOf(r);
    }
    return result;
}

} // namespace doppelstern
