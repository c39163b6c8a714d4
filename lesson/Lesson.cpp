/*
 * Holds the state of one lesson: the chosen published system and its units, the observation plan,
 * the current observations and their fit, two chart markers, imported measurements, and a task.
 * Observations are replaced through SetObservations, which drops everything derived from them.
 * Callers that also change the task reset task_ before that call, or set it after it. Bad input is
 * refused by throwing TextError before the state it would change is touched.
 */
#include "Lesson.h"

#include "MeasuredFitOptions.h"
#include "MeasuredFitText.h"
#include "MeasuredView.h"

#include "Numbers.h"
#include "Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace doppelstern {

namespace {

constexpr const char* Context = "Lesson";

[[noreturn]] void Refuse(const char* source, std::vector<std::string> args = {}) {
    throw TextError(Text{Context, source, std::move(args)});
}

} // namespace

Lesson::Lesson(Fitter fitter) : fitter_(std::move(fitter)) {}

// The index is 1-based into RealSystems. Any index out of range clears the system and its units
// and returns no slider positions. Measurements are dropped in either case, and the changed-system
// flag is cleared.
std::optional<SliderPositions> Lesson::ChooseSystem(int index, std::int32_t chartScale) {
    const auto systems = RealSystems();
    systemChanged_ = false;
    // Measurements are folded on their system's period and shown in its units: under another
    // system they would be wrong, so they go with it.
    if (measurements_) {
        SetObservations({});
    }
    if (index < 1 || index > int(systems.size())) {
        systemIndex_ = 0;
        system_.reset();
        units_ = LessonUnits();
        return std::nullopt;
    }
    systemIndex_ = index;
    system_ = systems[std::size_t(index - 1)];
    units_ = LessonUnits(*system_);
    return NearestSliders(*system_, chartScale);
}

void Lesson::SlidersMoved() {
    // The flag is raised only while a published system is chosen, so moving sliders without a
    // system never marks anything changed.
    if (system_) {
        systemChanged_ = true;
    }
}

// The first two marks fill A and then B. After that, a mark replaces whichever marker is nearer by
// chart column, with ties going to A: with A at 100 and B at 300, a mark at 200 replaces A.
void Lesson::Mark(const ChartSample& sample) {
    if (!markerA_) {
        markerA_ = sample;
    } else if (!markerB_) {
        markerB_ = sample;
    } else {
        const int column = ChartColumn(sample.plotTime);
        const int toA = std::abs(ChartColumn(markerA_->plotTime) - column);
        const int toB = std::abs(ChartColumn(markerB_->plotTime) - column);
        (toA <= toB ? markerA_ : markerB_) = sample;
    }
}

void Lesson::ClearMarkers() {
    markerA_.reset();
    markerB_.reset();
}

void Lesson::SetPlan(const ObservationPlan& plan) {
    // The checks run in order and the first failure throws, so plan_ keeps its old value on any
    // refusal.
    if (plan.count < MinObservations || plan.count > MaxObservations) {
        Refuse(DOPPELSTERN_TEXT("Lesson",
                                "Die Anzahl der Beobachtungen liegt nicht zwischen %1 und %2"),
               {FormatInteger(MinObservations), FormatInteger(MaxObservations)});
    }
    // The 1e-9 lets spans that land a hair outside the limits through. The negated form also
    // refuses NaN, as does the scatter check below it.
    if (!(plan.spanPeriods >= MinSpanPeriods - 1e-9 && plan.spanPeriods <= MaxSpanPeriods + 1e-9)) {
        Refuse(DOPPELSTERN_TEXT("Lesson", "Die Zeitspanne liegt nicht zwischen %1 und %2 Perioden"),
               {FormatFixed(MinSpanPeriods, 1, NumberFormat::Plain()),
                FormatFixed(MaxSpanPeriods, 1, NumberFormat::Plain())});
    }
    if (!(plan.sigma >= 0 && plan.sigma <= MaxSigma())) {
        Refuse(DOPPELSTERN_TEXT("Lesson",
                                "Die Streuung liegt nicht zwischen 0 und %1 Diagrammeinheiten"),
               {FormatFixed(MaxSigma(), 1, NumberFormat::Plain())});
    }
    // Observations fall on distinct ticks, so a span cannot hold more of them than it has ticks.
    if (plan.count > TicksInSpan(plan.spanPeriods)) {
        Refuse(DOPPELSTERN_TEXT("Lesson",
                                "In %1 Perioden gibt es nur %2 Zeitpunkte für %3 Beobachtungen"),
               {FormatFixed(plan.spanPeriods, 1, NumberFormat::Plain()),
                FormatInteger(TicksInSpan(plan.spanPeriods)), FormatInteger(plan.count)});
    }
    plan_ = plan;
}

std::uint32_t Lesson::FreshSeed() {
    std::random_device device;
    // Below 2^31, as the seeds the window has always drawn.
    return device() & 0x7fffffffu;
}

std::uint32_t Lesson::SeedFromText(std::string_view text) {
    // A copy of the text as typed, for the messages.
    const std::string shown(text);
    const bool digitsOnly =
        !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digitsOnly) {
        Refuse(DOPPELSTERN_TEXT("Lesson", "Der Startwert \"%1\" ist keine ganze Zahl ab 0"),
               {shown});
    }
    // Past ten significant digits no number fits in 32 bits, and none would fit in 64 either.
    const std::size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
    const std::string_view significant = text.substr(first);
    // More than ten significant digits is refused without parsing. Ten digits can still overflow
    // 32 bits: "4294967296" fails the comparison that follows.
    const auto value = significant.size() > 10 ? std::nullopt : ParseInteger(significant);
    if (!value || *value > 0xffffffffLL) {
        Refuse(DOPPELSTERN_TEXT("Lesson", "Der Startwert %1 ist größer als %2"),
               {shown, FormatInteger(0xffffffffLL)});
    }
    return std::uint32_t(*value);
}

void Lesson::SetObservations(std::vector<Observation> observations) {
    observations_ = std::move(observations);
    // Each of these was computed from the observations being replaced.
    fit_.reset();
    resolved_ = false;
    measurements_.reset();
    builtIn_.reset();
    measuredFit_.reset();
}

void Lesson::Observe(const SliderPositions& sliders) {
    // The new observations are made before task_ and the old observations are touched.
    std::vector<Observation> made = doppelstern::Observe(sliders, plan_);
    task_.reset();
    SetObservations(std::move(made));
}

void Lesson::ClearObservations() {
    task_.reset();
    SetObservations({});
}

void Lesson::ImportObservations(std::vector<Observation> observations) {
    task_.reset();
    SetObservations(std::move(observations));
}

void Lesson::Fit() {
    CheckFit();
    // CheckFit only counts observations. The fitter can still refuse for too few distinct moments,
    // which TakeFit reports.
    TakeFit(fitter_(observations_, nullptr));
}

void Lesson::CheckFit() const {
    if (observations_.size() < MinMomentsToFit) {
        Refuse(
            DOPPELSTERN_TEXT("Lesson", "Für eine Anpassung braucht es mindestens %1 Beobachtungen"),
            {FormatInteger(std::int64_t(MinMomentsToFit))});
    }
}

void Lesson::TakeFit(const FitOutcome& outcome) {
    // Every refusal throws, so fit_ is assigned only when the outcome has none.
    switch (outcome.refusal) {
    case FitRefusal::None:
        break;
    case FitRefusal::TooFewMoments:
        Refuse(DOPPELSTERN_TEXT("Lesson", "Für eine Anpassung braucht es Beobachtungen zu "
                                          "mindestens %1 verschiedenen Zeitpunkten"),
               {FormatInteger(std::int64_t(MinMomentsToFit))});
    case FitRefusal::Undetermined:
        Refuse(DOPPELSTERN_TEXT("Lesson", "Die Beobachtungen legen K, e und ω nicht fest: für "
                                          "eine Unsicherheit liegen sie zu dicht beieinander"));
    case FitRefusal::NoSolution:
        Refuse(DOPPELSTERN_TEXT("Lesson", "Die Anpassung ist nicht gelungen"));
    case FitRefusal::Cancelled:
        Refuse(DOPPELSTERN_TEXT("Lesson", "Die Anpassung wurde abgebrochen"));
    }
    fit_ = outcome.result;
}

KeplerFitOptions Lesson::MeasuredFitOptions() const {
    // The options depend on the chosen system; without one, the call refuses.
    const auto options = doppelstern::MeasuredFitOptions(system_);
    if (!options) {
        Refuse(DOPPELSTERN_TEXT("Lesson", "Messungen brauchen ein veröffentlichtes System, dessen "
                                          "Periode sie faltet: bitte zuerst eines wählen"));
    }
    return *options;
}

void Lesson::ShowMeasurements(MeasurementSet measurements, const KeplerFitOutcome& fold,
                              std::optional<std::size_t> builtIn) {
    // The options and the fold are checked before any state changes. measurements_ and builtIn_
    // are set after SetObservations because that call resets them.
    const KeplerFitOptions options = MeasuredFitOptions();
    const KeplerFitResult& fit =
        MeasuredFitOrRefusal(fold, KeplerFitParameters(measurements, options));
    std::vector<Observation> folded = FoldedMeasurements(measurements, fit, units_);
    task_.reset();
    SetObservations(std::move(folded));
    measurements_ = std::move(measurements);
    builtIn_ = builtIn;
}

void Lesson::TakeMeasuredFit(const KeplerFitOutcome& outcome) {
    if (!measurements_) {
        Refuse(DOPPELSTERN_TEXT("Lesson", "Es gibt keine Messungen anzupassen"));
    }
    const KeplerFitResult& fit =
        MeasuredFitOrRefusal(outcome, KeplerFitParameters(*measurements_, MeasuredFitOptions()));
    // The observations are assigned directly, because SetObservations would drop the measurements
    // being refitted.
    observations_ = FoldedMeasurements(*measurements_, fit, units_);
    measuredFit_ = fit;
}

void Lesson::TakeTask(const Task& task) {
    std::vector<Observation> made = doppelstern::Observe(task.hidden, task.plan);
    // plan_ takes the task's plan, so later observing uses the same plan; task_ is set after
    // SetObservations has run.
    plan_ = task.plan;
    SetObservations(std::move(made));
    task_ = task;
}

void Lesson::NewTask(std::uint32_t seed) {
    ObservationPlan plan = plan_;
    // Only the copy gets the default scatter. plan_ then becomes whatever plan the drawn task
    // carries.
    if (plan.sigma <= 0) {
        plan.sigma = DefaultTaskSigma;
    }
    TakeTask(DrawTask(seed, plan));
}

void Lesson::LoadTask(std::string_view code) {
    const DecodedTask decoded = DecodeTask(code);
    if (!decoded.task) {
        // The decoder's own message is what gets thrown.
        throw TextError(decoded.message);
    }
    TakeTask(*decoded.task);
}

void Lesson::ResolveTask() {
    if (!task_) {
        Refuse(DOPPELSTERN_TEXT("Lesson", "Es gibt keine Aufgabe aufzulösen"));
    }
    // SetObservations clears this flag again whenever the observations change.
    resolved_ = true;
}

std::string Lesson::TaskCode() const {
    // Without a task, the code is an empty string.
    return task_ ? EncodeTask(*task_) : std::string();
}

double MeasuredSemiAmplitude(const ChartSample& a, const ChartSample& b) {
    // Half the velocity difference between the two marks, in either order: velocities of 30 and
    // −10 give 20.
    return std::abs(a.velocity - b.velocity) / 2;
}

} // namespace doppelstern
