/*
 * Steps a copy of the model from Start to find which tick of the first period is nearest a given
 * true anomaly. Observations counted from Start can then be folded under a later sweep.
 */
#include "SweepPhase.h"

#include "Constants.h"
#include "Tick.h"

#include <cmath>

namespace doppelstern {

namespace {

// The angle between two anomalies, folded into 0..pi. For example, 0.1 and 6.2 give d = 6.1 and
// return 2pi - 6.1 ≈ 0.18.
double CircularDistance(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 2 * static_cast<double>(Pi));
    return std::min(d, 2 * static_cast<double>(Pi) - d);
}

} // namespace

SweepPhase PhaseOfSweep(const SliderPositions& sliders, double anomaly) {
    SimulationState s = ActivatedState(sliders);
    StartRun(s);
    SweepPhase phase;
    double nearest = CircularDistance(s.TrueAnomaly, anomaly);
    // An orbit of the stepped model is about 250 ticks; the bound only guards the loop.
    for (std::int32_t tick = 1; tick <= 4 * TicksPerPeriod; ++tick) {
        AdvanceTick(s);
        FinishTick(s);
        // An anomaly of exactly zero marks the orbit's restart. That tick becomes the period, and
        // the search never looks past it.
        if (s.TrueAnomaly == 0) {
            phase.period = tick;
            break;
        }
        const double distance = CircularDistance(s.TrueAnomaly, anomaly);
        if (distance < nearest) {
            nearest = distance;
            phase.ticks = tick;
        }
    }
    return phase;
}

std::int32_t FoldedTick(std::int32_t tick, const SweepPhase& phase) {
    // For example, tick 5 with ticks 100 and period 250 gives -95, which becomes 155 after one
    // period.
    std::int32_t folded = tick - phase.ticks;
    while (folded < 1) {
        folded += phase.period;
    }
    return folded;
}

} // namespace doppelstern
