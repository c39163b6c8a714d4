#pragma once

#include "PixelBuffer.h"

#include <vector>

// For tests: finding pixels in a picture.
namespace doppelstern::testing {

// Every pixel whose colour `keep` accepts, row by row.
template <typename Keep> std::vector<Point> PixelsWhere(const PixelBuffer& picture, Keep keep) {
    std::vector<Point> found;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (keep(picture.Pixel(x, y))) {
                found.push_back({x, y});
            }
        }
    }
    return found;
}

inline std::vector<Point> PixelsOf(const PixelBuffer& picture, Rgb colour) {
    return PixelsWhere(picture, [colour](Rgb pixel) { return pixel == colour; });
}

inline int CountPixels(const PixelBuffer& picture, Rgb colour) {
    return static_cast<int>(PixelsOf(picture, colour).size());
}

// What a transparent surface holds: every pixel that is not fully transparent.
inline int CountDrawnPixels(const PixelBuffer& picture) {
    return static_cast<int>(
        PixelsWhere(picture, [](Rgb pixel) { return AlphaOf(pixel) != 0; }).size());
}

} // namespace doppelstern::testing
