#include "Orbit.h"
#include "Scene.h"
#include "Tick.h"
#include "VelocityChart.h"

#include <benchmark/benchmark.h>

namespace doppelstern {
namespace {

PixelBuffer Background() {
    PixelBuffer image(SceneBitmapWidth, SceneBitmapHeight, PixelFormat::Rgb32);
    image.Fill(OpaqueRgb(128, 128, 128));
    return image;
}

// The window's state right after Start.
SimulationState StartState() {
    SimulationState s = ActivatedState({});
    StartRun(s);
    AdvanceTick(s);
    return s;
}

const SceneOptions Shown{true};

// The floor of every picture: covering SceneBitmap with the background.
void BM_BackgroundCopy(benchmark::State& run) {
    const PixelBuffer background = Background();
    Canvas bitmap(SceneBitmapWidth, SceneBitmapHeight, PixelFormat::Rgb32);
    for (auto _ : run) {
        bitmap.Draw(0, 0, background);
        benchmark::DoNotOptimize(bitmap.Pixels().Bits());
    }
}
BENCHMARK(BM_BackgroundCopy);

void BM_RenderScene(benchmark::State& run) {
    Scene scene(Background());
    SimulationState s = StartState();
    for (auto _ : run) {
        scene.RenderScene(s.DrawOrder, s, Shown);
        benchmark::DoNotOptimize(scene.SceneBitmap().Pixels().Bits());
    }
}
BENCHMARK(BM_RenderScene);

// Pictures after a slider moving to and fro between two positions, 30 and 31.
template <typename Change> void RenderAfterSliderMoves(benchmark::State& run, Change change) {
    Scene scene(Background());
    SimulationState s = StartState();
    int position = 30;
    for (auto _ : run) {
        position = position == 30 ? 31 : 30;
        change(s, position);
        scene.RenderScene(s.DrawOrder, s, Shown);
        benchmark::DoNotOptimize(scene.SceneBitmap().Pixels().Bits());
    }
}

// After an inclination change: the dots are projected again from the kept ellipses.
void BM_RenderSceneNewView(benchmark::State& run) {
    RenderAfterSliderMoves(run, [](SimulationState& s, int degrees) {
        s.Inclination = InclinationFromSlider(degrees);
    });
}
BENCHMARK(BM_RenderSceneNewView);

// After an eccentricity change: the ellipses are computed and projected anew.
void BM_RenderSceneNewShape(benchmark::State& run) {
    RenderAfterSliderMoves(run, [](SimulationState& s, int position) {
        s.Eccentricity = EccentricityFromSlider(position);
    });
}
BENCHMARK(BM_RenderSceneNewShape)->Unit(benchmark::kMillisecond);

// A whole simulation tick: model, picture and one chart segment.
void BM_Tick(benchmark::State& run) {
    Scene scene(Background());
    VelocityChart chart;
    SimulationState s = StartState();
    chart.PlaceAtOrigin();
    for (auto _ : run) {
        AdvanceTick(s);
        scene.RenderScene(s.DrawOrder, s, Shown);
        chart.PlotVelocityPoint(s);
        FinishTick(s);
        if (SweepIsComplete(s)) {
            BeginNextSweep(s);
            chart.RestartSweep(s);
        }
        benchmark::DoNotOptimize(chart.TakeDirtyRect());
    }
}
BENCHMARK(BM_Tick);

} // namespace
} // namespace doppelstern
