/*
 * Tests the conversions to 32-bit integers and the raising of floating-point errors. Round goes to
 * the nearest integer with ties to even and throws std::range_error with a German message outside
 * the int32 range or for NaN and infinities; CheckedAdd throws std::overflow_error.
 * RaiseFloatingPointErrors turns pending flags into std::domain_error and clears them, so a second
 * call does not throw.
 */
#include "Round.h"
#include "FloatingPointFlags.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace doppelstern {
namespace {

struct RoundCase {
    long double value;
    std::int32_t expected;
};

class RoundTies : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundTies, GoesToNearestAndTiesToEven) {
    EXPECT_EQ(Round(GetParam().value), GetParam().expected);
}

// Ties go to even: 0.5 to 0, 1.5 and 2.5 to 2. The lowest int32 is written as -2147483647 - 1
// because the literal 2147483648 does not fit in int.
INSTANTIATE_TEST_SUITE_P(Table, RoundTies,
                         ::testing::Values(RoundCase{0.5L, 0}, RoundCase{1.5L, 2},
                                           RoundCase{2.5L, 2}, RoundCase{-0.5L, 0},
                                           RoundCase{-1.5L, -2}, RoundCase{-2.5L, -2},
                                           RoundCase{2.4999999L, 2}, RoundCase{2.5000001L, 3},
                                           RoundCase{202.08L, 202}, RoundCase{-34971.5L, -34972},
                                           RoundCase{2147483647.4L, 2147483647},
                                           RoundCase{-2147483648.4L, -2147483647 - 1}));

class RoundOutOfRange : public ::testing::TestWithParam<long double> {};

TEST_P(RoundOutOfRange, ThrowsWithAGermanMessage) {
    try {
        Round(GetParam());
        FAIL() << "no exception for " << static_cast<double>(GetParam());
    } catch (const std::range_error& error) {
        EXPECT_STREQ(error.what(), "Fehler bei Bereichsprüfung");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RoundOutOfRange,
                         ::testing::Values(2147483647.5L, -2147483648.6L, 1e12L, -1e300L,
                                           std::numeric_limits<long double>::quiet_NaN(),
                                           std::numeric_limits<long double>::infinity(),
                                           -std::numeric_limits<long double>::infinity()));

// 2147483600 + 47 reaches the int32 maximum exactly, so one more overflows; -2147483647 - 2 falls
// one below the minimum.
TEST(CheckedAdd, AddsAndThrowsOnOverflow) {
    EXPECT_EQ(CheckedAdd(-34999, 27), -34972);
    EXPECT_EQ(CheckedAdd(2147483600, 47), 2147483647);
    EXPECT_THROW(CheckedAdd(2147483600, 48), std::overflow_error);
    EXPECT_THROW(CheckedAdd(-2147483647, -2), std::overflow_error);
}

TEST(FloatingPointErrors, OfTheExtendedFormatBecomeExceptionsAndAreClearedAfterwards) {
    // Clears flags left by earlier tests so only this test's operations count.
    ClearFloatingPointErrors();
    // Read through a volatile, so that the compiler cannot fold the operations away where
    // Extended is the hardware's long double.
    volatile long double opaqueZero = 0.0L;
    const Extended zero = Extended(opaqueZero);
    const Extended quotient = Extended(1.0L) / zero;
    EXPECT_FALSE(quotient < 0);
    // 1/0 gives positive infinity and raises division by zero; the second call finds the flags
    // cleared.
    EXPECT_THROW(RaiseFloatingPointErrors(), std::domain_error);
    EXPECT_NO_THROW(RaiseFloatingPointErrors());

    // -1 / 1 - 1 = -2, whose square root is an invalid operation giving NaN, which compares
    // unequal to itself.
    const Extended invalid = Sqrt(Extended(-1.0L) / (zero + 1.0L) - 1.0L);
    EXPECT_FALSE(invalid == invalid);
    try {
        RaiseFloatingPointErrors();
        FAIL() << "no exception for an invalid operation";
    } catch (const std::domain_error& error) {
        EXPECT_STREQ(error.what(), "Ungültige Gleitkommaoperation");
    }
}

TEST(FloatingPointErrors, OfDoublesBecomeExceptionsAndAreClearedAfterwards) {
    // Without flags for doubles RaiseFloatingPointErrors would never throw here, so the test is
    // skipped.
    if (!DoubleArithmeticRaisesFlags()) {
        GTEST_SKIP() << "this processor keeps no floating-point flags for doubles";
    }
    ClearFloatingPointErrors();
    volatile double zero = 0;
    volatile double quotient = 1 / zero;
    (void)quotient;
    EXPECT_THROW(RaiseFloatingPointErrors(), std::domain_error);
    EXPECT_NO_THROW(RaiseFloatingPointErrors());

    volatile double invalid = std::sqrt(-1 / (zero + 1) - 1);
    (void)invalid;
    try {
        RaiseFloatingPointErrors();
        FAIL() << "no exception for an invalid operation";
    } catch (const std::domain_error& error) {
        EXPECT_STREQ(error.what(), "Ungültige Gleitkommaoperation");
    }
}

} // namespace
} // namespace doppelstern
