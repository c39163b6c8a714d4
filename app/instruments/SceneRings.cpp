/*
 * Records one unfilled circle per ring into a QPicture, in that ring's colour, around the centre
 * with the same index, all of radius RingRadius(starRadius). Pairs stop at the shorter list, and
 * no rings means no painter is opened.
 */
#include "SceneRings.h"

#include <QPainter>

namespace doppelstern {

QPicture DrawSceneRings(const std::vector<SceneRing>& rings,
                        const std::vector<ScreenPoint>& centres, std::int32_t starRadius) {
    QPicture picture;
    if (rings.empty()) {
        return picture;
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const int radius = RingRadius(starRadius);
    for (std::size_t k = 0; k < rings.size() && k < centres.size(); ++k) {
        painter.setPen(QPen(rings[k].colour, RingPenWidth));
        painter.drawEllipse(QPoint(centres[k].x, centres[k].y), radius, radius);
    }
    return picture;
}

} // namespace doppelstern
