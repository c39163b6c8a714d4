#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pieces of CSV text that every table of the lesson is read with: lines, fields, header
// names and the limits of size.
namespace doppelstern::csv {

// Every piece between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view line, char separator);
// Without spaces, tabs and line ends at either end.
std::string_view Trimmed(std::string_view text);
// A name as the header spells it, for matching: lower case, without spaces and quotes.
std::string Normalised(std::string_view name);
// A field without the quotes a spreadsheet may put around it.
std::string_view Unquoted(std::string_view field);
// ';' where the header has one, a tab where it has tabs and no commas, else ','.
char SeparatorOf(std::string_view headerLine);

// The text's lines; throws TextError naming both limits of lesson/Csv.h when the text is larger
// than MaxTableBytes or has more than `headerLines` + MaxTableRows lines (a last line break
// allowed).
std::vector<std::string_view> TableLines(std::string_view text, std::size_t headerLines = 1);
// Throws the same TextError.
[[noreturn]] void RefuseTableSize();

} // namespace doppelstern::csv
