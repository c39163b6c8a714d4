/*
 * Three report scripts drive a Desk through the window's actions and write a report line for each
 * result the core computes. Each script builds its desk from slider positions and a patterned
 * background, and calls Appear and Start before ticking. RunTicks hashes the state of every tick
 * but reports the full state and pictures only on chosen ticks. Labels nest through Label, so a
 * line's label names the script, then the tick or slider position, then the item.
 */
#include "SimulationScripts.h"

#include "DeskReport.h"
#include "Report.h"

#include <initializer_list>

namespace doppelstern::report {

namespace {

// Runs `ticks` ticks, hashing the state of every one; the full state and the pictures every
// `every` ticks and on the ticks named in `closely`.
void RunTicks(Desk& desk, std::string_view script, int ticks, int every,
              std::initializer_list<int> closely = {}) {
    // The hash builds up over all ticks, so the states line at tick n covers ticks 1 to n, and a
    // difference on any earlier tick shows in it.
    Fnv64 states;
    for (int tick = 1; tick <= ticks; ++tick) {
        desk.Tick();
        AddState(states, desk.State());
        // For example, with ticks 1700 and every 100 the reported ticks are 100, 200 up to 1700,
        // plus any tick listed in closely. With 25 and 25, only tick 25 is reported.
        bool close = tick % every == 0 || tick == ticks;
        for (int t : closely) {
            close = close || t == tick;
        }
        if (close) {
            const std::string label = Label(script, tick);
            Line(Label(label, "states"), Hex(states.Value()));
            ReportState(label, desk.State());
            ReportPictures(label, desk);
        }
    }
}

} // namespace

void RunPastRestarts() {
    Desk desk(SliderPositions{}, PatternedBackground());
    desk.Appear();
    ReportState("run/appeared", desk.State());
    ReportPictures("run/appeared", desk);
    desk.Start();
    RunTicks(desk, "run", 1700, 100, {1, 2, 799, 800, 801, 802, 1600, 1601, 1602});
    ReportSamples("run/end", desk.Chart());
}

void MoveSliders() {
    Desk desk(SliderPositions{}, PatternedBackground());
    desk.Appear();
    desk.Start();
    RunTicks(desk, "sliders/started", 60, 60);
    // set is a pointer to a Desk member that takes the position. Each move reports the state and
    // pictures right after the change, then 25 more ticks under a label nested beneath it.
    const auto move = [&desk](std::string_view slider, std::int32_t position, auto set) {
        (desk.*set)(position);
        const std::string label = Label(Label("sliders", slider), position);
        ReportState(label, desk.State());
        ReportPictures(label, desk);
        RunTicks(desk, Label(label, "ticks"), 25, 25);
    };
    // Each list runs in order on the same desk, so every move starts from the positions the
    // earlier moves left.
    for (std::int32_t degrees : {0, 1, 30, 45, 89, 90, 91, 135, 180, 270, 359, 360, 30}) {
        move("inclination", degrees, &Desk::SetInclination);
    }
    for (std::int32_t tenths : {30, 45, 100, 200, 330, 60}) {
        move("massRatio", tenths, &Desk::SetMassRatio);
    }
    for (std::int32_t hundredths : {10, 33, 50, 75, 90, 0, 60}) {
        move("eccentricity", hundredths, &Desk::SetEccentricity);
    }
    for (std::int32_t position : {-314, -200, -1, 0, 79, 157, 314, 100}) {
        move("periastron", position, &Desk::SetPeriastron);
    }
    for (std::int32_t position : {1, 2, 5, 3}) {
        move("chartScale", position, &Desk::SetChartScale);
    }
    for (bool visible : {false, true}) {
        desk.SetOrbitsVisible(visible);
        // visible converts to the integer overload of Label, so the two labels end in 0 and 1.
        const std::string label = Label("sliders/orbitsVisible", visible);
        ReportState(label, desk.State());
        ReportPictures(label, desk);
    }
    ReportSamples("sliders/end", desk.Chart());
}

void TurnView() {
    // Each inclination gets a fresh desk with the same eccentricity and periastron, so the runs do
    // not share state.
    for (std::int32_t degrees : {30, 0, 70}) {
        SliderPositions sliders;
        sliders.inclination = degrees;
        sliders.eccentricity = 40;
        sliders.periastron = 100;
        Desk desk(sliders, PatternedBackground());
        desk.Appear();
        desk.Start();
        const std::string script = Label("turn", degrees);
        RunTicks(desk, Label(script, "before"), 10, 10);
        Integer(Label(script, "forward/steps"), desk.TurnForward());
        ReportState(Label(script, "forward"), desk.State());
        ReportPictures(Label(script, "forward"), desk);
        RunTicks(desk, Label(script, "turned"), 20, 20);
        // A Stop and Continue between the two turns, so the back turn starts after a pause in the
        // run. Integer reports the step count that each turn returns.
        desk.Stop();
        desk.Continue();
        Integer(Label(script, "back/steps"), desk.TurnBack());
        ReportState(Label(script, "back"), desk.State());
        ReportPictures(Label(script, "back"), desk);
        RunTicks(desk, Label(script, "after"), 20, 20);
    }
}

} // namespace doppelstern::report
