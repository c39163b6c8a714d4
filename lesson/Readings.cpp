/*
 * Turns the lesson's state into display texts and script lines. Slider positions go through
 * Evaluate, then ValueRows formats them in the lesson's units. ReadEvaluation adds a second column
 * holding either the resolved task's hidden values or the chosen system's published ones. The
 * marker, fit, quality, pointer and screen-reader readings follow the same pattern. Display
 * numbers go through Formatter in the user's NumberFormat, while SummaryLines and FitLines write
 * plain '.' numbers, one tab-separated line per value.
 */
#include "Readings.h"

#include "Evaluation.h"
#include "MeasuredFitText.h"

#include <cmath>

namespace doppelstern {

namespace {

constexpr const char* Context = "Readings";

// Every Text built here carries the "Readings" context along with its source string and arguments.
Text T(const char* source, std::vector<std::string> args = {}) {
    return Text{Context, source, std::move(args)};
}

// The dash shown in place of a missing marker's reading.
const Text Nothing = T(DOPPELSTERN_TEXT("Readings", "–"));

struct Formatter {
    // Holds a reference, so a Formatter must not outlive the NumberFormat it was built from; each
    // function here builds one locally.
    const NumberFormat& format;
    std::string operator()(double value, int decimals) const {
        return FormatFixed(value, decimals, format);
    }
    // An angle in [0, 360) as it is written: what rounds up to 360 is 0 again.
    std::string Degrees(double degrees, int decimals) const {
        const double scale = std::pow(10.0, decimals);
        // For example, 359.7 at 0 decimals rounds to 360 and is written 0, so the text never shows
        // 360.
        double rounded = std::round(degrees * scale) / scale;
        if (rounded >= 360) {
            rounded -= 360;
        }
        return FormatFixed(rounded, decimals, format);
    }
};

std::string SystemName(const RealSystem& system) {
    return std::string(system.name);
}

std::vector<PanelValue> SliderRows(const SliderPositions& sliders, const Evaluation& e,
                                   const Formatter& number) {
    // Always these four rows in this order; ValueRows appends K, f_M and M_min, and ReadEvaluation
    // copies hidden values by index on that basis.
    return {
        {"inclination",
         T(DOPPELSTERN_TEXT("Readings", "%1°"), {number(sliders.inclination, 0)}),
         {}},
        {"mass_ratio", T("%1", {number(e.massRatio, 1)}), {}},
        {"eccentricity", T("%1", {number(e.eccentricity, 2)}), {}},
        // In whole degrees as the box beside the slider writes them: the slider's steps are
        // hundredths of a radian, so a tenth of a degree would only show their rounding.
        {"periastron_star", T("%1°", {number.Degrees(LessonUnits::Degrees(e.periastron), 0)}), {}},
    };
}

void AddPublished(std::vector<PanelValue>& rows, const RealSystem& system,
                  const Formatter& number) {
    // Writes the published column of every row with that name; a name with no row is skipped
    // without notice.
    const auto set = [&rows](const std::string& name, Text text) {
        for (PanelValue& row : rows) {
            if (row.name == name) {
                row.published = std::move(text);
            }
        }
    };
    set("inclination", T("%1°", {number(system.inclinationDegrees, 1)}));
    set("mass_ratio", T("%1", {number(system.blackHoleMass / system.starMass, 2)}));
    set("eccentricity", T("%1", {number(system.eccentricity, 4)}));
    set("periastron_star", T("%1°", {number(system.periastronDegrees, 1)}));
    set("K", T(DOPPELSTERN_TEXT("Readings", "%1 km/s"), {number(system.semiAmplitudeKms, 2)}));
    set("black_hole_mass", T("%1 M☉", {number(system.blackHoleMass, 2)}));
}

Text Moment(double periods, double velocity, const LessonUnits& units, const Formatter& number) {
    // Without a system only periods and model velocity are shown; with one, days and km/s follow
    // on a second line.
    if (!units.Physical()) {
        return T(DOPPELSTERN_TEXT("Readings", "t = %1 P, v = %2"),
                 {number(periods, 3), number(velocity, 2)});
    }
    return T(DOPPELSTERN_TEXT("Readings", "t = %1 P, v = %2\n(%3 d, %4 km/s)"),
             {number(periods, 3), number(velocity, 2), number(units.Time(periods), 2),
              number(units.Velocity(velocity), 1)});
}

std::string ChiSquareText(double chiSquare, const Formatter& number) {
    // A NaN chi-square is written as a dash.
    return std::isnan(chiSquare) ? "–" : number(chiSquare, 2);
}

std::string Line(const char* key, double value, const char* unit) {
    // Written in NumberFormat::Plain to 10 significant digits, so scripts get '.' whatever the
    // user's language.
    return std::string(key) + '\t' + FormatGeneral(value, 10, NumberFormat::Plain()) + '\t' + unit +
           '\n';
}

std::string Line(const char* key, double value, double uncertainty, const char* unit) {
    // Forwards to FitLine, so this overload follows the same dash rule for undefined values.
    return FitLine(key, value, uncertainty, unit);
}

} // namespace

namespace {

// A value that is not defined, such as chi^2 without uncertainties, is a dash, never "nan".
std::string Value(double value, int digits) {
    return std::isfinite(value) ? FormatGeneral(value, digits, NumberFormat::Plain()) : "–";
}

} // namespace

std::string FitLine(std::string_view key, double value, double uncertainty, std::string_view unit) {
    // The value gets 10 significant digits and the uncertainty 4.
    return std::string(key) + '\t' + Value(value, 10) + '\t' + Value(uncertainty, 4) + '\t' +
           std::string(unit) + '\n';
}

namespace {

// The rows from the inclination to M min for a set of slider positions, in the lesson's units.
std::vector<PanelValue> ValueRows(const SliderPositions& sliders, const Evaluation& e,
                                  const LessonUnits& units, const Formatter& number) {
    std::vector<PanelValue> rows = SliderRows(sliders, e, number);
    // With a system, K and the masses are converted to km/s and M☉ with fewer decimals; without
    // one, the model values are written as they are.
    if (units.Physical()) {
        rows.push_back({"K", T("%1 km/s", {number(units.Velocity(e.semiAmplitude), 1)}), {}});
        rows.push_back(
            {"f_M",
             T(DOPPELSTERN_TEXT("Readings", "%1 M☉"), {number(units.Mass(e.massFunction), 2)}),
             {}});
        rows.push_back({"M_min", T("%1 M☉", {number(units.Mass(e.minimumMass), 2)}), {}});
    } else {
        rows.push_back({"K", T("%1", {number(e.semiAmplitude, 2)}), {}});
        rows.push_back({"f_M", T("%1", {number(e.massFunction, 3)}), {}});
        rows.push_back({"M_min", T("%1", {number(e.minimumMass, 2)}), {}});
    }
    return rows;
}

Text Meaning(const Evaluation& e, const LessonUnits& units, const Formatter& number) {
    if (!units.Physical()) {
        return T(DOPPELSTERN_TEXT("Readings", "Das Schwarze Loch hat mindestens %1 Sternmassen."),
                 {number(e.minimumMass, 1)});
    }
    return T(DOPPELSTERN_TEXT("Readings", "Das Schwarze Loch hat mindestens %1 Sonnenmassen (%2 "
                                          "Sternmassen bei M★ = %3 M☉, P = %4 d)."),
             {number(units.Mass(e.minimumMass), 1), number(e.minimumMass, 1),
              number(units.StarMass(), 2), FormatGeneral(units.PeriodDays(), 8, number.format)});
}

} // namespace

EvaluationReading ReadEvaluation(const SliderPositions& sliders, const Lesson& lesson,
                                 const NumberFormat& format) {
    const Formatter number{format};
    const Evaluation e = Evaluate(sliders);
    const LessonUnits& units = lesson.Units();
    EvaluationReading reading;
    reading.rows = ValueRows(sliders, e, units, number);
    reading.meaning = Meaning(e, units, number);
    // A resolved task takes precedence over a chosen system. CurrentTask is checked first because
    // it is dereferenced below.
    if (lesson.CurrentTask() && lesson.TaskResolved()) {
        // Beside the student's values, those of the hidden system.
        reading.beside = EvaluationReading::Beside::Hidden;
        const SliderPositions& hidden = lesson.CurrentTask()->hidden;
        // The same units apply to both slider sets, so ValueRows gives the same number of rows in
        // the same order, and k indexes both alike.
        const std::vector<PanelValue> shown = ValueRows(hidden, Evaluate(hidden), units, number);
        for (std::size_t k = 0; k < shown.size(); ++k) {
            reading.rows[k].published = shown[k].value;
        }
    } else if (const auto& system = lesson.System()) {
        reading.beside = EvaluationReading::Beside::Published;
        // The published companion's mass has a row of its own: beside M min it would read as a
        // published minimum mass.
        reading.rows.push_back({"black_hole_mass", {}, {}});
        AddPublished(reading.rows, *system, number);
    }
    // The change note is independent of the second column and can accompany either one.
    if (lesson.System() && lesson.SystemChanged()) {
        reading.changed = T(DOPPELSTERN_TEXT("Readings", "System verändert: die Regler weichen "
                                                         "von %1 ab; M★ und P bleiben."),
                            {SystemName(*lesson.System())});
    }
    return reading;
}

std::vector<PanelValue> ReadMarkers(const Lesson& lesson, const NumberFormat& format) {
    const Formatter number{format};
    const LessonUnits& units = lesson.Units();
    const auto& a = lesson.MarkerA();
    const auto& b = lesson.MarkerB();
    const auto moment = [&](const std::optional<ChartSample>& s) {
        return s ? Moment(s->periods, s->velocity, units, number) : Nothing;
    };
    std::vector<PanelValue> rows{{"marker_A", moment(a), {}}, {"marker_B", moment(b), {}}};
    // The early return gives four rows in every case, and a dash where a marker is missing.
    if (!a || !b) {
        rows.push_back({"difference", Nothing, {}});
        rows.push_back({"K_measured", Nothing, {}});
        return rows;
    }
    // Both differences are B minus A, so a B placed before A gives a negative dt.
    const double dt = b->periods - a->periods;
    const double dv = b->velocity - a->velocity;
    const double k = MeasuredSemiAmplitude(*a, *b);
    if (!units.Physical()) {
        rows.push_back({"difference",
                        T(DOPPELSTERN_TEXT("Readings", "%1 P, %2"), {number(dt, 3), number(dv, 2)}),
                        {}});
        rows.push_back({"K_measured", T("%1", {number(k, 2)}), {}});
        return rows;
    }
    rows.push_back({"difference",
                    T(DOPPELSTERN_TEXT("Readings", "%1 P, %2\n(%3 d, %4 km/s)"),
                      {number(dt, 3), number(dv, 2), number(units.Time(dt), 2),
                       number(units.Velocity(dv), 1)}),
                    {}});
    rows.push_back({"K_measured", T("%1 km/s", {number(units.Velocity(k), 1)}), {}});
    return rows;
}

std::vector<Text> ReadFit(const Lesson& lesson, const NumberFormat& format) {
    const Formatter number{format};
    const LessonUnits& units = lesson.Units();
    // A measured fit wins only when the measurements are also present; otherwise the slider fit
    // (LastFit) is read.
    if (lesson.MeasuredFit() && lesson.Measurements()) {
        return ReadMeasuredFit(*lesson.MeasuredFit(), *lesson.Measurements(), format);
    }
    std::vector<Text> lines;
    // Without a LastFit the result is empty.
    if (const auto& fit = lesson.LastFit()) {
        lines.push_back(T(DOPPELSTERN_TEXT("Readings", "Anpassung an %1 Beobachtungen:"),
                          {FormatInteger(std::int64_t(lesson.Observations().size()))}));
        const std::vector<std::string> shape{
            number(units.Velocity(fit->semiAmplitude), 2),
            number(units.Velocity(fit->semiAmplitudeError), 2),
            number(fit->eccentricity, 3),
            number(fit->eccentricityError, 3),
            number.Degrees(LessonUnits::Degrees(fit->periastron), 1),
            number(LessonUnits::Degrees(fit->periastronError), 1)};
        // Both templates take the same six arguments; only the km/s unit differs. Without a
        // system, Velocity multiplies by 1.
        lines.push_back(
            units.Physical()
                ? T(DOPPELSTERN_TEXT("Readings", "K = %1 ± %2 km/s, e = %3 ± %4, ω = %5 ± %6°"),
                    shape)
                : T(DOPPELSTERN_TEXT("Readings", "K = %1 ± %2, e = %3 ± %4, ω = %5 ± %6°"), shape));
        const std::vector<std::string> masses{
            ChiSquareText(fit->chiSquarePerDegree, number),
            number(units.Mass(fit->massFunction), 3), number(units.Mass(fit->massFunctionError), 3),
            number(units.Mass(fit->minimumMass), 2), number(units.Mass(fit->minimumMassError), 2)};
        lines.push_back(
            units.Physical()
                ? T(DOPPELSTERN_TEXT("Readings",
                                     "χ²/FG = %1, f(M) = %2 ± %3 M☉, M min = %4 ± %5 M☉"),
                    masses)
                : T(DOPPELSTERN_TEXT("Readings", "χ²/FG = %1, f(M) = %2 ± %3 Sternmassen, M min = "
                                                 "%4 ± %5 Sternmassen"),
                    masses));
    }
    return lines;
}

Text ReadQuality(const FitQuality& quality, const LessonUnits& units, const NumberFormat& format) {
    const Formatter number{format};
    const std::string chiSquare = ChiSquareText(quality.chiSquarePerDegree, number);
    // The rms has one decimal in km/s and two in chart units.
    if (units.Physical()) {
        return T(DOPPELSTERN_TEXT("Readings", "χ²/FG = %1, rms = %2 km/s"),
                 {chiSquare, number(units.Velocity(quality.rms), 1)});
    }
    return T(DOPPELSTERN_TEXT("Readings", "χ²/FG = %1, rms = %2"),
             {chiSquare, number(quality.rms, 2)});
}

namespace {

// `model` uses %1 and %2; `physical` also needs %3 (days) and %4 (km/s).
Text Readout(const char* model, const char* physical, double periods, double velocity,
             const LessonUnits& units, const Formatter& number) {
    if (!units.Physical()) {
        return T(model, {number(periods, 3), number(velocity, 2)});
    }
    return T(physical, {number(periods, 3), number(velocity, 2), number(units.Time(periods), 2),
                        number(units.Velocity(velocity), 1)});
}

} // namespace

Text ReadPointer(double periods, double velocity, const LessonUnits& units,
                 const NumberFormat& format) {
    return Readout(DOPPELSTERN_TEXT("Readings", "Zeiger: t = %1 P   v = %2"),
                   DOPPELSTERN_TEXT("Readings", "Zeiger: t = %1 P   v = %2   (%3 d, %4 km/s)"),
                   periods, velocity, units, Formatter{format});
}

Text ReadNearestSample(const ChartSample& sample, const LessonUnits& units,
                       const NumberFormat& format) {
    return Readout(DOPPELSTERN_TEXT("Readings", "Kurve: t = %1 P   v = %2"),
                   DOPPELSTERN_TEXT("Readings", "Kurve: t = %1 P   v = %2   (%3 d, %4 km/s)"),
                   sample.periods, sample.velocity, units, Formatter{format});
}

ViewDescriptions DescribeViews(const SliderPositions& sliders, bool running, bool rotated,
                               const Lesson& lesson, const NumberFormat& format) {
    const Formatter number{format};
    const Evaluation e = Evaluate(sliders);
    // The same state text ends both descriptions.
    const Text state = running ? T(DOPPELSTERN_TEXT("Readings", "die Simulation läuft"))
                               : T(DOPPELSTERN_TEXT("Readings", "die Simulation steht"));
    ViewDescriptions views;
    views.chart = {
        T(DOPPELSTERN_TEXT("Readings", "Radialgeschwindigkeit: K = %1, e = %2, i = %3°; "),
          {number(e.semiAmplitude, 2), number(e.eccentricity, 2),
           FormatInteger(sliders.inclination)}),
        state};
    // The measured K is added only when both markers are set, since it needs both.
    if (lesson.MarkerA() && lesson.MarkerB()) {
        views.chart.push_back(
            T(DOPPELSTERN_TEXT("Readings", "; K gemessen = %1"),
              {number(MeasuredSemiAmplitude(*lesson.MarkerA(), *lesson.MarkerB()), 2)}));
    }
    views.scene = {
        T(DOPPELSTERN_TEXT("Readings",
                           "Stern und Schwarzes Loch, Inklination %1°, Massenverhältnis %2; "),
          {FormatInteger(sliders.inclination), number(e.massRatio, 1)}),
        rotated ? T(DOPPELSTERN_TEXT("Readings", "Szene um 90° gedreht"))
                : T(DOPPELSTERN_TEXT("Readings", "Szene nicht gedreht")),
        T("; "), state};
    return views;
}

std::string SummaryLines(const SliderPositions& sliders, const LessonUnits& units) {
    const Evaluation e = Evaluate(sliders);
    // Here omega is not wrapped to [0, 360) as it is on screen.
    const double omega = LessonUnits::Degrees(e.periastron);
    // Model units are labelled "chart" and "M_star"; with a system, P and M_star lines are added.
    if (!units.Physical()) {
        return Line("K", e.semiAmplitude, "chart") + Line("e", e.eccentricity, "-") +
               Line("omega", omega, "deg") + Line("f_M", e.massFunction, "M_star") +
               Line("M_min", e.minimumMass, "M_star");
    }
    return Line("K", units.Velocity(e.semiAmplitude), "km/s") + Line("e", e.eccentricity, "-") +
           Line("omega", omega, "deg") + Line("f_M", units.Mass(e.massFunction), "M_sun") +
           Line("M_min", units.Mass(e.minimumMass), "M_sun") + Line("P", units.PeriodDays(), "d") +
           Line("M_star", units.StarMass(), "M_sun");
}

std::string FitLines(const FitResult& fit, const LessonUnits& units) {
    const char* velocity = units.Physical() ? "km/s" : "chart";
    const char* mass = units.Physical() ? "M_sun" : "M_star";
    return Line("K", units.Velocity(fit.semiAmplitude), units.Velocity(fit.semiAmplitudeError),
                velocity) +
           Line("e", fit.eccentricity, fit.eccentricityError, "-") +
           Line("omega", LessonUnits::Degrees(fit.periastron),
                LessonUnits::Degrees(fit.periastronError), "deg") +
           Line("f_M", units.Mass(fit.massFunction), units.Mass(fit.massFunctionError), mass) +
           Line("M_min", units.Mass(fit.minimumMass), units.Mass(fit.minimumMassError), mass) +
           Line("chi2_red", fit.chiSquarePerDegree, std::nan(""), "-");
}

} // namespace doppelstern
