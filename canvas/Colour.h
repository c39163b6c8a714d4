#pragma once

#include <cstdint>

// Colours as 32-bit words 0xAARRGGBB, the word layout that Qt's RGB32 and ARGB32 pictures and
// the window systems under them use, so that a front end shows our pixels without converting.
namespace doppelstern {

using Rgb = std::uint32_t;

constexpr Rgb OpaqueRgb(int red, int green, int blue) {
    return 0xff000000u | (std::uint32_t(red & 0xff) << 16) | (std::uint32_t(green & 0xff) << 8) |
           std::uint32_t(blue & 0xff);
}

constexpr Rgb Argb(int alpha, int red, int green, int blue) {
    return (std::uint32_t(alpha & 0xff) << 24) | (OpaqueRgb(red, green, blue) & 0x00ffffffu);
}

constexpr int AlphaOf(Rgb colour) {
    return int(colour >> 24);
}
constexpr int RedOf(Rgb colour) {
    return int((colour >> 16) & 0xff);
}
constexpr int GreenOf(Rgb colour) {
    return int((colour >> 8) & 0xff);
}
constexpr int BlueOf(Rgb colour) {
    return int(colour & 0xff);
}

// Each channel scaled by the alpha and rounded, the way pictures that store colours
// premultiplied keep them.
constexpr Rgb Premultiplied(Rgb colour) {
    const std::uint32_t a = colour >> 24;
    const auto scale = [a](std::uint32_t channel) {
        const std::uint32_t t = channel * a;
        return (t + (t >> 8) + 0x80u) >> 8;
    };
    return (a << 24) | (scale((colour >> 16) & 0xff) << 16) | (scale((colour >> 8) & 0xff) << 8) |
           scale(colour & 0xff);
}

inline constexpr Rgb Transparent = 0;

} // namespace doppelstern
