#pragma once

#include "Observations.h"

#include <cstdint>

// Where a later sweep of the chart stands in the orbit. The chart restarts after 800 ticks while
// the orbit runs on, so the second sweep's live curve does not begin where the first one did;
// observations and the model curve, which count ticks from Start, are shown folded on the
// period so that they lie under the curve that is being drawn.
namespace doppelstern {

struct SweepPhase {
    // The live curve's tick x of this sweep shows what the model from Start shows at tick
    // `ticks` + x.
    std::int32_t ticks = 0;
    // The stepped orbit returns to its start after this many ticks (it restarts its anomaly at
    // zero, so the stepped curve repeats exactly).
    std::int32_t period = TicksPerPeriod;
};

// The phase of a sweep that begins with the orbit at true anomaly `anomaly`: the tick of the
// first period at which the model from Start stands nearest to it.
SweepPhase PhaseOfSweep(const SliderPositions& sliders, double anomaly);

// The tick of this sweep at which an observation made `tick` ticks after Start appears: shifted
// by the phase and, where that falls before the sweep's start, by whole periods later.
std::int32_t FoldedTick(std::int32_t tick, const SweepPhase& phase);

} // namespace doppelstern
