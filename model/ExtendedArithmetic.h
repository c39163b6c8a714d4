#pragma once

// The common case of the software extended number's arithmetic, in plain 64- and 128-bit
// integers. Boost's cpp_bin_float works on general limb arrays and takes many times as long as
// the hardware, which made the orbit dots miss the page's frame when a slider moved. Here both
// operands are finite and nonzero, and the result keeps a normal exponent away from the lowest
// binade (where the hardware's rounding to subnormals begins); everything else, zeros,
// infinities, NaN, cancellation to zero, results near overflow or underflow, gets no answer here
// and goes to Boost, which raises the exceptions and knows the other values of the format.
//
// Every answer is the correctly rounded one, to nearest with ties to even, as the x87 unit gives.
// (Boost 1.74 rounds some differences of numbers 65 binades apart a unit too low; these do not.)

#include <cstdint>
#include <optional>

namespace doppelstern {

// A finite nonzero number of the format: significand * 2^(exponent - 63), with the top bit of
// the significand set (the layout of Boost's cpp_bin_float, so that no bit moves on the way).
struct UnpackedExtended {
    std::uint64_t significand;
    std::int32_t exponent;
    bool negative;
};

// The exponents of the results given here: one above the lowest normal binade, up to the top.
constexpr std::int32_t LowestFastExponent = -16381;
constexpr std::int32_t HighestFastExponent = 16383;

std::optional<UnpackedExtended> FastSum(const UnpackedExtended& a, const UnpackedExtended& b);
std::optional<UnpackedExtended> FastProduct(const UnpackedExtended& a, const UnpackedExtended& b);
std::optional<UnpackedExtended> FastQuotient(const UnpackedExtended& a, const UnpackedExtended& b);
// x must be positive.
std::optional<UnpackedExtended> FastSquareRoot(const UnpackedExtended& x);
// The nearest whole number, ties to even; a zero result is left to Boost, which gives its sign.
std::optional<UnpackedExtended> FastRoundHalfEven(const UnpackedExtended& x);

// The conversions from and to double, which the orbit's formulas make for every dot: a double
// that is normal is exact in the format, and the format rounds to a double in its normal range.
std::optional<UnpackedExtended> FastFromDouble(double x);
std::optional<double> FastToDouble(const UnpackedExtended& x);

} // namespace doppelstern
