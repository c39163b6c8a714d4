/*
 * Checks Canvas against its raster rules with GoogleTest. Lines keep their start and drop their
 * end in every direction, round exact halves away from the start, and are clipped without shifting
 * pixels even from extreme end points. Ellipses stay inside their half-open box, are outlined to
 * the pen width and are mirror symmetric. Copies clip at the edges, pen state persists, and the
 * dirty box, transparent and coverage surfaces and the clip rect behave as their comments say.
 */
#include "Canvas.h"
#include "Pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace doppelstern {
namespace {

constexpr Rgb White = 0xffffffffu;
constexpr Rgb Black = 0xff000000u;
constexpr Rgb Red = 0xffff0000u;
constexpr Rgb Blue = 0xff0000ffu;

// Opaque white Rgb32, so any pixel that is not White was drawn.
Canvas WhiteCanvas(int width, int height) {
    Canvas canvas(width, height, PixelFormat::Rgb32);
    canvas.Fill(White);
    return canvas;
}

// Returned in row-major order, so tables listed in another order are sorted before they are
// compared.
std::vector<Point> PixelsOf(const Canvas& canvas, Rgb color) {
    return testing::PixelsOf(canvas.Pixels(), color);
}

struct LineCase {
    const char* name;
    Point from;
    Point to;
};

class LineDirections : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineDirections, DrawsTheStartPixelAndNotTheEndPixel) {
    Canvas canvas = WhiteCanvas(40, 40);
    canvas.SetPenColor(Black);
    canvas.MoveTo(GetParam().from.x, GetParam().from.y);
    canvas.LineTo(GetParam().to.x, GetParam().to.y);

    const Point from = GetParam().from;
    const Point to = GetParam().to;
    EXPECT_EQ(canvas.Pixel(from.x, from.y), Black);
    EXPECT_EQ(canvas.Pixel(to.x, to.y), White);
    EXPECT_EQ(canvas.PenPosition(), to);

    // One pixel per step of the longer axis, each next to the one before, none off the line.
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    const auto pixels = PixelsOf(canvas, Black);
    // Keeping the start and dropping the end gives exactly `steps` pixels. East, from (20,20) to
    // (30,20), leaves 10 pixels, x 20 to 29.
    EXPECT_EQ(static_cast<int>(pixels.size()), steps);
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    for (const Point& p : pixels) {
        // The absolute cross product divided by the length is the pixel's distance from the exact
        // line through both ends. Each pixel must lie within 0.71 of it.
        const double cross = std::abs(double(to.x - from.x) * (p.y - from.y) -
                                      double(to.y - from.y) * (p.x - from.x));
        EXPECT_LE(cross / length, 0.71) << p.x << "," << p.y;
    }
}

// The cases cover the four axes, slopes into all four quadrants (two shallow, two steep) and both
// exact diagonals. NorthEast, 3 across and 15 up, steps along y 15 times.
INSTANTIATE_TEST_SUITE_P(EightDirections, LineDirections,
                         ::testing::Values(LineCase{"East", {20, 20}, {30, 20}},
                                           LineCase{"West", {20, 20}, {10, 20}},
                                           LineCase{"South", {20, 20}, {20, 30}},
                                           LineCase{"North", {20, 20}, {20, 10}},
                                           LineCase{"SouthEast", {20, 20}, {30, 26}},
                                           LineCase{"NorthWest", {20, 20}, {10, 14}},
                                           LineCase{"NorthEast", {20, 20}, {23, 5}},
                                           LineCase{"SouthWest", {20, 20}, {17, 35}},
                                           LineCase{"Diagonal", {5, 5}, {15, 15}},
                                           LineCase{"AntiDiagonal", {15, 5}, {5, 15}}),
                         [](const auto& info) { return info.param.name; });

// Where the minor coordinate lies exactly halfway between two pixels, the pixel farther from the
// start is taken, in every direction: a line and its reverse step the same pixels only away
// from those halves.
struct TieCase {
    const char* name;
    Point from;
    Point to;
    std::vector<Point> pixels; // in the order of the steps
};

class LineTies : public ::testing::TestWithParam<TieCase> {};

TEST_P(LineTies, RoundExactHalvesAwayFromTheStart) {
    Canvas canvas = WhiteCanvas(12, 12);
    canvas.SetPenColor(Black);
    canvas.MoveTo(GetParam().from.x, GetParam().from.y);
    canvas.LineTo(GetParam().to.x, GetParam().to.y);
    std::vector<Point> expected = GetParam().pixels;
    const auto rowMajor = [](const Point& a, const Point& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    };
    // The expected pixels are listed in step order, so they are sorted into PixelsOf's row-major
    // order.
    std::sort(expected.begin(), expected.end(), rowMajor);
    EXPECT_EQ(PixelsOf(canvas, Black), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineTies,
    ::testing::Values(
        // Slope 1/2: the minor offsets 0.5 and 1.5 fall on the halves.
        TieCase{"EastDown", {1, 1}, {5, 3}, {{1, 1}, {2, 2}, {3, 2}, {4, 3}}},
        TieCase{"WestUp", {5, 3}, {1, 1}, {{5, 3}, {4, 2}, {3, 2}, {2, 1}}},
        TieCase{"EastUp", {1, 3}, {5, 1}, {{1, 3}, {2, 2}, {3, 2}, {4, 1}}},
        TieCase{"WestDown", {5, 1}, {1, 3}, {{5, 1}, {4, 2}, {3, 2}, {2, 3}}},
        // Steep: the same halves along the other axis.
        TieCase{"SouthRight", {1, 1}, {3, 5}, {{1, 1}, {2, 2}, {2, 3}, {3, 4}}},
        TieCase{"NorthLeft", {3, 5}, {1, 1}, {{3, 5}, {2, 4}, {2, 3}, {1, 2}}},
        // Every other step of a longer line lands on a half.
        TieCase{"LongHalfSlope", {2, 2}, {8, 5}, {{2, 2}, {3, 3}, {4, 3}, {5, 4}, {6, 4}, {7, 5}}},
        // A single step that is half a pixel off its axis.
        TieCase{"HalfPixel", {6, 6}, {8, 7}, {{6, 6}, {7, 7}}}),
    [](const auto& info) { return info.param.name; });

TEST(Line, OfZeroLengthDrawsNothing) {
    // The default pen, OpaqueRgb(0, 0, 0), equals Black, so an empty result means nothing was
    // drawn.
    Canvas canvas = WhiteCanvas(10, 10);
    canvas.MoveTo(4, 4);
    canvas.LineTo(4, 4);
    EXPECT_TRUE(PixelsOf(canvas, Black).empty());
}

TEST(Line, ReversedCoversTheSamePixelsExceptItsEnds) {
    Canvas forward = WhiteCanvas(40, 40);
    forward.SetPenColor(Black);
    forward.MoveTo(3, 7);
    forward.LineTo(31, 18);
    Canvas backward = WhiteCanvas(40, 40);
    backward.SetPenColor(Black);
    backward.MoveTo(31, 18);
    backward.LineTo(3, 7);
    // Each line leaves out its own end, so adding that pixel makes both cover the segment from end
    // to end.
    forward.SetPixel(31, 18, Black);
    backward.SetPixel(3, 7, Black);
    // Both lines step the same axis, so with the ends added they differ at most at ties.
    int differing = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            differing += forward.Pixel(x, y) != backward.Pixel(x, y);
        }
    }
    // With dx 28 and dy 11 there is one exact half: 11 × 14 / 28 = 5.5, in column 17. Forward
    // takes y 13, away from 7; backward takes y 12, away from 18. That makes 2 differing pixels.
    EXPECT_LE(differing, 4);
}

// Clipping must not move a single pixel: the part of a line that lies on a small surface is
// exactly what the same line leaves there on a surface big enough to hold all of it.
struct FarCase {
    const char* name;
    Point from;
    Point to;
};

class FarLines : public ::testing::TestWithParam<FarCase> {};

TEST_P(FarLines, AreClippedWithoutMovingPixels) {
    const Point from = GetParam().from;
    const Point to = GetParam().to;
    // The big surface spans both end points and all of the small one, so shifting by (-left, -top)
    // puts every small pixel on it.
    const int left = std::min({from.x, to.x, 0});
    const int top = std::min({from.y, to.y, 0});
    const int right = std::max({from.x, to.x, 487});
    const int bottom = std::max({from.y, to.y, 408});

    // A premultiplied surface starts transparent, so only the line reads as Black.
    Canvas small(488, 409, PixelFormat::Argb32Premultiplied);
    small.SetPenColor(Black);
    small.MoveTo(from.x, from.y);
    small.LineTo(to.x, to.y);

    Canvas big(right - left + 1, bottom - top + 1, PixelFormat::Argb32Premultiplied);
    big.SetPenColor(Black);
    big.MoveTo(from.x - left, from.y - top);
    big.LineTo(to.x - left, to.y - top);

    int drawn = 0;
    for (int y = 0; y < small.Height(); ++y) {
        for (int x = 0; x < small.Width(); ++x) {
            // Pixel (x, y) of the small surface is pixel (x - left, y - top) of the big one. Any
            // difference means clipping moved a pixel.
            ASSERT_EQ(small.Pixel(x, y), big.Pixel(x - left, y - top)) << x << "," << y;
            drawn += small.Pixel(x, y) == Black;
        }
    }
    // Every case must cross the small surface, or the comparison would pass on two empty pictures.
    EXPECT_GT(drawn, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FarLines,
    ::testing::Values(FarCase{"FirstTickAfterStartUp", {27, 202}, {-34972, 201}},
                      FarCase{"SteepOffTheTop", {100, 300}, {160, -2466}},
                      FarCase{"SteepOffTheBottom", {400, 100}, {380, 2666}},
                      FarCase{"FromFarRightToFarLeft", {3000, 150}, {-3000, 260}},
                      FarCase{"EnteringFromOutside", {-1500, -700}, {300, 200}}),
    [](const auto& info) { return info.param.name; });

TEST(Line, ToTheFarthestIntegersDrawsOnlyOnTheSurfaceAndFinishesAtOnce) {
    Canvas canvas = WhiteCanvas(50, 50);
    canvas.SetPenColor(Black);
    canvas.MoveTo(25, 25);
    // INT_MIN is written -2147483647 - 1 because 2147483648 does not fit an int, so -2147483648
    // would negate a wider type.
    canvas.LineTo(-2147483647 - 1, 2147483647);
    const auto pixels = PixelsOf(canvas, Black);
    ASSERT_FALSE(pixels.empty());
    // The line runs down and to the left from (25,25), so nothing found in row-major order comes
    // before its start.
    EXPECT_EQ(pixels.front(), (Point{25, 25}));
    EXPECT_EQ(canvas.PenPosition(), (Point{-2147483647 - 1, 2147483647}));
}

struct EllipseCase {
    const char* name;
    Rect box; // from (left, top) up to, not including, (right + 1, bottom + 1)
    int penWidth;
};

class Ellipses : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(Ellipses, FillTheirBoxWithoutItsRightAndBottomEdges) {
    const Rect box = GetParam().box;
    Canvas canvas = WhiteCanvas(40, 40);
    canvas.SetPenWidth(GetParam().penWidth);
    canvas.SetPenColor(Red);
    canvas.SetFillColor(Blue);
    // Right() + 1 and Bottom() + 1 turn the inclusive box into the exclusive corner that Ellipse
    // takes.
    canvas.Ellipse(box.left, box.top, box.Right() + 1, box.Bottom() + 1);

    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (!box.Contains(x, y)) {
                ASSERT_EQ(canvas.Pixel(x, y), White) << x << "," << y;
            }
        }
    }
    // The pixel at or just before the middle. StarDisc's 20-pixel side gives 10 + 19 / 2 = 19;
    // WideOddBox, 25 × 9, gives the exact centre (15, 8).
    const Point centre{box.left + (box.width - 1) / 2, box.top + (box.height - 1) / 2};
    // The ellipse touches all four sides of its box, with the pen.
    EXPECT_EQ(canvas.Pixel(box.left, centre.y), Red);
    EXPECT_EQ(canvas.Pixel(box.Right(), centre.y), Red);
    EXPECT_EQ(canvas.Pixel(centre.x, box.top), Red);
    EXPECT_EQ(canvas.Pixel(centre.x, box.Bottom()), Red);
    // The outline is as thick as the pen, then the fill begins.
    const int w = GetParam().penWidth;
    EXPECT_EQ(canvas.Pixel(box.left + w - 1, centre.y), Red);
    // For ThickPen, with pen 2 and left 10, columns 10 and 11 are red and column 12 is blue.
    EXPECT_EQ(canvas.Pixel(box.left + w, centre.y), Blue);
    EXPECT_EQ(canvas.Pixel(centre.x, centre.y), Blue);
    // The corners of the box stay free.
    EXPECT_EQ(canvas.Pixel(box.left, box.top), White);
    EXPECT_EQ(canvas.Pixel(box.Right(), box.Bottom()), White);
    // Mirror symmetry about both axes of the box.
    for (int y = box.top; y <= box.Bottom(); ++y) {
        for (int x = box.left; x <= box.Right(); ++x) {
            // Reflected across the box: left + Right - x, so StarDisc's column 10 pairs with
            // column 29.
            const int mx = box.left + box.Right() - x;
            const int my = box.top + box.Bottom() - y;
            ASSERT_EQ(canvas.Pixel(x, y), canvas.Pixel(mx, y));
            ASSERT_EQ(canvas.Pixel(x, y), canvas.Pixel(x, my));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Ellipses,
                         ::testing::Values(EllipseCase{"StarDisc", Rect{10, 10, 20, 20}, 1},
                                           EllipseCase{"BlackHoleDisc", Rect{5, 8, 12, 12}, 1},
                                           EllipseCase{"WideOddBox", Rect{3, 4, 25, 9}, 1},
                                           EllipseCase{"ThickPen", Rect{10, 10, 16, 16}, 2}),
                         [](const auto& info) { return info.param.name; });

TEST(Ellipse, TinyBoxWithAThickPenIsAllOutline) {
    // The centre mark: a 4 x 4 box outlined with a 2-pixel pen leaves no room for the fill.
    Canvas canvas = WhiteCanvas(10, 10);
    canvas.SetPenWidth(2);
    canvas.SetPenColor(Red);
    canvas.SetFillColor(Black);
    canvas.Ellipse(3, 3, 7, 7);
    // 12 of the box's 16 pixels are pen, and none are fill.
    EXPECT_EQ(PixelsOf(canvas, Red).size(), 12u);
    EXPECT_TRUE(PixelsOf(canvas, Black).empty());
}

TEST(Ellipse, IsClippedAtTheSurfaceEdge) {
    Canvas canvas = WhiteCanvas(10, 10);
    canvas.SetPenColor(Red);
    canvas.SetFillColor(Red);
    // The box runs from -5 to 4 on both axes, so (0,0) lies near its middle and (5,0) is in the
    // excluded column.
    canvas.Ellipse(-5, -5, 5, 5);
    EXPECT_EQ(canvas.Pixel(0, 0), Red);
    EXPECT_EQ(canvas.Pixel(5, 0), White);
}

TEST(Draw, CopiesOneToOneAndClips) {
    PixelBuffer source(4, 3, PixelFormat::Rgb32);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            source.SetPixel(x, y, OpaqueRgb(x * 50, y * 50, 7));
        }
    }
    Canvas canvas = WhiteCanvas(6, 6);
    // Placed at (4,-1), source row 0 falls above the surface, and source columns 2 and 3 fall past
    // its right edge.
    canvas.Draw(4, -1, source);
    // Canvas (4,0) takes source (0,1): red 0, green 50. Canvas (5,1) takes source (1,2): red 50,
    // green 100.
    EXPECT_EQ(canvas.Pixel(4, 0), OpaqueRgb(0, 50, 7));
    EXPECT_EQ(canvas.Pixel(5, 1), OpaqueRgb(50, 100, 7));
    EXPECT_EQ(canvas.Pixel(3, 0), White);
    // This pixel would come from source row 3, past the source's last row, so it stays white.
    EXPECT_EQ(canvas.Pixel(4, 2), White);
}

TEST(PenAndFill, PersistUntilChanged) {
    Canvas canvas = WhiteCanvas(20, 20);
    canvas.SetPenColor(Red);
    canvas.SetPenWidth(2);
    canvas.SetFillColor(Blue);
    canvas.MoveTo(1, 1);
    canvas.LineTo(5, 1);
    canvas.Ellipse(8, 8, 16, 16);
    EXPECT_EQ(canvas.PenColor(), Red);
    EXPECT_EQ(canvas.PenWidth(), 2);
    EXPECT_EQ(canvas.FillColor(), Blue);
    EXPECT_EQ(canvas.PenPosition(), (Point{5, 1}));
    // This line starts at the kept pen position (5,1), which the first line left out. Its being
    // red shows that both the position and the pen colour carried over.
    canvas.LineTo(5, 4);
    EXPECT_EQ(canvas.Pixel(5, 1), Red);
}

TEST(DirtyRect, BoundsWhatWasDrawnSinceTheLastCall) {
    Canvas canvas(100, 100, PixelFormat::Argb32Premultiplied);
    // Clears whatever the surface had marked earlier, so the next check starts from nothing drawn.
    canvas.TakeDirtyRect();
    EXPECT_TRUE(canvas.TakeDirtyRect().IsEmpty());
    canvas.MoveTo(10, 20);
    canvas.LineTo(30, 25);
    canvas.SetPixel(40, 5, Black);
    // The line covers x 10 to 29 and y 20 to 25, leaving out (30,25). With (40,5) added, the box
    // spans x 10 to 40 and y 5 to 25.
    EXPECT_EQ(canvas.TakeDirtyRect(), Rect::FromCorners(10, 5, 40, 25));
    EXPECT_TRUE(canvas.TakeDirtyRect().IsEmpty());
    canvas.MoveTo(-50, 50);
    canvas.LineTo(-10, 60);
    EXPECT_TRUE(canvas.TakeDirtyRect().IsEmpty()) << "a line entirely off the surface is no change";
}

TEST(TransparentSurface, StartsClearAndFillsBackToClear) {
    Canvas canvas(8, 8, PixelFormat::Argb32Premultiplied);
    // A new buffer is zeroed, which a premultiplied format reads as alpha 0.
    EXPECT_EQ(AlphaOf(canvas.Pixel(3, 3)), 0);
    canvas.SetPixel(3, 3, Black);
    // Black is opaque, so premultiplying leaves it unchanged and it reads back as set.
    EXPECT_EQ(canvas.Pixel(3, 3), Black);
    canvas.Fill(Transparent);
    EXPECT_EQ(AlphaOf(canvas.Pixel(3, 3)), 0);
}

} // namespace
} // namespace doppelstern

namespace doppelstern {
namespace {

// Alpha8 keeps only alpha, so drawn Black reads back as Black and untouched pixels read as alpha
// 0.
TEST(CoverageSurface, KeepsWhereItWasDrawnAndShowsBlack) {
    Canvas curve(20, 10, PixelFormat::Alpha8);
    EXPECT_EQ(AlphaOf(curve.Pixel(4, 4)), 0);
    curve.SetPenColor(Black);
    curve.MoveTo(2, 3);
    curve.LineTo(12, 3);
    curve.SetPixel(15, 8, Black);
    // Ten line pixels, x 2 to 11, plus the single pixel at (15,8).
    EXPECT_EQ(PixelsOf(curve, Black).size(), 11u);
    curve.MoveTo(1, 1);
    curve.LineTo(1, 1);
    EXPECT_EQ(curve.Pixel(2, 3), Black);
    EXPECT_EQ(curve.Pixel(11, 3), Black);
    EXPECT_EQ(AlphaOf(curve.Pixel(12, 3)), 0);
    EXPECT_EQ(curve.Pixel(15, 8), Black);
    EXPECT_EQ(AlphaOf(curve.Pixel(1, 1)), 0) << "a line of no length draws nothing";
    EXPECT_EQ(curve.Pixels().BytesPerPixel(), 1);
    // Transparent has alpha 0, which is all that an Alpha8 pixel keeps.
    curve.Fill(Transparent);
    EXPECT_TRUE(PixelsOf(curve, Black).empty());
}

} // namespace
} // namespace doppelstern

namespace doppelstern {
namespace {

// Inside the clip a drawing leaves exactly the pixels it leaves without one; outside nothing.
TEST(Clip, KeepsExactlyThePixelsInsideIt) {
    // Covers x 7 to 15 and y 5 to 10.
    const Rect clip{7, 5, 9, 6};
    const auto draw = [](Canvas& canvas) {
        canvas.SetPenColor(Black);
        canvas.SetFillColor(Red);
        canvas.MoveTo(1, 2);
        canvas.LineTo(30, 14);
        canvas.LineTo(3, 17);
        // This segment leaves through the top of the surface, so the clip and the surface edge
        // both apply.
        canvas.LineTo(12, -40);
        canvas.Ellipse(10, 3, 22, 13);
        // (8,6) lies inside the clip and (20,6) outside it.
        canvas.SetPixel(8, 6, Blue);
        canvas.SetPixel(20, 6, Blue);
    };
    Canvas whole = WhiteCanvas(32, 20);
    draw(whole);
    Canvas clipped = WhiteCanvas(32, 20);
    clipped.SetClip(clip);
    draw(clipped);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Inside the clip each pixel must match the unclipped drawing. Outside, it must keep
            // the white it was filled with.
            ASSERT_EQ(clipped.Pixel(x, y), clip.Contains(x, y) ? whole.Pixel(x, y) : White)
                << x << "," << y;
        }
    }
    clipped.ResetClip();
    // After ResetClip the whole surface is drawable again, so the pixel the clip refused now
    // lands.
    clipped.SetPixel(20, 6, Blue);
    EXPECT_EQ(clipped.Pixel(20, 6), Blue);
}

} // namespace
} // namespace doppelstern
