#pragma once

#include "SimulationState.h"
#include "Sliders.h"

#include <cstdint>

// The model's share of the window's life: the start state that the creation and activation
// handlers produce from the sliders, Start, and the steps of one simulation tick that belong to
// the model. The window calls these in the order of its handlers; tests and benchmarks call the
// same functions, so they step exactly what the window steps.
namespace doppelstern {

// The start values of the creation handler, in its order. The star and the black hole start on
// the x axis at their apoastron distances; RadiusFactor stays 0 until the first tick computes it,
// and the inclination comes with the activation.
SimulationState CreatedState(const SliderPositions& sliders);

// What the first activation adds: the inclination, the mass scales once more, and a chart time
// far below zero, so that the first tick draws the first picture and then stops itself.
void ActivateState(SimulationState& s, const SliderPositions& sliders);

// Both of the above: the state of a window that has appeared, before its first tick.
SimulationState ActivatedState(const SliderPositions& sliders);

// Start: the bodies return to periastron and the chart time to the left edge.
void StartRun(SimulationState& s);

// The tick before the picture is drawn: the orbit step, the positions, the radial velocity, the
// chart time and the painter's order.
void AdvanceTick(SimulationState& s);
// The tick after the chart segment is drawn: the anomaly wraps after a full turn.
void FinishTick(SimulationState& s);

// The chart time has passed the end of the sweep; the next sweep starts at its left edge.
bool SweepIsComplete(const SimulationState& s);
void BeginNextSweep(SimulationState& s);

// The chart time far below zero that the activation sets.
DOPPELSTERN_EXTENDED_CONSTANT Extended RestingPlotTime = -1000;

} // namespace doppelstern
