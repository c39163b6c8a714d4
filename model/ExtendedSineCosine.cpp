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

// Dekker: a * b = p + e exactly, as long as e does not underflow: no nonzero product here is
// below 2^-530 (|r| >= 2^-100 has no bits below 2^-206, so neither has t, see OfReduced).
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

// sin r and cos r come from those of the nearest a = i/64 (i <= 51, in a table) and of
// t = r - a, |t| <= 1/128 (and a hair): sin r = sin a cos t + cos a sin t and
// cos r = cos a cos t - sin a sin t. With w = t^2 <= 2^-14, Taylor's series are short:
//   sin t = t (1 - w/3! + w^2/5! - ...),  cos t = 1 - w/2! + w^2/4! - ...
// The leading terms are summed in double-double by Horner's rule, those below 2^-53 of the sum in
// plain double with the high part of w (off by less than 2^-50 of themselves: below 2^-104 of
// sin t, from w^3/7! <= 2^-54.3 on, and 2^-121 of cos t, from w^4/8! <= 2^-71 on). The first
// terms left out, w^6/13! and w^6/12!, are below 2^-112 of the sums.
//
// The error, relative and to first order: t is exact; each Horner step y = c + w y' adds eta for
// the sum, eta for the product, eta for w (a product) and u^2 <= eta/8 for the constant c, and
// carries the error of y' scaled by |w y'| / |y| < 2^-14, so both sums stay below 1.2 eta; times
// t and with the tail, sin t is within 2.6 eta. The table's values are off by u^2 <= eta/8, so
// sin a cos t is within 2.4 eta and cos a sin t within 3.8 eta, and the sum adds one eta more.
// For sin r, |sin a cos t| <= 2.01 |sin r| and |cos a sin t| <= 1.01 |sin r| (the worst case
// is i = 1, t = -1/128): 2.01 * 2.4 + 1.01 * 3.8 + 1 < 9.7 eta < 2^-99.7. For cos r (at least
// 0.707), |sin a sin t| < 0.0079 |cos r|: below 3.5 eta. For i = 0 sin r and cos r are sin t and
// cos t themselves.
struct GridAngle {
    Double2 sine;
    Double2 cosine;
};
// sin(i/64) and cos(i/64), hi and lo rounded to nearest.
constexpr std::array<GridAngle, 52> Grid = {{
    {{0x0.0p+0, 0x0.0p+0}, {0x1.0000000000000p+0, 0x0.0p+0}},
    {{0x1.fffaaaaeeeed5p-7, -0x1.2ab639a9f0776p-63}, {0x1.fff000155549fp-1, 0x1.28a28a03a5ef3p-55}},
    {{0x1.ffeaaaeeee86fp-6, -0x1.cd406fb224ae2p-60},
     {0x1.ffc00155527d3p-1, -0x1.3b54492d89b5bp-55}},
    {{0x1.7fdc01032fba9p-5, -0x1.599bdf46e997ap-59},
     {0x1.ff7006bfdf99fp-1, -0x1.8b3b560648d5fp-56}},
    {{0x1.ffaaaeeed4edbp-5, -0x1.2d16d32684b69p-59}, {0x1.ff0015549f4d3p-1, 0x1.328387b99426fp-55}},
    {{0x1.3facb12d1755bp-4, -0x1.921915299468bp-58},
     {0x1.fe7034129ef6fp-1, -0x1.cbf4337c96f97p-57}},
    {{0x1.7f701032550e4p-4, 0x1.afc2d1800501ap-60}, {0x1.fdc06bf7e6b9bp-1, 0x1.31902b535f8dbp-55}},
    {{0x1.bf1b78568391dp-4, 0x1.e91841dea4cc8p-58}, {0x1.fcf0c800e99b1p-1, 0x1.ea3d786d186acp-57}},
    {{0x1.feaaeee86ee36p-4, -0x1.afcb2bcc6f03bp-59}, {0x1.fc015527d5bd3p-1, 0x1.b68f35094efb8p-55}},
    {{0x1.1f0d3d7afceafp-3, -0x1.6ef95099769a5p-57},
     {0x1.faf22263c4bd3p-1, -0x1.52ace133a2769p-58}},
    {{0x1.3eb312c5d66cbp-3, 0x1.47d666b66cb91p-57}, {0x1.f9c340a7cc428p-1, 0x1.c5b6b063b7462p-55}},
    {{0x1.5e44fcfa126f3p-3, -0x1.6f443063f89b6p-57},
     {0x1.f874c2e1eecf6p-1, -0x1.c6514e1332b16p-55}},
    {{0x1.7dc102fbaf2b5p-3, 0x1.5ab50e23c97c3p-59}, {0x1.f706bdf9ece1cp-1, -0x1.698c80c36dcb4p-55}},
    {{0x1.9d252d0cec312p-3, 0x1.9c43d80b1137dp-58}, {0x1.f57948cff6797p-1, 0x1.e3a0d3e03b1d4p-57}},
    {{0x1.bc6f84edc6199p-3, 0x1.9c1a56a7b0cabp-57}, {0x1.f3cc7c3b3d16ep-1, -0x1.21a3ad28a3494p-57}},
    {{0x1.db9e15fb5a5d0p-3, -0x1.32e20d6cc6fc2p-57}, {0x1.f20073086649fp-1, 0x1.b940416c1984bp-56}},
    {{0x1.faaeed4f31577p-3, -0x1.15d88508e32b8p-57}, {0x1.f01549f7deea1p-1, 0x1.d3c1e99e5cafdp-55}},
    {{0x1.0cd00cef36436p-2, -0x1.9fb0a0c93e2b4p-56},
     {0x1.ee0b1fbc0f11cp-1, -0x1.bfd2380bbc3b1p-59}},
    {{0x1.1c37d64c6b876p-2, 0x1.46076fe0dcff4p-56}, {0x1.ebe214f76efa8p-1, -0x1.02f9f12ba543ep-55}},
    {{0x1.2b8ddc43eb49fp-2, 0x1.1553899f2d807p-57}, {0x1.e99a4c3a7cd83p-1, -0x1.2264b1bc53ce8p-55}},
    {{0x1.3ad129769d3d8p-2, 0x1.03d550487839ap-63}, {0x1.e733ea0193d40p-1, -0x1.6428b3546ce13p-55}},
    {{0x1.4a00c9b0f3d20p-2, 0x1.823ba6bb08eadp-56}, {0x1.e4af14b2a449cp-1, -0x1.68ca02e8a6833p-55}},
    {{0x1.591bc9fa2f597p-2, 0x1.7c74bac3fe0cbp-57}, {0x1.e20bf49acd6c1p-1, -0x1.660aec7ef636bp-58}},
    {{0x1.682138a38d7f7p-2, -0x1.d889202444aadp-56},
     {0x1.df4ab3ebd875ep-1, -0x1.e2d8a7e6736c4p-55}},
    {{0x1.7710255764214p-2, -0x1.6ead7314bb6cep-57}, {0x1.dc6b7eb995912p-1, 0x1.4b364776dcd35p-58}},
    {{0x1.85e7a12826949p-2, 0x1.8a40e9b5face0p-56}, {0x1.d96e82f71a9dcp-1, 0x1.ff61bd5d2039dp-55}},
    {{0x1.94a6be9f546c5p-2, -0x1.69ce13e683f58p-56},
     {0x1.d653f073e4040p-1, -0x1.76236434bec37p-55}},
    {{0x1.a34c91cc50ccap-2, -0x1.a310e3b50cecdp-58}, {0x1.d31bf8d8d7c06p-1, 0x1.e60dd3089cbddp-56}},
    {{0x1.b1d8305321617p-2, -0x1.ae242cb99f519p-56}, {0x1.cfc6cfa52ad9fp-1, 0x1.8b5b5508f2a0dp-55}},
    {{0x1.c048b17b140a3p-2, 0x1.19fe6757e9fa7p-57}, {0x1.cc54aa2b2972ep-1, 0x1.4ee162ba83a98p-57}},
    {{0x1.ce9d2e3d4a51fp-2, -0x1.2fc8a12dae298p-57}, {0x1.c8c5bf8ce1a84p-1, 0x1.ab3d1a1590123p-56}},
    {{0x1.dcd4c15329c9ap-2, 0x1.0d4c6e171fd9ap-56}, {0x1.c51a48b8b175ep-1, -0x1.1bbb43b9aa880p-57}},
    {{0x1.eaee8744b05f0p-2, -0x1.789b43c9b027dp-58},
     {0x1.c1528065b7d50p-1, -0x1.892111312e828p-55}},
    {{0x1.f8e99e76abc97p-2, 0x1.9d950af2d00a3p-58}, {0x1.bd6ea310294f5p-1, 0x1.31bbcc88c109dp-56}},
    {{0x1.0362939c69955p-1, -0x1.2d8cd78397b01p-55}, {0x1.b96eeef58840ep-1, 0x1.45a3cc78fade0p-58}},
    {{0x1.0a4021e9e1001p-1, -0x1.6f643a13914f6p-55}, {0x1.b553a410c104ep-1, 0x1.8ff7947027a15p-58}},
    {{0x1.110d0c4b69c3bp-1, 0x1.d918998809981p-55}, {0x1.b11d04162a4c6p-1, 0x1.1dd561efbc0c2p-56}},
    {{0x1.17c8e5f2eedb0p-1, 0x1.35e57102e2488p-57}, {0x1.accb526f69de5p-1, 0x1.8fb6a8dd6b6ccp-55}},
    {{0x1.1e7343236574cp-1, 0x1.22a3fa4f41d5ap-56}, {0x1.a85ed4373e02dp-1, 0x1.9be06385ec792p-57}},
    {{0x1.250bb93788bbbp-1, 0x1.ea3d02457bccep-56}, {0x1.a3d7d0352bdcfp-1, -0x1.68dbaeca19669p-55}},
    {{0x1.2b91dea88421ep-1, -0x1.fa371db216ab0p-55},
     {0x1.9f368ed912f85p-1, -0x1.1d200c5791606p-55}},
    {{0x1.32054b148bc4fp-1, 0x1.f6b42095a135bp-55}, {0x1.9a7b5a36a6514p-1, 0x1.722cfcc9fa7a9p-55}},
    {{0x1.386597456282bp-1, -0x1.10fada93b07a8p-56},
     {0x1.95a67e00cb1fdp-1, -0x1.0befda21f862dp-55}},
    {{0x1.3eb25d36cd53ap-1, -0x1.be570e1570fc0p-58},
     {0x1.90b84784ddaf7p-1, -0x1.0feb10ab93b87p-56}},
    {{0x1.44eb381cf386bp-1, -0x1.3ed6c1e6a5505p-55}, {0x1.8bb105a5dc900p-1, 0x1.863e03e9474c1p-55}},
    {{0x1.4b0fc46aab761p-1, 0x1.0da05738cc59cp-61}, {0x1.869108d77a6c6p-1, 0x1.338ffe2bfe9ddp-56}},
    {{0x1.511f9fd7b351cp-1, -0x1.5c0e861c48831p-55},
     {0x1.8158a31916d5dp-1, -0x1.de8b90b8228dep-57}},
    {{0x1.571a6966d59b3p-1, 0x1.c843b4d0fb197p-58}, {0x1.7c0827f09e54fp-1, -0x1.c73d6d72aee68p-57}},
    {{0x1.5cffc16bf8f0dp-1, 0x1.96cb370eb578ap-55}, {0x1.769fec655211fp-1, -0x1.827d5cf8c68c5p-57}},
    {{0x1.62cf49921ac79p-1, -0x1.edd9855b6241ap-55}, {0x1.712046fa77678p-1, 0x1.425b0a5029c81p-55}},
    {{0x1.6888a4e134b2fp-1, -0x1.6b7d37644d5e6p-55}, {0x1.6b898fa9efb5dp-1, 0x1.15ac786ccf4b2p-56}},
    {{0x1.6e2b77c40bde1p-1, -0x1.0e729857fad53p-56},
     {0x1.65dc1fdeb8cbap-1, -0x1.97c1b47337c77p-58}},
}};
constexpr std::array<Double2, 3> SineHead = {{
    {1.0, 0.0},
    {-0x1.5555555555555p-3, -0x1.5555555555555p-57},
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},
}};
constexpr std::array<double, 3> SineTail = {-0x1.a01a01a01a01ap-13, 0x1.71de3a556c734p-19,
                                            -0x1.ae64567f544e4p-26};
constexpr std::array<Double2, 4> CosineHead = {{
    {1.0, 0.0},
    {-0.5, 0.0},
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},
    {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65},
}};
constexpr std::array<double, 2> CosineTail = {0x1.a01a01a01a01ap-16, -0x1.27e4fb7789f5cp-22};

template <std::size_t Head, std::size_t Tail>
Double2 Series(const std::array<Double2, Head>& head, const std::array<double, Tail>& tail,
               const Double2& w) {
    double t = tail[Tail - 1];
    for (std::size_t j = Tail - 1; j-- > 0;) {
        t = tail[j] + w.hi * t;
    }
    Double2 y = {t, 0.0};
    for (std::size_t j = Head; j-- > 0;) {
        y = Add(head[j], Multiply(w, y));
    }
    return y;
}

// The series' bound (9.7 eta) with a factor of 6 to spare, plus what the reduction adds: an
// error of rho relative in r moves sin r by rho |r cot r| <= rho and cos r by rho |r tan r| <
// rho.
constexpr double SeriesError = 0x1p-97;

Double2 Negated(const Double2& x) {
    return {-x.hi, -x.lo};
}

struct SineAndCosine {
    Double2 sine;
    Double2 cosine;
};

// For 0 < r <= 0.7854.
SineAndCosine OfReduced(const Double2& r) {
    // i is the nearest to 64 r.hi from exact steps (adding 1/2 first could round up), so that
    // |r.hi - i/64| <= 1/128: then r.hi - i/64 is exact (Sterbenz's lemma for i > 0, as
    // r.hi >= i/128), and TwoSum adds r.lo exactly.
    const double scaled = r.hi * 64;
    int i = int(scaled);
    if (scaled - i > 0.5) {
        ++i;
    }
    const Double2 t = TwoSum(r.hi - i * 0x1p-6, r.lo);
    const Double2 w = Multiply(t, t);
    const Double2 s = Multiply(t, Series(SineHead, SineTail, w));
    const Double2 c = Series(CosineHead, CosineTail, w);
    if (i == 0) {
        return {s, c};
    }
    const GridAngle& a = Grid[std::size_t(i)];
    return {Add(Multiply(a.sine, c), Multiply(a.cosine, s)),
            Add(Multiply(a.cosine, c), Negated(Multiply(a.sine, s)))};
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
    const SineAndCosine ofReduced = OfReduced(reduced->r);
    Double2 s = ofReduced.sine;
    const Double2& c = ofReduced.cosine;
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
