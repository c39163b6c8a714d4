// The fast sine and cosine must give the long way's bits (MPFR natively, Boost in WebAssembly)
// wherever they answer, and answer for nearly every argument: a wrong last bit moves a pixel, and
// a fast path that declines too often is no faster. The arguments are seeded random ones over the
// program's range and every binade, and the hard ones of the reduction: the neighbours of the
// multiples of pi/4 and pi/2, where the reduced argument loses up to about 70 leading bits.

#include "ExtendedSineCosine.h"

#include "Extended.h"
#include "FloatingPointFlags.h"

#include <boost/math/constants/constants.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

namespace doppelstern {

std::ostream& operator<<(std::ostream& out, const UnpackedExtended& x) {
    return out << (x.negative ? "-" : "+") << "0x" << std::hex << x.significand << std::dec
               << " * 2^(" << x.exponent << " - 63)";
}

namespace {

constexpr std::uint64_t TopBit = std::uint64_t(1) << 63;

#ifdef __EMSCRIPTEN__
constexpr int RandomArguments = 40'000; // Boost's long way takes several µs an angle
#else
constexpr int RandomArguments = 400'000;
#endif

bool Same(const UnpackedExtended& a, const UnpackedExtended& b) {
    return a.significand == b.significand && a.exponent == b.exponent && a.negative == b.negative;
}

UnpackedExtended Negated(UnpackedExtended x) {
    x.negative = !x.negative;
    return x;
}

// Whether the fast way answered; where it did, its bits must be the long way's, and those of
// -x must be the mirror image.
bool AnsweredAlike(const UnpackedExtended& x) {
    const std::optional<SineAndCosineFields> fast = FastSineAndCosine(x);
    if (!fast) {
        return false;
    }
    const SineAndCosineFields slow = SlowSineAndCosine(x);
    EXPECT_TRUE(Same(fast->sine, slow.sine))
        << "sin " << x << ": " << fast->sine << " instead of " << slow.sine;
    EXPECT_TRUE(Same(fast->cosine, slow.cosine))
        << "cos " << x << ": " << fast->cosine << " instead of " << slow.cosine;
    const std::optional<SineAndCosineFields> mirrored = FastSineAndCosine(Negated(x));
    EXPECT_TRUE(mirrored && Same(mirrored->sine, Negated(fast->sine)) &&
                Same(mirrored->cosine, fast->cosine))
        << "-x for " << x;
    return true;
}

class RandomArgument {
public:
    // A random significand of the format in the binade 2^exponent, of either sign.
    UnpackedExtended In(std::int32_t exponent) {
        return {random_() | TopBit, exponent, (random_() & 1) != 0};
    }
    std::int32_t Between(std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(random_);
    }

private:
    std::mt19937_64 random_{20261217};
};

TEST(FastSineAndCosine, AgreesWithTheLongWayOverTheProgramsAngles) {
    RandomArgument random;
    int declined = 0;
    for (int n = 0; n < RandomArguments; ++n) {
        // Up to 512 radians, the binades below the turn as often as those above.
        const UnpackedExtended x = random.In(random.Between(-12, 8));
        if (!AnsweredAlike(x)) {
            ++declined;
        }
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    EXPECT_LT(declined, RandomArguments / 1000);
}

TEST(FastSineAndCosine, AgreesWithTheLongWayInEveryBinade) {
    RandomArgument random;
    int declined = 0;
    int asked = 0;
    for (std::int32_t exponent = LowestFastExponent; exponent < 20; ++exponent) {
        // The binades where sin x rounds to x, and those next to them, carefully; the rest
        // thinly.
        const bool near = exponent > -100;
        if (!near && exponent % 7 != 0) {
            continue;
        }
        for (int n = 0; n < (near ? 200 : 2); ++n) {
            ++asked;
            declined += AnsweredAlike(random.In(exponent)) ? 0 : 1;
        }
        for (const std::uint64_t edge : {TopBit, ~std::uint64_t(0)}) {
            ++asked;
            declined += AnsweredAlike({edge, exponent, false}) ? 0 : 1;
        }
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    EXPECT_LT(declined, asked / 1000);
}

TEST(FastSineAndCosine, LeavesArgumentsOutsideItsRangeToTheLongWay) {
    RandomArgument random;
    for (const std::int32_t exponent : {20, 21, 40, 63, 64, 1000, 16383, -16382}) {
        for (const std::uint64_t significand :
             {TopBit, ~std::uint64_t(0), random.In(0).significand}) {
            for (const bool negative : {false, true}) {
                EXPECT_FALSE(FastSineAndCosine({significand, exponent, negative}))
                    << UnpackedExtended{significand, exponent, negative};
            }
        }
    }
}

using Precise = boost::multiprecision::number<
    boost::multiprecision::backends::cpp_bin_float<
        256, boost::multiprecision::backends::digit_base_2, void, std::int32_t>,
    boost::multiprecision::et_off>;

using Number = Extended::Number;

// The fields of a finite nonzero number, whatever the size of Boost's limbs.
UnpackedExtended Unpacked(const Number& x) {
    const auto& limbs = x.backend().bits().limbs();
    std::uint64_t significand = limbs[0];
    if constexpr (sizeof(limbs[0]) < 8) {
        significand |= std::uint64_t(limbs[1]) << 32;
    }
    return {significand, x.backend().exponent(), x.backend().sign()};
}

Number Packed(const UnpackedExtended& x) {
    Number value;
    value.backend().bits() = x.significand;
    value.backend().exponent() = static_cast<Number::backend_type::exponent_type>(x.exponent);
    value.backend().sign() = x.negative;
    return value;
}

// The number of the format nearest to k pi/4.
UnpackedExtended NearestToQuarterTurns(int k) {
    static const Precise quarterPi = boost::math::constants::pi<Precise>() / 4;
    return Unpacked(Number(Precise(quarterPi * k)));
}

TEST(FastSineAndCosine, AgreesWithTheLongWayNextToMultiplesOfAQuarterPi) {
    // The odd multiples put k halfway between two candidates of the reduction, the even ones
    // cancel nearly every bit of x against k pi/2 (and make the sine or the cosine nearly 1).
    int declined = 0;
    int asked = 0;
    for (int k = 1; k <= 2000; ++k) {
        const UnpackedExtended nearest = NearestToQuarterTurns(k);
        for (int step = -3; step <= 3; ++step) {
            UnpackedExtended x = nearest;
            x.significand += static_cast<std::uint64_t>(step);
            if ((x.significand & TopBit) == 0) {
                continue; // across a binade; its neighbour there is another test's
            }
            ++asked;
            declined += AnsweredAlike(x) ? 0 : 1;
        }
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    EXPECT_LT(declined, asked / 1000);
}

TEST(FastSineAndCosine, AgreesWithTheLongWayAtAndBetweenSixtyFourthsOfARadian) {
    // The reduced argument is split at the nearest multiple of 1/64, so the multiples of 1/128,
    // and those plus quarter turns, put it on a table angle or halfway between two, where the
    // rest must still be exact.
    static const Precise quarterTurn = boost::math::constants::half_pi<Precise>();
    int declined = 0;
    int asked = 0;
    for (int turns = 0; turns <= 4; ++turns) {
        for (int j = 1; j <= 101; ++j) {
            const UnpackedExtended nearest =
                Unpacked(Number(Precise(quarterTurn * turns + Precise(j) / 128)));
            for (int step = -3; step <= 3; ++step) {
                UnpackedExtended x = nearest;
                x.significand += static_cast<std::uint64_t>(step);
                if ((x.significand & TopBit) == 0) {
                    continue;
                }
                ++asked;
                declined += AnsweredAlike(x) ? 0 : 1;
            }
        }
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    EXPECT_LT(declined, asked / 1000);
}

Precise Exactly(const std::array<double, 2>& v) {
    return Precise(v[0]) + Precise(v[1]);
}

// |approximation - exact| / |exact|.
double RelativeError(const std::array<double, 2>& approximation, const Precise& exact) {
    return static_cast<double>(Precise(abs(Exactly(approximation) - exact) / abs(exact)));
}

TEST(FastSineAndCosine, ApproximatesWithinItsErrorBound) {
    // Against Boost at 256 bits. The bound it reports has room for the slack of the analysis;
    // the errors themselves stay below 2^-99 (the series' 9.7 * 2^-103 and the reduction's
    // 2^-105), which catches a coefficient, a table entry or a limb of pi/2 off by far less than
    // the rounding tests could see.
    RandomArgument random;
    std::vector<UnpackedExtended> arguments;
    for (int n = 0; n < RandomArguments / 40; ++n) {
        arguments.push_back(random.In(random.Between(-33, 19)));
    }
    for (int k = 1; k <= 400; ++k) {
        const UnpackedExtended nearest = NearestToQuarterTurns(k);
        arguments.push_back(nearest);
        arguments.push_back({nearest.significand + 1, nearest.exponent, true});
    }
    for (const UnpackedExtended& x : arguments) {
        const std::optional<SineAndCosineApproximation> approximation = ApproximateSineAndCosine(x);
        ASSERT_TRUE(approximation) << x;
        // A bound much looser would make the rounding test decline needlessly.
        ASSERT_LT(approximation->relativeError, 0x1p-95) << x;
        const Precise angle(Packed(x));
        for (const auto& [value, exact] : {std::pair{approximation->sine, Precise(sin(angle))},
                                           std::pair{approximation->cosine, Precise(cos(angle))}}) {
            const double error = RelativeError(value, exact);
            ASSERT_LE(error, approximation->relativeError) << x;
            ASSERT_LT(error, 0x1p-99) << x;
        }
    }
}

TEST(FastSineAndCosine, LeavesValuesNextToAMidpointToTheLongWay) {
    // cos 2^-32 = 1 - 2^-65 + 2^-128/24 - ..., and 1 - 2^-65 is the midpoint between 1 and the
    // number below it: only a bound below 2^-132 could tell which way it rounds (up, to 1). For
    // the number below 2^-32 the distance is about 2^-128, and it rounds to 1 too.
    const UnpackedExtended one = {TopBit, 0, false};
    for (const UnpackedExtended& x :
         {UnpackedExtended{TopBit, -32, false}, UnpackedExtended{~std::uint64_t(0), -33, true}}) {
        EXPECT_FALSE(FastSineAndCosine(x)) << x;
        EXPECT_TRUE(Same(SlowSineAndCosine(x).cosine, one)) << x;
    }
}

TEST(FastSineAndCosine, RoundsOnlyWhatItsErrorBoundDecides) {
    // Double-doubles at and around the midpoints between numbers of the format, below and above
    // powers of two, against Boost's rounding of the exact sum: an answer must be the nearest
    // number for every value within the bound, and where the bound leaves no doubt (with a factor
    // of 8 for the test's own margin) there must be one.
    constexpr double Bound = 0x1p-90;
    const double fractions[] = {0.0,           0.25,          0.5,           0.5 - 0x1p-20,
                                0.5 - 0x1p-25, 0.5 - 0x1p-27, 0.5 - 0x1p-30, 0.5 - 0x1p-40,
                                0x1p-30,       0.49999,       0.123456789};
    RandomArgument random;
    int answered = 0;
    int doubtful = 0;
    for (int n = 0; n < 4000; ++n) {
        // v = (S + f) u, with hi the nearest 53 bits of S and the rest in lo.
        std::uint64_t significand = random.In(0).significand;
        if (n % 4 == 1) {
            significand = TopBit + std::uint64_t(n % 3000); // just above a power of two
        } else if (n % 4 == 2) {
            significand = ~std::uint64_t(0) - std::uint64_t(n % 3000); // just below the next
        }
        const std::uint64_t high = (significand >> 11) + ((significand >> 10) & 1);
        const double rest = double(std::int64_t(significand - (high << 11)));
        const double fraction = fractions[n % std::size(fractions)] * ((n / 11) % 2 ? -1 : 1);
        if (std::fabs(rest + fraction) > 1024) {
            continue;
        }
        const int exponent = random.Between(-60, 60);
        const double sign = (n / 22) % 2 ? -1.0 : 1.0;
        const std::array<double, 2> v = {sign * std::ldexp(double(high), exponent + 11),
                                         sign * std::ldexp(rest + fraction, exponent)};
        const Precise exact = Exactly(v);
        const auto rounded = [&](double relative) {
            return Unpacked(Number(Precise(exact * (1 + Precise(relative)))));
        };
        const bool clear = Same(rounded(-8 * Bound), rounded(8 * Bound));
        const std::optional<UnpackedExtended> answer = RoundedToTheFormat(v[0], v[1], Bound);
        if (answer) {
            ++answered;
            ASSERT_TRUE(Same(*answer, Unpacked(Number(exact))))
                << *answer << " for " << v[0] << " + " << v[1];
            ASSERT_TRUE(Same(rounded(-Bound), rounded(Bound))) << v[0] << " + " << v[1];
        } else {
            ++doubtful;
            ASSERT_FALSE(clear) << "declined " << v[0] << " + " << v[1];
        }
    }
    EXPECT_GT(answered, 1000);
    EXPECT_GT(doubtful, 100);
}

TEST(FastSineAndCosine, RaisesNoWatchedException) {
    // The long way raises nothing for a finite argument; neither may the fast one, whose doubles
    // set the processor's flags natively.
    RandomArgument random;
    ClearFloatingPointFlags(AllFloatingPointFlags);
    int answered = 0;
    for (int n = 0; n < 20'000; ++n) {
        answered += FastSineAndCosine(random.In(random.Between(-40, 19))) ? 1 : 0;
    }
    for (int k = 1; k <= 200; ++k) {
        answered += FastSineAndCosine(NearestToQuarterTurns(k)) ? 1 : 0;
    }
    EXPECT_GT(answered, 20'000);
    EXPECT_EQ(TestFloatingPointFlags(AllFloatingPointFlags), 0);
}

TEST(FastSineAndCosine, GivesTheExtendedFunctionsTheirResults) {
    // Cos and Sin of the software number go the fast way first; their bits stay the long way's.
    RandomArgument random;
    for (int n = 0; n < 2000; ++n) {
        const UnpackedExtended x = random.In(random.Between(-20, 9));
        const SineAndCosineFields slow = SlowSineAndCosine(x);
        const Extended angle(Packed(x));
        ASSERT_TRUE(Same(Unpacked(Sin(angle).Value()), slow.sine)) << x;
        ASSERT_TRUE(Same(Unpacked(Cos(angle).Value()), slow.cosine)) << x;
    }
}

} // namespace
} // namespace doppelstern
