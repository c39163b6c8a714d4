#pragma once

#include "RunControls.h"
#include "Scene.h"
#include "Sliders.h"
#include "VelocityChart.h"

#include <cstdint>
#include <optional>

// The window's handlers as far as they are the core's: the steps the window takes on its state,
// its scene and its chart for each event, in the window's order, without its widgets and
// timers. A script says which events happen; a running simulation ticks only when told.
namespace doppelstern::report {

class Desk {
public:
    Desk(const SliderPositions& sliders, const PixelBuffer& background);

    // The first activation and the one tick that draws the first picture.
    void Appear();
    // One tick of the simulation's timer.
    void Tick();
    void Start();
    void Stop();
    // "Weiter", and the pages' "Zurück", which does the same.
    void Continue();
    // "Info" and "Formeln": the page over the scene, the run stopped.
    void ShowInfo();
    void ShowFormulas();
    // "langsam": the simulation's timer runs at a tenth of its pace.
    void SetSlow(bool slow);

    void SetInclination(std::int32_t degrees);
    void SetMassRatio(std::int32_t tenths);
    void SetEccentricity(std::int32_t hundredths);
    void SetPeriastron(std::int32_t position);
    void SetChartScale(std::int32_t position);
    void SetOrbitsVisible(bool visible);

    // A turn of the view in steps, as its timer makes them: "Drehen" and "Zurückdrehen" begin
    // one (ending any other under way), and each step of the timer turns on until the view is
    // round. A front end with timers of its own calls TurnStep from the turn's timer.
    enum class Turn { None, Forward, Back };
    void BeginTurnForward();
    void BeginTurnBack();
    // One step of the turn under way; returns whether it goes on. Nothing without a turn.
    bool TurnStep();
    Turn Turning() const { return turn_; }

    // A whole turn, each of its steps followed by a tick while the simulation runs, as both
    // timers would run; returns the number of steps.
    int TurnForward();
    int TurnBack();

    const SimulationState& State() const { return state_; }
    const Scene& Pictures() const { return scene_; }
    const VelocityChart& Chart() const { return chart_; }
    bool Running() const { return ticking_; }
    const SliderPositions& Sliders() const { return sliders_; }
    bool OrbitsVisible() const { return orbitsVisible_; }
    // The true anomaly at which the chart's sweep began: at Start or where it restarted; nothing
    // before the first Start.
    std::optional<double> SweepAnomaly() const { return sweepAnomaly_; }
    // The run buttons, the pages and the timers' intervals as the window's handlers leave them.
    const RunControls& Controls() const { return controls_; }

    // What changed in the scene and on the chart since these were last asked, for a front end
    // that repaints only that.
    Region TakeSceneChanges() { return scene_.TakeChangedRegion(); }
    Rect TakeChartChanges() { return chart_.TakeDirtyRect(); }

private:
    void Render();
    void ChangeEllipse();
    int TurnToTheEnd();
    void ShowPage(Control shown, Control hidden);

    SliderPositions sliders_;
    SimulationState state_;
    Scene scene_;
    VelocityChart chart_;
    bool orbitsVisible_ = true;
    bool ticking_ = false;
    Turn turn_ = Turn::None;
    RunControls controls_;
    std::optional<double> sweepAnomaly_;
};

} // namespace doppelstern::report
