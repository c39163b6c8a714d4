#pragma once

// The extended precision the pictures were designed with: a 64-bit significand and a 15-bit
// exponent, the x87 format. The sweep restart on tick 801, the end angles of the view turn and
// the projected pixels depend on it, so every processor must compute with exactly this format.
//
// Where long double is that format (GCC and Clang on x86), Extended is long double. Elsewhere
// (ARM, where long double has 113 or 53 significand bits, and MSVC) the build option
// DOPPELSTERN_PORTABLE_EXTENDED makes it a software number of the same format: Boost's
// cpp_bin_float holds it, + - * / and the square root are rounded correctly, as the x87 unit does
// (in plain integers for ordinary numbers, see ExtendedArithmetic.h), and cos, sin
// and pow come correctly rounded from MPFR at 64 bits, or in WebAssembly, where MPFR is not
// packaged, from Boost at 128 bits rounded once to 64 (the same bits on the program's arguments).
// The software number raises the same floating-point exceptions as the hardware would, so errors
// reach the user the same way.
//
// Everything outside this header and its implementation file is written once for both:
//   DOPPELSTERN_EXTENDED(3.25)       a decimal constant, rounded once to the format
//   DOPPELSTERN_EXTENDED_CONSTANT    the declaration of a named constant of the format
//   Cos, Sin, Sqrt, Pow              the functions at this precision
//   RoundHalfEven, WholeToInt32      the steps of Round

#include <cstdint>

#if DOPPELSTERN_PORTABLE_EXTENDED

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <iosfwd>

namespace doppelstern {

class Extended {
public:
    using Number = boost::multiprecision::number<
        boost::multiprecision::backends::cpp_bin_float<
            64, boost::multiprecision::backends::digit_base_2, void, std::int16_t, -16382, 16383>,
        boost::multiprecision::et_off>;

    Extended() = default;
    Extended(int value) : value_(value) {}
    Extended(long value) : value_(value) {}
    Extended(long long value) : value_(value) {}
    // Exact for a double; a long double is rounded to the format (integral literals like 2.0L
    // are exact everywhere).
    Extended(double value);
    Extended(long double value);
    // Correctly rounded from decimal digits.
    explicit Extended(const char* decimal) : value_(decimal) {}
    explicit Extended(const Number& value) : value_(value) {}

    explicit operator double() const;
    explicit operator long double() const { return value_.convert_to<long double>(); }
    const Number& Value() const { return value_; }

    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a) { return Extended(Number(-a.value_)); }
    Extended& operator+=(const Extended& b) { return *this = *this + b; }
    Extended& operator-=(const Extended& b) { return *this = *this - b; }
    Extended& operator*=(const Extended& b) { return *this = *this * b; }
    Extended& operator/=(const Extended& b) { return *this = *this / b; }

    friend bool operator==(const Extended& a, const Extended& b) { return a.value_ == b.value_; }
    friend bool operator!=(const Extended& a, const Extended& b) { return a.value_ != b.value_; }
    friend bool operator<(const Extended& a, const Extended& b) { return a.value_ < b.value_; }
    friend bool operator<=(const Extended& a, const Extended& b) { return a.value_ <= b.value_; }
    friend bool operator>(const Extended& a, const Extended& b) { return a.value_ > b.value_; }
    friend bool operator>=(const Extended& a, const Extended& b) { return a.value_ >= b.value_; }

private:
    Number value_;
};

std::ostream& operator<<(std::ostream& out, const Extended& value);

Extended Cos(const Extended& x);
Extended Sin(const Extended& x);
Extended Sqrt(const Extended& x);
Extended Pow(const Extended& base, const Extended& exponent);
// Nearest whole number, ties to even.
Extended RoundHalfEven(const Extended& x);
// A whole number within the 32-bit range, converted.
std::int32_t WholeToInt32(const Extended& whole);

} // namespace doppelstern

#define DOPPELSTERN_EXTENDED(digits) ::doppelstern::Extended(#digits)
#define DOPPELSTERN_EXTENDED_CONSTANT inline const

#else

#include <cmath>
#include <limits>

namespace doppelstern {

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "long double is not the x87 extended format here: configure with "
              "-DDOPPELSTERN_PORTABLE_EXTENDED=ON");

using Extended = long double;

inline Extended Cos(Extended x) {
    return std::cos(x);
}
inline Extended Sin(Extended x) {
    return std::sin(x);
}
inline Extended Sqrt(Extended x) {
    return std::sqrt(x);
}
inline Extended Pow(Extended base, Extended exponent) {
    return std::pow(base, exponent);
}
// rintl honours the current rounding mode, which is round-to-nearest-even unless somebody
// changed it.
inline Extended RoundHalfEven(Extended x) {
    return std::rintl(x);
}
// lrintl converts a whole number without switching the x87 unit to truncation and back, which
// a cast does and which made rounding the slowest part of a view change.
inline std::int32_t WholeToInt32(Extended whole) {
    return static_cast<std::int32_t>(std::lrintl(whole));
}

} // namespace doppelstern

#define DOPPELSTERN_EXTENDED(digits) digits##L
#define DOPPELSTERN_EXTENDED_CONSTANT inline constexpr

#endif
