#include "Tick.h"

#include <benchmark/benchmark.h>

namespace doppelstern {
namespace {

// The model's part of one simulation tick.
void BM_ModelTick(benchmark::State& run) {
    SimulationState s = ActivatedState({.eccentricity = 50});
    StartRun(s);
    for (auto _ : run) {
        AdvanceTick(s);
        FinishTick(s);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ModelTick);

} // namespace
} // namespace doppelstern
