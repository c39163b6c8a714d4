#pragma once

#include <QImage>
#include <QPoint>

#include <vector>

// For tests: finding pixels in a picture.
namespace doppelstern::testing {

// Every pixel whose colour `keep` accepts, row by row.
template <typename Keep> std::vector<QPoint> PixelsWhere(const QImage& image, Keep keep) {
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (keep(image.pixel(x, y))) {
                found.emplace_back(x, y);
            }
        }
    }
    return found;
}

inline std::vector<QPoint> PixelsOf(const QImage& image, QRgb colour) {
    return PixelsWhere(image, [colour](QRgb pixel) { return pixel == colour; });
}

inline int CountPixels(const QImage& image, QRgb colour) {
    return static_cast<int>(PixelsOf(image, colour).size());
}

// What a transparent surface holds: every pixel that is not fully transparent.
inline int CountDrawnPixels(const QImage& image) {
    return static_cast<int>(
        PixelsWhere(image, [](QRgb pixel) { return qAlpha(pixel) != 0; }).size());
}

} // namespace doppelstern::testing
