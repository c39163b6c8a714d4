/*
 * Keeps pictures as rows of 32-bit words: one word per pixel in the 32-bit formats, four packed
 * bytes per word in the 8-bit ones. Stored turns a colour into what the format keeps, SetPixel and
 * Fill write that value, and Pixel turns it back into a colour word. None of these check
 * coordinates, so callers keep x and y inside the picture.
 */
#include "PixelBuffer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace doppelstern {

namespace {

int BytesPerPixelOf(PixelFormat format) {
    return format == PixelFormat::Alpha8 || format == PixelFormat::Grey8 ? 1 : 4;
}

} // namespace

PixelBuffer::PixelBuffer(int width, int height, PixelFormat format)
    : width_(width), height_(height), format_(format) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("negative picture size");
    }
    // Rows are rounded up to whole words. Five Alpha8 pixels give 5 + 3 = 8, masked to 8 bytes,
    // which is two words. A row of 32-bit pixels never needs padding.
    bytesPerLine_ =
        (std::size_t(width) * std::size_t(BytesPerPixelOf(format)) + 3) & ~std::size_t(3);
    words_.resize(bytesPerLine_ / 4 * std::size_t(height));
}

int PixelBuffer::BytesPerPixel() const {
    return BytesPerPixelOf(format_);
}

Rgb PixelBuffer::Pixel(int x, int y) const {
    switch (format_) {
    case PixelFormat::Alpha8:
        // Coverage reads as black at that alpha, so a stored 0xff gives 0xff000000.
        return Rgb(Row(y)[x]) << 24;
    case PixelFormat::Grey8:
        return OpaqueRgb(Row(y)[x], Row(y)[x], Row(y)[x]);
    case PixelFormat::Rgb32:
    case PixelFormat::Argb32Premultiplied:
        break;
    }
    return Words(y)[x];
}

std::uint32_t PixelBuffer::Stored(Rgb colour) const {
    switch (format_) {
    case PixelFormat::Rgb32:
        return colour | 0xff000000u;
    case PixelFormat::Argb32Premultiplied:
        return Premultiplied(colour);
    case PixelFormat::Alpha8:
        return std::uint32_t(AlphaOf(colour));
    case PixelFormat::Grey8:
        return std::uint32_t(GreenOf(colour));
    }
    // Reached only by a value outside the enumeration, which is passed through unchanged.
    return colour;
}

void PixelBuffer::SetPixel(int x, int y, Rgb colour) {
    const std::uint32_t stored = Stored(colour);
    if (BytesPerPixel() == 1) {
        Row(y)[x] = static_cast<std::uint8_t>(stored);
    } else {
        Words(y)[x] = stored;
    }
}

void PixelBuffer::Fill(Rgb colour) {
    const std::uint32_t stored = Stored(colour);
    if (BytesPerPixel() == 1) {
        // With one byte per pixel, memset writes the stored byte over the whole buffer, including
        // row padding.
        std::memset(Bits(), int(stored), SizeInBytes());
        return;
    }
    for (int y = 0; y < height_; ++y) {
        std::fill(Words(y), Words(y) + width_, stored);
    }
}

bool operator==(const PixelBuffer& a, const PixelBuffer& b) {
    if (a.width_ != b.width_ || a.height_ != b.height_ || a.format_ != b.format_) {
        return false;
    }
    // Width times bytes per pixel, so the padding up to BytesPerLine is skipped.
    const std::size_t used = std::size_t(a.width_) * std::size_t(a.BytesPerPixel());
    for (int y = 0; y < a.height_; ++y) {
        if (std::memcmp(a.Row(y), b.Row(y), used) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace doppelstern
