#pragma once

#include "Canvas.h"
#include "OrbitDots.h"
#include "SimulationState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace doppelstern {

// What the scene needs to know of the window's controls besides the state.
struct SceneOptions {
    bool orbitsVisible = true; // "sichtbar" selected
};

// The frame's corners after the two rotations, which the window keeps in its state.
using TurnedCorners = std::array<Point3i, 4>;

inline constexpr Rgb Silver = OpaqueRgb(192, 192, 192);
inline constexpr Rgb StarYellow = OpaqueRgb(255, 255, 0);
inline constexpr Rgb BlackHoleBlack = OpaqueRgb(0, 0, 0);
inline constexpr Rgb CentreMarkWhite = OpaqueRgb(255, 255, 255);

inline constexpr int SceneBitmapWidth = 500;
inline constexpr int SceneBitmapHeight = 680;

// The picture of the binary: background, dotted orbits, the two bodies in painter's order, the
// frame of the orbit plane and the mark at the centre of mass, in SceneBitmap, of which the scene
// view shows the top 580 rows. Every picture is exactly what a whole redraw from the state gives;
// only the part that can have changed is painted anew.
class Scene {
public:
    // `background` is the 500 x 680 picture that covers SceneBitmap at the start of every
    // picture; it is drawn in at once, so the bitmap is never uninitialised. The scene keeps the
    // one given, so that a front end need hold no copy of its own (see Background).
    explicit Scene(PixelBuffer background);

    const Canvas& SceneBitmap() const { return bitmap_; }
    const PixelBuffer& Background() const { return background_; }

    // Order 1 paints the black hole first and the star on top, order 2 the other way round;
    // any other order paints no bodies, and so no frame either. Returns the frame's turned
    // corners when the frame was drawn.
    std::optional<TurnedCorners> RenderScene(std::int32_t order, const SimulationState& s,
                                             const SceneOptions& options);

    // The part of SceneBitmap that may differ from what it showed when this was last called,
    // so that a view can repaint just that. Between two ticks only the bodies move; anything
    // else that changes (the view, the orbits, the option, the mark) gives the whole bitmap.
    Region TakeChangedRegion();

private:
    // The layers of a picture, bottom up.
    // Returns whether only the bodies moved, in which case just their boxes were restored.
    bool PaintBackground(const SimulationState& s, const SceneOptions& options,
                         const ViewTransform& view, bool bodiesDrawn);
    void DrawOrbits(const SimulationState& s, bool onlyWhereRestored);
    void DrawStar(const SimulationState& s, const ViewTransform& view);
    void DrawBlackHole(const SimulationState& s, const ViewTransform& view);
    TurnedCorners DrawOrbitPlane(const SimulationState& s, const ViewTransform& view,
                                 bool onlyWhereRestored);
    void DrawCentreMark(const SimulationState& s);

    // What, besides the bodies, decides the picture.
    struct StillPart {
        double inclination, viewAngle, eccentricity, periastronAngle, starScale, blackHoleScale;
        bool orbitsVisible, bodiesDrawn, markShown;
        friend bool operator==(const StillPart&, const StillPart&) = default;
    };
    // The boxes of the star's and the black hole's discs; empty when no bodies are drawn.
    using Boxes = std::array<Rect, 2>;
    Boxes BodyBoxes(const SimulationState& s, const ViewTransform& view) const;
    void NoteChanged(const Rect& rect);

    PixelBuffer background_;
    Canvas bitmap_;
    OrbitDots orbitDots_;
    bool haveStillPart_ = false;
    StillPart stillPart_{};
    Boxes bodies_{};
    // The boxes of the bodies before and now, which the last picture restored.
    std::array<Rect, 4> restored_{};
    // Kept as a list of rectangles that is reused from tick to tick: a region built up with
    // every tick would allocate on every one.
    std::vector<Rect> changed_;
};

} // namespace doppelstern
