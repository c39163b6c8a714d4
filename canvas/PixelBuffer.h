#pragma once

#include "Colour.h"
#include "Geometry.h"
#include "ZeroedAllocator.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace doppelstern {

// How a picture keeps its pixels. The 32-bit formats hold one Rgb word per pixel in the
// machine's byte order, as Qt's RGB32 and ARGB32_Premultiplied images do, so that a front end
// can show a buffer without copying it. Alpha8 keeps only coverage (a black curve on nothing),
// Grey8 only a grey level (the plain background), each at a quarter of the memory.
enum class PixelFormat { Rgb32, Argb32Premultiplied, Alpha8, Grey8 };

// A picture in memory: rows of pixels, each row starting on a 4-byte boundary.
class PixelBuffer {
public:
    PixelBuffer() = default;
    // Every byte zero: transparent, or black without alpha, as the format reads it.
    PixelBuffer(int width, int height, PixelFormat format);

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelFormat Format() const { return format_; }
    bool IsNull() const { return width_ == 0 || height_ == 0; }
    Rect Bounds() const { return {0, 0, width_, height_}; }
    int BytesPerPixel() const;
    std::size_t BytesPerLine() const { return bytesPerLine_; }
    std::size_t SizeInBytes() const { return words_.size() * 4; }

    std::uint8_t* Bits() { return reinterpret_cast<std::uint8_t*>(words_.data()); }
    const std::uint8_t* Bits() const {
        return reinterpret_cast<const std::uint8_t*>(words_.data());
    }
    std::uint8_t* Row(int y) { return Bits() + std::size_t(y) * bytesPerLine_; }
    const std::uint8_t* Row(int y) const { return Bits() + std::size_t(y) * bytesPerLine_; }
    // The pixels of a row of a 32-bit format.
    std::uint32_t* Words(int y) { return words_.data() + std::size_t(y) * (bytesPerLine_ / 4); }
    const std::uint32_t* Words(int y) const {
        return words_.data() + std::size_t(y) * (bytesPerLine_ / 4);
    }

    // The colour of a pixel as a 32-bit word: coverage reads as black with that alpha, grey as
    // an opaque grey, premultiplied colours as they are stored.
    Rgb Pixel(int x, int y) const;
    // Stores `colour` as the format keeps it (see Stored).
    void SetPixel(int x, int y, Rgb colour);
    void Fill(Rgb colour);
    // What the format keeps of an unpremultiplied colour: opaque formats force alpha to 0xff,
    // the premultiplied one scales by alpha, coverage keeps the alpha, grey the green channel.
    std::uint32_t Stored(Rgb colour) const;

    // Same size, format and pixels; the padding at the ends of rows does not count.
    friend bool operator==(const PixelBuffer& a, const PixelBuffer& b);

private:
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::Rgb32;
    std::size_t bytesPerLine_ = 0;
    // Kept as words, so that 32-bit pixels are words and every row is aligned for them; zeroed
    // by the allocator, not by a pass over them.
    std::vector<std::uint32_t, ZeroedAllocator<std::uint32_t>> words_;
};

} // namespace doppelstern
