#pragma once

#include "Constants.h"
#include "Orbit.h"
#include "SimulationState.h"

// For tests and benchmarks: the state the window would hold with its sliders at the given
// positions, and the model's share of a tick.
namespace doppelstern::testing {

struct Sliders {
    std::int32_t inclinationDegrees = 30;
    std::int32_t eccentricity = 0;
    std::int32_t periastron = -314;
    std::int32_t massRatio = 60;
    std::int32_t trackBar = 3;
};

inline SimulationState StateAt(const Sliders& sliders) {
    SimulationState s{};
    s.TimeStep = StartTimeStep;
    s.StarRadius = StartStarRadius;
    s.PlaneCorners = StartPlaneCorners;
    s.DrawOrder = 1;
    s.PlotScale = PlotScaleFromTrackBar(sliders.trackBar);
    s.Inclination = InclinationFromSlider(sliders.inclinationDegrees);
    s.Eccentricity = EccentricityFromSlider(sliders.eccentricity);
    s.PeriastronAngle = PeriastronAngleFromSlider(sliders.periastron);
    UpdateMassScales(s, sliders.massRatio);
    UpdateRadiusFactor(s);
    UpdateBodyPositions(s);
    return s;
}

// The orbit step and what follows from it, in the order of the simulation tick.
inline void StepModel(SimulationState& s) {
    AdvanceAnomaly(s);
    UpdateRadiusFactor(s);
    UpdateBodyPositions(s);
    ComputeRadialVelocity(s);
}

} // namespace doppelstern::testing
