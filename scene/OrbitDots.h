#pragma once

#include "Projection.h"
#include "SimulationState.h"

#include <cstdint>
#include <vector>

namespace doppelstern {

class Canvas;

// The dotted orbit paths: 3142 angles a = 0, 0.002, ... up to 6.283 on each of the two
// ellipses, 6284 dots in all.
struct OrbitPoint {
    Extended x;
    Extended y;
};

// Both bodies' orbit points in the orbit plane, star and black hole alternating, for the
// current eccentricity, periastron angle and orbit scales.
std::vector<OrbitPoint> ComputeOrbitPoints(const SimulationState& s);
void ComputeOrbitPoints(const SimulationState& s, std::vector<OrbitPoint>& points);

// The dots depend only on e, omega, the two scales, i and the view angle, and the sines and
// cosines behind them cost far more than the rest of a picture. So their pixels are kept
// between pictures and recomputed only when one of those inputs changes; the plane points are
// kept separately, so a turn of the view does not recompute the ellipses.
class OrbitDots {
public:
    // Row-major indices of the on-surface dot pixels of `canvas` for state `s`, ascending.
    const std::vector<std::int32_t>& Pixels(const SimulationState& s, const Canvas& canvas);

private:
    struct ShapeKey {
        double eccentricity, periastronAngle, starScale, blackHoleScale;
        friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
    };
    struct ViewKey {
        double inclination, viewAngle;
        int width, height;
        friend bool operator==(const ViewKey&, const ViewKey&) = default;
    };

    bool haveShape_ = false;
    bool havePixels_ = false;
    ShapeKey shapeKey_{};
    ViewKey viewKey_{};
    std::vector<OrbitPoint> points_;
    std::vector<std::int32_t> pixels_;
};

} // namespace doppelstern
