#pragma once

#include <QImage>

// For tests: counting pixels in what Qt shows.
namespace doppelstern::testing {

inline int CountImagePixels(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour;
        }
    }
    return count;
}

} // namespace doppelstern::testing
