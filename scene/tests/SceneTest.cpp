#include "Scene.h"
#include "Constants.h"
#include "Orbit.h"
#include "SliderState.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace doppelstern {
namespace {

constexpr QRgb Grey = 0xff808080u;

QImage GreyBackground() {
    QImage image(SceneBitmapWidth, SceneBitmapHeight, QImage::Format_RGB32);
    image.fill(Grey);
    return image;
}

// The window's start values, with the inclination slider at `degrees`.
SimulationState StateAt(int degrees, int eccentricity = 0, int periastron = -314, int mass = 60) {
    return testing::StateAt({degrees, eccentricity, periastron, mass});
}

std::map<QRgb, std::set<std::pair<int, int>>> PixelsByColour(const Canvas& canvas) {
    std::map<QRgb, std::set<std::pair<int, int>>> found;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            found[canvas.Pixel(x, y)].insert({x, y});
        }
    }
    return found;
}

TEST(Scene, StartsAsTheBackground) {
    const Scene scene(GreyBackground());
    const auto colours = PixelsByColour(scene.SceneBitmap());
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours.begin()->first, Grey);
}

TEST(Scene, FrameCornersAtThirtyDegreesAreDrawnAndStored) {
    Scene scene(GreyBackground());
    SimulationState s = StateAt(30);
    scene.RenderScene(1, s, {false, 30});
    const QPoint corners[] = {{14, 390}, {61, 137}, {439, 137}, {486, 390}};
    for (const QPoint& c : corners) {
        EXPECT_EQ(scene.SceneBitmap().Pixel(c.x(), c.y()), Silver) << c.x() << "," << c.y();
    }
    EXPECT_EQ(s.ProjectedCorners[0], (Point3i{-210, -217, -125}));
    EXPECT_EQ(s.ProjectedCorners[1], (Point3i{-210, 217, 125}));
    // The near edge is lower on the screen and wider than the far edge.
    EXPECT_EQ(scene.SceneBitmap().Pixel(250, 390), Silver);
    EXPECT_EQ(scene.SceneBitmap().Pixel(250, 137), Silver);
    EXPECT_EQ(scene.SceneBitmap().Pixel(30, 137), Grey);
}

TEST(Scene, EdgeOnEverythingLiesOnRow250AndThereIsNoCentreMark) {
    Scene scene(GreyBackground());
    SimulationState s = StateAt(0);
    scene.RenderScene(1, s, {true, 0});
    auto colours = PixelsByColour(scene.SceneBitmap());
    for (const auto& [x, y] : colours[Silver]) {
        ASSERT_EQ(y, 250) << x;
    }
    EXPECT_GT(colours[Silver].size(), 300u);
    EXPECT_TRUE(colours[CentreMarkWhite].empty());
    // Both discs are centred on row 250: the star spans rows 240..259, the black hole 244..255.
    int top = 680, bottom = 0;
    for (const auto& [x, y] : colours[StarYellow]) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    EXPECT_EQ(top, 240);
    EXPECT_EQ(bottom, 259);
    EXPECT_TRUE(colours[BlackHoleBlack].count({250 - 200 / 7, 244}));
}

TEST(Scene, FaceOnTheOrbitsAreTrueEllipses) {
    Scene scene(GreyBackground());
    SimulationState s = StateAt(90, 50);
    scene.RenderScene(1, s, {true, 90});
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
        ASSERT_NEAR(std::hypot(points[n].x, points[n].y), 1200.0L / 7, 1e-9L);
        ASSERT_NEAR(std::hypot(points[n + 1].x, points[n + 1].y), 200.0L / 7, 1e-9L);
    }
    // The last angle is 3141 steps of 0.002 on, so the path stops just short of closing.
    const OrbitPoint& lastStarPoint = points[points.size() - 2];
    const long double lastAngle = std::atan2(lastStarPoint.y, lastStarPoint.x) - s.PeriastronAngle;
    EXPECT_NEAR(lastAngle + (lastAngle < 0 ? 2 * Pi : 0), 6.282L, 1e-9L);
}

struct OrderCase {
    const char* name;
    std::int32_t order;
    QRgb centre;
};

class PainterOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(PainterOrder, DecidesWhichBodyLiesOnTop) {
    // Both bodies at the centre of mass: they overlap completely with the mark between them.
    Scene scene(GreyBackground());
    SimulationState s = StateAt(30);
    s.StarX = s.StarY = s.BlackHoleX = s.BlackHoleY = 0;
    scene.RenderScene(GetParam().order, s, {false, 30});
    const Canvas& bitmap = scene.SceneBitmap();
    EXPECT_EQ(bitmap.Pixel(250, 250), GetParam().centre);
    // Just outside the mark but inside the black disc.
    const QRgb insideBlackDisc = bitmap.Pixel(246, 246);
    const QRgb insideStarOnly = bitmap.Pixel(241, 250);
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
    SimulationState s = StateAt(30);
    scene.RenderScene(1, s, {false, 30});
    auto colours = PixelsByColour(scene.SceneBitmap());
    EXPECT_EQ(scene.SceneBitmap().Pixel(250, 250), CentreMarkWhite);
    EXPECT_EQ(colours[CentreMarkWhite].size(), 12u);
    // Only the four frame lines are silver: no dot lies off them.
    for (const auto& [x, y] : colours[Silver]) {
        ASSERT_TRUE(y == 390 || y == 137 || (x < 62 || x > 438)) << x << "," << y;
    }
    scene.RenderScene(1, s, {true, 30});
    EXPECT_GT(PixelsByColour(scene.SceneBitmap())[Silver].size(), colours[Silver].size() + 1000);
}

TEST(Scene, CentreMarkNeedsNineDegrees) {
    for (const auto& [degrees, drawn] : {std::pair{8, false}, {9, true}, {90, true}, {360, true}}) {
        Scene scene(GreyBackground());
        SimulationState s = StateAt(degrees);
        scene.RenderScene(1, s, {false, degrees});
        EXPECT_EQ(scene.SceneBitmap().Pixel(249, 249) == CentreMarkWhite, drawn) << degrees;
    }
}

TEST(Scene, EachPictureStartsFromTheBackground) {
    Scene reused(GreyBackground());
    SimulationState first = StateAt(70, 60, 100, 200);
    reused.RenderScene(2, first, {true, 70});
    SimulationState second = StateAt(30);
    reused.RenderScene(1, second, {true, 30});
    Scene fresh(GreyBackground());
    SimulationState same = StateAt(30);
    fresh.RenderScene(1, same, {true, 30});
    EXPECT_EQ(reused.SceneBitmap().Image(), fresh.SceneBitmap().Image());
}

// The kept dot pixels must be exactly the ones a fresh computation plots, after any sequence
// of parameter changes, including returns to earlier values.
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
        cached.RenderScene(1, s, {true, 30});

        Scene fresh(GreyBackground());
        SimulationState copy = s;
        fresh.RenderScene(1, copy, {false, 30});
        const ViewTransform view(s.Inclination, s.ViewAngle);
        for (const OrbitPoint& p : ComputeOrbitPoints(s)) {
            fresh.PlotOrbitPoint(view, p.x, p.y, 0);
        }
        // Dots go under the bodies; repaint the bodies over the freshly plotted dots.
        fresh.DrawBlackHole(copy, view, {false, 30});
        fresh.DrawStar(copy, view);
        ASSERT_EQ(cached.SceneBitmap().Image(), fresh.SceneBitmap().Image()) << change.what;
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
    scene.RenderScene(1, s, {true, 30});
    EXPECT_EQ(scene.TakeChangedRegion(), QRegion(0, 0, SceneBitmapWidth, SceneBitmapHeight));
    QImage screen = scene.SceneBitmap().Image().copy();

    int partial = 0;
    SceneOptions options{true, 30};
    for (int tick = 1; tick <= 1200; ++tick) {
        AdvanceAnomaly(s);
        UpdateRadiusFactor(s);
        UpdateBodyPositions(s);
        ChooseDrawOrder(s);
        switch (tick % 250) {
        case 40:
            s.Eccentricity = EccentricityFromSlider(tick % 90);
            break;
        case 80:
            options.orbitsVisible = !options.orbitsVisible;
            break;
        case 120:
            options.inclinationDegrees = tick % 2 ? 5 : 70;
            s.Inclination = InclinationFromSlider(options.inclinationDegrees);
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
        WrapAnomaly(s);

        const QRegion changed = scene.TakeChangedRegion();
        partial += changed.boundingRect().width() * changed.boundingRect().height() <
                   SceneBitmapWidth * SceneBitmapHeight;
        for (const QRect& rect : changed) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    screen.setPixel(x, y, scene.SceneBitmap().Pixel(x, y));
                }
            }
        }
        ASSERT_EQ(screen, scene.SceneBitmap().Image()) << "tick " << tick;
        // And the bitmap itself, restored only where it changed, is what a fresh scene paints.
        Scene fresh(GreyBackground());
        SimulationState copy = s;
        fresh.RenderScene(order, copy, options);
        ASSERT_EQ(fresh.SceneBitmap().Image(), scene.SceneBitmap().Image()) << "tick " << tick;
    }
    // Most ticks repaint just the two discs.
    EXPECT_GT(partial, 1100);
}

TEST(ChangedRegion, OfAnOrdinaryTickIsTheTwoDiscsThenAndNow) {
    Scene scene(GreyBackground());
    SimulationState s = StateAt(30);
    scene.RenderScene(1, s, {true, 30});
    scene.TakeChangedRegion();
    AdvanceAnomaly(s);
    UpdateRadiusFactor(s);
    UpdateBodyPositions(s);
    scene.RenderScene(1, s, {true, 30});
    const QRegion changed = scene.TakeChangedRegion();
    int area = 0;
    for (const QRect& rect : changed) {
        area += rect.width() * rect.height();
    }
    EXPECT_GT(area, 400);
    EXPECT_LE(area, 2 * (20 * 20 + 12 * 12));
}

// The discs of two ticks overlap, and the black hole barely moves: the region must still be a
// proper one, its rectangles disjoint, or a window system that takes it as a clip rejects it.
TEST(ChangedRegion, IsMadeOfDisjointRectangles) {
    Scene scene(GreyBackground());
    SimulationState s = StateAt(30);
    scene.RenderScene(1, s, {true, 30});
    scene.TakeChangedRegion();
    for (int tick = 1; tick <= 250; ++tick) {
        AdvanceAnomaly(s);
        UpdateRadiusFactor(s);
        UpdateBodyPositions(s);
        scene.RenderScene(1, s, {true, 30});
        WrapAnomaly(s);
        const QRegion changed = scene.TakeChangedRegion();
        ASSERT_FALSE(changed.isEmpty()) << "tick " << tick;
        for (auto a = changed.begin(); a != changed.end(); ++a) {
            for (auto b = a + 1; b != changed.end(); ++b) {
                ASSERT_FALSE(a->intersects(*b)) << "tick " << tick;
            }
        }
    }
}

} // namespace
} // namespace doppelstern
