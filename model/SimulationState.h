#pragma once

#include "Extended.h"

#include <array>
#include <cstdint>

namespace doppelstern {

struct Point3i {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    friend bool operator==(const Point3i&, const Point3i&) = default;
};

// The one state of the simulation. Lengths are scene units (one pixel at the centre before
// perspective), time is in orbital periods, masses in star masses, angles in radians.
// Value-initialised, everything is zero and false until the window gives start values.
struct SimulationState {
    // Orbit parameters, from the sliders.
    double Inclination = 0;
    double MassRatio = 0;
    double StarMass = 0;
    double Eccentricity = 0;
    double PeriastronAngle = 0;

    // Distances from the centre of mass at apoastron; the black hole's is negative so that it
    // always lies on the far side of the origin from the star.
    double StarOrbitScale = 0;
    double BlackHoleOrbitScale = 0;

    // Motion.
    double TrueAnomaly = 0;
    double TimeStep = 0;
    double RadiusFactor = 0;
    Extended StarX = 0;
    Extended StarY = 0;
    Extended BlackHoleX = 0;
    Extended BlackHoleY = 0;
    Extended BodyZ = 0;
    double RadialVelocity = 0;

    // View.
    double ViewAngle = 0;
    bool SceneRotated = false;
    std::int32_t DrawOrder = 0;
    std::int32_t StarRadius = 0;
    std::array<Point3i, 4> PlaneCorners{};
    std::array<Point3i, 4> ProjectedCorners{};

    // Chart.
    Extended PlotTime = 0;
    double PlotScale = 0;
};

} // namespace doppelstern
