/*
 * Writes a report to standard output as tab-separated label and value lines. Numbers are printed
 * exactly, as hex bits beside a decimal, while pictures and text blocks are reduced to 64-bit
 * FNV-1a hashes by Fnv64. AddWord and AddDouble feed bytes least significant first whatever the
 * host's byte order, so the same values hash alike on every platform. Labels are joined with "/".
 */
#include "Report.h"

#include "BitCast.h"

#include <cmath>
#include <cstdio>

namespace doppelstern::report {

// FNV-1a: XOR each byte in, then multiply by the 64-bit FNV prime. Unsigned overflow wraps modulo
// 2^64 by the language's rules.
void Fnv64::Add(const void* bytes, std::size_t size) {
    const auto* byte = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
        hash_ = (hash_ ^ byte[i]) * 1099511628211ull;
    }
}

// Least significant byte first.
void Fnv64::AddWord(std::uint32_t word) {
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
        static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 24)};
    Add(bytes, 4);
}

// Low word, then high word, so the double's eight bytes go in little-endian order.
void Fnv64::AddDouble(double value) {
    const auto bits = BitCast<std::uint64_t>(value);
    AddWord(static_cast<std::uint32_t>(bits));
    AddWord(static_cast<std::uint32_t>(bits >> 32));
}

void Fnv64::AddExtended(const Extended& value) {
    AddText(Exact(value));
}

void Fnv64::AddText(std::string_view text) {
    Add(text.data(), text.size());
}

// Width and height are hashed first, so two pictures with the same pixels but a different shape
// differ. Pixels follow row by row from the top.
std::uint64_t PictureHash(const PixelBuffer& picture) {
    Fnv64 hash;
    hash.AddWord(static_cast<std::uint32_t>(picture.Width()));
    hash.AddWord(static_cast<std::uint32_t>(picture.Height()));
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            hash.AddWord(picture.Pixel(x, y));
        }
    }
    return hash.Value();
}

// Always 16 zero-padded hex digits.
std::string Hex(std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The bit pattern tells apart values the decimal cannot, such as NaNs with different payloads.
std::string Exact(double value) {
    char readable[40];
    std::snprintf(readable, sizeof readable, "%.17g", value);
    return "0x" + Hex(BitCast<std::uint64_t>(value)) + " " + readable;
}

std::string Exact(const Extended& value) {
    // Through long double, which holds every value of the format exactly: it is the format on
    // x86-64 and has more bits in wasm. The way back says whether that held.
    const auto wide = static_cast<long double>(value);
    const char* check = Extended(wide) == value ? "" : " (not exact)";
    if (std::isnan(wide)) {
        return std::string("nan") + check;
    }
    if (std::isinf(wide)) {
        return std::string(wide < 0 ? "-inf" : "inf") + check;
    }
    // frexp returns a fraction in [0.5, 1). Scaling it by 2^64 gives a significand with its top
    // bit set, and the value is significand times 2^(exponent - 64). For 1.0 this gives 0.5 and
    // exponent 1, printed as +x8000000000000000p-63.
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(wide), &exponent); // in [0.5, 1)
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    char text[64];
    std::snprintf(text, sizeof text, "%cx%sp%+d", std::signbit(wide) ? '-' : '+',
                  Hex(significand).c_str(), exponent - 64);
    return text + std::string(check);
}

// Built whole and written with one fwrite, so label, tab and value leave together.
void Line(std::string_view label, std::string_view value) {
    std::string line;
    line.reserve(label.size() + value.size() + 2);
    line.append(label).append("\t").append(value).append("\n");
    std::fwrite(line.data(), 1, line.size(), stdout);
}

void Number(std::string_view label, double value) {
    Line(label, Exact(value));
}

void Number(std::string_view label, const Extended& value) {
    Line(label, Exact(value));
}

void Integer(std::string_view label, std::int64_t value) {
    Line(label, std::to_string(value));
}

void Picture(std::string_view label, const PixelBuffer& picture) {
    Line(label, "fnv1a64 " + Hex(PictureHash(picture)));
}

void Words(std::string_view label, const Text& text) {
    Line(label, Filled(text));
}

// The byte count and hash check the whole block, including its newlines, which the per-line output
// hides.
void BlockHash(std::string_view label, std::string_view text) {
    Fnv64 hash;
    hash.AddText(text);
    Line(label, std::to_string(text.size()) + " bytes fnv1a64 " + Hex(hash.Value()));
}

// A trailing newline adds no empty line, while "a\n\nb" gives the lines a, an empty one, and b.
// The min with the size covers the last line when find returns npos.
void Block(std::string_view label, std::string_view text) {
    BlockHash(label, text);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        Line(label, text.substr(start, end - start));
        start = end + 1;
    }
}

std::string Label(std::string_view a, std::string_view b) {
    return std::string(a).append("/").append(b);
}

// An empty b leaves the label as, for example, "a/3" rather than "a/3/".
std::string Label(std::string_view a, std::int64_t number, std::string_view b) {
    std::string label = std::string(a).append("/").append(std::to_string(number));
    return b.empty() ? label : label.append("/").append(b);
}

} // namespace doppelstern::report
