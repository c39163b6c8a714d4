// The measuring side: making observations from the stepped model and fitting them with Eigen.

#include "Fit.h"
#include "Kepler.h"
#include "KeplerFit.h"
#include "MeasuredData.h"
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

// The Keplerian fit of the 41 published velocities of Gaia BH1, with the period fixed and free.
void BM_KeplerFitGaiaBh1(benchmark::State& state) {
    const MeasurementSet data = Load(*FindBuiltInMeasurements("gaia-bh1"));
    const KeplerFitOptions options{185.6, state.range(0) != 0, 0.93};
    for (auto _ : state) {
        benchmark::DoNotOptimize(FitKeplerOrbit(data, options));
    }
}
BENCHMARK(BM_KeplerFitGaiaBh1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A long series: 1,000 velocities of two instruments over ten periods.
void BM_KeplerFit1000(benchmark::State& state) {
    const KeplerOrbit orbit{20, 40, 0.4, 1, 2459003, 5};
    MeasurementSet data;
    data.instruments = {"A", "B"};
    for (int k = 0; k < 1000; ++k) {
        const double t = 2459000 + 0.2 * k + 0.01 * (k % 7);
        data.measurements.push_back(
            {t, KeplerVelocity(orbit, t) + (k % 5 - 2) * 0.3 + (k % 2), 0.5, std::size_t(k % 2)});
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(FitKeplerOrbit(data, {20, false, 1.0}));
    }
}
BENCHMARK(BM_KeplerFit1000)->Unit(benchmark::kMillisecond);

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
