#pragma once

#include "ChartGeometry.h"
#include "Fit.h"
#include "KeplerFit.h"
#include "Measurements.h"
#include "Observations.h"
#include "Systems.h"
#include "TaskCode.h"
#include "Units.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lesson beside the simulation: the published system that gives the model's numbers their
// units, the two markers on the curve, the plan of observations and the observations made, their
// fit, and an unknown-system task. The simulation itself (the sliders, the ticks, the pictures)
// belongs to the front end's window; the lesson is told where the sliders stand. Refusals leave
// as TextError with the reason, and leave the lesson as it was.
namespace doppelstern {

class Lesson {
public:
    // How the front end fits: the desktop loads its fit module, the page links the fit.
    using Fitter =
        std::function<FitOutcome(const std::vector<Observation>&, const std::atomic<bool>*)>;
    explicit Lesson(Fitter fitter);

    // --- Systems: 0 is the model without units, 1... the published ones in their order.
    // Returns where the sliders go for it, the chart scale left as given; nothing for the model.
    std::optional<SliderPositions> ChooseSystem(int index, std::int32_t chartScale);
    int SystemIndex() const { return systemIndex_; }
    const std::optional<RealSystem>& System() const { return system_; }
    const LessonUnits& Units() const { return units_; }
    // The student moved a slider: the system is no longer as published, though its units stay.
    void SlidersMoved();
    bool SystemChanged() const { return systemChanged_; }

    // --- Markers on the curve's samples: the first click sets A, the second B, a further one
    // moves the nearer of the two.
    void Mark(const ChartSample& sample);
    void ClearMarkers();
    const std::optional<ChartSample>& MarkerA() const { return markerA_; }
    const std::optional<ChartSample>& MarkerB() const { return markerB_; }

    // --- Observations. The plan keeps its scatter in chart units, whatever the units shown.
    const ObservationPlan& Plan() const { return plan_; }
    // Throws TextError for a plan outside the ranges (count, span, scatter, more observations
    // than moments).
    void SetPlan(const ObservationPlan& plan);
    // The largest scatter a plan may have, in chart units: what a task code can carry.
    static double MaxSigma() { return MaxTaskSigma; }
    // A seed as the user types it: a whole number from 0 to 4294967295; throws TextError naming
    // what is wrong with it.
    static std::uint32_t SeedFromText(std::string_view text);
    // A seed no one chose, for a new task or fresh scatter: each press of the button differs.
    static std::uint32_t FreshSeed();
    void Observe(const SliderPositions& sliders);
    void ClearObservations();
    void ImportObservations(std::vector<Observation> observations);
    const std::vector<Observation>& Observations() const { return observations_; }

    // --- The fit of the observations; throws TextError with the reason when there is none.
    void Fit();
    // The same in halves, for a front end that fits off its own thread: whether there is enough
    // to fit (throws TextError otherwise), the fit to run with a copy of the observations, and
    // the outcome to take, which throws TextError for a refusal as Fit does.
    void CheckFit() const;
    const Fitter& FitFunction() const { return fitter_; }
    void TakeFit(const FitOutcome& outcome);
    const std::optional<FitResult>& LastFit() const { return fit_; }

    // --- Published measurements, shown as observations of the chosen system: folded on its
    // period with the T_p of a fit and without the fit's gamma (MeasuredView.h), so that the
    // sliders' curve can be laid over them at once. The period and the star's mass are the
    // system's; throws TextError without a system, which alone gives the period to fold on.
    KeplerFitOptions MeasuredFitOptions() const;
    // Takes the measurements, folded with `fold` (a fit of them with MeasuredFitOptions), in
    // place of any observations; `builtIn` is their index among BuiltInMeasurementSets(), if
    // they are one. Throws TextError, changing nothing, without a system or for a refused fit.
    void ShowMeasurements(MeasurementSet measurements, const KeplerFitOutcome& fold,
                          std::optional<std::size_t> builtIn = std::nullopt);
    const std::optional<MeasurementSet>& Measurements() const { return measurements_; }
    std::optional<std::size_t> BuiltInMeasurements() const { return builtIn_; }
    // The fit asked for: its result is shown and the measurements are folded with it. Throws
    // TextError for a refusal, and without measurements.
    void TakeMeasuredFit(const KeplerFitOutcome& outcome);
    const std::optional<KeplerFitResult>& MeasuredFit() const { return measuredFit_; }

    // --- The unknown-system task: hidden sliders drawn from `seed`, observed with the plan, but
    // never without scatter: noiseless observations of a hidden system give neither error bars
    // nor a chi-square to judge a fit by, so a plan without scatter gets DefaultTaskSigma.
    static constexpr double DefaultTaskSigma = 2; // chart units
    void NewTask(std::uint32_t seed);
    // Throws TextError, changing nothing, for a code that does not decode.
    void LoadTask(std::string_view code);
    // The hidden values are shown beside the student's from now on.
    void ResolveTask();
    const std::optional<Task>& CurrentTask() const { return task_; }
    std::string TaskCode() const;
    bool TaskResolved() const { return resolved_; }

private:
    void SetObservations(std::vector<Observation> observations);
    void TakeTask(const Task& task);

    Fitter fitter_;
    int systemIndex_ = 0;
    std::optional<RealSystem> system_;
    LessonUnits units_;
    bool systemChanged_ = false;
    std::optional<ChartSample> markerA_;
    std::optional<ChartSample> markerB_;
    ObservationPlan plan_;
    std::vector<Observation> observations_;
    std::optional<FitResult> fit_;
    std::optional<MeasurementSet> measurements_;
    std::optional<std::size_t> builtIn_;
    std::optional<KeplerFitResult> measuredFit_;
    std::optional<Task> task_;
    bool resolved_ = false;
};

// Half the difference of the two markers' velocities: K as the student measures it.
double MeasuredSemiAmplitude(const ChartSample& a, const ChartSample& b);

} // namespace doppelstern
