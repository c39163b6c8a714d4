#include "Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

namespace doppelstern {
namespace {

// The window's toolkit puts the user's locale in place at start. A German one writes and reads a
// decimal comma in the C library; the core's numbers must not follow it, or a CSV file and the
// panel would change with the teacher's desktop settings.
class UnderAGermanLocale : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "the test's German locale is missing; LOCPATH names where it is made";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(UnderAGermanLocale, NumbersAreWrittenWithTheChosenSeparatorsOnly) {
    EXPECT_EQ(FormatFixed(24.594775, 2, NumberFormat::Plain()), "24.59");
    EXPECT_EQ(FormatFixed(5381.375, 2, NumberFormat{",", "."}), "5.381,38");
    EXPECT_EQ(FormatFixed(-1234567.0, 0, NumberFormat{".", ","}), "-1,234,567");
    EXPECT_EQ(FormatGeneral(0.1, 17, NumberFormat::Plain()), "0.10000000000000001");
    EXPECT_EQ(FormatGeneral(1276.7, 8, NumberFormat{",", "."}), "1.276,7");
}

TEST_F(UnderAGermanLocale, NumbersAreReadWithEitherSeparator) {
    EXPECT_EQ(ParseDecimal("10.04"), 10.04);
    EXPECT_EQ(ParseDecimal("10,04"), 10.04);
    EXPECT_EQ(ParseDecimal("-2.5e3"), -2500.0);
    EXPECT_FALSE(ParseDecimal("1,000.5").has_value());
}

} // namespace
} // namespace doppelstern
