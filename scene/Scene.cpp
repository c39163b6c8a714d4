#include "Scene.h"

#include "Orbit.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace doppelstern {

namespace {

constexpr std::int32_t BlackHoleRadius = 6;
// Below this inclination the mark would sit on the edge-on frame line and hide nothing useful.
constexpr std::int32_t CentreMarkMinimumDegrees = 9;

bool CentreMarkShown(const SimulationState& s) {
    return std::abs(InclinationDegrees(s)) >= CentreMarkMinimumDegrees;
}

} // namespace

Scene::Scene(PixelBuffer background)
    : background_(std::move(background)),
      bitmap_(SceneBitmapWidth, SceneBitmapHeight, PixelFormat::Rgb32) {
    bitmap_.Draw(0, 0, background_);
    NoteChanged(bitmap_.Bounds());
}

std::optional<TurnedCorners> Scene::RenderScene(std::int32_t order, const SimulationState& s,
                                                const SceneOptions& options) {
    const ViewTransform view(s.Inclination, s.ViewAngle);
    const bool bodiesDrawn = order == 1 || order == 2;
    const bool onlyBodiesMoved = PaintBackground(s, options, view, bodiesDrawn);
    if (options.orbitsVisible) {
        DrawOrbits(s, onlyBodiesMoved);
    }
    // The frame and the mark come with the black hole, so they lie over it and, in order 2,
    // over the star too, whatever the orbit option says.
    std::optional<TurnedCorners> corners;
    if (order == 1) {
        DrawBlackHole(s, view);
        corners = DrawOrbitPlane(s, view, onlyBodiesMoved);
        DrawCentreMark(s);
        DrawStar(s, view);
    } else if (order == 2) {
        DrawStar(s, view);
        DrawBlackHole(s, view);
        corners = DrawOrbitPlane(s, view, onlyBodiesMoved);
        DrawCentreMark(s);
    }
    return corners;
}

bool Scene::PaintBackground(const SimulationState& s, const SceneOptions& options,
                            const ViewTransform& view, bool bodiesDrawn) {
    const Boxes bodies = bodiesDrawn ? BodyBoxes(s, view) : Boxes{};
    const StillPart still{s.Inclination,         s.ViewAngle,      s.Eccentricity,
                          s.PeriastronAngle,     s.StarOrbitScale, s.BlackHoleOrbitScale,
                          options.orbitsVisible, bodiesDrawn,      CentreMarkShown(s)};

    // Every layer is painted over what lies beneath, so where nothing changed, painting the
    // dots, the frame and the mark once more leaves the pixels as they were: only where the
    // discs were and are now needs the background first. That saves copying the whole bitmap
    // on every tick. Anything else that changed needs all of it.
    const bool onlyBodiesMoved = haveStillPart_ && still == stillPart_;
    if (onlyBodiesMoved) {
        restored_ = {bodies_[0], bodies_[1], bodies[0], bodies[1]};
        for (const Rect& box : restored_) {
            bitmap_.DrawArea(background_, box);
            NoteChanged(box);
        }
    } else {
        bitmap_.Draw(0, 0, background_);
        NoteChanged(bitmap_.Bounds());
    }
    stillPart_ = still;
    haveStillPart_ = true;
    bodies_ = bodies;
    return onlyBodiesMoved;
}

Scene::Boxes Scene::BodyBoxes(const SimulationState& s, const ViewTransform& view) const {
    const ScreenPoint star = ViewPoint(view, s.StarX, s.StarY, s.BodyZ);
    const ScreenPoint hole = ViewPoint(view, s.BlackHoleX, s.BlackHoleY, s.BodyZ);
    return {Rect{star.x - s.StarRadius, star.y - s.StarRadius, 2 * s.StarRadius, 2 * s.StarRadius},
            Rect{hole.x - BlackHoleRadius, hole.y - BlackHoleRadius, 2 * BlackHoleRadius,
                 2 * BlackHoleRadius}};
}

void Scene::NoteChanged(const Rect& rect) {
    const Rect onBitmap = rect.Intersected(bitmap_.Bounds());
    if (onBitmap.IsEmpty()) {
        return;
    }
    // Nobody may be taking the changes (a benchmark, say): past a few dozen parts, the whole
    // bitmap stands for them all.
    if (onBitmap == bitmap_.Bounds() || changed_.size() >= 64) {
        changed_.assign(1, bitmap_.Bounds());
        return;
    }
    changed_.push_back(onBitmap);
}

Region Scene::TakeChangedRegion() {
    // The parts overlap (a body that barely moved, the black hole that stays put), so they are
    // cut apart: a window system takes a clip of overlapping rectangles as an error, costing a
    // round trip of error reports on every tick.
    Region changed;
    for (const Rect& part : changed_) {
        changed.Add(part);
    }
    changed_.clear();
    return changed;
}

void Scene::DrawOrbits(const SimulationState& s, bool onlyWhereRestored) {
    const auto& pixels = orbitDots_.Pixels(s, bitmap_);
    if (!onlyWhereRestored) {
        bitmap_.SetPixelsAt(pixels.data(), pixels.size(), Silver);
        return;
    }
    // Elsewhere the dots are still there from the picture before. The pixels are in scan-line
    // order, so the ones between a box's first and last pixel are found by two searches; those
    // left or right of the box are skipped.
    for (const Rect& box : restored_) {
        const Rect part = box.Intersected(bitmap_.Bounds());
        if (part.IsEmpty()) {
            continue;
        }
        const auto first =
            std::lower_bound(pixels.begin(), pixels.end(), bitmap_.IndexOf(part.left, part.top));
        const auto last =
            std::upper_bound(first, pixels.end(), bitmap_.IndexOf(part.Right(), part.Bottom()));
        for (auto p = first; p != last; ++p) {
            const int x = *p % bitmap_.Stride();
            if (x >= part.left && x <= part.Right()) {
                bitmap_.SetPixelsAt(&*p, 1, Silver);
            }
        }
    }
}

void Scene::DrawStar(const SimulationState& s, const ViewTransform& view) {
    const ScreenPoint centre = ViewPoint(view, s.StarX, s.StarY, s.BodyZ);
    const std::int32_t r = s.StarRadius;
    bitmap_.SetPenWidth(1);
    bitmap_.SetPenColor(StarYellow);
    bitmap_.SetFillColor(StarYellow);
    bitmap_.Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
}

void Scene::DrawBlackHole(const SimulationState& s, const ViewTransform& view) {
    const ScreenPoint centre = ViewPoint(view, s.BlackHoleX, s.BlackHoleY, s.BodyZ);
    const std::int32_t r = BlackHoleRadius;
    bitmap_.SetPenWidth(1);
    bitmap_.SetPenColor(BlackHoleBlack);
    bitmap_.SetFillColor(BlackHoleBlack);
    bitmap_.Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
}

TurnedCorners Scene::DrawOrbitPlane(const SimulationState& s, const ViewTransform& view,
                                    bool onlyWhereRestored) {
    TurnedCorners turned;
    ScreenPoint screen[4];
    for (int k = 0; k < 4; ++k) {
        const ViewedCorner corner = ViewCorner(view, s.PlaneCorners[k]);
        turned[k] = corner.turned;
        screen[k] = corner.screen;
    }
    bitmap_.SetPenWidth(1);
    bitmap_.SetPenColor(Silver);
    const auto drawFrame = [&] {
        bitmap_.MoveTo(screen[0].x, screen[0].y);
        for (int k : {1, 2, 3, 0}) {
            bitmap_.LineTo(screen[k].x, screen[k].y);
        }
    };
    if (!onlyWhereRestored) {
        drawFrame();
        return turned;
    }
    // Elsewhere the frame is still there from the picture before.
    for (const Rect& box : restored_) {
        bitmap_.SetClip(box);
        drawFrame();
    }
    bitmap_.ResetClip();
    return turned;
}

void Scene::DrawCentreMark(const SimulationState& s) {
    if (!CentreMarkShown(s)) {
        return;
    }
    // The mark keeps the black fill of the black hole; at this size the pen covers it anyway.
    bitmap_.SetPenColor(CentreMarkWhite);
    bitmap_.SetPenWidth(2);
    bitmap_.Ellipse(248, 248, 252, 252);
}

} // namespace doppelstern
