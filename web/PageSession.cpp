/*
 * Drives a Desk simulation and a Lesson side by side for the browser page, turning each page
 * action into the calls the window's handlers would make. Slider moves go through SetSlider: it
 * checks the range, skips unchanged positions, moves the desk, tells the lesson when an orbit
 * slider moved, then drops chart markers whose curve was erased. Choices form one numbered list: 0
 * the model, then the real systems, then the built-in measurement sets, each of which first
 * chooses its system and then shows its data. fittedCurveShown_ says whether the curve beside the
 * observations is the measured fit, and markedErasures_ remembers the chart's erasure count last
 * seen.
 */
#include "PageSession.h"

#include "Csv.h"
#include "Fit.h"
#include "KeplerFit.h"
#include "MeasuredCsv.h"
#include "MeasuredData.h"
#include "StarRings.h"

#include <algorithm>
#include <stdexcept>

namespace doppelstern::page {

namespace {

// The mid grey that fills the window's background picture.
constexpr Rgb SceneGrey = OpaqueRgb(128, 128, 128);

// Wraps FitObservations in the lesson's Fitter callable, passing the cancellation flag straight
// through.
Lesson::Fitter LinkedFit() {
    // The page has no modules to load: the fit is linked in.
    return [](const std::vector<Observation>& observations, const std::atomic<bool>* cancelled) {
        return FitObservations(observations, cancelled);
    };
}

// Returns a reference into the caller's SliderPositions, so one switch serves every reading. The
// throw after the switch is reached only by a Slider value outside the five named cases, such as a
// cast integer.
std::int32_t& PositionOf(SliderPositions& sliders, Slider slider) {
    switch (slider) {
    case Slider::Inclination:
        return sliders.inclination;
    case Slider::MassRatio:
        return sliders.massRatio;
    case Slider::Eccentricity:
        return sliders.eccentricity;
    case Slider::Periastron:
        return sliders.periastron;
    case Slider::ChartScale:
        return sliders.chartScale;
    }
    throw std::invalid_argument("unknown slider");
}

// In both formats the field separator differs from the decimal mark, so a number never splits a
// field.
CsvFormat FormatFor(bool point) {
    return point ? CsvFormat{'.', ','} : CsvFormat{',', ';'};
}

// The offset of the choice list: choices 1 to SystemCount() are the real systems.
int SystemCount() {
    return static_cast<int>(RealSystems().size());
}

} // namespace

// Built once by the constructor as the desk's background.
PixelBuffer WindowBackground() {
    PixelBuffer picture(SceneBitmapWidth, SceneBitmapHeight, PixelFormat::Grey8);
    picture.Fill(SceneGrey);
    return picture;
}

// Same case order as PositionOf. An unnamed Slider value throws std::invalid_argument, not
// BadArgument.
const SliderRange& RangeOf(Slider slider) {
    switch (slider) {
    case Slider::Inclination:
        return InclinationRange;
    case Slider::MassRatio:
        return MassRatioRange;
    case Slider::Eccentricity:
        return EccentricityRange;
    case Slider::Periastron:
        return PeriastronRange;
    case Slider::ChartScale:
        return ChartScaleRange;
    }
    throw std::invalid_argument("unknown slider");
}

// desk_ is declared, and so constructed, before lesson_. The lesson is given the linked fitter.
PageSession::PageSession() : desk_(SliderPositions{}, WindowBackground()), lesson_(LinkedFit()) {}

// appeared_ makes every call after the first a no-op.
void PageSession::Appear() {
    if (!appeared_) {
        appeared_ = true;
        desk_.Appear();
    }
}

// Starting a run can change the chart's erasure count; the check afterwards clears the markers
// only if it did.
void PageSession::Start() {
    desk_.Start();
    DropMarkersOfAnErasedCurve();
}

// Running() is checked before each tick, so a count of zero or less runs none. With count 5 and a
// run that stops after the third tick, it returns 3.
int PageSession::Tick(int count) {
    int ticks = 0;
    while (ticks < count && desk_.Running()) {
        desk_.Tick();
        ++ticks;
    }
    return ticks;
}

// Works on a copy because PositionOf needs a non-const reference.
std::int32_t PageSession::SliderPosition(Slider slider) const {
    SliderPositions sliders = desk_.Sliders();
    return PositionOf(sliders, slider);
}

// The range check comes first, so a refused call changes nothing. An equal position returns before
// any side effect. After that come the desk, then the lesson, then the marker check.
void PageSession::SetSlider(Slider slider, std::int32_t position) {
    if (!RangeOf(slider).Contains(position)) {
        throw BadArgument("slider position out of range");
    }
    if (position == SliderPosition(slider)) {
        return;
    }
    MoveSlider(slider, position);
    // The chart's scale is no part of the system's sliders.
    if (slider != Slider::ChartScale) {
        lesson_.SlidersMoved();
    }
    DropMarkersOfAnErasedCurve();
}

// Moves the desk only. Callers decide whether the lesson is told and whether markers are checked.
void PageSession::MoveSlider(Slider slider, std::int32_t position) {
    // The curve beside the observations follows the orbit's sliders again.
    if (slider != Slider::ChartScale) {
        fittedCurveShown_ = false;
    }
    switch (slider) {
    case Slider::Inclination:
        desk_.SetInclination(position);
        break;
    case Slider::MassRatio:
        desk_.SetMassRatio(position);
        break;
    case Slider::Eccentricity:
        desk_.SetEccentricity(position);
        break;
    case Slider::Periastron:
        desk_.SetPeriastron(position);
        break;
    case Slider::ChartScale:
        desk_.SetChartScale(position);
        break;
    }
}

// Unlike SetSlider, this checks no ranges, does not call lesson_.SlidersMoved and leaves markers
// alone. The chart scale keeps its position.
void PageSession::ApplySystemSliders(const SliderPositions& sliders) {
    // In the window's order, each through its own change handler and only where it moves.
    for (const auto& [slider, position] : {std::pair(Slider::Inclination, sliders.inclination),
                                           std::pair(Slider::MassRatio, sliders.massRatio),
                                           std::pair(Slider::Eccentricity, sliders.eccentricity),
                                           std::pair(Slider::Periastron, sliders.periastron)}) {
        if (position != SliderPosition(slider)) {
            MoveSlider(slider, position);
        }
    }
}

// With 3 systems and 2 built-in sets the count is 6: 0 the model, 1 to 3 the systems, 4 and 5 the
// sets.
int PageSession::ChoiceCount() {
    return 1 + SystemCount() + static_cast<int>(BuiltInMeasurementSets().size());
}

std::string PageSession::ChoiceName(int index) {
    // Index 0 falls here too, so the model and out-of-range indices both give an empty name.
    if (index <= 0 || index >= ChoiceCount()) {
        return {};
    }
    // Index 2, for example, reads RealSystems()[1].
    if (index <= SystemCount()) {
        return std::string(RealSystems()[static_cast<std::size_t>(index - 1)].name);
    }
    return Filled(
        NameOf(BuiltInMeasurementSets()[static_cast<std::size_t>(index - 1 - SystemCount())]));
}

// The reverse of ChooseSystem's numbering: built-in set k maps back to 1 + SystemCount() + k, and
// anything else is the lesson's own system index.
int PageSession::Choice() const {
    if (const auto builtIn = lesson_.BuiltInMeasurements()) {
        return 1 + SystemCount() + static_cast<int>(*builtIn);
    }
    return lesson_.SystemIndex();
}

// An index outside the list throws BadArgument before anything changes.
void PageSession::ChooseSystem(int index) {
    if (index < 0 || index >= ChoiceCount()) {
        throw BadArgument("no such system");
    }
    // With 3 systems, index 5 gives set 1. The set's system is chosen first, by a recursive call
    // with its position plus one, so the sliders follow it. Its measurements are then loaded and
    // shown with the set index, which Choice reports.
    if (index > SystemCount()) {
        const std::size_t set = static_cast<std::size_t>(index - 1 - SystemCount());
        const BuiltInMeasurements& data = BuiltInMeasurementSets()[set];
        const auto systems = RealSystems();
        const auto system = std::find_if(systems.begin(), systems.end(), [&](const RealSystem& s) {
            return s.name == data.system;
        });
        ChooseSystem(static_cast<int>(system - systems.begin()) + 1);
        ShowMeasurements(Load(data), set);
        return;
    }
    // Only when the lesson hands back slider positions do the orbit sliders follow; the current
    // chart scale is passed along with the choice.
    if (const auto sliders = lesson_.ChooseSystem(index, desk_.Sliders().chartScale)) {
        ApplySystemSliders(*sliders);
    }
}

// The fold is computed before the measurements are moved into the lesson. Clearing
// fittedCurveShown_ puts the sliders' curve, not an earlier fit, beside them.
void PageSession::ShowMeasurements(MeasurementSet measurements,
                                   std::optional<std::size_t> builtIn) {
    // Folded with a first fit, so that they lie under the sliders' curve at once.
    const KeplerFitOutcome fold = FitKeplerOrbit(measurements, lesson_.MeasuredFitOptions());
    lesson_.ShowMeasurements(std::move(measurements), fold, builtIn);
    fittedCurveShown_ = false;
}

// Starts from the current plan and builds the new one locally. A bad seed therefore throws in
// SeedFromText before lesson_.SetPlan changes anything.
void PageSession::SetPlan(std::int32_t count, double spanPeriods, double sigma,
                          std::string_view seed) {
    ObservationPlan plan = lesson_.Plan();
    plan.count = count;
    plan.spanPeriods = spanPeriods;
    // The scatter as it was given out, typed back unchanged, keeps the plan's own value in chart
    // units rather than a conversion there and back.
    if (sigma != ShownSigma()) {
        plan.sigma = lesson_.Units().ChartUnits(sigma);
    }
    plan.seed = Lesson::SeedFromText(seed);
    lesson_.SetPlan(plan);
}

// The plan keeps sigma in chart units; this converts it to the velocity units shown.
double PageSession::ShownSigma() const {
    return lesson_.Units().Velocity(lesson_.Plan().sigma);
}

// With measurements shown, the Keplerian fit runs here and the flag puts it beside them in
// CurveBeside. Otherwise the lesson fits its observations and the flag is left as it is.
void PageSession::Fit() {
    if (const auto& measured = lesson_.Measurements()) {
        lesson_.TakeMeasuredFit(FitKeplerOrbit(*measured, lesson_.MeasuredFitOptions()));
        fittedCurveShown_ = true;
        return;
    }
    lesson_.Fit();
}

void PageSession::NewTask(std::string_view seed) {
    lesson_.NewTask(Lesson::SeedFromText(seed));
}

std::string PageSession::ObservationsCsv(bool point) const {
    return doppelstern::ObservationsCsv(lesson_.Observations(), lesson_.Units(), FormatFor(point));
}

// Exports the samples of the sweep now on the chart, in the lesson's units.
std::string PageSession::CurveCsv(bool point) const {
    return SamplesCsv(desk_.Chart().Samples(), lesson_.Units(), FormatFor(point));
}

// The size is checked before parsing. Measurement tables go through ShowMeasurements with no
// built-in index; any other table hands its observations to the lesson.
void PageSession::ImportCsv(std::string_view text) {
    CheckTableSize(text.size());
    ParsedTable table = ParseTable(text);
    if (table.kind == TableKind::Measurements) {
        ShowMeasurements(std::move(table.measurements), std::nullopt);
        return;
    }
    lesson_.ImportObservations(std::move(table.observations.observations));
}

// Compares a counter rather than a flag, so any number of erasures since the last check clears the
// markers once.
void PageSession::DropMarkersOfAnErasedCurve() {
    if (desk_.Chart().Erasures() != markedErasures_) {
        markedErasures_ = desk_.Chart().Erasures();
        lesson_.ClearMarkers();
    }
}

// The pixel is read against the desk's current PlotScale.
PointerReading PageSession::ReadPointer(double x, double y) const {
    return ReadChartPointer(desk_.Chart(), desk_.State().PlotScale, x, y);
}

std::vector<Text> PageSession::PointerReadout(double x, double y) const {
    return doppelstern::PointerReadout(ReadPointer(x, y), lesson_.Units(), numbers_);
}

// Stale markers are cleared first, so a click after an erasure starts from no markers.
void PageSession::ClickChart(double x, double y) {
    DropMarkersOfAnErasedCurve();
    if (const auto sample = NearestSample(desk_.Chart().Samples(), x, y, desk_.State().PlotScale)) {
        lesson_.Mark(*sample);
    }
}

// Walks marker A, then B, skipping empty ones. Ring centres are computed in one batch for the
// current inclination and view angle and matched back by index, so places and stars must be pushed
// in step.
std::vector<PageSession::MarkerPlace> PageSession::Markers() const {
    const SimulationState& s = desk_.State();
    std::vector<MarkerPlace> places;
    std::vector<StarPlace> stars;
    for (const auto* marker : {&lesson_.MarkerA(), &lesson_.MarkerB()}) {
        if (*marker) {
            const ChartSample& sample = **marker;
            places.push_back(
                {marker == &lesson_.MarkerB(),
                 {ChartColumn(sample.plotTime), ChartRow(sample.velocity, s.PlotScale)},
                 {},
                 RingRadius(s.StarRadius)});
            stars.push_back({sample.starX, sample.starY, sample.bodyZ});
        }
    }
    const std::vector<ScreenPoint> centres =
        RingCentres(stars, ViewTransform(s.Inclination, s.ViewAngle));
    for (std::size_t k = 0; k < places.size(); ++k) {
        places[k].ring = centres[k];
    }
    return places;
}

// The sweep's phase, from the sliders and the current sweep anomaly; ObservationMarks and
// CurveBeside share it.
SweepPhase PageSession::Phase() const {
    return PhaseOfChart(desk_.Sliders(), desk_.SweepAnomaly());
}

std::vector<ChartObservation> PageSession::ObservationMarks() const {
    return ObservationsOnChart(lesson_.Observations(), Phase());
}

// With no observations there is nothing to compare, so a default result comes back. The model
// curve counts as shown unless hidden.
CurveBesideObservations PageSession::CurveBeside() const {
    if (lesson_.Observations().empty()) {
        return {};
    }
    return CompareWithObservations(lesson_, desk_.Sliders(), Phase(), !modelCurveHidden_,
                                   fittedCurveShown_);
}

} // namespace doppelstern::page
