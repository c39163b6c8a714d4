#pragma once

#include "SimulationState.h"

#include <cstdint>

// The physics of the binary: two bodies on coplanar ellipses about their centre of mass, with
// the orbital period T = 1 and the star's mass as the mass unit.
//
//   dnu/dt = (2 pi / T) (1 + e cos nu)^2 / sqrt(1 - e^2)^3          (one Euler step per tick)
//   v      = k M_BH / (M_BH + m_S)^(2/3) sin i / sqrt(1 - e^2) (cos(nu + omega) + e cos omega)
//
// with k = (2 pi G / T)^(1/3) replaced by the fixed factor 30, so that the curve fits the chart.
// All intermediate values are extended precision; results are stored in the variable's type.
namespace doppelstern {

// Values of the sliders in the state's units.
double InclinationFromSlider(std::int32_t degrees);
double EccentricityFromSlider(std::int32_t position);
double PeriastronAngleFromSlider(std::int32_t position);
double MassRatioFromSlider(std::int32_t tenths);
double PlotScaleFromTrackBar(std::int32_t position);
// The inclination in whole degrees, as its slider stands.
std::int32_t InclinationDegrees(const SimulationState& s);

// The distance on the ellipse at `anomaly` from periastron, relative to the apoastron distance:
// (1 - e) / (1 + e) at periastron, exactly 1 at apoastron. The bodies and the dotted orbit paths
// both come from here.
Extended RadiusFactorAt(Extended eccentricity, Extended anomaly);

// Mass ratio and the two apoastron distances, which keep the centre of mass at the origin.
void UpdateMassScales(SimulationState& s, std::int32_t massRatioPosition);
// Distance on the ellipse relative to the apoastron distance, at the current anomaly.
void UpdateRadiusFactor(SimulationState& s);
// Both bodies from the anomaly, the periastron angle and the current radius factor.
void UpdateBodyPositions(SimulationState& s);
// One Euler step of the equation of motion; uses the cosine before the step.
void AdvanceAnomaly(SimulationState& s);
// The star's velocity along the telescope's line of sight, in chart units.
void ComputeRadialVelocity(SimulationState& s);
// Painter's order: the body farther from the viewer is painted first.
void ChooseDrawOrder(SimulationState& s);
// After a full turn the anomaly starts again at 0; the excess is dropped.
void WrapAnomaly(SimulationState& s);

// The chart time moves on by one tick's worth.
void AdvancePlotTime(SimulationState& s);
// One step of the animated view turn, forward (+1) or back (-1).
void StepViewAngle(SimulationState& s, int direction);
// The view angle at rest: a quarter turn while the scene is turned, none otherwise.
void ResetViewAngle(SimulationState& s);

} // namespace doppelstern
