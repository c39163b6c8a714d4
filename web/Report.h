#pragma once

#include "Extended.h"
#include "PixelBuffer.h"
#include "Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lines of the core's report: a label, a tab and what the core produced, written so that two
// builds agree on a line exactly when the core gave them the same bits. Numbers are written as
// their bits (and, for a reader, as %.17g or a decimal exponent), pictures as a hash of their
// pixels, texts as the German text the core fills in.
namespace doppelstern::report {

// FNV-1a with 64 bits: cheap, and one changed bit changes the hash.
class Fnv64 {
public:
    void Add(const void* bytes, std::size_t size);
    void AddWord(std::uint32_t word); // its bytes from the lowest up, on every machine
    void AddDouble(double value);
    void AddExtended(const Extended& value);
    void AddText(std::string_view text);
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

// The pixels as the buffer reads them back (Pixel(x, y)), row by row, with the size.
std::uint64_t PictureHash(const PixelBuffer& picture);

// "0x<bits> <%.17g>": the 64 bits of the double, then the value for a reader.
std::string Exact(double value);
// The x87 format's fields: sign, the 64-bit significand in hex, the binary exponent.
std::string Exact(const Extended& value);
std::string Hex(std::uint64_t value);

// The report goes to standard output, one line per call.
void Line(std::string_view label, std::string_view value);
void Number(std::string_view label, double value);
void Number(std::string_view label, const Extended& value);
void Integer(std::string_view label, std::int64_t value);
void Picture(std::string_view label, const PixelBuffer& picture);
void Words(std::string_view label, const Text& text);
// A longer text: its length and hash, then each of its lines under the label.
void Block(std::string_view label, std::string_view text);
// The same for a long text whose lines would only repeat what its hash says.
void BlockHash(std::string_view label, std::string_view text);

// Labels of a script's lines: "run/tick0800/scene".
std::string Label(std::string_view a, std::string_view b);
std::string Label(std::string_view a, std::int64_t number, std::string_view b = {});

} // namespace doppelstern::report
