// The core's report: a fixed table of scripts run against the rooms below the front ends, each
// printing what the core produced as exact lines. The same program built natively and for
// WebAssembly must print the same bytes; web/compare_core_report.sh compares the two.
#include "LessonScripts.h"
#include "Report.h"
#include "SimulationScripts.h"

#include <cstdio>
#include <exception>

namespace {

struct Script {
    const char* name;
    void (*run)();
};

constexpr Script Scripts[] = {
    {"run", doppelstern::report::RunPastRestarts},
    {"sliders", doppelstern::report::MoveSliders},
    {"turn", doppelstern::report::TurnView},
    {"summary", doppelstern::report::SummariseSystems},
    {"observe", doppelstern::report::MakeObservations},
    {"task", doppelstern::report::MakeTasks},
    {"csv", doppelstern::report::ExportCsv},
    {"curves", doppelstern::report::CurvesAndMeasurements},
};

} // namespace

int main() {
    for (const Script& script : Scripts) {
        doppelstern::report::Line("script", script.name);
        try {
            script.run();
        } catch (const std::exception& failure) {
            // A script that throws is reported, so both builds show where it stopped.
            doppelstern::report::Line("error", failure.what());
            std::fflush(stdout);
            return 1;
        }
    }
    doppelstern::report::Line("end", "complete");
    return 0;
}
