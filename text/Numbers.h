#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as the user reads and types them. The core writes every digit the front ends show, so
// that the window, the command line and the page agree; only the separators come from the
// front end's language.
namespace doppelstern {

struct NumberFormat {
    std::string decimal = ".";
    std::string group; // between thousands; empty for none

    // '.' and no grouping: what scripts read.
    static NumberFormat Plain() { return {}; }
};

// `decimals` digits after the decimal separator, correctly rounded.
std::string FormatFixed(double value, int decimals, const NumberFormat& format);
// The shortest form with up to `digits` significant digits, as printf's %g writes it.
std::string FormatGeneral(double value, int digits, const NumberFormat& format);
std::string FormatInteger(std::int64_t value);

// One whole number of decimal digits, optionally signed, and nothing else.
std::optional<std::int64_t> ParseInteger(std::string_view text);
// One decimal number with '.' or ',' as its decimal separator, no grouping, and nothing else;
// finite.
std::optional<double> ParseDecimal(std::string_view text);

} // namespace doppelstern
