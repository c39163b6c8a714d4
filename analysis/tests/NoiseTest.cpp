#include "BitCast.h"
#include "NoiseReal.h"

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/normal_distribution.hpp>

#include <gtest/gtest.h>

#include <cstdint>

using namespace doppelstern;

namespace {

constexpr int Draws = 100000;

// FNV-1a over the bytes of each draw's bit pattern.
std::uint64_t Digest(std::uint64_t digest, double draw) {
    const auto bits = BitCast<std::uint64_t>(draw);
    for (int byte = 0; byte < 8; ++byte) {
        digest = (digest ^ ((bits >> (8 * byte)) & 0xff)) * 1099511628211u;
    }
    return digest;
}

} // namespace

// The noise is Boost's normal distribution of doubles, operation for operation: only where
// the ziggurat calls exp does it take the portable one.
TEST(Noise, IsTheNormalDistributionOfDoubles) {
    boost::random::mt19937 ours(2024), doubles(2024);
    boost::random::normal_distribution<NoiseReal> noise(0, 1);
    boost::random::normal_distribution<double> reference(0, 1);
    for (int k = 0; k < Draws; ++k) {
        ASSERT_EQ(BitCast<std::uint64_t>(double(noise(ours))),
                  BitCast<std::uint64_t>(reference(doubles)))
            << k;
    }
}

// The same draws on every processor and with every C library, pinned by a digest of their
// bits (248 of them went through exp in the wedges of the ziggurat).
TEST(Noise, GivesTheSameBitsEverywhere) {
    boost::random::mt19937 generator(2024);
    boost::random::normal_distribution<NoiseReal> noise(0, 1);
    std::uint64_t digest = 14695981039346656037u;
    for (int k = 0; k < Draws; ++k) {
        digest = Digest(digest, double(noise(generator)));
    }
    EXPECT_EQ(digest, 0x2383d6059a1b9a86u);
}
