#include "ExtendedArithmetic.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace doppelstern {

namespace {

// GCC, Clang and emscripten have it; -Wpedantic wants it marked as an extension.
__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t TopBit = std::uint64_t(1) << 63;

std::uint64_t High(Wide x) {
    return static_cast<std::uint64_t>(x >> 64);
}

std::uint64_t Low(Wide x) {
    return static_cast<std::uint64_t>(x);
}

int LeadingZeros(Wide x) {
    const std::uint64_t high = High(x);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(Low(x));
}

// The nonzero value bits * 2^(exponent - 127) rounded to the format, to nearest, ties to even.
// Bits below the 64 that stay may end in a sticky 1 for whatever was cut off further down: the
// rounding only asks whether they are zero, exactly half, or above or below half.
std::optional<UnpackedExtended> Rounded(Wide bits, std::int32_t exponent, bool negative) {
    const int shift = LeadingZeros(bits);
    bits <<= shift;
    exponent -= shift;
    std::uint64_t significand = High(bits);
    const std::uint64_t rest = Low(bits);
    if (rest > TopBit || (rest == TopBit && (significand & 1) != 0)) {
        if (++significand == 0) {
            significand = TopBit;
            ++exponent;
        }
    }
    if (exponent < LowestFastExponent || exponent > HighestFastExponent) {
        return std::nullopt;
    }
    return UnpackedExtended{significand, exponent, negative};
}

// x shifted right by `by`, with a 1 in the lowest bit if anything nonzero was shifted out.
Wide ShiftedRightSticky(Wide x, std::int32_t by) {
    if (by == 0) {
        return x;
    }
    if (by >= 128) {
        return x != 0 ? 1 : 0;
    }
    return (x >> by) | ((x << (128 - by)) != 0 ? 1 : 0);
}

struct QuotientAndRemainder {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// (high * 2^64) / divisor for a divisor with its top bit set and high < divisor, in 32-bit digits
// (long division in base 2^32 with a corrected estimate of each digit), since a general 128-bit
// division is a slow library call in WebAssembly.
QuotientAndRemainder Divided(std::uint64_t high, std::uint64_t divisor) {
    constexpr std::uint64_t Base = std::uint64_t(1) << 32;
    const std::uint64_t divisorHigh = divisor >> 32;
    const std::uint64_t divisorLow = divisor & (Base - 1);
    // One digit of the quotient of (partial * 2^32) / divisor, partial < divisor.
    const auto digit = [&](std::uint64_t partial) {
        std::uint64_t q = partial / divisorHigh;
        std::uint64_t r = partial - q * divisorHigh;
        while (q >= Base || q * divisorLow > (r << 32)) {
            --q;
            r += divisorHigh;
            if (r >= Base) {
                break;
            }
        }
        return q;
    };
    const std::uint64_t q1 = digit(high);
    const std::uint64_t partial = (high << 32) - q1 * divisor;
    const std::uint64_t q0 = digit(partial);
    return {(q1 << 32) | q0, (partial << 32) - q0 * divisor};
}

} // namespace

std::optional<UnpackedExtended> FastSum(const UnpackedExtended& a, const UnpackedExtended& b) {
    const bool aLarger =
        a.exponent > b.exponent || (a.exponent == b.exponent && a.significand >= b.significand);
    const UnpackedExtended& larger = aLarger ? a : b;
    const UnpackedExtended& smaller = aLarger ? b : a;
    // 62 bits of room below the significands: exact when they cancel (exponents at most one
    // apart), and the sticky bit far enough below the rounding position otherwise.
    const Wide big = Wide(larger.significand) << 62;
    const Wide small =
        ShiftedRightSticky(Wide(smaller.significand) << 62, larger.exponent - smaller.exponent);
    const Wide sum = larger.negative == smaller.negative ? big + small : big - small;
    if (sum == 0) {
        return std::nullopt;
    }
    return Rounded(sum, larger.exponent + 2, larger.negative);
}

std::optional<UnpackedExtended> FastProduct(const UnpackedExtended& a, const UnpackedExtended& b) {
    const Wide product = Wide(a.significand) * b.significand;
    return Rounded(product, a.exponent + b.exponent + 1, a.negative != b.negative);
}

std::optional<UnpackedExtended> FastQuotient(const UnpackedExtended& a, const UnpackedExtended& b) {
    // The first 65 bits of the significands' quotient, and whether anything is left.
    const std::uint64_t divisor = b.significand;
    std::int32_t exponent = a.exponent - b.exponent + 1;
    Wide quotient;
    bool inexact;
    if (a.significand >= divisor) {
        // In [1, 2): the first bit is 1, taken off so that the long division's condition holds.
        const QuotientAndRemainder q = Divided(a.significand - divisor, divisor);
        quotient = (Wide(1) << 64) | q.quotient;
        inexact = q.remainder != 0;
    } else {
        // In (1/2, 1): the long division gives 64 bits, the remainder one more.
        const QuotientAndRemainder q = Divided(a.significand, divisor);
        const std::uint64_t missing = divisor - q.remainder;
        quotient = (Wide(q.quotient) << 1) | (q.remainder >= missing ? 1 : 0);
        inexact = q.remainder >= missing ? q.remainder != missing : q.remainder != 0;
        --exponent;
    }
    return Rounded((quotient << 62) | (inexact ? 1 : 0), exponent, a.negative != b.negative);
}

namespace {

// The whole square root of n in [2^126, 2^128). A double's root to start with, then one step of
// Newton's correction in doubles and a check on whole numbers, so that the result is exact
// however the double arithmetic rounds.
std::uint64_t WholeRoot(Wide n) {
    constexpr std::uint64_t Largest = ~std::uint64_t(0);
    const double estimate = std::sqrt(static_cast<double>(n));
    std::uint64_t root = estimate >= 0x1p64 ? Largest : std::uint64_t(estimate);
    root = std::max(root, TopBit);
    const Wide square = Wide(root) * root;
    const double residual =
        n >= square ? static_cast<double>(n - square) : -static_cast<double>(square - n);
    const std::int64_t step = std::llround(residual / (2 * estimate));
    if (step >= 0) {
        root = Largest - root < std::uint64_t(step) ? Largest : root + std::uint64_t(step);
    } else {
        root = root - TopBit < std::uint64_t(-step) ? TopBit : root - std::uint64_t(-step);
    }
    while (root > TopBit && Wide(root) * root > n) {
        --root;
    }
    while (root != Largest && Wide(root + 1) * (root + 1) <= n) {
        ++root;
    }
    return root;
}

} // namespace

std::optional<UnpackedExtended> FastSquareRoot(const UnpackedExtended& x) {
    // x = n * 2^(2 half) with n = significand * 2^63 or * 2^64 in [2^126, 2^128), whose whole
    // root has exactly 64 bits.
    const int spread = (x.exponent & 1) != 0 ? 64 : 63;
    const Wide n = Wide(x.significand) << spread;
    const std::int32_t half = (x.exponent - 63 - spread) / 2;
    const std::uint64_t root = WholeRoot(n);
    // A square root is never halfway between two whole numbers: it lies above root + 1/2 when
    // n - root^2 > root.
    const Wide left = n - Wide(root) * root;
    const std::uint64_t rest = left == 0 ? 0 : left > root ? TopBit | 1 : 1;
    return Rounded((Wide(root) << 64) | rest, half + 63, false);
}

std::optional<UnpackedExtended> FastRoundHalfEven(const UnpackedExtended& x) {
    if (x.exponent >= 63) {
        // The last bit is worth 1 or more: whole already.
        return x;
    }
    if (x.exponent < -1) {
        return std::nullopt;
    }
    // The whole part and the fraction's bits, the fraction's first bit at the top.
    const int fractionBits = 63 - x.exponent;
    std::uint64_t whole = fractionBits == 64 ? 0 : x.significand >> fractionBits;
    const std::uint64_t fraction = x.significand << (64 - fractionBits);
    if (fraction > TopBit || (fraction == TopBit && (whole & 1) != 0)) {
        ++whole;
    }
    if (whole == 0) {
        return std::nullopt;
    }
    const int shift = std::countl_zero(whole);
    return UnpackedExtended{whole << shift, 63 - shift, x.negative};
}

namespace {

constexpr std::uint64_t DoubleFraction = (std::uint64_t(1) << 52) - 1;
constexpr std::int32_t DoubleBias = 1023;

} // namespace

std::optional<UnpackedExtended> FastFromDouble(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const auto biased = static_cast<std::int32_t>((bits >> 52) & 0x7ff);
    if (biased == 0 || biased == 0x7ff) {
        // Zeros, subnormals, infinities and NaN.
        return std::nullopt;
    }
    return UnpackedExtended{((bits & DoubleFraction) | (DoubleFraction + 1)) << 11,
                            biased - DoubleBias, (bits >> 63) != 0};
}

std::optional<double> FastToDouble(const UnpackedExtended& x) {
    // The 53 leading bits, rounded to nearest with ties to even on the 11 that go.
    std::uint64_t kept = x.significand >> 11;
    const std::uint64_t rest = x.significand & 0x7ff;
    std::int32_t exponent = x.exponent;
    if (rest > 0x400 || (rest == 0x400 && (kept & 1) != 0)) {
        if (++kept == std::uint64_t(1) << 53) {
            kept >>= 1;
            ++exponent;
        }
    }
    if (exponent < 1 - DoubleBias || exponent > DoubleBias) {
        return std::nullopt;
    }
    const std::uint64_t bits = (std::uint64_t(x.negative) << 63) |
                               (std::uint64_t(exponent + DoubleBias) << 52) |
                               (kept & DoubleFraction);
    double result = 0;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

} // namespace doppelstern
