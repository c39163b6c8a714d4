/*
 * Runs the lesson's parts on fixed inputs and writes what they produce as labelled report lines:
 * summaries of the model and each real system, observations and fits over seeds and noise levels,
 * task codes and their decoding, CSV export and read-back, and model and measured curves. Each
 * script builds its own Lesson with the real fitting function. Long series are reduced to a count
 * and an FNV-1a hash plus a few full values, so a difference shows where it begins. Refusals are
 * caught by Outcome and written as lines instead of ending the script.
 */
#include "LessonScripts.h"

#include "ChartAxes.h"
#include "Csv.h"
#include "Evaluation.h"
#include "Lesson.h"
#include "MeasuredData.h"
#include "MeasuredFitOptions.h"
#include "MeasuredFitText.h"
#include "MeasuredView.h"
#include "Readings.h"
#include "Report.h"
#include "SweepPhase.h"

#include "Constants.h"

namespace doppelstern::report {

namespace {

void ReportObservations(std::string_view label, const std::vector<Observation>& observations) {
    Fnv64 hash;
    for (const Observation& o : observations) {
        // The tick enters the hash as a 32-bit word.
        hash.AddWord(static_cast<std::uint32_t>(o.tick));
        hash.AddDouble(o.periods);
        hash.AddDouble(o.velocity);
        hash.AddDouble(o.sigma);
    }
    Line(Label(label, "observations"),
         std::to_string(observations.size()) + " fnv1a64 " + Hex(hash.Value()));
    // The first few in full, so that a difference shows where it begins.
    for (std::size_t i = 0; i < observations.size() && i < 3; ++i) {
        const Observation& o = observations[i];
        const std::string at = Label(label, static_cast<std::int64_t>(i));
        Integer(Label(at, "tick"), o.tick);
        Number(Label(at, "periods"), o.periods);
        Number(Label(at, "velocity"), o.velocity);
        Number(Label(at, "sigma"), o.sigma);
    }
}

void ReportCurve(std::string_view label, const std::vector<CurvePoint>& curve) {
    Fnv64 hash;
    for (const CurvePoint& p : curve) {
        hash.AddDouble(p.velocity);
        hash.AddExtended(p.plotTime);
    }
    Line(label, std::to_string(curve.size()) + " fnv1a64 " + Hex(hash.Value()));
    // Every 50th point in full, and the last, so that a difference shows roughly where.
    for (std::size_t i = 49; i < curve.size(); i += 50) {
        Number(Label(label, static_cast<std::int64_t>(i + 1), "velocity"), curve[i].velocity);
    }
    if (!curve.empty()) {
        Number(Label(label, "last/velocity"), curve.back().velocity);
        Number(Label(label, "last/plotTime"), curve.back().plotTime);
    }
}

void ReportEvaluation(std::string_view label, const SliderPositions& sliders,
                      const Lesson& lesson) {
    const Evaluation e = Evaluate(sliders);
    Number(Label(label, "K"), e.semiAmplitude);
    Number(Label(label, "e"), e.eccentricity);
    Number(Label(label, "omega"), e.periastron);
    Number(Label(label, "f_M"), e.massFunction);
    Number(Label(label, "M_min"), e.minimumMass);
    Number(Label(label, "q"), e.massRatio);
    Number(Label(label, "i"), e.inclination);
    // The panel is read with a decimal comma and dot grouping, and each row shows its value beside
    // the published value.
    const EvaluationReading reading = ReadEvaluation(sliders, lesson, NumberFormat{",", "."});
    for (const PanelValue& row : reading.rows) {
        Line(Label(Label(label, "panel"), row.name),
             Filled(row.value) + " | " + Filled(row.published));
    }
    Words(Label(label, "meaning"), reading.meaning);
    Words(Label(label, "changed"), reading.changed);
}

Lesson FittingLesson() {
    return Lesson(
        [](const std::vector<Observation>& observations, const std::atomic<bool>* cancelled) {
            return FitObservations(observations, cancelled);
        });
}

// The reason of a refusal, or "accepted".
template <typename Step> std::string Outcome(Step step) {
    // TextError is caught before std::exception, since it derives from runtime_error and would
    // otherwise be reported as a plain failure.
    try {
        step();
        return "accepted";
    } catch (const TextError& refusal) {
        return "refused: " + Filled(refusal.GetText());
    } catch (const std::exception& failure) {
        return std::string("failed: ") + failure.what();
    }
}

} // namespace

void SummariseSystems() {
    Lesson lesson = FittingLesson();
    const SliderPositions model{90, 100, 50, 79, 3};
    Block("summary/model", SummaryLines(model, LessonUnits()));
    ReportEvaluation("summary/model", model, lesson);
    for (std::size_t i = 0; i < RealSystems().size(); ++i) {
        const RealSystem& system = RealSystems()[i];
        const std::string label = Label("summary", std::string(system.name));
        // ChooseSystem is numbered from 1, so index i selects system i + 1; the result is
        // dereferenced without a check, so each real system must yield slider positions.
        const SliderPositions sliders = *lesson.ChooseSystem(static_cast<int>(i) + 1, 3);
        Line(Label(label, "sliders"),
             std::to_string(sliders.inclination) + " " + std::to_string(sliders.massRatio) + " " +
                 std::to_string(sliders.eccentricity) + " " + std::to_string(sliders.periastron));
        Block(label, SummaryLines(sliders, LessonUnits(system)));
        Number(Label(label, "kmsPerChartUnit"), lesson.Units().KmsPerChartUnit());
        ReportEvaluation(label, sliders, lesson);
        // The axes come from the lesson's units after the system was chosen, written in the plain
        // number format.
        const ChartAxes axes = AxesOfTheChart(2, 1, lesson.Units(), NumberFormat::Plain());
        for (const AxisTick& tick : axes.velocity) {
            Line(Label(label, "axis/velocity"), Exact(tick.pixel) + " " + tick.label);
        }
    }
}

void MakeObservations() {
    const SliderPositions sliders{60, 120, 45, 100, 3};
    Lesson lesson = FittingLesson();
    for (std::uint32_t seed : {1u, 7u, 42u, 4294967295u}) {
        for (double sigma : {0.0, 0.5, 2.0, 10.0}) {
            // The plan derives from the seed: for seed 7, 7 % 5 = 2 gives 20 + 20 = 40 and 7 % 31
            // = 7 gives 0.2 + 0.7 = 0.9; for 4294967295, % 5 = 0 gives 20 and % 31 = 3 gives 0.5.
            const ObservationPlan plan{20 + static_cast<std::int32_t>(seed % 5) * 10,
                                       0.2 + (seed % 31) / 10.0, sigma, seed};
            const std::string label = Label(Label(Label("observe/seed", seed), "sigmaTenths"),
                                            static_cast<std::int64_t>(sigma * 10));
            // The same lesson carries over across all sixteen plans; a refused plan is reported,
            // and observing goes on with whatever plan the lesson then holds.
            const std::string accepted = Outcome([&] { lesson.SetPlan(plan); });
            Line(Label(label, "plan"), accepted);
            lesson.Observe(sliders);
            ReportObservations(label, lesson.Observations());
            const FitQuality quality = Quality(lesson.Observations(), sliders);
            Number(Label(label, "chi2"), quality.chiSquarePerDegree);
            Number(Label(label, "rms"), quality.rms);
            // The fit's details are written only when the lesson holds a fit after the attempt.
            Line(Label(label, "fit"), Outcome([&] { lesson.Fit(); }));
            if (lesson.LastFit()) {
                Block(Label(label, "fitLines"), FitLines(*lesson.LastFit(), LessonUnits()));
                Number(Label(label, "fit/K"), lesson.LastFit()->semiAmplitude);
                Number(Label(label, "fit/Kerror"), lesson.LastFit()->semiAmplitudeError);
                Number(Label(label, "fit/e"), lesson.LastFit()->eccentricity);
                Number(Label(label, "fit/omega"), lesson.LastFit()->periastron);
                Number(Label(label, "fit/M_min"), lesson.LastFit()->minimumMass);
            }
        }
    }
}

void MakeTasks() {
    Lesson lesson = FittingLesson();
    for (std::uint32_t seed : {0u, 1u, 123u, 99999u, 4294967295u}) {
        const std::string label = Label("task", seed);
        lesson.NewTask(seed);
        // The code is read back two ways: decoded and compared with the current task, and loaded
        // into a fresh lesson whose observations are compared with this one's.
        const std::string code = lesson.TaskCode();
        Line(Label(label, "code"), code);
        const Task& task = *lesson.CurrentTask();
        Line(Label(label, "hidden"), std::to_string(task.hidden.inclination) + " " +
                                         std::to_string(task.hidden.massRatio) + " " +
                                         std::to_string(task.hidden.eccentricity) + " " +
                                         std::to_string(task.hidden.periastron));
        Number(Label(label, "span"), task.plan.spanPeriods);
        Number(Label(label, "sigma"), task.plan.sigma);
        ReportObservations(label, lesson.Observations());
        const DecodedTask decoded = DecodeTask(code);
        Line(Label(label, "readBack"),
             decoded.task && *decoded.task == task ? "same" : "different");
        Lesson other = FittingLesson();
        Line(Label(label, "load"), Outcome([&] { other.LoadTask(code); }));
        Line(Label(label, "loadedObservations"),
             other.Observations() == lesson.Observations() ? "same" : "different");
        lesson.ResolveTask();
        // The evaluation uses default slider positions; only the panel reading sees the lesson
        // after ResolveTask.
        ReportEvaluation(Label(label, "resolved"), SliderPositions{}, lesson);
    }
    // Malformed codes: each line gives the numeric problem and the filled message.
    for (const char* code : {"", "ABCD", "0000-0000-0000-0000-0000", "UUUU-UUUU-UUUU-UUUU-UUUU"}) {
        const DecodedTask decoded = DecodeTask(code);
        Line(Label("task/bad", code),
             std::to_string(static_cast<int>(decoded.problem)) + " " + Filled(decoded.message));
    }
}

void ExportCsv() {
    const SliderPositions sliders{75, 80, 30, -100, 3};
    const std::vector<Observation> observations = Observe(sliders, {40, 2.5, 1.5, 7});
    const LessonUnits model;
    const LessonUnits bh1(*FindRealSystem("Gaia BH1"));
    // The two formats differ in decimal character, '.' or ','; the style label follows it.
    for (const CsvFormat format : {CsvFormat{'.', ','}, CsvFormat{',', ';'}}) {
        const std::string style = format.decimal == '.' ? "point" : "comma";
        const std::string text = ObservationsCsv(observations, model, format);
        // The CSV in model units is written in full, the one for Gaia BH1 only as a hash, and the
        // latter is parsed back to check the round trip.
        Block(Label("csv/model", style), text);
        const std::string physical = ObservationsCsv(observations, bh1, format);
        BlockHash(Label("csv/bh1", style), physical);
        const ParsedObservations back = ParseObservationsCsv(physical);
        ReportObservations(Label("csv/bh1/readBack", style), back.observations);
        if (back.scale) {
            Number(Label("csv/bh1/readBack/starMass", style), back.scale->starMass);
        }
    }
    std::vector<ChartSample> samples;
    for (const CurvePoint& p : ModelCurve(sliders, 120)) {
        // Samples taken from the model curve carry plot time, periods and velocity; the four
        // remaining fields are zero.
        samples.push_back({p.plotTime, PeriodsOfPlotTime(p.plotTime), p.velocity, 0, 0, 0, 0});
    }
    BlockHash("csv/samples", SamplesCsv(samples, bh1, {'.', ','}));
}

void CurvesAndMeasurements() {
    for (const SliderPositions sliders : {SliderPositions{}, SliderPositions{90, 330, 90, 314, 1},
                                          SliderPositions{1, 45, 5, -3, 5}}) {
        const std::string label =
            Label("curve", sliders.inclination, std::to_string(sliders.eccentricity));
        // Each slider set gets the model curve and the drawn curve over one sweep's ticks, and the
        // phase of its sweep at 2.5.
        ReportCurve(Label(label, "model"), ModelCurve(sliders, TicksPerSweep));
        ReportCurve(Label(label, "drawn"), DrawnModelCurve(sliders, TicksPerSweep));
        const SweepPhase phase = PhaseOfSweep(sliders, 2.5);
        Line(Label(label, "phase"),
             std::to_string(phase.ticks) + " " + std::to_string(phase.period));
    }
    for (const BuiltInMeasurements& data : BuiltInMeasurementSets()) {
        const std::string label = Label("measured", data.key);
        const MeasurementSet set = Load(data);
        const std::optional<RealSystem> system = FindRealSystem(data.system);
        // The options are dereferenced without a check, so every built-in set needs a system for
        // which fit options exist; the refusal is written before any result.
        const KeplerFitOptions options = *MeasuredFitOptions(system);
        const KeplerFitOutcome outcome = FitKeplerOrbit(set, options);
        Integer(Label(label, "refusal"), static_cast<int>(outcome.refusal));
        // Without a result only the refusal line is written and the set is skipped.
        if (!outcome.result) {
            continue;
        }
        Block(label, MeasuredFitLines(*outcome.result, set));
        Number(Label(label, "K"), outcome.result->semiAmplitude.value);
        Number(Label(label, "e"), outcome.result->eccentricity.value);
        Number(Label(label, "omega"), outcome.result->periastron.value);
        Number(Label(label, "omegaError"), outcome.result->periastron.error);
        Number(Label(label, "T_p"), outcome.result->periastronTime.value);
        const LessonUnits units(*system);
        // The measurements are folded with the fitted orbit into observations in the system's
        // units, and the fitted curve is written over one period's ticks.
        const std::vector<Observation> folded = FoldedMeasurements(set, *outcome.result, units);
        ReportObservations(Label(label, "folded"), folded);
        ReportCurve(Label(label, "fitted"), FittedCurve(*outcome.result, units, TicksPerPeriod));
    }
}

} // namespace doppelstern::report
