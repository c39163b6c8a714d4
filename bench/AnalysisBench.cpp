// The measuring side: making observations from the stepped model and fitting them with Eigen.

#include "Fit.h"
#include "Observations.h"

#include <benchmark/benchmark.h>

namespace {

using namespace doppelstern;

const SliderPositions Eccentric{60, 120, 45, 100, 3};
const ObservationPlan FiveHundred{500, 3.2, 2, 12345};

void BM_Observe500(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Observe(Eccentric, FiveHundred));
    }
}
BENCHMARK(BM_Observe500)->Unit(benchmark::kMillisecond);

void BM_Fit500(benchmark::State& state) {
    const auto observations = Observe(Eccentric, FiveHundred);
    for (auto _ : state) {
        benchmark::DoNotOptimize(FitObservations(observations));
    }
}
BENCHMARK(BM_Fit500)->Unit(benchmark::kMillisecond);

// What a slider change costs while observations are shown: the model curve over a sweep and
// the quality of the fit by eye.
void BM_ModelCurveAndQuality(benchmark::State& state) {
    const auto observations = Observe(Eccentric, {20, 3, 2, 1});
    for (auto _ : state) {
        benchmark::DoNotOptimize(ModelCurve(Eccentric, 800));
        benchmark::DoNotOptimize(Quality(observations, Eccentric));
    }
}
BENCHMARK(BM_ModelCurveAndQuality)->Unit(benchmark::kMicrosecond);

} // namespace
