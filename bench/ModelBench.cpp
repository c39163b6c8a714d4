#include "Constants.h"
#include "Orbit.h"
#include "SliderState.h"

#include <benchmark/benchmark.h>

namespace doppelstern {
namespace {

// The model's part of one simulation tick.
void BM_ModelTick(benchmark::State& run) {
    SimulationState s = testing::StateAt({.eccentricity = 50});
    for (auto _ : run) {
        testing::StepModel(s);
        AdvancePlotTime(s);
        ChooseDrawOrder(s);
        WrapAnomaly(s);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ModelTick);

} // namespace
} // namespace doppelstern
