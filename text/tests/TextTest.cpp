/*
 * Tests the filling of templates and the number formatting and parsing the core uses, each by
 * expected strings.
 */
#include "Text.h"
#include "Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace doppelstern {
namespace {

TEST(Filled, PutsTheValuesInByNumberInAnyOrder) {
    // %2 and %1 take b and a; in %%3 the first % is followed by %, so it stays and %3 becomes c;
    // %9 has no value and stays.
    EXPECT_EQ(Filled("%2 vor %1, %1 %%3 %9", {"a", "b", "c"}), "b vor a, a %c %9");
    EXPECT_EQ(Filled(Text{"x", "Zeile %1: %2", {"3", "\"%1\""}}), "Zeile 3: \"%1\"")
        << "a value is never filled in again";
    EXPECT_EQ(Filled(Texts{Text{"x", "a %1", {"1"}}, Text{"x", "; b", {}}}), "a 1; b");
}

struct FixedCase {
    double value;
    int decimals;
    const char* decimal;
    const char* group;
    const char* written;
};

class Fixed : public ::testing::TestWithParam<FixedCase> {};

TEST_P(Fixed, WritesTheDigitsWithTheLanguagesSeparators) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.decimals, NumberFormat{c.decimal, c.group}), c.written);
}

// Each row gives the value, decimals, decimal separator, group separator and the expected text;
// -0.001 to two decimals shows no minus sign, and 999.96 to one decimal carries into a new group,
// 1.000,0.
INSTANTIATE_TEST_SUITE_P(
    Table, Fixed,
    ::testing::Values(
        FixedCase{24.594775, 2, ".", "", "24.59"}, FixedCase{24.595, 1, ",", ".", "24,6"},
        FixedCase{5381.375, 2, ",", ".", "5.381,38"}, FixedCase{5381.375, 2, ".", ",", "5,381.38"},
        FixedCase{-1234567.0, 0, ".", ",", "-1,234,567"},
        FixedCase{0.125, 2, ".", "", "0.12"}, // the double is exactly 0.125: ties to even
        FixedCase{-0.001, 2, ".", "", "0.00"}, FixedCase{999.96, 1, ",", ".", "1.000,0"}));

TEST(General, WritesLikePrintfsG) {
    const NumberFormat plain = NumberFormat::Plain();
    EXPECT_EQ(FormatGeneral(185.59, 10, plain), "185.59");
    EXPECT_EQ(FormatGeneral(0.1, 17, plain), "0.10000000000000001");
    EXPECT_EQ(FormatGeneral(1e-5, 10, plain), "1e-05");
    EXPECT_EQ(FormatGeneral(1276.7, 8, NumberFormat{",", "."}), "1.276,7");
    EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::quiet_NaN(), 10, plain), "nan");
}

TEST(Parse, TakesExactlyOneNumber) {
    EXPECT_EQ(ParseDecimal("10,04"), 10.04);
    EXPECT_EQ(ParseDecimal("-0.5"), -0.5);
    EXPECT_EQ(ParseDecimal("+2"), 2.0);
    EXPECT_EQ(ParseDecimal("1e3"), 1000.0);
    // A group separator, spaces at either end, special values, hex or trailing text are refused,
    // as is the empty string.
    for (const char* bad :
         {"", "abc", "1,000.5", "1,2,3", " 1", "1 ", "inf", "nan", "0x10", "1.5x"}) {
        EXPECT_FALSE(ParseDecimal(bad).has_value()) << bad;
    }
    EXPECT_EQ(ParseInteger("20"), 20);
    EXPECT_EQ(ParseInteger("-314"), -314);
    // Decimals, even 5.0, and a value too large for the integer type are refused.
    for (const char* bad : {"", "20.5", "1.5", "5.0", "x", "99999999999999999999"}) {
        EXPECT_FALSE(ParseInteger(bad).has_value()) << bad;
    }
}

} // namespace
} // namespace doppelstern
