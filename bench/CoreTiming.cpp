// What the core costs for the work a front end asks of it, without Google Benchmark, so that the
// same program runs natively and in WebAssembly under node (cmake/run-wasm.sh) and the two can be
// set side by side: a model tick, a scene render, a new shape after a slider step, a chart point,
// and a fit of 500 observations. Prints the median of many repetitions of each.

#include "Canvas.h"
#include "Fit.h"
#include "Observations.h"
#include "Orbit.h"
#include "Scene.h"
#include "Tick.h"
#include "VelocityChart.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace doppelstern {
namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> times) {
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

// The median of `repetitions` calls of `work`, in milliseconds; `prepare` runs untimed before
// each call.
double MedianMilliseconds(int repetitions, const std::function<void()>& prepare,
                          const std::function<void()>& work) {
    std::vector<double> times;
    for (int k = 0; k < repetitions; ++k) {
        prepare();
        const Clock::time_point start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return Median(times);
}

SimulationState RunningState() {
    SimulationState s = ActivatedState({});
    StartRun(s);
    AdvanceTick(s);
    return s;
}

// The model's own step: new anomaly, positions and the chart's time, and a new sweep when one
// is complete.
void ModelTick(SimulationState& s) {
    AdvanceTick(s);
    FinishTick(s);
    if (SweepIsComplete(s)) {
        BeginNextSweep(s);
    }
}

struct Figures {
    double modelTick, sceneRender, newShape, chartPoint, fit;
};

Figures Measure(int repetitions) {
    Figures figures{};
    SimulationState s = RunningState();
    figures.modelTick = MedianMilliseconds(
        repetitions * 10, [] {}, [&] { ModelTick(s); });

    Scene scene(PixelBuffer(SceneBitmapWidth, SceneBitmapHeight, PixelFormat::Rgb32));
    int drawn = 0;
    const auto render = [&] {
        if (const auto corners = scene.RenderScene(s.DrawOrder, s, {true})) {
            s.ProjectedCorners = *corners;
            ++drawn;
        }
    };
    figures.sceneRender = MedianMilliseconds(
        repetitions, [&] { ModelTick(s); }, render);

    // The eccentricity slider held near one place, as a student's hand does.
    int step = 0;
    figures.newShape = MedianMilliseconds(
        repetitions, [&] { s.Eccentricity = EccentricityFromSlider(30 + ++step % 2); },
        [&] {
            UpdateRadiusFactor(s);
            UpdateBodyPositions(s);
            render();
        });

    VelocityChart chart;
    chart.PlaceAtOrigin();
    figures.chartPoint = MedianMilliseconds(
        repetitions * 10, [&] { ModelTick(s); }, [&] { chart.PlotVelocityPoint(s); });

    const std::vector<Observation> observations = Observe({}, {500, 3, 2, 7});
    bool fitted = true;
    figures.fit = MedianMilliseconds(
        std::max(3, repetitions / 20), [] {},
        [&] { fitted = fitted && FitObservations(observations).result.has_value(); });
    if (drawn == 0 || !fitted) {
        std::fprintf(stderr, "core_timing: %s\n", drawn == 0 ? "no scene was drawn" : "no fit");
        std::exit(1);
    }
    return figures;
}

} // namespace
} // namespace doppelstern

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(3, std::atoi(argv[1])) : 101;
    const doppelstern::Figures f = doppelstern::Measure(repetitions);
    std::printf("core: median of %d: model tick %.4f ms, scene render %.3f ms, new shape after "
                "an eccentricity step %.3f ms, chart point %.4f ms, fit of 500 observations "
                "%.1f ms\n",
                repetitions, f.modelTick, f.sceneRender, f.newShape, f.chartPoint, f.fit);
}
