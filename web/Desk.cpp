/*
 * Carries out the window's handlers on one simulation state, scene and velocity chart: each event
 * updates the slider positions, recomputes the dependent state through the core's helpers and
 * redraws the scene. Tick advances the state, renders, plots one chart point and restarts the
 * chart's sweep once a sweep completes. Running, the turn under way and the run controls are kept
 * here instead of in widgets, so a script drives the same order of steps a front end would.
 */
#include "Desk.h"

#include "Constants.h"
#include "Orbit.h"
#include "Tick.h"

namespace doppelstern::report {

Desk::Desk(const SliderPositions& sliders, const PixelBuffer& background)
    : sliders_(sliders), state_(CreatedState(sliders)), scene_(background) {
    // The chart is placed at its origin before any tick plots into it.
    chart_.PlaceAtOrigin();
}

void Desk::Appear() {
    ActivateState(state_, sliders_);
    ticking_ = true;
    Tick();
}

void Desk::Render() {
    // The projected corners are kept only when RenderScene returns them; otherwise the previous
    // ones stay.
    if (const auto corners = scene_.RenderScene(state_.DrawOrder, state_, {orbitsVisible_})) {
        state_.ProjectedCorners = *corners;
    }
}

void Desk::Tick() {
    AdvanceTick(state_);
    Render();
    chart_.PlotVelocityPoint(state_);
    // Written as a negated >= so that a NaN plot time stops ticking as well as a negative one.
    if (!(state_.PlotTime >= 0)) {
        ticking_ = false;
    }
    FinishTick(state_);
    // The sweep check comes after FinishTick, so a new sweep begins from the finished tick's
    // state, and its true anomaly is recorded as the sweep's start.
    if (SweepIsComplete(state_)) {
        BeginNextSweep(state_);
        chart_.RestartSweep(state_);
        sweepAnomaly_ = state_.TrueAnomaly;
    }
}

void Desk::Start() {
    controls_[Control::Button10].enabled = true;
    controls_.Show(Control::Button3, Control::Button7);
    ResetViewAngle(state_);
    chart_.PlaceAtOrigin();
    chart_.ClearVelocityPlot();
    StartRun(state_);
    ticking_ = true;
    sweepAnomaly_ = state_.TrueAnomaly;
}

void Desk::Stop() {
    ticking_ = false;
    controls_.Show(Control::Button7, Control::Button3);
}

void Desk::Continue() {
    controls_[Control::Panel3].shown = false;
    ResetViewAngle(state_);
    ticking_ = true;
    controls_.Show(Control::Button3, Control::Button7);
}

void Desk::ShowInfo() {
    ShowPage(Control::Image5, Control::Image3);
}

void Desk::ShowFormulas() {
    ShowPage(Control::Image3, Control::Image5);
}

void Desk::ShowPage(Control shown, Control hidden) {
    controls_[Control::Panel3].shown = true;
    controls_.Show(shown, hidden);
    Stop();
}

void Desk::SetSlow(bool slow) {
    // 100 when slow, else 10: a tenth of the pace.
    controls_.tickInterval = slow ? 100 : 10;
}

void Desk::SetInclination(std::int32_t degrees) {
    sliders_.inclination = degrees;
    state_.Inclination = InclinationFromSlider(degrees);
    ResetViewAngle(state_);
    Render();
}

void Desk::SetMassRatio(std::int32_t tenths) {
    sliders_.massRatio = tenths;
    UpdateMassScales(state_, tenths);
    // A new mass ratio resets the star's radius to its starting value before positions and plot
    // time are recomputed.
    state_.StarRadius = StartStarRadius;
    UpdateBodyPositions(state_);
    AdvancePlotTime(state_);
    ResetViewAngle(state_);
    Render();
}

void Desk::SetEccentricity(std::int32_t hundredths) {
    sliders_.eccentricity = hundredths;
    ChangeEllipse();
}

void Desk::SetPeriastron(std::int32_t position) {
    sliders_.periastron = position;
    ChangeEllipse();
}

void Desk::ChangeEllipse() {
    state_.Eccentricity = EccentricityFromSlider(sliders_.eccentricity);
    state_.PeriastronAngle = PeriastronAngleFromSlider(sliders_.periastron);
    UpdateRadiusFactor(state_);
    UpdateBodyPositions(state_);
    Render();
}

void Desk::SetChartScale(std::int32_t position) {
    sliders_.chartScale = position;
    chart_.ClearVelocityPlot();
    state_.PlotScale = PlotScaleFromTrackBar(position);
}

void Desk::SetOrbitsVisible(bool visible) {
    // Either radio button: the anomaly steps on once and the picture is drawn anew.
    orbitsVisible_ = visible;
    AdvanceAnomaly(state_);
    UpdateRadiusFactor(state_);
    UpdateBodyPositions(state_);
    Render();
}

void Desk::BeginTurnForward() {
    state_.ViewAngle = 0;
    state_.SceneRotated = true;
    controls_.Show(Control::Button11, Control::Button10);
    // Turning back becomes possible once the view is round.
    controls_[Control::Button11].enabled = false;
    turn_ = Turn::Forward;
}

void Desk::BeginTurnBack() {
    state_.ViewAngle = static_cast<double>(Pi / 2);
    state_.SceneRotated = false;
    controls_.Show(Control::Button10, Control::Button11);
    controls_[Control::Button10].enabled = false;
    turn_ = Turn::Back;
}

bool Desk::TurnStep() {
    if (turn_ == Turn::None) {
        return false;
    }
    state_.Inclination = InclinationFromSlider(sliders_.inclination);
    if (turn_ == Turn::Forward) {
        StepViewAngle(state_, +1);
        // Forward stops once the angle passes Pi/2; back goes on until the angle falls below
        // -Pi/100, just past zero, before Button10 is enabled again.
        if (state_.ViewAngle > Pi / 2) {
            turn_ = Turn::None;
            controls_[Control::Button11].enabled = true;
        }
    } else {
        StepViewAngle(state_, -1);
        if (state_.ViewAngle < -Pi / 100) {
            turn_ = Turn::None;
            controls_[Control::Button10].enabled = true;
        }
    }
    return turn_ != Turn::None;
}

int Desk::TurnForward() {
    BeginTurnForward();
    return TurnToTheEnd();
}

int Desk::TurnBack() {
    BeginTurnBack();
    return TurnToTheEnd();
}

// Counts every call to TurnStep, including the last one that ends the turn, so the count is at
// least one; each step is followed by a tick only while running.
int Desk::TurnToTheEnd() {
    int steps = 0;
    bool turning = true;
    while (turning) {
        turning = TurnStep();
        ++steps;
        if (ticking_) {
            Tick();
        }
    }
    return steps;
}

} // namespace doppelstern::report
