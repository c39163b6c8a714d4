#pragma once

// The sine and cosine of the software extended number, correctly rounded, in double-double
// arithmetic. The long way takes about 1.5 µs for both natively (MPFR) and 12 µs in WebAssembly
// (Boost at 128 bits), this one about 0.2 µs in either, and dragging the periastron asks for
// thousands of new angles every step. Here the argument is reduced by pi/2 in exact integer
// arithmetic, both functions are summed to about 100 bits with a proven error bound, and a result
// is given only when every value within that bound rounds to the same number of the format;
// otherwise, and for arguments outside the range handled (|x| >= 2^20), nothing, and the caller
// takes the long way. The long way and this one then agree bit for bit, as both round the exact
// value correctly.
//
// Only IEEE double operations in round-to-nearest are used, none fused (the build turns
// contraction off), so every processor computes the same bits, and none raises anything but the
// inexact flag (nothing comes near overflow or underflow), which the model does not watch.

#include "ExtendedArithmetic.h"

#include <array>
#include <optional>

namespace doppelstern {

struct SineAndCosineFields {
    UnpackedExtended sine;
    UnpackedExtended cosine;
};

// The fast way, for a finite nonzero x.
std::optional<SineAndCosineFields> FastSineAndCosine(const UnpackedExtended& x);

// The long way, for a finite nonzero x (in Extended.cpp, beside the rest of the slow path).
SineAndCosineFields SlowSineAndCosine(const UnpackedExtended& x);

// The two steps of the fast way, which the tests check one by one.
//
// sin x and cos x as double-doubles (hi, lo) for 2^-33 <= |x| < 2^20, each off by at most
// relativeError of itself.
struct SineAndCosineApproximation {
    std::array<double, 2> sine;
    std::array<double, 2> cosine;
    double relativeError;
};
std::optional<SineAndCosineApproximation> ApproximateSineAndCosine(const UnpackedExtended& x);

// The number of the format nearest to hi + lo (|lo| <= ulp(hi)/2, |hi| in the normal range and
// above 2^-900), if every value within relativeError of it rounds there (relativeError below
// 2^-74).
std::optional<UnpackedExtended> RoundedToTheFormat(double hi, double lo, double relativeError);

} // namespace doppelstern
