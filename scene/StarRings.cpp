/*
 * Projects every remembered star place through the current view, giving one ring centre per place,
 * in the same order.
 */
#include "StarRings.h"

namespace doppelstern {

std::vector<ScreenPoint> RingCentres(const std::vector<StarPlace>& places,
                                     const ViewTransform& view) {
    std::vector<ScreenPoint> centres;
    centres.reserve(places.size());
    for (const StarPlace& place : places) {
        centres.push_back(ViewPoint(view, place.x, place.y, place.z));
    }
    return centres;
}

} // namespace doppelstern
