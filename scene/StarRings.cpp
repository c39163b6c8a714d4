#include "StarRings.h"

#include <QPainter>

namespace doppelstern {

std::vector<ScreenPoint> RingCentres(const std::vector<StarRing>& rings,
                                     const ViewTransform& view) {
    std::vector<ScreenPoint> centres;
    centres.reserve(rings.size());
    for (const StarRing& ring : rings) {
        centres.push_back(ViewPoint(view, ring.x, ring.y, ring.z));
    }
    return centres;
}

QPicture DrawStarRings(const std::vector<StarRing>& rings, const std::vector<ScreenPoint>& centres,
                       std::int32_t starRadius) {
    QPicture picture;
    if (rings.empty()) {
        return picture;
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // A gap between the star's edge and the ring keeps both visible.
    const int radius = starRadius + 5;
    for (std::size_t k = 0; k < rings.size() && k < centres.size(); ++k) {
        painter.setPen(QPen(rings[k].colour, 2));
        painter.drawEllipse(QPoint(centres[k].x, centres[k].y), radius, radius);
    }
    return picture;
}

} // namespace doppelstern
