#include "ExtendedSineCosine.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

// The error analysis counts in u = 2^-53, the unit roundoff of double. A double-double
// (hi + lo, |lo| <= ulp(hi)/2) holds about 106 bits. With TwoSum and Dekker's exact product the
// two operations below have relative errors of at most 3u^2/(1 - 4u) (the sum with two TwoSums)
// and 7u^2 (the product without lo*lo), the bounds of Joldes, Muller and Popescu (2017, "Tight
// and rigorous error bounds for basic building blocks of double-word arithmetic"). Both are below
// eta = 2^-103, the bound used throughout.

namespace doppelstern {
namespace {

struct Double2 {
    double hi;
    double lo;
};

// a + b = s + e exactly, for any a and b.
Double2 TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    const double e = (a - (s - bb)) + (b - bb);
    return {s, e};
}

// a + b = s + e exactly, when |a| >= |b| (or a is 0).
Double2 FastTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// Veltkamp's split: a = hi + lo with both halves of at most 26 bits, so that their products are
// exact. The magnitudes here stay far from overflow.
Double2 Split(double a) {
    const double t = 134217729.0 * a; // 2^27 + 1
    const double hi = t - (t - a);
    return {hi, a - hi};
}

// Dekker: a * b = p + e exactly, as long as e does not underflow (every product here exceeds
// 2^-250, as |r| >= 2^-100).
Double2 TwoProduct(double a, double b) {
    const double p = a * b;
    const Double2 x = Split(a);
    const Double2 y = Split(b);
    const double e = ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo;
    return {p, e};
}

Double2 Add(const Double2& a, const Double2& b) {
    const Double2 s = TwoSum(a.hi, b.hi);
    const Double2 t = TwoSum(a.lo, b.lo);
    const Double2 v = FastTwoSum(s.hi, s.lo + t.hi);
    return FastTwoSum(v.hi, t.lo + v.lo);
}

Double2 Multiply(const Double2& a, const Double2& b) {
    const Double2 p = TwoProduct(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// The bits of a double and back (emscripten 3.1.6's library has no std::bit_cast).
std::uint64_t BitsOf(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// 2^e exactly, for e in the normal range of double.
double PowerOfTwo(int e) {
    const std::uint64_t bits = std::uint64_t(1023 + e) << 52;
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// The argument reduction: x = k pi/2 + r with |r| <= pi/4 (a little more, as k comes from a
// double estimate). Numbers are fixed point with 230 fractional bits in eight 32-bit limbs,
// lowest first, so that x (below 2^20, its lowest bit at 2^-64 or above once k is not zero) is
// exact, k * P is exact for k < 2^20, and X - k * P is exact. P is pi/2 rounded to the nearest
// 2^-230, so the reduced r is off by at most k * 2^-231 < 2^-211. The smallest |r| to expect is
// around 2^-70: each of the 2^20 multiples lies somewhere between two arguments 2^-44 apart or
// closer. The relative error grows as |r| shrinks and goes into the rounding test's bound.
using Limbs = std::array<std::uint32_t, 8>;
constexpr int FractionBits = 230;
constexpr Limbs HalfPi = {0x05df531e, 0x33e63a01, 0x81270445, 0x6e0e6894,
                          0x633145c0, 0xb4611a62, 0x87ed5110, 0x00000064};
constexpr double TwoOverPi = 0x1.45f306dc9c883p-1;
constexpr std::int32_t HighestExponent = 19; // |x| < 2^20

// m * 2^shift, for 0 <= shift <= 192.
Limbs Placed(std::uint64_t m, int shift) {
    Limbs out{};
    const int limb = shift / 32;
    const int bit = shift % 32;
    out[limb] = std::uint32_t(m << bit);
    out[limb + 1] = std::uint32_t(bit == 0 ? m >> 32 : m >> (32 - bit));
    if (bit != 0) {
        out[limb + 2] = std::uint32_t(m >> (64 - bit));
    }
    return out;
}

// The 64 bits of a from bit `position` up (bits below 0 count as zeros).
std::uint64_t BitsFrom(const Limbs& a, int position) {
    std::uint64_t out = 0;
    for (int i = 0; i < 8; ++i) {
        const int offset = 32 * i - position; // where the limb's lowest bit lands
        if (offset > -32 && offset < 64) {
            out |= offset >= 0 ? std::uint64_t(a[i]) << offset : std::uint64_t(a[i]) >> -offset;
        }
    }
    return out;
}

struct Reduced {
    Double2 r;            // |r|
    bool negative;        // the sign of r
    unsigned quadrant;    // k mod 4
    double relativeError; // of |r| against the exact x - k pi/2
};

// For a positive x below 2^20.
std::optional<Reduced> Reduce(const UnpackedExtended& x) {
    const double estimate = double(x.significand >> 11) * PowerOfTwo(x.exponent - 52);
    // |x 2/pi - k| <= 1/2 + 2^-30, so |r| <= 0.7854.
    const std::uint32_t k = std::uint32_t(std::floor(estimate * TwoOverPi + 0.5));
    if (k == 0) {
        // r = x, exact in two doubles of 53 and 11 bits.
        const Double2 r = {double(x.significand >> 11) * PowerOfTwo(x.exponent - 52),
                           double(x.significand & 0x7ff) * PowerOfTwo(x.exponent - 63)};
        return Reduced{r, false, 0, 0.0};
    }
    if (x.exponent < -1) {
        return std::nullopt; // cannot happen: k > 0 needs x > 0.78
    }
    const Limbs scaled = Placed(x.significand, x.exponent - 63 + FractionBits);
    Limbs r{};
    std::uint64_t carry = 0;
    std::uint32_t borrow = 0;
    for (int i = 0; i < 8; ++i) {
        const std::uint64_t product = std::uint64_t(HalfPi[i]) * k + carry;
        carry = product >> 32;
        const std::uint64_t difference = std::uint64_t(scaled[i]) - std::uint32_t(product) - borrow;
        r[i] = std::uint32_t(difference);
        borrow = std::uint32_t(difference >> 63);
    }
    const bool negative = borrow != 0;
    if (negative) {
        std::uint32_t add = 1;
        for (std::uint32_t& limb : r) {
            const std::uint64_t sum = std::uint64_t(~limb) + add;
            limb = std::uint32_t(sum);
            add = std::uint32_t(sum >> 32);
        }
    }
    int top = -1;
    for (int i = 7; i >= 0 && top < 0; --i) {
        if (r[i] != 0) {
            top = 32 * i + 31 - std::countl_zero(r[i]);
        }
    }
    // |r| >= 2^-100 keeps every product below far from underflow; an argument closer to a
    // multiple of pi/2 than that (none is to be expected, see above) takes the long way.
    if (top < FractionBits - 100) {
        return std::nullopt;
    }
    // The top 106 bits; the rest, cut off, is below 2^-105 |r|.
    constexpr std::uint64_t Bits53 = (std::uint64_t(1) << 53) - 1;
    const double hi = double(BitsFrom(r, top - 52) & Bits53) * PowerOfTwo(top - 52 - FractionBits);
    const double lo =
        double(BitsFrom(r, top - 105) & Bits53) * PowerOfTwo(top - 105 - FractionBits);
    const double error = 0x1p-105 + double(k) * PowerOfTwo(-1 - top);
    return Reduced{FastTwoSum(hi, lo), negative, k & 3, error};
}

// Taylor's series, with z = r^2 and |r| <= 0.7854 (z <= 0.6169):
//   sin r = r (1 - z/3! + z^2/5! - ...),  cos r = 1 - z/2! + z^2/4! - ...
// The leading terms are summed in double-double by Horner's rule. Terms below about 2^-53 of the
// result go in plain double, with the high part of z: their sum is off by less than 2^-50 of
// itself, which is below 2^-103 of the result for sin (from z^8/17! <= 2^-53.9 on) and 2^-108 for
// cos (from z^9/18! <= 2^-58.8 on). The first term left out is below 2^-112 of sin (z^14/29!) and
// 2^-117 of cos (z^15/30!).
//
// Each Horner step y = c + z y' adds eta for the sum, eta for the product, eta for z (a product)
// and u^2 < eta/8 for the constant c, and carries the error of y' scaled by |z y'| / |y|:
//   sin: |z y'| / |y| <= 0.12 and |c| / |y| <= 1.12 at every step, so the error stays below
//        (1 + 1.12/8 + 0.24) eta / (1 - 0.12) < 1.6 eta; times r, one product more: 2.6 eta.
//   cos: after the first step as for sin (< 1.4 eta); the first, 1 - z/2 + ..., has
//        |z y'| / |y| <= 0.44 and |c| / |y| <= 1.42: (1 + 1.42/8) eta + 0.44 (2 + 1.4) eta
//        < 2.7 eta.
// With the tails (0.62 eta for sin) and the truncation both stay below 3.3 eta < 2^-101.2.
constexpr std::array<Double2, 8> SineHead = {{
    {1.0, 0.0},
    {-0x1.5555555555555p-3, -0x1.5555555555555p-57},
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},
    {-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73},
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},
    {-0x1.ae64567f544e4p-26, 0x1.c062e06d1f209p-80},
    {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},
    {-0x1.ae7f3e733b81fp-41, -0x1.1d8656b0ee8cbp-97},
}};
constexpr std::array<double, 6> SineTail = {0x1.952c77030ad4ap-49, -0x1.2f49b46814157p-57,
                                            0x1.71b8ef6dcf572p-66, -0x1.761b41316381ap-75,
                                            0x1.3f3ccdd165fa9p-84, -0x1.d1ab1c2dccea3p-94};
constexpr std::array<Double2, 9> CosineHead = {{
    {1.0, 0.0},
    {-0.5, 0.0},
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},
    {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65},
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},
    {-0x1.27e4fb7789f5cp-22, -0x1.cbbc05b4fa99ap-76},
    {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},
    {-0x1.93974a8c07c9dp-37, -0x1.05d6f8a2efd1fp-92},
    {0x1.ae7f3e733b81fp-45, 0x1.1d8656b0ee8cbp-101},
}};
constexpr std::array<double, 6> CosineTail = {-0x1.6827863b97d97p-53, 0x1.e542ba4020225p-62,
                                              -0x1.0ce396db7f853p-70, 0x1.f2cf01972f578p-80,
                                              -0x1.88e85fc6a4e5ap-89, 0x1.0a18a2635085dp-98};

template <std::size_t Head, std::size_t Tail>
Double2 Series(const std::array<Double2, Head>& head, const std::array<double, Tail>& tail,
               const Double2& z) {
    double t = tail[Tail - 1];
    for (std::size_t j = Tail - 1; j-- > 0;) {
        t = tail[j] + z.hi * t;
    }
    Double2 y = {t, 0.0};
    for (std::size_t j = Head; j-- > 0;) {
        y = Add(head[j], Multiply(z, y));
    }
    return y;
}

// The series' bound (3.3 eta) with more than a factor of 16 to spare, plus what the reduction adds:
// an error of rho relative in r moves sin r by rho |r cot r| <= rho and cos r by rho |r tan r| <
// rho.
constexpr double SeriesError = 0x1p-97;

Double2 Negated(const Double2& x) {
    return {-x.hi, -x.lo};
}

} // namespace

// The number of the format nearest to v = hi + lo (|lo| <= ulp(hi)/2, hi normal), if every value
// within relativeError of v rounds to it. u is the unit of the format's last place in v's binade;
// hi is a multiple of 2^11 u and |lo| <= 2^10 u, so v/u = hi/u + q with q = lo/u exact, the
// nearest number is hi/u + round(q), and d = q - round(q) (exact by Sterbenz's lemma) lies
// 1/2 - |d| units from the nearest midpoint. The exact value is at most relativeError * 2^64
// units away (|v| < 2^64 u), a quarter of the 2t that the test keeps free, which also covers the
// rounding of 1/2 - 2t. A value just above a power of two rounds to it from 1/2 - |d| units away,
// and the midpoint below it, in the finer binade, is farther. v below a power of two hi (lo < 0) is
// in the binade below, where u is half as large.
std::optional<UnpackedExtended> RoundedToTheFormat(double hi, double lo, double relativeError) {
    Double2 v = {hi, lo};
    const bool negative = v.hi < 0;
    if (negative) {
        v = {-v.hi, -v.lo};
    }
    const std::uint64_t bits = BitsOf(v.hi);
    constexpr std::uint64_t Hidden = std::uint64_t(1) << 52;
    const std::uint64_t mantissa = (bits & (Hidden - 1)) | Hidden;
    const int exponent = int(bits >> 52) - 1023;
    const bool below = mantissa == Hidden && v.lo < 0;
    const int unit = exponent - 63 - (below ? 1 : 0);
    const double q = v.lo * PowerOfTwo(-unit);
    const double n = std::round(q);
    const double d = std::fabs(q - n);
    const double t = relativeError * 0x1p65;
    if (!(t < 0x1p-8 && d < 0.5 - 2 * t)) {
        return std::nullopt;
    }
    const std::int64_t step = std::int64_t(n);
    if (below) {
        if (step == 0) {
            return UnpackedExtended{std::uint64_t(1) << 63, exponent, negative};
        }
        // 2^64 + step, with -2048 <= step < 0.
        return UnpackedExtended{std::uint64_t(0) - std::uint64_t(-step), exponent - 1, negative};
    }
    return UnpackedExtended{(mantissa << 11) + std::uint64_t(step), exponent, negative};
}

std::optional<SineAndCosineApproximation> ApproximateSineAndCosine(const UnpackedExtended& x) {
    if (x.exponent > HighestExponent || x.exponent < -33) {
        return std::nullopt;
    }
    const std::optional<Reduced> reduced = Reduce({x.significand, x.exponent, false});
    if (!reduced) {
        return std::nullopt;
    }
    const Double2& r = reduced->r;
    const Double2 z = Multiply(r, r);
    Double2 s = Multiply(r, Series(SineHead, SineTail, z));
    const Double2 c = Series(CosineHead, CosineTail, z);
    if (reduced->negative) {
        s = Negated(s);
    }
    // sin(r + k pi/2) for k mod 4 = 0, 1, 2, 3 is sin r, cos r, -sin r, -cos r; cos(r + k pi/2)
    // is cos r, -sin r, -cos r, sin r.
    Double2 sine;
    Double2 cosine;
    switch (reduced->quadrant) {
    case 0:
        sine = s, cosine = c;
        break;
    case 1:
        sine = c, cosine = Negated(s);
        break;
    case 2:
        sine = Negated(s), cosine = Negated(c);
        break;
    default:
        sine = Negated(c), cosine = s;
        break;
    }
    if (x.negative) {
        sine = Negated(sine);
    }
    return SineAndCosineApproximation{
        {sine.hi, sine.lo}, {cosine.hi, cosine.lo}, SeriesError + 2 * reduced->relativeError};
}

std::optional<SineAndCosineFields> FastSineAndCosine(const UnpackedExtended& x) {
    if (x.exponent < -33 && x.exponent >= LowestFastExponent) {
        // |x| < 2^-33: sin x = x (1 - d) and cos x = 1 - e with d < x^2/6 < 2^-68 and
        // e < x^2/2 < 2^-67, both less than half the gap below x (at least 2^-65 |x|) and
        // below 1 (2^-65), so x and 1 are the correctly rounded values.
        return SineAndCosineFields{x, {std::uint64_t(1) << 63, 0, false}};
    }
    const std::optional<SineAndCosineApproximation> v = ApproximateSineAndCosine(x);
    if (!v) {
        return std::nullopt;
    }
    const std::optional<UnpackedExtended> sine =
        RoundedToTheFormat(v->sine[0], v->sine[1], v->relativeError);
    const std::optional<UnpackedExtended> cosine =
        RoundedToTheFormat(v->cosine[0], v->cosine[1], v->relativeError);
    if (!sine || !cosine) {
        return std::nullopt;
    }
    return SineAndCosineFields{*sine, *cosine};
}

} // namespace doppelstern
