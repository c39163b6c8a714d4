/*
 * Turns a Kepler fit of measurements into the lesson's lines for the window, a table of lines for
 * output and a sentence on the companion's minimum mass, and turns a refused fit outcome into a
 * TextError. The window's lines and the table give the values in the same order, with one systemic
 * velocity per entry of fit.systemic, labelled with an instrument where the set has one at that
 * index. Star mass and minimum mass appear only when both are known; otherwise the sentence falls
 * back on the mass function.
 */
#include "MeasuredFitText.h"

#include "Readings.h"
#include "Units.h"

#include <cmath>
#include <limits>

namespace doppelstern {

namespace {

constexpr const char* Context = "MeasuredFit";

[[noreturn]] void Refuse(const char* source, std::vector<std::string> args = {}) {
    throw TextError(Text{Context, source, std::move(args)});
}

Text T(const char* source, std::vector<std::string> args) {
    return Text{Context, source, std::move(args)};
}

std::string ChiSquare(double value, const NumberFormat& format) {
    // A NaN chi-square is shown as a dash.
    return std::isnan(value) ? "–" : FormatFixed(value, 2, format);
}

// One line of the systemic velocities: a file with many instruments has as many values.
Text SystemicLine(const KeplerFitResult& fit, const MeasurementSet& data,
                  const NumberFormat& format) {
    std::string values;
    // Values are joined with "; "; a name is added only while k is within the set's instruments,
    // so extra values or a set without names print bare.
    for (std::size_t k = 0; k < fit.systemic.size(); ++k) {
        if (k > 0) {
            values += "; ";
        }
        values += FormatFixed(fit.systemic[k].value, 2, format) + " ± " +
                  FormatFixed(fit.systemic[k].error, 2, format);
        if (k < data.instruments.size()) {
            values += " (" + data.instruments[k] + ")";
        }
    }
    return T(DOPPELSTERN_TEXT("MeasuredFit", "γ = %1 km/s"), {values});
}

} // namespace

std::vector<Text> ReadMeasuredFit(const KeplerFitResult& fit, const MeasurementSet& data,
                                  const NumberFormat& format) {
    const auto number = [&format](double value, int decimals) {
        return FormatFixed(value, decimals, format);
    };
    // Six lines always come first, then the minimum-mass line when both masses are known, then the
    // sentence from MinimumMassMeaning.
    std::vector<Text> lines{
        T(fit.periodFree ? DOPPELSTERN_TEXT("MeasuredFit", "Bahn aus %1 Messungen:")
                         : DOPPELSTERN_TEXT("MeasuredFit", "Bahn aus %1 Messungen, P fest:"),
          {FormatInteger(std::int64_t(data.measurements.size()))}),
        fit.periodFree ? T(DOPPELSTERN_TEXT("MeasuredFit", "P = %1 ± %2 d, K = %3 ± %4 km/s"),
                           {number(fit.period.value, 3), number(fit.period.error, 3),
                            number(fit.semiAmplitude.value, 2), number(fit.semiAmplitude.error, 2)})
                       : T(DOPPELSTERN_TEXT("MeasuredFit", "P = %1 d, K = %2 ± %3 km/s"),
                           {number(fit.period.value, 2), number(fit.semiAmplitude.value, 2),
                            number(fit.semiAmplitude.error, 2)}),
        T(DOPPELSTERN_TEXT("MeasuredFit", "e = %1 ± %2, ω = %3 ± %4°"),
          {number(fit.eccentricity.value, 4), number(fit.eccentricity.error, 4),
           number(LessonUnits::Degrees(fit.periastron.value), 2),
           number(LessonUnits::Degrees(fit.periastron.error), 2)}),
        T(DOPPELSTERN_TEXT("MeasuredFit", "T_p = %1 ± %2 d"),
          {number(fit.periastronTime.value, 3), number(fit.periastronTime.error, 3)}),
        SystemicLine(fit, data, format),
        T(DOPPELSTERN_TEXT("MeasuredFit", "χ²/FG = %1, f(M) = %2 ± %3 M☉"),
          {ChiSquare(fit.chiSquarePerDegree, format), number(fit.massFunction.value, 3),
           number(fit.massFunction.error, 3)})};
    if (fit.starMass && fit.minimumMass) {
        lines.push_back(T(DOPPELSTERN_TEXT("MeasuredFit", "M min = %1 ± %2 M☉ (M★ = %3 M☉)"),
                          {number(fit.minimumMass->value, 2), number(fit.minimumMass->error, 2),
                           FormatGeneral(*fit.starMass, 6, format)}));
    }
    lines.push_back(MinimumMassMeaning(fit, format));
    return lines;
}

std::string MeasuredFitLines(const KeplerFitResult& fit, const MeasurementSet& data) {
    // NaN is passed to FitLine as the error for values that have none: the reduced chi-square and
    // the star mass.
    const double none = std::numeric_limits<double>::quiet_NaN();
    std::string lines = FitLine("P", fit.period.value, fit.period.error, "d") +
                        FitLine("K", fit.semiAmplitude.value, fit.semiAmplitude.error, "km/s") +
                        FitLine("e", fit.eccentricity.value, fit.eccentricity.error, "-") +
                        FitLine("omega", LessonUnits::Degrees(fit.periastron.value),
                                LessonUnits::Degrees(fit.periastron.error), "deg") +
                        FitLine("T_p", fit.periastronTime.value, fit.periastronTime.error, "d");
    for (std::size_t k = 0; k < fit.systemic.size(); ++k) {
        std::string line = FitLine("gamma", fit.systemic[k].value, fit.systemic[k].error, "km/s");
        if (k < data.instruments.size()) {
            // The tab and name go in ahead of the line's last character, which stays last.
            line.insert(line.size() - 1, '\t' + data.instruments[k]);
        }
        lines += line;
    }
    lines += FitLine("chi2_red", fit.chiSquarePerDegree, none, "-") +
             FitLine("f_M", fit.massFunction.value, fit.massFunction.error, "M_sun");
    if (fit.starMass && fit.minimumMass) {
        lines += FitLine("M_star", *fit.starMass, none, "M_sun") +
                 FitLine("M_min", fit.minimumMass->value, fit.minimumMass->error, "M_sun");
    }
    return lines;
}

Text MinimumMassMeaning(const KeplerFitResult& fit, const NumberFormat& format) {
    // Without both masses, only the mass function can be quoted as the lower bound.
    if (!fit.starMass || !fit.minimumMass) {
        return Text{Context,
                    DOPPELSTERN_TEXT("MeasuredFit",
                                     "Ohne die Masse des Sterns sagt die Kurve allein: der "
                                     "Begleiter hat mindestens f(M) = %1 Sonnenmassen, so viel "
                                     "auch bei einem Stern ohne Masse."),
                    {FormatFixed(fit.massFunction.value, 2, format)}};
    }
    return Text{
        Context,
        DOPPELSTERN_TEXT("MeasuredFit",
                         "Der unsichtbare Begleiter hat mindestens %1 Sonnenmassen: so "
                         "viel, wenn wir genau auf die Kante der Bahn blicken (i = 90°), "
                         "bei M★ = %2 M☉; jede andere Neigung verlangt mehr."),
        {FormatFixed(fit.minimumMass->value, 2, format), FormatGeneral(*fit.starMass, 6, format)}};
}

const KeplerFitResult& MeasuredFitOrRefusal(const KeplerFitOutcome& outcome,
                                            std::size_t parameters) {
    // Each refusal throws through Refuse, which never returns, so the cases need no break; only
    // None reaches the return.
    switch (outcome.refusal) {
    case FitRefusal::None:
        break;
    case FitRefusal::TooFewMoments:
        Refuse(DOPPELSTERN_TEXT("MeasuredFit", "Für diese Anpassung braucht es Messungen zu "
                                               "mindestens %1 verschiedenen Zeitpunkten"),
               {FormatInteger(std::int64_t(parameters) + 1)});
    case FitRefusal::Undetermined:
        Refuse(DOPPELSTERN_TEXT("MeasuredFit", "Die Messungen legen die Bahn nicht fest: eine "
                                               "Verbindung der Werte bleibt offen, etwa weil "
                                               "alle Messungen dieselbe Phase sehen"));
    case FitRefusal::NoSolution:
        Refuse(DOPPELSTERN_TEXT("MeasuredFit", "Die Anpassung ist nicht gelungen"));
    case FitRefusal::Cancelled:
        Refuse(DOPPELSTERN_TEXT("MeasuredFit", "Die Anpassung wurde abgebrochen"));
    }
    // On None the result is taken as present; the reference points into outcome and lives only as
    // long as outcome does.
    return *outcome.result;
}

} // namespace doppelstern
