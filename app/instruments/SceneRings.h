#pragma once

#include "StarRings.h"

#include <QColor>
#include <QPicture>

#include <vector>

namespace doppelstern {

// A place where the star was, ringed in a colour of its own.
struct SceneRing {
    StarPlace place;
    QColor colour;
};

// The rings at the centres the scene's projection gives them; an empty picture for none.
QPicture DrawSceneRings(const std::vector<SceneRing>& rings,
                        const std::vector<ScreenPoint>& centres, std::int32_t starRadius);

} // namespace doppelstern
