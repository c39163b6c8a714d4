#include "Geometry.h"
#include "PixelBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

namespace doppelstern {
namespace {

TEST(Rect, IntersectionAndCorners) {
    const Rect a{10, 20, 30, 5};
    EXPECT_EQ(a.Right(), 39);
    EXPECT_EQ(a.Bottom(), 24);
    EXPECT_EQ(a.Intersected({35, 0, 100, 22}), Rect::FromCorners(35, 20, 39, 21));
    EXPECT_TRUE(a.Intersected({40, 20, 5, 5}).IsEmpty()) << "touching is not overlapping";
    EXPECT_TRUE(Rect{}.IsEmpty());
    EXPECT_EQ(Rect{}.Area(), 0);
}

TEST(Rect, UnionHoldsBothAndIgnoresEmptyOnes) {
    const Rect a{10, 20, 30, 5};
    EXPECT_EQ(a.United({0, 30, 5, 5}), Rect::FromCorners(0, 20, 39, 34));
    EXPECT_EQ(a.United(Rect{}), a);
    EXPECT_EQ(Rect{}.United(a), a);
    EXPECT_EQ((Rect{100, 100, 0, 0}.United(a)), a) << "an empty rectangle has no place to hold";
}

// Boxes that overlap, as two ticks' discs do, are cut apart: the region holds each pixel once.
TEST(Region, KeepsItsBoxesDisjointAndItsPixelsExact) {
    Region region;
    region.Add({0, 0, 20, 20});
    region.Add({10, 10, 20, 20});
    region.Add({5, 5, 4, 4}); // inside the first box: nothing new
    region.Add({});
    const auto& rects = region.Rects();
    for (std::size_t a = 0; a < rects.size(); ++a) {
        for (std::size_t b = a + 1; b < rects.size(); ++b) {
            EXPECT_FALSE(rects[a].Intersects(rects[b]));
        }
    }
    EXPECT_EQ(region.Area(), 20 * 20 * 2 - 10 * 10);
    EXPECT_EQ(region.BoundingRect(), Rect::FromCorners(0, 0, 29, 29));
    for (int y = -1; y <= 30; ++y) {
        for (int x = -1; x <= 30; ++x) {
            const bool inside =
                (x >= 0 && y >= 0 && x < 20 && y < 20) || (x >= 10 && y >= 10 && x < 30 && y < 30);
            ASSERT_EQ(region.Contains(x, y), inside) << x << "," << y;
        }
    }
}

TEST(Region, EqualityIsAboutPixelsNotBoxes) {
    Region twoHalves;
    twoHalves.Add({0, 0, 10, 5});
    twoHalves.Add({0, 5, 10, 5});
    EXPECT_EQ(twoHalves, Region({0, 0, 10, 10}));
    Region shifted;
    shifted.Add({1, 0, 10, 10});
    EXPECT_FALSE(shifted == Region({0, 0, 10, 10}));
    EXPECT_EQ(Region({0, 0, 10, 10}).Intersected({5, 5, 100, 100}), Region({5, 5, 5, 5}));
}

// A front end shows the buffer as a Qt RGB32 picture would be laid out in memory: one word per
// pixel in the machine's byte order, rows starting on 4-byte boundaries.
TEST(PixelBuffer, KeepsTheWordLayoutOfRgb32Pictures) {
    PixelBuffer picture(3, 2, PixelFormat::Rgb32);
    EXPECT_EQ(picture.BytesPerLine(), 12u);
    picture.SetPixel(1, 1, OpaqueRgb(1, 2, 3));
    const std::uint8_t* bytes = picture.Row(1) + 4;
    if constexpr (std::endian::native == std::endian::little) {
        EXPECT_EQ(bytes[0], 3);
        EXPECT_EQ(bytes[1], 2);
        EXPECT_EQ(bytes[2], 1);
        EXPECT_EQ(bytes[3], 0xff);
    }
    EXPECT_EQ(picture.Pixel(1, 1), 0xff010203u);
    EXPECT_EQ(picture.Pixel(0, 0), 0u) << "a new picture is all zero";
}

// The memory of a new picture is zeroed by the allocator rather than by a pass over it; memory
// given back by an earlier picture of the same size, small or large, must not show through.
TEST(PixelBuffer, ANewPictureIsZeroEvenWhereAnOldOneLay) {
    for (const int side : {4, 300}) {
        {
            PixelBuffer old(side, side, PixelFormat::Rgb32);
            old.Fill(OpaqueRgb(255, 255, 255));
        }
        const PixelBuffer fresh(side, side, PixelFormat::Rgb32);
        const std::uint8_t* bytes = fresh.Bits();
        EXPECT_TRUE(std::all_of(bytes, bytes + fresh.SizeInBytes(), [](auto b) { return b == 0; }))
            << side << " x " << side;
        const PixelBuffer copy = fresh;
        EXPECT_EQ(copy, fresh);
    }
}

struct StoredCase {
    const char* name;
    PixelFormat format;
    Rgb given;
    Rgb read; // what Pixel gives back
};

class Stored : public ::testing::TestWithParam<StoredCase> {};

TEST_P(Stored, ReadsBackAsTheFormatKeepsIt) {
    PixelBuffer picture(5, 3, GetParam().format);
    picture.Fill(GetParam().given);
    EXPECT_EQ(picture.Pixel(4, 2), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Stored,
    ::testing::Values(
        StoredCase{"OpaqueFormatForcesAlpha", PixelFormat::Rgb32, 0x12345678u, 0xff345678u},
        StoredCase{"PremultipliedScalesByAlpha", PixelFormat::Argb32Premultiplied,
                   Argb(128, 255, 100, 0), Argb(128, 128, 50, 0)},
        StoredCase{"CoverageReadsAsBlack", PixelFormat::Alpha8, OpaqueRgb(9, 9, 9), 0xff000000u},
        StoredCase{"GreyReadsAsOpaqueGrey", PixelFormat::Grey8, OpaqueRgb(128, 128, 128),
                   0xff808080u}),
    [](const auto& info) { return info.param.name; });

TEST(PixelBuffer, EqualityIgnoresTheRowPadding) {
    PixelBuffer a(3, 2, PixelFormat::Alpha8);
    PixelBuffer b(3, 2, PixelFormat::Alpha8);
    ASSERT_EQ(a.BytesPerLine(), 4u);
    a.Row(0)[3] = 7; // padding
    EXPECT_EQ(a, b);
    a.SetPixel(2, 1, OpaqueRgb(0, 0, 0));
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(PixelBuffer(3, 2, PixelFormat::Grey8) == b) << "another format";
}

} // namespace
} // namespace doppelstern
