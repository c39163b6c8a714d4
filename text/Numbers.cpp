#include "Numbers.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <system_error>

namespace doppelstern {

namespace {

// Separators of the language in place of '.' and the grouping of the whole part.
std::string Localised(const std::string& plain, const NumberFormat& format) {
    const std::size_t point = plain.find('.');
    const std::size_t exponent = plain.find_first_of("eE");
    const std::size_t wholeEnd = point != std::string::npos      ? point
                                 : exponent != std::string::npos ? exponent
                                                                 : plain.size();
    const std::size_t digitsStart = plain[0] == '-' ? 1 : 0;
    std::string out = plain.substr(0, digitsStart);
    const std::size_t wholeDigits = wholeEnd - digitsStart;
    for (std::size_t k = 0; k < wholeDigits; ++k) {
        if (k > 0 && (wholeDigits - k) % 3 == 0 && !format.group.empty() &&
            exponent == std::string::npos) {
            out += format.group;
        }
        out += plain[digitsStart + k];
    }
    if (point != std::string::npos) {
        out += format.decimal;
        out += plain.substr(point + 1);
    } else {
        out += plain.substr(wholeEnd);
    }
    return out;
}

// Every number is written and read by the C library in the "C" locale, whatever the process's
// locale is: the window's toolkit sets the user's locale at start, whose decimal point may be a
// comma, and the separators of the chosen language are put in afterwards (Localised). The C
// library prints and reads decimals correctly rounded, as <charconv> does; <charconv>'s
// floating-point tables would add a quarter of a megabyte to the program's resident memory, and
// emscripten's C++ library has none, so one way serves every build.
class CNumbers {
public:
    CNumbers() : previous_(uselocale(CLocale())) {}
    ~CNumbers() { uselocale(previous_); }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    static locale_t CLocale() {
        // Made once and kept: a locale object may be used by any number of threads at once.
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        return c;
    }
    locale_t previous_;
};

std::string Chars(double value, std::chars_format form, int precision) {
    const CNumbers inC;
    char buffer[400];
    const char* pattern = form == std::chars_format::fixed ? "%.*f" : "%.*g";
    const int length = std::snprintf(buffer, sizeof buffer, pattern, precision, value);
    if (length < 0 || length >= static_cast<int>(sizeof buffer)) {
        return "?";
    }
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::optional<double> Double(const std::string& plain) {
    // A sign, digits, a point and an exponent, nothing else: no space, no '+' in front and no
    // hexadecimal digits, "inf" or "nan", which strtod would take.
    if (plain.empty() || plain.front() == '+' ||
        plain.find_first_not_of("0123456789.eE+-") != std::string::npos) {
        return std::nullopt;
    }
    const CNumbers inC;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(plain.c_str(), &end);
    if (end != plain.c_str() + plain.size() || errno == ERANGE) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string FormatFixed(double value, int decimals, const NumberFormat& format) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    }
    std::string plain = Chars(value, std::chars_format::fixed, decimals);
    // Rounded to nothing, a negative number is no longer negative.
    if (plain[0] == '-' && plain.find_first_not_of("-0.") == std::string::npos) {
        plain.erase(0, 1);
    }
    return Localised(plain, format);
}

std::string FormatGeneral(double value, int digits, const NumberFormat& format) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    }
    return Localised(Chars(value, std::chars_format::general, digits), format);
}

std::string FormatInteger(std::int64_t value) {
    return std::to_string(value);
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseDecimal(std::string_view text) {
    std::string plain(text);
    if (!plain.empty() && plain.front() == '+') {
        plain.erase(0, 1);
    }
    const std::size_t comma = plain.find(',');
    if (comma != std::string::npos) {
        if (plain.find('.') != std::string::npos ||
            plain.find(',', comma + 1) != std::string::npos) {
            return std::nullopt;
        }
        plain[comma] = '.';
    }
    const std::optional<double> value = Double(plain);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace doppelstern
