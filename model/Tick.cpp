/*
 * Builds the window's start state from the slider positions and steps the model through each tick.
 * CreatedState and ActivateState run in that order, which ActivatedState combines; the mass scales
 * are computed in both. AdvanceTick's order matters: the new anomaly feeds the radius factor,
 * which feeds the positions that the draw order reads.
 */
#include "Tick.h"

#include "Constants.h"
#include "Orbit.h"

namespace doppelstern {

SimulationState CreatedState(const SliderPositions& sliders) {
    SimulationState s{};
    s.DrawOrder = 1;
    // A track bar position of 0 would throw here through the division inside
    // PlotScaleFromTrackBar.
    s.PlotScale = PlotScaleFromTrackBar(sliders.chartScale);
    s.Eccentricity = EccentricityFromSlider(sliders.eccentricity);
    s.PeriastronAngle = PeriastronAngleFromSlider(sliders.periastron);
    s.TimeStep = StartTimeStep;
    s.TrueAnomaly = 0;
    s.SceneRotated = false;
    UpdateMassScales(s, sliders.massRatio);
    s.StarRadius = StartStarRadius;
    s.StarX = s.StarOrbitScale;
    s.StarY = 0;
    s.BodyZ = 0;
    s.BlackHoleX = s.BlackHoleOrbitScale;
    s.BlackHoleY = 0;
    s.PlaneCorners = StartPlaneCorners;
    return s;
}

void ActivateState(SimulationState& s, const SliderPositions& sliders) {
    s.Inclination = InclinationFromSlider(sliders.inclination);
    UpdateMassScales(s, sliders.massRatio);
    s.PlotTime = RestingPlotTime;
}

SimulationState ActivatedState(const SliderPositions& sliders) {
    SimulationState s = CreatedState(sliders);
    ActivateState(s, sliders);
    return s;
}

void StartRun(SimulationState& s) {
    s.PlotTime = 0;
    s.TrueAnomaly = 0;
}

void AdvanceTick(SimulationState& s) {
    AdvanceAnomaly(s);
    UpdateRadiusFactor(s);
    UpdateBodyPositions(s);
    ComputeRadialVelocity(s);
    AdvancePlotTime(s);
    ChooseDrawOrder(s);
}

void FinishTick(SimulationState& s) {
    WrapAnomaly(s);
}

bool SweepIsComplete(const SimulationState& s) {
    // The comparison is strict, so a time exactly at FourPi does not yet end the sweep.
    return s.PlotTime > FourPi;
}

void BeginNextSweep(SimulationState& s) {
    s.PlotTime = 0;
}

} // namespace doppelstern
