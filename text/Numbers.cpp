#include "Numbers.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

#if defined(__cpp_lib_to_chars)

std::string Chars(double value, std::chars_format form, int precision) {
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, form, precision);
    if (error != std::errc()) {
        return "?";
    }
    return std::string(buffer, end);
}

std::optional<double> Double(const std::string& plain) {
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size()) {
        return std::nullopt;
    }
    return value;
}

#else

// The C++ library of emscripten 3.1.6 converts no floating-point number with <charconv>. Its C
// library (musl) prints and reads decimals correctly rounded, as to_chars and from_chars do, and
// in WebAssembly the locale is always "C", so its decimal point is '.'.
std::string Chars(double value, std::chars_format form, int precision) {
    char buffer[400];
    const char* pattern = form == std::chars_format::fixed ? "%.*f" : "%.*g";
    const int length = std::snprintf(buffer, sizeof buffer, pattern, precision, value);
    if (length < 0 || length >= static_cast<int>(sizeof buffer)) {
        return "?";
    }
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::optional<double> Double(const std::string& plain) {
    // from_chars takes a sign, digits, a point and an exponent, nothing else: no space, no '+'
    // in front and no hexadecimal digits, which strtod would take.
    if (plain.empty() || plain.front() == '+' ||
        plain.find_first_not_of("0123456789.eE+-") != std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(plain.c_str(), &end);
    // Out of range, from_chars gives no value either.
    if (end != plain.c_str() + plain.size() || errno == ERANGE) {
        return std::nullopt;
    }
    return value;
}

#endif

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
