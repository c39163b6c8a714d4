#include "OrbitDots.h"

#include "Canvas.h"
#include "Constants.h"
#include "Orbit.h"

#include <algorithm>
#include <cmath>

namespace doppelstern {

std::vector<OrbitPoint> ComputeOrbitPoints(const SimulationState& s) {
    std::vector<OrbitPoint> points;
    ComputeOrbitPoints(s, points);
    return points;
}

void ComputeOrbitPoints(const SimulationState& s, std::vector<OrbitPoint>& points) {
    const Extended e = s.Eccentricity;
    const Extended omega = s.PeriastronAngle;
    points.clear();
    points.reserve(2 * 3142);
    // The angle is a double stepped by 0.002 and compared with 6.283, so the last angle is
    // 3141 steps on and the ellipse closes without a doubled dot.
    for (double a = 0; Extended(a) <= OrbitDotLimit;
         a = static_cast<double>(Extended(a) + OrbitDotStep)) {
        const Extended r = RadiusFactorAt(e, a);
        const Extended c = Cos(Extended(a) + omega);
        const Extended sn = Sin(Extended(a) + omega);
        const Extended star = Extended(s.StarOrbitScale) * r;
        const Extended blackHole = Extended(s.BlackHoleOrbitScale) * r;
        points.push_back({c * star, sn * star});
        points.push_back({c * blackHole, sn * blackHole});
    }
}

const std::vector<std::int32_t>& OrbitDots::Pixels(const SimulationState& s, const Canvas& canvas) {
    const ShapeKey shape{s.Eccentricity, s.PeriastronAngle, s.StarOrbitScale,
                         s.BlackHoleOrbitScale};
    if (!haveShape_ || !(shape == shapeKey_)) {
        // Refilled in place: a new 200 KB block for every slider step would fragment the heap.
        ComputeOrbitPoints(s, points_);
        shapeKey_ = shape;
        haveShape_ = true;
        havePixels_ = false;
    }
    const ViewKey view{s.Inclination, s.ViewAngle, canvas.Width(), canvas.Height()};
    if (!havePixels_ || !(view == viewKey_)) {
        const ViewTransform transform(s.Inclination, s.ViewAngle);
        pixels_.clear();
        for (const OrbitPoint& p : points_) {
            const ScreenPoint dot = ViewPoint(transform, p.x, p.y, 0);
            if (canvas.Contains(dot.x, dot.y)) {
                pixels_.push_back(canvas.IndexOf(dot.x, dot.y));
            }
        }
        // In scan-line order, each pixel once, so that a picture can find the dots of a small
        // box without looking at all of them.
        std::sort(pixels_.begin(), pixels_.end());
        pixels_.erase(std::unique(pixels_.begin(), pixels_.end()), pixels_.end());
        viewKey_ = view;
        havePixels_ = true;
    }
    return pixels_;
}

} // namespace doppelstern
