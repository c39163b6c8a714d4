#pragma once

#include "Projection.h"

#include <QColor>
#include <QPicture>

#include <vector>

// Rings around places where the star was, for an overlay above the scene: each place is
// projected with the current view, like the star itself.
namespace doppelstern {

struct StarRing {
    Extended x = 0, y = 0, z = 0; // in the orbit plane, as the model has the star
    QColor colour;
};

// The screen centres of the rings, in the scene's pixels.
std::vector<ScreenPoint> RingCentres(const std::vector<StarRing>& rings, const ViewTransform& view);

// An empty picture when there are no rings.
QPicture DrawStarRings(const std::vector<StarRing>& rings, const std::vector<ScreenPoint>& centres,
                       std::int32_t starRadius);

} // namespace doppelstern
