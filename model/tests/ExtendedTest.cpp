// The functions of the extended format must give the same value for the same argument however
// often and in whatever order they are asked, and keep raising the floating-point exceptions
// the hardware raises: the software number keeps recent results, and a result handed out for
// the wrong argument or a lost exception would change pictures and error messages.

#include "Extended.h"
#include "FloatingPointFlags.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace doppelstern {
namespace {

bool SignBit(const Extended& x) {
    return std::signbit(static_cast<long double>(x));
}

struct Values {
    Extended cosine, sine, power, root;
};

Values At(const Extended& x) {
    return {Cos(x), Sin(x), Pow(x + 1.0L, Extended(2.0L) / 3.0L), Sqrt(x + 1.0L)};
}

TEST(ExtendedFunctions, GiveTheSameValueForTheSameArgumentInAnyOrder) {
    // More arguments than a few, so that recent results are forgotten and computed again.
    std::vector<Extended> arguments;
    for (int k = 0; k < 20; ++k) {
        arguments.push_back(Extended(k) * DOPPELSTERN_EXTENDED(0.37));
    }
    std::vector<Values> first;
    for (const Extended& x : arguments) {
        first.push_back(At(x));
    }
    for (std::size_t k = 1; k < first.size(); ++k) {
        ASSERT_NE(first[k].cosine, first[k - 1].cosine);
        ASSERT_NE(first[k].sine, first[k - 1].sine);
        ASSERT_NE(first[k].power, first[k - 1].power);
        ASSERT_NE(first[k].root, first[k - 1].root);
    }
    // Back to front, each argument twice and with the functions in another order.
    for (std::size_t n = arguments.size(); n-- > 0;) {
        for (int twice = 0; twice < 2; ++twice) {
            const Extended& x = arguments[n];
            EXPECT_EQ(Sqrt(x + 1.0L), first[n].root) << n;
            EXPECT_EQ(Sin(x), first[n].sine) << n;
            EXPECT_EQ(Pow(x + 1.0L, Extended(2.0L) / 3.0L), first[n].power) << n;
            EXPECT_EQ(Cos(x), first[n].cosine) << n;
        }
    }
}

TEST(ExtendedFunctions, KeepEachOfManyAnglesApart) {
    // More angles than the software number keeps, among them pairs that differ only in sign or
    // in exponent, asked for twice in another order: a kept value handed out for another angle,
    // or one lost and computed differently, would show.
    std::vector<Extended> angles;
    for (int k = 1; k <= 12000; ++k) {
        const Extended x = Extended(k) * DOPPELSTERN_EXTENDED(0.001);
        angles.insert(angles.end(), {x, -x, x * 2.0L, x + DOPPELSTERN_EXTENDED(1e-15)});
    }
    std::vector<std::pair<Extended, Extended>> first;
    for (const Extended& x : angles) {
        first.emplace_back(Sin(x), Cos(x));
    }
    for (std::size_t n = angles.size(); n-- > 0;) {
        ASSERT_EQ(Cos(angles[n]), first[n].second) << n;
        ASSERT_EQ(Sin(angles[n]), first[n].first) << n;
    }
    for (std::size_t n = 0; n < angles.size(); n += 4) {
        ASSERT_EQ(first[n + 1].first, -first[n].first) << n;
        ASSERT_EQ(first[n + 1].second, first[n].second) << n;
    }
}

TEST(ExtendedFunctions, TellPlusZeroFromMinusZero) {
    const Extended plus = 0.0L;
    const Extended minus = -plus;
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(SignBit(Sin(plus)));
        EXPECT_TRUE(SignBit(Sin(minus)));
        EXPECT_EQ(Cos(minus), 1.0L);
        EXPECT_TRUE(SignBit(Pow(minus, 3.0L)));
        EXPECT_FALSE(SignBit(Pow(plus, 3.0L)));
        EXPECT_TRUE(SignBit(Sqrt(minus)));
    }
}

TEST(ExtendedFunctions, RaiseTheirExceptionsEveryTime) {
    for (int round = 0; round < 2; ++round) {
        ClearFloatingPointFlags(AllFloatingPointFlags);
        EXPECT_TRUE(std::isnan(static_cast<long double>(Sqrt(-1.0L))));
        EXPECT_TRUE(TestFloatingPointFlags(InvalidOperation)) << round;

        ClearFloatingPointFlags(AllFloatingPointFlags);
        EXPECT_TRUE(std::isinf(static_cast<long double>(Pow(0.0L, -1.0L))));
        EXPECT_TRUE(TestFloatingPointFlags(DivisionByZero)) << round;

        ClearFloatingPointFlags(AllFloatingPointFlags);
        EXPECT_TRUE(std::isnan(static_cast<long double>(Pow(-2.0L, 0.5L))));
        EXPECT_TRUE(TestFloatingPointFlags(InvalidOperation)) << round;
    }
    ClearFloatingPointFlags(AllFloatingPointFlags);
}

} // namespace
} // namespace doppelstern
