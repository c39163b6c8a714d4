#include "Scene.h"

#include <cstdlib>

namespace doppelstern {

namespace {

constexpr std::int32_t BlackHoleRadius = 6;
// Below this inclination the mark would sit on the edge-on frame line and hide nothing useful.
constexpr std::int32_t CentreMarkMinimumDegrees = 9;

} // namespace

Scene::Scene(const QImage& background)
    : background_(background.convertToFormat(QImage::Format_RGB32)),
      bitmap_(SceneBitmapWidth, SceneBitmapHeight, QImage::Format_RGB32) {
    bitmap_.Draw(0, 0, background_);
    changed_ = QRegion(bitmap_.Image().rect());
}

void Scene::RenderScene(std::int32_t order, SimulationState& s, const SceneOptions& options) {
    const ViewTransform view(s.Inclination, s.ViewAngle);
    const bool bodiesDrawn = order == 1 || order == 2;
    const QRegion bodies = bodiesDrawn ? BodyBoxes(s, view) : QRegion();
    const StillPart still{s.Inclination,
                          s.ViewAngle,
                          s.Eccentricity,
                          s.PeriastronAngle,
                          s.StarOrbitScale,
                          s.BlackHoleOrbitScale,
                          options.orbitsVisible,
                          bodiesDrawn,
                          std::abs(options.inclinationDegrees) >= CentreMarkMinimumDegrees};
    const QRegion changed = ChangedBy(still, bodies);

    // Every layer is painted over what lies beneath, so where nothing changed, painting the
    // dots, the frame and the mark once more leaves the pixels as they were: only the changed
    // part needs the background first. That saves copying the whole bitmap on every tick.
    for (const QRect& rect : changed) {
        bitmap_.DrawArea(background_, rect);
    }
    if (options.orbitsVisible) {
        DrawOrbits(s);
    }
    if (order == 1) {
        DrawBlackHole(s, view, options);
        DrawStar(s, view);
    } else if (order == 2) {
        DrawStar(s, view);
        DrawBlackHole(s, view, options);
    }
    changed_ += changed;
}

QRegion Scene::BodyBoxes(const SimulationState& s, const ViewTransform& view) const {
    const ScreenPoint star = ViewPoint(view, s.StarX, s.StarY, s.BodyZ);
    const ScreenPoint hole = ViewPoint(view, s.BlackHoleX, s.BlackHoleY, s.BodyZ);
    QRegion boxes(star.x - s.StarRadius, star.y - s.StarRadius, 2 * s.StarRadius, 2 * s.StarRadius);
    boxes += QRect(hole.x - BlackHoleRadius, hole.y - BlackHoleRadius, 2 * BlackHoleRadius,
                   2 * BlackHoleRadius);
    return boxes;
}

QRegion Scene::ChangedBy(const StillPart& still, const QRegion& bodies) {
    const QRegion whole(bitmap_.Image().rect());
    // Only the discs moved: what changes lies where they were and where they are now.
    const QRegion changed =
        haveStillPart_ && still == stillPart_ ? (bodies_ + bodies) & whole : whole;
    stillPart_ = still;
    haveStillPart_ = true;
    bodies_ = bodies;
    return changed;
}

QRegion Scene::TakeChangedRegion() {
    QRegion changed = changed_;
    changed_ = QRegion();
    return changed;
}

void Scene::DrawOrbits(const SimulationState& s) {
    const auto& pixels = orbitDots_.Pixels(s, bitmap_);
    bitmap_.SetPixelsAt(pixels.data(), pixels.size(), Silver);
}

void Scene::PlotOrbitPoint(const ViewTransform& view, Extended x, Extended y, Extended z) {
    const ScreenPoint dot = ViewPoint(view, x, y, z);
    bitmap_.SetPixel(dot.x, dot.y, Silver);
}

void Scene::DrawStar(const SimulationState& s, const ViewTransform& view) {
    const ScreenPoint centre = ViewPoint(view, s.StarX, s.StarY, s.BodyZ);
    const std::int32_t r = s.StarRadius;
    bitmap_.SetPenWidth(1);
    bitmap_.SetPenColor(StarYellow);
    bitmap_.SetFillColor(StarYellow);
    bitmap_.Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
}

void Scene::DrawBlackHole(SimulationState& s, const ViewTransform& view,
                          const SceneOptions& options) {
    const ScreenPoint centre = ViewPoint(view, s.BlackHoleX, s.BlackHoleY, s.BodyZ);
    const std::int32_t r = BlackHoleRadius;
    bitmap_.SetPenWidth(1);
    bitmap_.SetPenColor(BlackHoleBlack);
    bitmap_.SetFillColor(BlackHoleBlack);
    bitmap_.Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
    // The frame and the mark come with the black hole, so they lie over it and, in order 2,
    // over the star too, whatever the orbit option says.
    DrawOrbitPlane(s, view);
    DrawCentreMark(options.inclinationDegrees);
}

void Scene::DrawOrbitPlane(SimulationState& s, const ViewTransform& view) {
    ScreenPoint screen[4];
    for (int k = 0; k < 4; ++k) {
        const ViewedCorner corner = ViewCorner(view, s.PlaneCorners[k]);
        s.ProjectedCorners[k] = corner.turned;
        screen[k] = corner.screen;
    }
    bitmap_.SetPenWidth(1);
    bitmap_.SetPenColor(Silver);
    bitmap_.MoveTo(screen[0].x, screen[0].y);
    for (int k : {1, 2, 3, 0}) {
        bitmap_.LineTo(screen[k].x, screen[k].y);
    }
}

void Scene::DrawCentreMark(std::int32_t inclinationDegrees) {
    if (std::abs(inclinationDegrees) < CentreMarkMinimumDegrees) {
        return;
    }
    // The mark keeps the black fill of the black hole; at this size the pen covers it anyway.
    bitmap_.SetPenColor(CentreMarkWhite);
    bitmap_.SetPenWidth(2);
    bitmap_.Ellipse(248, 248, 252, 252);
}

} // namespace doppelstern
