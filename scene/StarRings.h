#pragma once

#include "Projection.h"

#include <cstdint>
#include <vector>

// Rings around places where the star was, for a front end to draw on an overlay above the scene:
// each place is projected with the current view, like the star itself.
namespace doppelstern {

struct StarPlace {
    Extended x = 0, y = 0, z = 0; // in the orbit plane, as the model has the star
};

// The screen centres of the rings, in the scene's pixels.
std::vector<ScreenPoint> RingCentres(const std::vector<StarPlace>& places,
                                     const ViewTransform& view);

// A gap between the star's edge and the ring keeps both visible.
constexpr std::int32_t RingRadius(std::int32_t starRadius) {
    return starRadius + 5;
}
inline constexpr int RingPenWidth = 2;

} // namespace doppelstern
