#include "Scene.h"
#include "Constants.h"
#include "Orbit.h"
#include "Pixels.h"
#include "Tick.h"

#include <gtest/gtest.h>

#include <set>

namespace doppelstern {
namespace {

constexpr Rgb Grey = 0xff808080u;

PixelBuffer GreyBackground() {
    PixelBuffer image(SceneBitmapWidth, SceneBitmapHeight, PixelFormat::Rgb32);
    image.Fill(Grey);
    return image;
}

// The state of a window that has appeared, with the inclination slider at `degrees`.
SimulationState StateAt(int degrees, int eccentricity = 0, int periastron = -314, int mass = 60) {
    return ActivatedState({.inclination = degrees,
                           .massRatio = mass,
                           .eccentricity = eccentricity,
                           .periastron = periastron});
}

std::vector<Point> PixelsOf(const Scene& scene, Rgb colour) {
    return testing::PixelsOf(scene.SceneBitmap().Pixels(), colour);
}

// The pixels that the projection gives the orbit points, as far as they lie on the bitmap.
std::set<std::pair<int, int>> ProjectedDots(const SimulationState& s) {
    const ViewTransform view(s.Inclination, s.ViewAngle);
    std::set<std::pair<int, int>> dots;
    for (const OrbitPoint& p : ComputeOrbitPoints(s)) {
        const ScreenPoint dot = ViewPoint(view, p.x, p.y, 0);
        if (dot.x >= 0 && dot.y >= 0 && dot.x < SceneBitmapWidth && dot.y < SceneBitmapHeight) {
            dots.insert({dot.x, dot.y});
        }
    }
    return dots;
}

long double Radius(const OrbitPoint& p) {
    return std::hypot(static_cast<long double>(p.x), static_cast<long double>(p.y));
}

std::set<std::pair<int, int>> AsSet(const std::vector<Point>& points) {
    std::set<std::pair<int, int>> set;
    for (const Point& p : points) {
        set.insert({p.x, p.y});
    }
    return set;
}

TEST(Scene, StartsAsTheBackground) {
    const Scene scene(GreyBackground());
    EXPECT_EQ(PixelsOf(scene, Grey).size(), std::size_t(SceneBitmapWidth * SceneBitmapHeight));
}

TEST(Scene, FrameCornersAtThirtyDegreesAreDrawnAndStored) {
    Scene scene(GreyBackground());
    const SimulationState s = StateAt(30);
    const auto turned = scene.RenderScene(1, s, {false});
    const Point corners[] = {{14, 390}, {61, 137}, {439, 137}, {486, 390}};
    for (const Point& c : corners) {
        EXPECT_EQ(scene.SceneBitmap().Pixel(c.x, c.y), Silver) << c.x << "," << c.y;
    }
    ASSERT_TRUE(turned.has_value());
    EXPECT_EQ((*turned)[0], (Point3i{-210, -217, -125}));
    EXPECT_EQ((*turned)[1], (Point3i{-210, 217, 125}));
    // The near edge is lower on the screen and wider than the far edge.
    EXPECT_EQ(scene.SceneBitmap().Pixel(250, 390), Silver);
    EXPECT_EQ(scene.SceneBitmap().Pixel(250, 137), Silver);
    EXPECT_EQ(scene.SceneBitmap().Pixel(30, 137), Grey);
}

TEST(Scene, EdgeOnEverythingLiesOnRow250AndThereIsNoCentreMark) {
    Scene scene(GreyBackground());
    const SimulationState s = StateAt(0);
    scene.RenderScene(1, s, {true});
    const auto silver = PixelsOf(scene, Silver);
    for (const Point& p : silver) {
        ASSERT_EQ(p.y, 250) << p.x;
    }
    EXPECT_GT(silver.size(), 300u);
    EXPECT_TRUE(PixelsOf(scene, CentreMarkWhite).empty());
    // Both discs are centred on row 250: the star spans rows 240..259, the black hole 244..255.
    int top = 680, bottom = 0;
    for (const Point& p : PixelsOf(scene, StarYellow)) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    EXPECT_EQ(top, 240);
    EXPECT_EQ(bottom, 259);
    EXPECT_TRUE(AsSet(PixelsOf(scene, BlackHoleBlack)).count({250 - 200 / 7, 244}));
}

TEST(Scene, FaceOnTheOrbitsAreTrueEllipses) {
    Scene scene(GreyBackground());
    const SimulationState s = StateAt(90, 50);
    scene.RenderScene(1, s, {true});
    const ViewTransform view(s.Inclination, 0);
    for (const OrbitPoint& p : ComputeOrbitPoints(s)) {
        const ScreenPoint dot = ViewPoint(view, p.x, p.y, 0);
        ASSERT_NEAR(dot.x, static_cast<double>(p.x) + 250, 0.5 + 1e-9);
        ASSERT_NEAR(dot.y, 250 - static_cast<double>(p.y), 0.5 + 1e-9);
    }
}

TEST(Scene, OrbitPathsHave3142AnglesOnEachEllipse) {
    const SimulationState s = StateAt(30);
    const auto points = ComputeOrbitPoints(s);
    ASSERT_EQ(points.size(), 2u * 3142);
    // Circles of radius StarOrbitScale and |BlackHoleOrbitScale| before projection.
    for (std::size_t n = 0; n < points.size(); n += 2) {
        ASSERT_NEAR(Radius(points[n]), 1200.0L / 7, 1e-9L);
        ASSERT_NEAR(Radius(points[n + 1]), 200.0L / 7, 1e-9L);
    }
    // The last angle is 3141 steps of 0.002 on, so the path stops just short of closing.
    const OrbitPoint& lastStarPoint = points[points.size() - 2];
    const long double lastAngle = std::atan2(static_cast<long double>(lastStarPoint.y),
                                             static_cast<long double>(lastStarPoint.x)) -
                                  s.PeriastronAngle;
    EXPECT_NEAR(lastAngle + (lastAngle < 0 ? 2 * static_cast<long double>(Pi) : 0), 6.282L, 1e-9L);
}

struct OrderCase {
    const char* name;
    std::int32_t order;
    Rgb centre;
};

class PainterOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(PainterOrder, DecidesWhichBodyLiesOnTop) {
    // Both bodies at the centre of mass: they overlap completely with the mark between them.
    Scene scene(GreyBackground());
    SimulationState s = StateAt(30);
    s.StarX = s.StarY = s.BlackHoleX = s.BlackHoleY = 0;
    scene.RenderScene(GetParam().order, s, {false});
    const Canvas& bitmap = scene.SceneBitmap();
    EXPECT_EQ(bitmap.Pixel(250, 250), GetParam().centre);
    // Just outside the mark but inside the black disc.
    const Rgb insideBlackDisc = bitmap.Pixel(246, 246);
    const Rgb insideStarOnly = bitmap.Pixel(241, 250);
    switch (GetParam().order) {
    case 1:
        EXPECT_EQ(insideBlackDisc, StarYellow);
        EXPECT_EQ(insideStarOnly, StarYellow);
        break;
    case 2:
        EXPECT_EQ(insideBlackDisc, BlackHoleBlack);
        EXPECT_EQ(insideStarOnly, StarYellow);
        break;
    default:
        EXPECT_EQ(insideBlackDisc, Grey);
        EXPECT_EQ(insideStarOnly, Grey);
        EXPECT_EQ(bitmap.Pixel(14, 390), Grey) << "no bodies, so no frame either";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PainterOrder,
                         ::testing::Values(OrderCase{"BlackHoleFirst", 1, StarYellow},
                                           OrderCase{"StarFirst", 2, CentreMarkWhite},
                                           OrderCase{"Zero", 0, Grey}, OrderCase{"Three", 3, Grey}),
                         [](const auto& info) { return info.param.name; });

TEST(Scene, HiddenOrbitsKeepTheFrameAndTheMark) {
    Scene scene(GreyBackground());
    const SimulationState s = StateAt(30);
    scene.RenderScene(1, s, {false});
    EXPECT_EQ(scene.SceneBitmap().Pixel(250, 250), CentreMarkWhite);
    EXPECT_EQ(PixelsOf(scene, CentreMarkWhite).size(), 12u);
    // Only the four frame lines are silver: no dot lies off them.
    const auto frame = PixelsOf(scene, Silver);
    for (const Point& p : frame) {
        ASSERT_TRUE(p.y == 390 || p.y == 137 || (p.x < 62 || p.x > 438)) << p.x << "," << p.y;
    }
    scene.RenderScene(1, s, {true});
    EXPECT_GT(PixelsOf(scene, Silver).size(), frame.size() + 1000);
}

TEST(Scene, CentreMarkNeedsNineDegrees) {
    for (const auto& [degrees, drawn] : {std::pair{8, false}, {9, true}, {90, true}, {360, true}}) {
        Scene scene(GreyBackground());
        const SimulationState s = StateAt(degrees);
        scene.RenderScene(1, s, {false});
        EXPECT_EQ(scene.SceneBitmap().Pixel(249, 249) == CentreMarkWhite, drawn) << degrees;
    }
}

TEST(Scene, EachPictureStartsFromTheBackground) {
    Scene reused(GreyBackground());
    reused.RenderScene(2, StateAt(70, 60, 100, 200), {true});
    reused.RenderScene(1, StateAt(30), {true});
    Scene fresh(GreyBackground());
    fresh.RenderScene(1, StateAt(30), {true});
    EXPECT_EQ(reused.SceneBitmap().Pixels(), fresh.SceneBitmap().Pixels());
}

// The kept dot pixels must be exactly the ones the projection gives the orbit points, after
// any sequence of parameter changes, including returns to earlier values. A scene that draws no
// bodies shows nothing but the dots.
TEST(OrbitDotCache, KeptPixelsEqualFreshlyComputedOnes) {
    struct Change {
        const char* what;
        void (*apply)(SimulationState&);
    };
    const Change changes[] = {
        {"start", [](SimulationState&) {}},
        {"eccentricity", [](SimulationState& s) { s.Eccentricity = EccentricityFromSlider(90); }},
        {"periastron",
         [](SimulationState& s) { s.PeriastronAngle = PeriastronAngleFromSlider(57); }},
        {"mass ratio", [](SimulationState& s) { UpdateMassScales(s, 330); }},
        {"inclination", [](SimulationState& s) { s.Inclination = InclinationFromSlider(90); }},
        {"view angle", [](SimulationState& s) { s.ViewAngle = 0.7; }},
        {"quarter turn", [](SimulationState& s) { s.ViewAngle = static_cast<double>(Pi / 2); }},
        {"inclination back", [](SimulationState& s) { s.Inclination = InclinationFromSlider(30); }},
        {"mass ratio back", [](SimulationState& s) { UpdateMassScales(s, 60); }},
        {"eccentricity back", [](SimulationState& s) { s.Eccentricity = 0; }},
        {"tiny periastron step",
         [](SimulationState& s) { s.PeriastronAngle = PeriastronAngleFromSlider(58); }},
        {"upside down", [](SimulationState& s) { s.Inclination = InclinationFromSlider(200); }},
        {"turn back", [](SimulationState& s) { s.ViewAngle = 0; }},
    };
    Scene cached(GreyBackground());
    SimulationState s = StateAt(30);
    for (const Change& change : changes) {
        change.apply(s);
        // A picture with bodies between the dots-only ones keeps the cache busy as a tick does.
        cached.RenderScene(1, s, {true});
        cached.RenderScene(0, s, {true});
        ASSERT_EQ(AsSet(PixelsOf(cached, Silver)), ProjectedDots(s)) << change.what;
        ASSERT_EQ(PixelsOf(cached, Silver).size() + PixelsOf(cached, Grey).size(),
                  std::size_t(SceneBitmapWidth * SceneBitmapHeight))
            << change.what;
    }
}

} // namespace
} // namespace doppelstern

namespace doppelstern {
namespace {

// A view that repaints only the changed region must end up showing exactly what a full repaint
// would, through ticks, parameter changes, option switches and turns.
TEST(ChangedRegion, RepaintingOnlyItKeepsTheScreenEqualToTheBitmap) {
    Scene scene(GreyBackground());
    SimulationState s = StateAt(30);
    scene.RenderScene(1, s, {true});
    EXPECT_EQ(scene.TakeChangedRegion(), Region({0, 0, SceneBitmapWidth, SceneBitmapHeight}));
    PixelBuffer screen = scene.SceneBitmap().Pixels();

    int partial = 0;
    SceneOptions options{true};
    for (int tick = 1; tick <= 1200; ++tick) {
        AdvanceTick(s);
        switch (tick % 250) {
        case 40:
            s.Eccentricity = EccentricityFromSlider(tick % 90);
            break;
        case 80:
            options.orbitsVisible = !options.orbitsVisible;
            break;
        case 120:
            s.Inclination = InclinationFromSlider(tick % 2 ? 5 : 70);
            break;
        case 160:
            UpdateMassScales(s, 30 + tick % 300);
            break;
        case 200:
            s.ViewAngle = 0.4;
            break;
        case 210:
            s.ViewAngle = 0;
            break;
        default:
            break;
        }
        const std::int32_t order = tick % 97 == 0 ? 0 : s.DrawOrder;
        scene.RenderScene(order, s, options);
        FinishTick(s);

        const Region changed = scene.TakeChangedRegion();
        partial += changed.BoundingRect().Area() < SceneBitmapWidth * SceneBitmapHeight;
        for (const Rect& rect : changed.Rects()) {
            for (int y = rect.top; y <= rect.Bottom(); ++y) {
                for (int x = rect.left; x <= rect.Right(); ++x) {
                    screen.SetPixel(x, y, scene.SceneBitmap().Pixel(x, y));
                }
            }
        }
        ASSERT_EQ(screen, scene.SceneBitmap().Pixels()) << "tick " << tick;
        // And the bitmap itself, restored only where it changed, is what a fresh scene paints.
        Scene fresh(GreyBackground());
        fresh.RenderScene(order, s, options);
        ASSERT_EQ(fresh.SceneBitmap().Pixels(), scene.SceneBitmap().Pixels()) << "tick " << tick;
    }
    // Most ticks repaint just the two discs.
    EXPECT_GT(partial, 1100);
}

TEST(ChangedRegion, OfAnOrdinaryTickIsTheTwoDiscsThenAndNow) {
    Scene scene(GreyBackground());
    SimulationState s = StateAt(30);
    scene.RenderScene(1, s, {true});
    scene.TakeChangedRegion();
    AdvanceTick(s);
    scene.RenderScene(1, s, {true});
    const Region changed = scene.TakeChangedRegion();
    int area = 0;
    for (const Rect& rect : changed.Rects()) {
        area += int(rect.Area());
    }
    EXPECT_GT(area, 400);
    EXPECT_LE(area, 2 * (20 * 20 + 12 * 12));
}

// The discs of two ticks overlap, and the black hole barely moves: the region must still be a
// proper one, its rectangles disjoint, or a window system that takes it as a clip rejects it.
TEST(ChangedRegion, IsMadeOfDisjointRectangles) {
    Scene scene(GreyBackground());
    SimulationState s = StateAt(30);
    scene.RenderScene(1, s, {true});
    scene.TakeChangedRegion();
    for (int tick = 1; tick <= 250; ++tick) {
        AdvanceTick(s);
        scene.RenderScene(1, s, {true});
        FinishTick(s);
        const Region changed = scene.TakeChangedRegion();
        ASSERT_FALSE(changed.IsEmpty()) << "tick " << tick;
        const auto& rects = changed.Rects();
        for (auto a = rects.begin(); a != rects.end(); ++a) {
            for (auto b = a + 1; b != rects.end(); ++b) {
                ASSERT_FALSE(a->Intersects(*b)) << "tick " << tick;
            }
        }
    }
}

} // namespace
} // namespace doppelstern
