#pragma once

#include "Desk.h"
#include "Lesson.h"
#include "MarkPlaces.h"
#include "Numbers.h"
#include "Projection.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// What the browser page holds: the window's simulation (a Desk) and the lesson beside it, driven
// the way the window's handlers and instruments drive them. The page owns the timers and the
// widgets; this owns every number, picture and text they show. Refusals leave as TextError, other
// failures of the model as the exceptions it throws, and either leaves things as they were.
namespace doppelstern::page {

// A call the page should not have made: a slider position outside its range, a choice that is
// not in the list. The window's widgets cannot make such calls.
class BadArgument : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The window's scene background: 500 x 680 of plain grey, kept as a grey picture.
PixelBuffer WindowBackground();

// The five sliders in the order of SliderPositions.
enum class Slider { Inclination, MassRatio, Eccentricity, Periastron, ChartScale };
inline constexpr int SliderCount = 5;
const SliderRange& RangeOf(Slider slider);

class PageSession {
public:
    // The designed start: the sliders at their start positions, the window's background.
    PageSession();

    // --- The simulation.
    // The first showing of the page, which draws the first picture; once, like the window's
    // first activation.
    void Appear();
    void Start();
    void Stop() { desk_.Stop(); }
    void Continue() { desk_.Continue(); }
    // "Info", "Formeln" and the pages' "Zurück".
    void ShowInfo() { desk_.ShowInfo(); }
    void ShowFormulas() { desk_.ShowFormulas(); }
    void Back() { desk_.Continue(); }
    // Up to `count` ticks of the timer, fewer when the run stops; returns how many ran.
    int Tick(int count);
    bool Running() const { return desk_.Running(); }
    // The student moves a slider; throws BadArgument outside its range. A position
    // the slider already has changes nothing, as a slider raises no change then.
    void SetSlider(Slider slider, std::int32_t position);
    std::int32_t SliderPosition(Slider slider) const;
    // "edge on": the inclination slider to 90 degrees.
    void EdgeOn() { SetSlider(Slider::Inclination, 90); }
    void SetOrbitsVisible(bool visible) { desk_.SetOrbitsVisible(visible); }
    // "langsam": the timer's interval, which the page's frame loop keeps.
    void SetSlow(bool slow) { desk_.SetSlow(slow); }
    int TickMilliseconds() const { return desk_.Controls().tickInterval; }
    int TurnForward() { return desk_.TurnForward(); }
    int TurnBack() { return desk_.TurnBack(); }
    report::Desk& Simulation() { return desk_; }
    const report::Desk& Simulation() const { return desk_; }

    // --- The lesson.
    // How the panel writes numbers; the German window's by default.
    void SetNumberFormat(NumberFormat format) { numbers_ = std::move(format); }
    // 0 the model, 1... the published systems, after them the built-in measurement sets, as
    // in the window's list. Sliders follow a system as if the student had moved them.
    void ChooseSystem(int index);
    static int ChoiceCount();
    // The German name of a choice; empty for the model, which the page names itself.
    static std::string ChoiceName(int index);
    int Choice() const;
    // The observations box: the scatter in the units shown (km/s with a system), the seed as
    // typed. Throws TextError for a bad plan or seed.
    void SetPlan(std::int32_t count, double spanPeriods, double sigma, std::string_view seed);
    // The plan's scatter in the units shown.
    double ShownSigma() const;
    void Observe() { lesson_.Observe(desk_.Sliders()); }
    void ClearObservations() { lesson_.ClearObservations(); }
    // "Anpassen": the observations' fit, or the Keplerian fit of shown measurements.
    void Fit();
    void NewTask(std::string_view seed);
    void LoadTask(std::string_view code) { lesson_.LoadTask(code); }
    void ResolveTask() { lesson_.ResolveTask(); }
    // '.' and ',' with `point`, else ',' and ';'.
    std::string ObservationsCsv(bool point) const;
    // The chart's samples of the current sweep.
    std::string CurveCsv(bool point) const;
    // Observations of the program's own columns, or published measurements, from a CSV text;
    // throws TextError, changing nothing, for a text that does not read.
    void ImportCsv(std::string_view text);
    const Lesson& Lessons() const { return lesson_; }
    const NumberFormat& Numbers() const { return numbers_; }

    // --- The marks over the chart and the scene, for the page to draw.
    // What the pointer at the chart's pixel reads, and its lines as the window's cursor shows
    // them.
    PointerReading ReadPointer(double x, double y) const;
    std::vector<Text> PointerReadout(double x, double y) const;
    // A click on the chart's pixel (x, y): the nearest sample becomes marker A, then B, then the
    // nearer of the two moves; nothing without samples.
    void ClickChart(double x, double y);
    void ClearMarkers() { lesson_.ClearMarkers(); }
    struct MarkerPlace {
        bool second = false; // B, else A
        Point chart;         // the marker's pixel on the chart, where its circle is centred
        ScreenPoint ring;    // the centre of its ring in the scene, with the view as it is
        std::int32_t ringRadius = 0;
    };
    std::vector<MarkerPlace> Markers() const;
    // The observations on the sweep the chart shows.
    std::vector<ChartObservation> ObservationMarks() const;
    // The observations box's "hide the model curve".
    void SetModelCurveHidden(bool hidden) { modelCurveHidden_ = hidden; }
    // The model curve beside the observations (the fit of shown measurements right after
    // "Anpassen", until a slider moves) and how well it fits them.
    CurveBesideObservations CurveBeside() const;
    bool FittedCurveShown() const { return fittedCurveShown_ && lesson_.MeasuredFit(); }

private:
    void ApplySystemSliders(const SliderPositions& sliders);
    void MoveSlider(Slider slider, std::int32_t position);
    void ShowMeasurements(MeasurementSet measurements, std::optional<std::size_t> builtIn);
    // Markers on a curve that was erased go with it.
    void DropMarkersOfAnErasedCurve();
    SweepPhase Phase() const;

    report::Desk desk_;
    Lesson lesson_;
    NumberFormat numbers_{",", "."};
    bool appeared_ = false;
    bool fittedCurveShown_ = false;
    bool modelCurveHidden_ = false;
    std::uint64_t markedErasures_ = 0;
};

} // namespace doppelstern::page
