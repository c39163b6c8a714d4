#pragma once

// The scripts of the simulation: what the window's buttons, sliders and timers make the model,
// the scene and the chart compute.
namespace doppelstern::report {

// Start and a run past the first sweep's restart on tick 801 and the second one's.
void RunPastRestarts();
// Each slider moved over its range while the simulation runs, the chart's scale and the orbits'
// visibility too.
void MoveSliders();
// The view turned by a quarter turn and back, while running and at several inclinations.
void TurnView();

// The slow mode ("langsam") only lengthens the window's timer; the core computes the same ticks,
// so there is nothing of it to report.

} // namespace doppelstern::report
