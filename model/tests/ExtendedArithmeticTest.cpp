// The software extended number's fast arithmetic must give the x87 unit's bits: a single wrong
// rounding moves a pixel or the sweep restart. Each operation is compared on many seeded random
// operands and on the hard cases of rounding with the exact result rounded here in whole numbers
// of any size, and where long double is the x87 format (natively on x86) with the hardware
// itself. Where the fast path declines, the result must be one it is not meant for (zero, or an
// exponent beyond its range), and the class's answer must be Boost's general one, flags included.
// Boost itself is no reference: its general code rounds some differences wrongly (see
// HardDifferences).

#include "ExtendedArithmetic.h"
#include "Extended.h"
#include "FloatingPointFlags.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <random>

namespace doppelstern {
namespace {

using Number = Extended::Number;
using Backend = Number::backend_type;

constexpr std::uint64_t TopBit = std::uint64_t(1) << 63;
constexpr std::uint64_t AllOnes = ~std::uint64_t(0);

constexpr bool HardwareIsTheFormat = std::numeric_limits<long double>::digits == 64 &&
                                     std::numeric_limits<long double>::max_exponent == 16384;

// A number of the format field by field, the same whoever computed it.
struct Fields {
    enum Kind { Zero, Finite, Infinite, NotANumber } kind;
    bool negative;
    std::uint64_t significand;
    std::int32_t exponent;
    bool operator==(const Fields&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Fields& x) {
    static const char* const kinds[] = {"zero", "finite", "infinite", "NaN"};
    return out << (x.negative ? "-" : "+") << kinds[x.kind] << " 0x" << std::hex << x.significand
               << std::dec << " * 2^(" << x.exponent << " - 63)";
}

std::uint64_t SignificandOf(const Number& x) {
    const auto& bits = x.backend().bits();
    if constexpr (sizeof(bits.limbs()[0]) >= 8) {
        return bits.limbs()[0];
    } else {
        return (std::uint64_t(bits.limbs()[1]) << 32) | bits.limbs()[0];
    }
}

Fields Of(const Number& x) {
    const auto& backend = x.backend();
    switch (backend.exponent()) {
    case Backend::exponent_nan:
        return {Fields::NotANumber, false, 0, 0};
    case Backend::exponent_zero:
        return {Fields::Zero, backend.sign(), 0, 0};
    case Backend::exponent_infinity:
        return {Fields::Infinite, backend.sign(), 0, 0};
    default:
        return {Fields::Finite, backend.sign(), SignificandOf(x), backend.exponent()};
    }
}

Fields Of(const UnpackedExtended& x) {
    return {Fields::Finite, x.negative, x.significand, x.exponent};
}

// Where long double is not the format (WebAssembly) the hardware is not asked.
[[maybe_unused]] Fields OfHardware(long double x) {
    if (std::isnan(x)) {
        return {Fields::NotANumber, false, 0, 0};
    }
    if (x == 0 || std::isinf(x)) {
        return {x == 0 ? Fields::Zero : Fields::Infinite, std::signbit(x), 0, 0};
    }
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(x), &exponent);
    return {Fields::Finite, std::signbit(x), static_cast<std::uint64_t>(std::ldexp(fraction, 64)),
            exponent - 1};
}

Extended Make(const UnpackedExtended& x) {
    Number value;
    value.backend().bits() = x.significand;
    value.backend().exponent() = static_cast<Backend::exponent_type>(x.exponent);
    value.backend().sign() = x.negative;
    return Extended(value);
}

[[maybe_unused]] long double Hardware(const UnpackedExtended& x) {
    const long double magnitude =
        std::ldexp(static_cast<long double>(x.significand), x.exponent - 63);
    return x.negative ? -magnitude : magnitude;
}

using Integer = boost::multiprecision::cpp_int;

// bits * 2^scale, and a little more if `inexact`, rounded to nearest with ties to even: the
// result any correct implementation must give, computed without the tricks of the fast one.
// The significand has `digits` bits (64 for the format, 53 for a double); beyond `highest` the
// result is infinite.
Fields RoundedExactly(Integer bits, std::int32_t scale, bool inexact, bool negative,
                      std::int32_t digits = 64, std::int32_t highest = 16383) {
    if (bits == 0) {
        return {Fields::Zero, false, 0, 0};
    }
    const std::int32_t top = static_cast<std::int32_t>(msb(bits));
    std::int32_t exponent = top + scale;
    if (top > digits - 1) {
        const unsigned cut = static_cast<unsigned>(top - (digits - 1));
        const Integer rest = bits & ((Integer(1) << cut) - 1);
        const Integer half = Integer(1) << (cut - 1);
        bits >>= cut;
        if (rest > half || (rest == half && (inexact || bit_test(bits, 0)))) {
            bits += 1;
            if (msb(bits) == unsigned(digits)) {
                bits >>= 1;
                ++exponent;
            }
        }
    } else {
        bits <<= static_cast<unsigned>(digits - 1 - top);
    }
    if (exponent > highest) {
        return {Fields::Infinite, negative, 0, 0};
    }
    return {Fields::Finite, negative, bits.convert_to<std::uint64_t>(), exponent};
}

Integer Signed(const UnpackedExtended& x) {
    return x.negative ? Integer(-Integer(x.significand)) : Integer(x.significand);
}

Fields ExactSum(const UnpackedExtended& a, const UnpackedExtended& b) {
    const UnpackedExtended& low = a.exponent < b.exponent ? a : b;
    const UnpackedExtended& high = a.exponent < b.exponent ? b : a;
    const Integer sum =
        (Signed(high) << static_cast<unsigned>(high.exponent - low.exponent)) + Signed(low);
    return RoundedExactly(abs(sum), low.exponent - 63, false, sum < 0);
}

Fields ExactDifference(const UnpackedExtended& a, const UnpackedExtended& b) {
    UnpackedExtended negated = b;
    negated.negative = !b.negative;
    return ExactSum(a, negated);
}

Fields ExactProduct(const UnpackedExtended& a, const UnpackedExtended& b) {
    return RoundedExactly(Integer(a.significand) * b.significand, a.exponent + b.exponent - 126,
                          false, a.negative != b.negative);
}

Fields ExactQuotient(const UnpackedExtended& a, const UnpackedExtended& b) {
    const Integer dividend = Integer(a.significand) << 130;
    return RoundedExactly(dividend / b.significand, a.exponent - b.exponent - 130,
                          dividend % b.significand != 0, a.negative != b.negative);
}

// The second operand is ignored.
Fields ExactRoot(const UnpackedExtended& x, const UnpackedExtended&) {
    // x = significand * 2^(exponent - 63) = significand * 2^shift * 2^(2 scale).
    const std::int32_t shift = (x.exponent - 63) % 2 == 0 ? 128 : 129;
    Integer remainder;
    const Integer root = sqrt(Integer(x.significand) << static_cast<unsigned>(shift), remainder);
    return RoundedExactly(root, (x.exponent - 63 - shift) / 2, remainder != 0, false);
}

// One operation five ways: the fast kernel, the class, the exact result, Boost and the hardware.
struct Operation {
    const char* name;
    Fields (*exact)(const UnpackedExtended&, const UnpackedExtended&);
    std::optional<UnpackedExtended> (*fast)(const UnpackedExtended&, const UnpackedExtended&);
    Extended (*software)(const Extended&, const Extended&);
    Number (*boost)(const Number&, const Number&);
    long double (*hardware)(long double, long double);
};

std::optional<UnpackedExtended> FastDifference(const UnpackedExtended& a,
                                               const UnpackedExtended& b) {
    UnpackedExtended negated = b;
    negated.negative = !b.negative;
    return FastSum(a, negated);
}

std::optional<UnpackedExtended> FastRoot(const UnpackedExtended& a, const UnpackedExtended&) {
    return FastSquareRoot(a);
}

const Operation Sum{"+",
                    ExactSum,
                    FastSum,
                    [](const Extended& a, const Extended& b) { return a + b; },
                    [](const Number& a, const Number& b) { return Number(a + b); },
                    [](long double a, long double b) { return a + b; }};
const Operation Difference{"-",
                           ExactDifference,
                           FastDifference,
                           [](const Extended& a, const Extended& b) { return a - b; },
                           [](const Number& a, const Number& b) { return Number(a - b); },
                           [](long double a, long double b) { return a - b; }};
const Operation Product{"*",
                        ExactProduct,
                        FastProduct,
                        [](const Extended& a, const Extended& b) { return a * b; },
                        [](const Number& a, const Number& b) { return Number(a * b); },
                        [](long double a, long double b) { return a * b; }};
const Operation Quotient{"/",
                         ExactQuotient,
                         FastQuotient,
                         [](const Extended& a, const Extended& b) { return a / b; },
                         [](const Number& a, const Number& b) { return Number(a / b); },
                         [](long double a, long double b) { return a / b; }};
// The second operand is ignored.
const Operation Root{"sqrt",
                     ExactRoot,
                     FastRoot,
                     [](const Extended& a, const Extended&) { return Sqrt(a); },
                     [](const Number& a, const Number&) { return Number(sqrt(a)); },
                     [](long double a, long double) { return std::sqrt(a); }};

// Whether the fast path may decline this correct result.
bool BeyondTheFastPath(const Fields& result) {
    return result.kind != Fields::Finite || result.exponent < LowestFastExponent ||
           result.exponent > HighestFastExponent;
}

// Compares them on one pair of operands; returns whether everything agreed, so that a broken
// kernel reports its first failure rather than thousands.
bool Agree(const Operation& operation, const UnpackedExtended& a, const UnpackedExtended& b) {
    const Extended x = Make(a);
    const Extended y = Make(b);
    const auto describe = [&] {
        return ::testing::Message() << Of(a) << ' ' << operation.name << ' ' << Of(b);
    };
    const Fields exact = operation.exact(a, b);
    ClearFloatingPointFlags(AllFloatingPointFlags);
    const Fields software = Of(operation.software(x, y).Value());
    const bool overflow = TestFloatingPointFlags(Overflow) != 0;
    EXPECT_EQ(overflow, software.kind == Fields::Infinite) << describe();
    bool agreed = overflow == (software.kind == Fields::Infinite);
    if (const std::optional<UnpackedExtended> fast = operation.fast(a, b)) {
        EXPECT_EQ(Of(*fast), exact) << describe();
        EXPECT_EQ(software, exact) << describe();
        agreed = agreed && Of(*fast) == exact && software == exact;
    } else {
        const Fields boost = Of(operation.boost(x.Value(), y.Value()));
        EXPECT_TRUE(BeyondTheFastPath(exact)) << "declined " << describe() << " = " << exact;
        EXPECT_EQ(software, boost) << describe();
        agreed = agreed && BeyondTheFastPath(exact) && software == boost;
    }
    if constexpr (HardwareIsTheFormat) {
        const long double hardware = operation.hardware(Hardware(a), Hardware(b));
        // Boost keeps no subnormal numbers, and from the lowest binade down it rounds otherwise
        // than the hardware: no concern of the fast path, which leaves that binade to Boost.
        const bool underflow = exact.kind == Fields::Finite && exact.exponent <= -16382;
        if (!underflow) {
            EXPECT_EQ(OfHardware(hardware), software) << describe();
            agreed = agreed && OfHardware(hardware) == software;
        }
    }
    return agreed;
}

class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Bits() { return random_(); }
    // A whole number in [low, high].
    std::int32_t Between(std::int32_t low, std::int32_t high) {
        return low + static_cast<std::int32_t>(random_() % std::uint64_t(high - low + 1));
    }
    bool Coin() { return (random_() & 1) != 0; }

    // Mostly random bits, now and then the significands that make rounding hard: all ones, just
    // above a power of two, and few bits (whose sums, products and quotients are exact or ties).
    std::uint64_t Significand() {
        switch (random_() % 8) {
        case 0:
            return AllOnes - random_() % 4;
        case 1:
            return TopBit + random_() % 4;
        case 2:
            return (random_() | TopBit) & ~(AllOnes >> Between(1, 40));
        default:
            return random_() | TopBit;
        }
    }

    UnpackedExtended Number(std::int32_t exponent) { return {Significand(), exponent, Coin()}; }

private:
    std::mt19937_64 random_;
};

constexpr int RandomPairs = 200000;

// Exponent differences where the alignment of a sum changes its character. At 65, Boost 1.74's
// general code rounds some differences a unit too low; the x87 unit and the fast path agree.
const std::int32_t HardDifferences[] = {0, 1, 2, 63, 64, 65, 66, 127, 128, 200};

TEST(ExtendedFastArithmetic, SumsAndDifferencesOfRandomOperands) {
    Operands operands(20261217);
    for (int k = 0; k < RandomPairs; ++k) {
        const std::int32_t exponent = operands.Between(-16000, 16000);
        std::int32_t difference = 0;
        switch (operands.Bits() % 4) {
        case 0:
            difference = HardDifferences[operands.Bits() % std::size(HardDifferences)];
            break;
        case 1:
            difference = operands.Between(0, 400);
            break;
        default:
            difference = operands.Between(0, 70);
            break;
        }
        const UnpackedExtended a = operands.Number(exponent);
        const UnpackedExtended b = operands.Number(exponent - difference);
        const Operation& operation = operands.Coin() ? Sum : Difference;
        ASSERT_TRUE(operands.Coin() ? Agree(operation, a, b) : Agree(operation, b, a));
    }
}

TEST(ExtendedFastArithmetic, SumsThatTieRoundUpOrCancel) {
    Operands operands(4711);
    for (std::int32_t difference = 1; difference <= 66; ++difference) {
        for (int k = 0; k < 200; ++k) {
            const UnpackedExtended a = operands.Number(100);
            // The bits of b below a's last one are exactly one half of it.
            UnpackedExtended b = operands.Number(100 - difference);
            if (difference <= 64) {
                b.significand &= AllOnes << (difference - 1);
                b.significand |= std::uint64_t(1) << (difference - 1);
            } else {
                b.significand = TopBit;
            }
            ASSERT_TRUE(Agree(Sum, a, b));
            ASSERT_TRUE(Agree(Difference, a, b));
        }
    }
    // All ones and a little more: the next power of two, or just not.
    for (const std::uint64_t large : {AllOnes, AllOnes - 1}) {
        for (const std::uint64_t small : {TopBit, TopBit + 1, AllOnes}) {
            for (const std::int32_t difference : {63, 64, 65, 66}) {
                ASSERT_TRUE(Agree(Sum, {large, -3, false}, {small, -3 - difference, false}));
                ASSERT_TRUE(Agree(Difference, {TopBit, 7, true}, {small, 7 - difference, false}));
            }
        }
    }
    // Heavy and total cancellation.
    for (int k = 0; k < 20000; ++k) {
        const UnpackedExtended a = operands.Number(operands.Between(-16300, 16300));
        UnpackedExtended b = a;
        b.significand = operands.Coin()
                            ? a.significand - operands.Bits() % 1000
                            : a.significand ^ (operands.Bits() >> operands.Between(1, 63));
        b.significand |= TopBit;
        if (operands.Coin()) {
            b.exponent -= 1;
            b.significand = AllOnes - operands.Bits() % 1000;
        }
        ASSERT_TRUE(Agree(Difference, a, b));
        ASSERT_TRUE(Agree(Difference, b, a));
    }
}

TEST(ExtendedFastArithmetic, ProductsAndQuotientsOfRandomOperands) {
    Operands operands(314159);
    for (int k = 0; k < RandomPairs; ++k) {
        const UnpackedExtended a = operands.Number(operands.Between(-8000, 8000));
        const UnpackedExtended b = operands.Number(operands.Between(-8000, 8000));
        ASSERT_TRUE(Agree(Product, a, b));
        ASSERT_TRUE(Agree(Quotient, a, b));
    }
}

TEST(ExtendedFastArithmetic, ExactProductsAndQuotients) {
    Operands operands(271828);
    for (int k = 0; k < 20000; ++k) {
        // Significands of few bits: products of up to 66 bits, ties among them.
        const int bits = operands.Between(1, 34);
        const auto few = [&] { return (operands.Bits() | TopBit) & ~(AllOnes >> bits); };
        const UnpackedExtended a{few(), operands.Between(-100, 100), operands.Coin()};
        const UnpackedExtended b{few(), operands.Between(-100, 100), operands.Coin()};
        ASSERT_TRUE(Agree(Product, a, b));
        // a * b / b gives a back when the product is exact.
        const Extended product = Make(a) * Make(b);
        const Fields p = Of(product.Value());
        ASSERT_TRUE(Agree(Quotient, {p.significand, p.exponent, p.negative}, b));
        ASSERT_TRUE(Agree(Quotient, a, a));
        ASSERT_TRUE(Agree(Quotient, {a.significand | 1, a.exponent, a.negative}, a));
    }
}

TEST(ExtendedFastArithmetic, SquareRootsOfRandomOperands) {
    Operands operands(161803);
    for (int k = 0; k < RandomPairs; ++k) {
        UnpackedExtended x = operands.Number(operands.Between(-16381, 16383));
        x.negative = false;
        ASSERT_TRUE(Agree(Root, x, x));
    }
    // Squares and their neighbours, roots near the next power of two, and powers of four.
    for (int k = 0; k < 20000; ++k) {
        const std::int32_t exponent = operands.Between(-8000, 8000);
        // The square of a root of 32 bits is exact.
        const Extended exact =
            Make({(operands.Bits() | TopBit) & (AllOnes << 32), exponent, false});
        const Fields s = Of((exact * exact).Value());
        for (const std::uint64_t neighbour :
             {s.significand, s.significand + 1, s.significand - 1}) {
            const UnpackedExtended x{neighbour | TopBit, s.exponent, false};
            ASSERT_TRUE(Agree(Root, x, x));
        }
        const UnpackedExtended nearlyFour{AllOnes - operands.Bits() % 8, exponent, false};
        ASSERT_TRUE(Agree(Root, nearlyFour, nearlyFour));
        const UnpackedExtended power{TopBit, exponent, false};
        ASSERT_TRUE(Agree(Root, power, power));
    }
}

TEST(ExtendedFastArithmetic, ResultsAtTheEndsOfTheExponentRange) {
    Operands operands(1729);
    for (int k = 0; k < 20000; ++k) {
        // Products and quotients whose exponent lands on either side of the fast path's limits,
        // and into overflow and underflow.
        const std::int32_t top = operands.Between(HighestFastExponent - 2, HighestFastExponent + 2);
        const std::int32_t bottom =
            operands.Between(LowestFastExponent - 3, LowestFastExponent + 2);
        const std::int32_t a = operands.Between(-16000, 16000);
        const UnpackedExtended x = operands.Number(a);
        ASSERT_TRUE(Agree(Product, x, operands.Number(std::clamp(top - a, -16382, 16383))));
        ASSERT_TRUE(Agree(Product, x, operands.Number(std::clamp(bottom - a, -16382, 16383))));
        ASSERT_TRUE(Agree(Quotient, x, operands.Number(std::clamp(a - top, -16382, 16383))));
        ASSERT_TRUE(Agree(Quotient, x, operands.Number(std::clamp(a - bottom, -16382, 16383))));
        // Sums at the top and at the bottom.
        const UnpackedExtended high = operands.Number(operands.Between(16381, 16383));
        const UnpackedExtended low = operands.Number(operands.Between(-16380, -16379));
        ASSERT_TRUE(Agree(Sum, high, operands.Number(high.exponent - operands.Between(0, 2))));
        ASSERT_TRUE(Agree(Difference, low, operands.Number(low.exponent - operands.Between(0, 2))));
        ASSERT_TRUE(Agree(Sum, low, operands.Number(operands.Between(-16382, -16379))));
    }
    ClearFloatingPointFlags(AllFloatingPointFlags);
}

std::uint64_t BitsOf(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// A double from random bits: every kind, subnormals, zeros, infinities and NaN among them.
double RandomDouble(Operands& operands) {
    std::uint64_t bits = operands.Bits();
    if (operands.Bits() % 8 == 0) {
        // The smallest and largest exponents.
        const std::uint64_t exponents[] = {0, 1, 2, 0x7fe, 0x7ff};
        bits = (bits & ~(std::uint64_t(0x7ff) << 52)) |
               (exponents[operands.Bits() % std::size(exponents)] << 52);
    }
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

TEST(ExtendedFastConversions, FromDoubleAndLongDoubleKeepEveryBit) {
    Operands operands(141421);
    for (int k = 0; k < RandomPairs; ++k) {
        const double x = RandomDouble(operands);
        const Fields converted = Of(Extended(x).Value());
        ASSERT_EQ(converted, Of(Number(x))) << BitsOf(x);
        if (const std::optional<UnpackedExtended> fast = FastFromDouble(x)) {
            ASSERT_EQ(Of(*fast), converted) << BitsOf(x);
        } else {
            ASSERT_TRUE(std::fpclassify(x) != FP_NORMAL) << BitsOf(x);
        }
        // A long double that is a double takes the same way; one that is not is Boost's.
        ASSERT_EQ(Of(Extended(static_cast<long double>(x)).Value()), converted) << BitsOf(x);
        if constexpr (HardwareIsTheFormat) {
            if (!std::isnan(x)) {
                ASSERT_EQ(OfHardware(x), converted) << BitsOf(x);
            }
            const UnpackedExtended wide = operands.Number(operands.Between(-16382, 16383));
            ASSERT_EQ(Of(Extended(Hardware(wide)).Value()), Of(wide));
        }
    }
}

// The double nearest to x, rounded here in whole numbers.
double ExactDouble(const UnpackedExtended& x) {
    const Fields nearest =
        RoundedExactly(Integer(x.significand), x.exponent - 63, false, x.negative, 53, 1023);
    const double magnitude =
        nearest.kind == Fields::Infinite
            ? std::numeric_limits<double>::infinity()
            : std::ldexp(static_cast<double>(nearest.significand), nearest.exponent - 52);
    return x.negative ? -magnitude : magnitude;
}

TEST(ExtendedFastConversions, ToDoubleRoundsToNearestEven) {
    Operands operands(173205);
    for (int k = 0; k < RandomPairs; ++k) {
        // Around the double's whole range and a little beyond, where the fast path declines.
        UnpackedExtended x = operands.Number(operands.Between(-1030, 1030));
        switch (operands.Bits() % 4) {
        case 0:
            // Ties at the bit a double keeps last, and their neighbours.
            x.significand = (x.significand & ~std::uint64_t(0x7ff)) | (0x3ff + operands.Bits() % 3);
            break;
        case 1:
            x.significand |= 0x7ff;
            break;
        default:
            break;
        }
        ClearFloatingPointFlags(AllFloatingPointFlags);
        const double converted = static_cast<double>(Make(x));
        const bool overflow = TestFloatingPointFlags(Overflow) != 0;
        ASSERT_EQ(overflow, std::isinf(converted)) << Of(x);
        if (const std::optional<double> fast = FastToDouble(x)) {
            ASSERT_EQ(BitsOf(*fast), BitsOf(ExactDouble(x))) << Of(x);
            ASSERT_EQ(BitsOf(converted), BitsOf(*fast)) << Of(x);
        } else {
            // Subnormal doubles and overflow stay Boost's.
            ASSERT_TRUE(x.exponent < -1022 || std::isinf(ExactDouble(x))) << Of(x);
            ASSERT_EQ(BitsOf(converted), BitsOf(Make(x).Value().convert_to<double>())) << Of(x);
        }
        if constexpr (HardwareIsTheFormat) {
            if (x.exponent >= -1022) {
                ASSERT_EQ(BitsOf(converted), BitsOf(static_cast<double>(Hardware(x)))) << Of(x);
            }
        }
    }
    ClearFloatingPointFlags(AllFloatingPointFlags);
}

// x rounded to a whole number, ties to even, in whole numbers of any size.
Fields ExactWhole(const UnpackedExtended& x) {
    if (x.exponent >= 63) {
        return Of(x);
    }
    const unsigned fractionBits = static_cast<unsigned>(63 - x.exponent);
    const Integer value(x.significand);
    Integer whole = value >> fractionBits;
    const Integer fraction = value - (whole << fractionBits);
    const Integer half = Integer(1) << (fractionBits - 1);
    if (fraction > half || (fraction == half && bit_test(whole, 0))) {
        whole += 1;
    }
    return RoundedExactly(whole, 0, false, x.negative);
}

TEST(ExtendedFastRounding, GoesToTheNearestWholeNumberAndTiesToEven) {
    Operands operands(223606);
    for (int k = 0; k < RandomPairs; ++k) {
        // From well below one half to where every number is whole.
        UnpackedExtended x = operands.Number(operands.Between(-4, 66));
        const int fractionBits = 63 - x.exponent;
        if (fractionBits >= 1 && fractionBits <= 64 && operands.Coin()) {
            // Exactly halfway, or a unit of the last place to either side.
            const std::uint64_t halfway = std::uint64_t(1) << (fractionBits - 1);
            const std::uint64_t wholeBits = fractionBits == 64 ? 0 : AllOnes << fractionBits;
            x.significand = ((x.significand & wholeBits) | halfway) - 1 + operands.Bits() % 3;
            x.significand |= TopBit;
        }
        const Fields exact = ExactWhole(x);
        const Extended rounded = RoundHalfEven(Make(x));
        if (const std::optional<UnpackedExtended> fast = FastRoundHalfEven(x)) {
            ASSERT_EQ(Of(*fast), exact) << Of(x);
            ASSERT_EQ(Of(rounded.Value()), exact) << Of(x);
        } else {
            ASSERT_EQ(exact.kind, Fields::Zero) << Of(x);
            ASSERT_EQ(rounded.Value(), 0) << Of(x);
        }
        if constexpr (HardwareIsTheFormat) {
            if (exact.kind != Fields::Zero) {
                ASSERT_EQ(OfHardware(std::rint(Hardware(x))), exact) << Of(x);
            }
        }
    }
}

} // namespace
} // namespace doppelstern
