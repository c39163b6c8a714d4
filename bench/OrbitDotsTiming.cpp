// How long the orbit dots take to follow a slider, without Google Benchmark, so that the same
// program runs natively and in WebAssembly under node (cmake/run-wasm.sh). A slider step must
// fit into one 16 ms frame of the page. Prints the median of many steps for each slider.

#include "Canvas.h"
#include "Orbit.h"
#include "OrbitDots.h"
#include "Scene.h"
#include "Tick.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace doppelstern {
namespace {

SimulationState StartState() {
    SimulationState s = ActivatedState({});
    StartRun(s);
    AdvanceTick(s);
    return s;
}

using Change = std::function<void(SimulationState&, int step)>;

// The median time of `steps` slider steps, each followed by the dots' pixels for the new state.
double MedianMilliseconds(const Change& change, int steps) {
    SimulationState s = StartState();
    const Canvas canvas(SceneBitmapWidth, SceneBitmapHeight, PixelFormat::Rgb32);
    OrbitDots dots;
    std::size_t shown = dots.Pixels(s, canvas).size();
    std::vector<double> times;
    for (int step = 0; step < steps; ++step) {
        change(s, step);
        const auto start = std::chrono::steady_clock::now();
        shown += dots.Pixels(s, canvas).size();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    if (shown == 0) {
        std::fprintf(stderr, "no orbit dot on the picture\n");
        std::exit(1);
    }
    std::nth_element(times.begin(), times.begin() + steps / 2, times.end());
    return times[steps / 2];
}

} // namespace
} // namespace doppelstern

int main(int argc, char** argv) {
    using namespace doppelstern;
    const int steps = argc > 1 ? std::atoi(argv[1]) : 41;
    // Each slider moves to and fro by one step, as a slider held near one place does.
    const struct {
        const char* slider;
        Change change;
    } sliders[] = {
        {"eccentricity", [](SimulationState& s,
                            int step) { s.Eccentricity = EccentricityFromSlider(30 + step % 2); }},
        {"periastron",
         [](SimulationState& s, int step) {
             s.PeriastronAngle = PeriastronAngleFromSlider(100 + step % 2);
         }},
        // Dragged one way, every step brings angles that no earlier step had.
        {"periastron drag",
         [](SimulationState& s, int step) {
             s.PeriastronAngle = PeriastronAngleFromSlider(100 + step);
         }},
        {"mass ratio", [](SimulationState& s, int step) { UpdateMassScales(s, 60 + step % 2); }},
        {"inclination", [](SimulationState& s,
                           int step) { s.Inclination = InclinationFromSlider(30 + step % 2); }},
    };
    for (const auto& slider : sliders) {
        std::printf("orbit dots after a %s step: median %.2f ms of %d steps\n", slider.slider,
                    MedianMilliseconds(slider.change, steps), steps);
    }
}
