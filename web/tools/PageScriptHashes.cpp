// Runs the page's step scripts on the C interface the page calls and prints, after every step,
// the hashes of the scene and the chart as the page's canvases show them (FNV-1a, 64 bits, over
// R, G, B, A of each pixel, alpha 255, rows top down), the run controls' states and the edits'
// texts: what the browser test must find on the page after the same steps.
//
//   page_script_hashes SCRIPTS AXES.rgba AXES_WIDTH AXES_HEIGHT SCENE_WIDTH SCENE_HEIGHT
//                      CHART_WIDTH CHART_HEIGHT
//
// AXES.rgba is the chart's axes picture as 8-bit R, G, B, A rows; the sizes are the canvases'.
// A script begins with "script NAME"; each further line is one step (see RunStep).

#include "Json.h"
#include "PageApi.h"
#include "Report.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Session = std::unique_ptr<ds_session, decltype(&ds_destroy)>;

struct Canvas {
    int width = 0;
    int height = 0;
};

// The part of a picture a canvas of `shown` size shows, from its top left corner, as the page
// puts it there: R, G, B and an opaque alpha.
std::string ShownHash(ds_session* s, int picture, Canvas shown) {
    const std::uint8_t* pixels = ds_picture_pixels(s, picture);
    const int width = std::min(shown.width, ds_picture_width(s, picture));
    const int height = std::min(shown.height, ds_picture_height(s, picture));
    const auto stride = std::size_t(ds_picture_stride(s, picture));
    doppelstern::report::Fnv64 hash;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + std::size_t(y) * stride;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = row + std::size_t(x) * 4;
            const std::uint8_t rgba[4] = {p[2], p[1], p[0], 255};
            hash.Add(rgba, 4);
        }
    }
    return doppelstern::report::Hex(hash.Value());
}

std::vector<std::uint8_t> ReadAxes(const char* file, int width, int height) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> rgba{std::istreambuf_iterator<char>(in), {}};
    if (rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        throw std::runtime_error("the axes' picture is not of its size");
    }
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        std::swap(rgba[i], rgba[i + 2]); // to the module's B, G, R, A
    }
    return rgba;
}

// One step of a script, as a student's action on the page or the page's own timers.
int RunStep(ds_session* s, const std::string& line) {
    std::istringstream words(line);
    std::string step;
    int a = 0;
    int b = 0;
    words >> step >> a >> b;
    if (step == "start")
        return ds_start(s);
    if (step == "stop")
        return ds_stop(s);
    if (step == "continue")
        return ds_continue(s);
    if (step == "info")
        return ds_show_info(s);
    if (step == "formulas")
        return ds_show_formulas(s);
    if (step == "back")
        return ds_back(s);
    if (step == "edge")
        return ds_edge_on(s);
    if (step == "turn")
        return ds_begin_turn_forward(s);
    if (step == "turnback")
        return ds_begin_turn_back(s);
    if (step == "tick")
        return ds_tick(s, a);
    if (step == "slider")
        return ds_set_slider(s, a, b);
    if (step == "slow")
        return ds_set_slow(s, a);
    if (step == "orbits")
        return ds_set_orbits_visible(s, a);
    // Ende closes the window, which stops its timer; the page stops the run.
    if (step == "end")
        return ds_running(s) != 0 ? ds_stop(s) : DS_OK;
    if (step == "turnstep") {
        for (int k = 0; k < a && ds_turn_step(s) != 0; ++k) {
        }
        return ds_error_code(s);
    }
    throw std::runtime_error("unknown step: " + line);
}

const char* const ControlNames[] = {"Button1", "Button3", "Button7",  "Button8",
                                    "Button4", "Button2", "Button10", "Button11",
                                    "Button9", "Panel3",  "Image5",   "Image3"};

// What the page must show after a step, as one JSON object.
std::string StepJson(ds_session* s, const std::string& step, int status, Canvas scene,
                     Canvas chart) {
    std::string json = "{\"step\":" + doppelstern::JsonString(step) +
                       ",\"status\":" + std::to_string(status) +
                       ",\"scene\":" + doppelstern::JsonString(ShownHash(s, DS_SCENE, scene)) +
                       ",\"chart\":" + doppelstern::JsonString(ShownHash(s, DS_CHART_VIEW, chart)) +
                       ",\"tickMilliseconds\":" + std::to_string(ds_tick_milliseconds(s)) +
                       ",\"running\":" + std::to_string(ds_running(s)) + ",\"controls\":{";
    for (int c = 0; c < int(std::size(ControlNames)); ++c) {
        json += std::string(c > 0 ? "," : "") + doppelstern::JsonString(ControlNames[c]) + ":[" +
                std::to_string(ds_control_shown(s, c)) + "," +
                std::to_string(ds_control_enabled(s, c)) + "]";
    }
    json += "},\"edits\":[";
    for (int e = DS_EDIT1; e <= DS_EDIT4; ++e) {
        json += std::string(e > DS_EDIT1 ? "," : "") + doppelstern::JsonString(ds_edit_text(s, e));
    }
    return json + "]}";
}

struct Script {
    std::string name;
    std::vector<std::string> steps;
};

std::vector<Script> ReadScripts(const char* file) {
    std::ifstream in(file);
    std::vector<Script> scripts;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line.rfind("script ", 0) == 0) {
            scripts.push_back({line.substr(7), {}});
        } else if (!scripts.empty()) {
            scripts.back().steps.push_back(line);
        } else {
            throw std::runtime_error("a step before the first script");
        }
    }
    return scripts;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 9) {
        std::cerr << "usage: page_script_hashes SCRIPTS AXES.rgba AXES_WIDTH AXES_HEIGHT"
                     " SCENE_WIDTH SCENE_HEIGHT CHART_WIDTH CHART_HEIGHT\n";
        return 2;
    }
    try {
        const int axesWidth = std::stoi(argv[3]);
        const int axesHeight = std::stoi(argv[4]);
        const std::vector<std::uint8_t> axes = ReadAxes(argv[2], axesWidth, axesHeight);
        const Canvas scene{std::stoi(argv[5]), std::stoi(argv[6])};
        const Canvas chart{std::stoi(argv[7]), std::stoi(argv[8])};
        std::cout << "[";
        bool first = true;
        for (const Script& script : ReadScripts(argv[1])) {
            const Session session(ds_create(), &ds_destroy);
            ds_session* s = session.get();
            // As the page starts: the axes first, then the first showing.
            if (ds_set_chart_background(s, axes.data(), axesWidth, axesHeight) != DS_OK ||
                ds_appear(s) != DS_OK) {
                throw std::runtime_error(ds_error_text(s));
            }
            std::cout << (first ? "" : ",\n")
                      << "{\"name\":" << doppelstern::JsonString(script.name) << ",\"steps\":["
                      << StepJson(s, "appear", DS_OK, scene, chart);
            first = false;
            for (const std::string& step : script.steps) {
                const int status = RunStep(s, step);
                std::cout << "," << StepJson(s, step, status, scene, chart);
            }
            std::cout << "]}";
        }
        std::cout << "]\n";
    } catch (const std::exception& failure) {
        std::cerr << "page_script_hashes: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
