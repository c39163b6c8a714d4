#include "Constants.h"
#include "Orbit.h"

#include <benchmark/benchmark.h>

namespace doppelstern {
namespace {

SimulationState EccentricStart() {
    SimulationState s{};
    s.TimeStep = StartTimeStep;
    s.Inclination = InclinationFromSlider(30);
    s.Eccentricity = EccentricityFromSlider(50);
    s.PeriastronAngle = PeriastronAngleFromSlider(-314);
    UpdateMassScales(s, 60);
    return s;
}

// The model's part of one simulation tick.
void BM_ModelTick(benchmark::State& run) {
    SimulationState s = EccentricStart();
    for (auto _ : run) {
        AdvanceAnomaly(s);
        UpdateRadiusFactor(s);
        UpdateBodyPositions(s);
        ComputeRadialVelocity(s);
        AdvancePlotTime(s);
        ChooseDrawOrder(s);
        WrapAnomaly(s);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ModelTick);

} // namespace
} // namespace doppelstern
