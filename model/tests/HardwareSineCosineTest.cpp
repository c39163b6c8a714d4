// The x87 build's cosine and sine must be the correctly rounded ones that every other build
// computes: MPFR at the format's precision is the reference. glibc's cosl and sinl miss it for
// about one argument in fifty, so taking them again fails here at once.

#include "Extended.h"
#include "FloatingPointFlags.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace doppelstern {
namespace {

struct Reference {
    long double sine;
    long double cosine;
};

Reference CorrectlyRounded(long double x) {
    mpfr_t a, s, c;
    mpfr_inits2(64, a, s, c, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_ld(a, x, MPFR_RNDN);
    mpfr_sin_cos(s, c, a, MPFR_RNDN);
    const Reference r{mpfr_get_ld(s, MPFR_RNDN), mpfr_get_ld(c, MPFR_RNDN)};
    mpfr_clears(a, s, c, static_cast<mpfr_ptr>(nullptr));
    return r;
}

bool SameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

// Counts the arguments whose sine or cosine is not the correctly rounded one; the cosine is
// asked first, as the model asks, and the sine also alone, so that the kept result cannot hide
// a wrong one.
int Misses(const std::vector<long double>& arguments) {
    int misses = 0;
    for (const long double x : arguments) {
        const Reference r = CorrectlyRounded(x);
        const long double cosine = Cos(x);
        const long double sine = Sin(x);
        const long double sineAlone = Sin(-x);
        if (!SameBits(cosine, r.cosine) || !SameBits(sine, r.sine) ||
            !SameBits(sineAlone, -r.sine)) {
            ++misses;
            ADD_FAILURE() << "x = " << x;
        }
        if (misses > 10) {
            break;
        }
    }
    return misses;
}

TEST(HardwareSineCosine, AreCorrectlyRoundedOverTheProgramsRange) {
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<long double> angle(-20.0L, 20.0L);
    std::vector<long double> arguments;
    for (int k = 0; k < 100'000; ++k) {
        arguments.push_back(angle(random));
    }
    EXPECT_EQ(Misses(arguments), 0);
}

TEST(HardwareSineCosine, AreCorrectlyRoundedWhereTheFastWayGivesUp) {
    std::vector<long double> arguments;
    // Near multiples of pi/2 the reduced argument loses its leading bits; far out the fast way
    // does not reduce at all and MPFR answers; tiny ones have sin x = x.
    const long double halfPi = 1.570796326794896619231321691639751442L;
    for (int k = 1; k <= 400; ++k) {
        long double x = k * halfPi;
        for (int step = 0; step < 3; ++step) {
            arguments.push_back(x);
            x = std::nextafter(x, 1e9L);
        }
    }
    for (const long double x : {0x1p20L, 0x1p40L, 1e6L + 0.25L, 0x1p-40L, 0x1p-16000L}) {
        arguments.push_back(x);
    }
    EXPECT_EQ(Misses(arguments), 0);
}

TEST(HardwareSineCosine, KeepTheSpecialValues) {
    EXPECT_TRUE(std::signbit(Sin(-0.0L)));
    EXPECT_FALSE(std::signbit(Sin(0.0L)));
    EXPECT_EQ(Cos(-0.0L), 1.0L);
    EXPECT_TRUE(std::isnan(Cos(std::numeric_limits<long double>::quiet_NaN())));
    // The infinities are invalid, every time they come, as the model's checks expect.
    for (int k = 0; k < 2; ++k) {
        ClearFloatingPointFlags(AllFloatingPointFlags);
        EXPECT_TRUE(std::isnan(Cos(std::numeric_limits<long double>::infinity())));
        EXPECT_EQ(TestFloatingPointFlags(AllFloatingPointFlags), InvalidOperation);
    }
}

} // namespace
} // namespace doppelstern
