/*
 * Defines the command line's options once and reads them into a CommandLineChoice. The table of
 * names, value names and German descriptions marked for translation feeds both AddOptions for
 * QCommandLineParser and the manual page. ReadOptions walks the parsed options through an
 * OptionReader, which keeps only the first refusal, in a fixed order: summary, system and task,
 * sliders, observation plan, files, fit choices. Numeric values become slider steps, which
 * CommandLineChoice combines with a chosen system or task when asked for sliders or observations.
 * WantsNoWindow looks at the raw arguments before any parsing to tell whether a window is wanted.
 */
#include "Options.h"

#include "Lesson.h"
#include "MeasuredData.h"
#include "Numbers.h"
#include "Translate.h"
#include "Units.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <array>
#include <cmath>

namespace doppelstern {

namespace {

// Each entry is the option name without dashes, its value name (empty for a flag) and a
// description that QT_TRANSLATE_NOOP only marks, so it is translated where it is shown. A %1 in a
// description is filled by OptionDescription. The ranges written in the inclination, mass-ratio,
// eccentricity, periastron, noise and seed texts are repeated as bounds in the readers below, so
// the two must change together.
constexpr auto Options = std::to_array<OptionSpec>({
    {"summary", "",
     QT_TRANSLATE_NOOP("CommandLine", "Gibt die Auswertung aus (Name, Wert, Einheit je Zeile) und "
                                      "endet, ohne ein Fenster zu öffnen.")},
    {"inclination", "DEG",
     QT_TRANSLATE_NOOP("CommandLine", "Inklinationswinkel in Grad (0 bis 360).")},
    {"mass-ratio", "Q",
     QT_TRANSLATE_NOOP("CommandLine", "Massenverhältnis SL / Stern (3 bis 33).")},
    {"eccentricity", "E", QT_TRANSLATE_NOOP("CommandLine", "Exzentrizität (0 bis 0.9).")},
    {"periastron", "DEG",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Periastronwinkel in Grad, wie das Feld ihn zeigt (0 bis 360).")},
    {"system", "NAME", QT_TRANSLATE_NOOP("CommandLine", "Ein veröffentlichtes System: %1.")},
    {"lang", "LANG", QT_TRANSLATE_NOOP("CommandLine", "Sprache: de (Vorgabe) oder en.")},
    {"task", "CODE",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Lädt die Aufgabe mit diesem Code (\"Aufgabe: unbekanntes System\").")},
    {"new-task", "",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Macht eine Aufgabe wie der Knopf \"Aufgabe: unbekanntes System\" mit den "
                       "Beobachtungen aus --observations, --span und --noise, gibt ihren Code aus "
                       "und endet; mit --seed K zu jedem K dieselbe.")},
    {"observations", "N",
     QT_TRANSLATE_NOOP("CommandLine", "Anzahl der Beobachtungen (3 bis 500, Vorgabe 20).")},
    {"span", "P",
     QT_TRANSLATE_NOOP("CommandLine", "Zeitspanne in Perioden (0.2 bis 3.2, Vorgabe 3).")},
    {"noise", "S",
     QT_TRANSLATE_NOOP("CommandLine", "Streuung σ ab 0, in Diagrammeinheiten oder mit --system in "
                                      "km/s (Vorgabe 2 Diagrammeinheiten).")},
    {"seed", "K",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Startwert des Zufallsgenerators, eine ganze Zahl von 0 bis 4294967295 "
                       "(Vorgabe 1).")},
    {"export-csv", "FILE",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Schreibt die Beobachtungen als CSV ('.' und ',') und endet.")},
    {"export-curve", "FILE",
     QT_TRANSLATE_NOOP("CommandLine", "Schreibt die Modellkurve eines Durchlaufs (800 Ticks ab "
                                      "Start) als CSV und endet.")},
    {"fit", "FILE",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Passt an die Datei an und gibt das Ergebnis mit Unsicherheit aus (Name, "
         "Wert, Unsicherheit, Einheit): an Beobachtungen des Programms K, e und ω, an "
         "gemessene Radialgeschwindigkeiten (Spalten time_days, rv_kms, sigma_kms) "
         "eine Kepler-Bahn mit P, K, e, ω, T_p, γ, f(M) und M_min. Statt einer Datei "
         "nimmt builtin:NAME einen eingebauten Datensatz: %1.")},
    {"period", "DAYS",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Periode in Tagen für die Anpassung von Messungen; Vorgabe: die des Systems "
                       "(--system) oder des eingebauten Datensatzes, sonst nötig.")},
    {"free-period", "",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Passt die Periode mit an, ausgehend von der Periode (--period).")},
    {"star-mass", "MSUN",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Masse des Sterns in Sonnenmassen für M_min bei Messungen; Vorgabe: die des "
                       "Systems (--system) oder des eingebauten Datensatzes.")},
});

// How --fit names a built-in data set instead of a file.
constexpr char BuiltInPrefix[] = "builtin:";

// Uses the same context as the QT_TRANSLATE_NOOP marks, so the marked texts find their
// translations.
QString Translate(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

// Joins the names with commas for the --system refusal and the --system description.
QString SystemNames() {
    QStringList names;
    for (const RealSystem& system : RealSystems()) {
        names << QString::fromUtf8(system.name.data(), qsizetype(system.name.size()));
    }
    return names.join(QStringLiteral(", "));
}

// Lists each set as builtin:KEY followed by its translated name in parentheses, for the --fit
// description and its refusal.
QString BuiltInNames() {
    QStringList names;
    for (const BuiltInMeasurements& data : BuiltInMeasurementSets()) {
        names << QStringLiteral("%1%2 (%3)")
                     .arg(QLatin1String(BuiltInPrefix),
                          QString::fromUtf8(data.key.data(), qsizetype(data.key.size())),
                          Translated(NameOf(data)));
    }
    return names.join(QStringLiteral(", "));
}

// Writes the range bounds quoted in refusals.
QString Plain(double value) {
    return QString::fromStdString(FormatGeneral(value, 10, NumberFormat::Plain()));
}

// Reads the options' values one by one; the first refusal stands.
class OptionReader {
public:
    // The parser is held by reference and must outlive the reader.
    explicit OptionReader(const QCommandLineParser& parser) : parser_(parser) {}

    bool Failed() const { return !error_.isEmpty(); }
    const QString& Error() const { return error_; }
    // Only the first message is kept, so the user sees the first problem and later checks cannot
    // overwrite it.
    void Fail(const QString& message) {
        if (error_.isEmpty()) {
            error_ = message;
        }
    }
    bool IsSet(const char* option) const { return parser_.isSet(QString::fromLatin1(option)); }
    QString Value(const char* option) const { return parser_.value(QString::fromLatin1(option)); }

    // A number as a box shows it, with '.' or ',' as its decimal separator, within [low, high].
    std::optional<double> Number(const char* option, double low, double high) {
        // An unset option and an earlier refusal both give nothing. After the first refusal no
        // later number is checked, and callers keep their defaults.
        if (!IsSet(option) || Failed()) {
            return std::nullopt;
        }
        const QString text = Value(option);
        // "1,000" is a thousand to some readers and one to others.
        static const QRegularExpression grouped(
            QStringLiteral("^[+-]?[1-9][0-9]{0,2}(,[0-9]{3})+$"));
        // Matches only groups of three digits after a leading group of one to three digits that
        // does not start with 0. So "1,000" and "-12,345,678" are refused, while "1,5" or "0,500"
        // go on to ParseDecimal with ',' as the decimal separator.
        if (grouped.match(text).hasMatch()) {
            Fail(Translate(QT_TRANSLATE_NOOP("CommandLine", "--%1: \"%2\" ist mehrdeutig; ohne "
                                                            "Tausendertrennzeichen schreiben"))
                     .arg(QLatin1String(option), text));
            return std::nullopt;
        }
        const auto value = ParseDecimal(text.toStdString());
        if (!value) {
            Fail(Translate(QT_TRANSLATE_NOOP("CommandLine", "--%1: \"%2\" ist keine Zahl"))
                     .arg(QLatin1String(option), text));
            return std::nullopt;
        }
        return InRange(option, *value, low, high);
    }

    // A whole number within [low, high].
    std::optional<std::int64_t> Whole(const char* option, std::int64_t low, std::int64_t high) {
        if (!IsSet(option) || Failed()) {
            return std::nullopt;
        }
        const QString text = Value(option);
        const auto value = ParseInteger(text.toStdString());
        if (!value) {
            // A text that parses as a decimal but not as an integer, such as "2.5", is told it is
            // not whole; one like "abc" is told it is no number.
            Fail(ParseDecimal(text.toStdString())
                     ? Translate(
                           QT_TRANSLATE_NOOP("CommandLine", "--%1: \"%2\" ist keine ganze Zahl"))
                           .arg(QLatin1String(option), text)
                     : Translate(QT_TRANSLATE_NOOP("CommandLine", "--%1: \"%2\" ist keine Zahl"))
                           .arg(QLatin1String(option), text));
            return std::nullopt;
        }
        // The bounds are checked as doubles, which hold the largest seed bound 4294967295 exactly.
        // The integer itself is returned, not the double.
        const auto inRange = InRange(option, double(*value), double(low), double(high));
        return inRange ? value : std::nullopt;
    }

    // A file's name; an empty one is refused rather than ignored.
    QString File(const char* option) {
        // Unlike Number, File still takes a name after an earlier refusal; ReadOptions then
        // discards the whole choice anyway. An empty name, as in --fit=, is refused.
        if (!IsSet(option)) {
            return QString();
        }
        const QString name = Value(option);
        if (name.isEmpty()) {
            Fail(Translate(QT_TRANSLATE_NOOP("CommandLine", "--%1: der Dateiname fehlt"))
                     .arg(QLatin1String(option)));
        }
        return name;
    }

private:
    std::optional<double> InRange(const char* option, double value, double low, double high) {
        // The condition is negated so that NaN, for which both comparisons are false, is refused
        // too. The message quotes the text as typed.
        if (!(value >= low && value <= high)) {
            Fail(Translate(
                     QT_TRANSLATE_NOOP("CommandLine", "--%1: %2 liegt nicht zwischen %3 und %4"))
                     .arg(QLatin1String(option), Value(option), Plain(low), Plain(high)));
            return std::nullopt;
        }
        return value;
    }

    const QCommandLineParser& parser_;
    QString error_;
};

// Converts a value to whole slider steps, rounding halves away from zero. Eccentricity 0.456 at
// 100 steps per unit gives 45.6 and so 46; mass ratio 7.25 at 10 gives 72.5 and so 73.
std::optional<std::int32_t> Steps(std::optional<double> value, double stepsPerUnit) {
    if (!value) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(std::lround(*value * stepsPerUnit));
}

// --new-task and --task exclude each other. A task code is decoded only while nothing has been
// refused, and a decoding failure is shown after "--task: " with its translated message.
void ReadSystemAndTask(OptionReader& read, CommandLineChoice& choice) {
    if (read.IsSet("system")) {
        const QString name = read.Value("system");
        choice.system = FindRealSystem(name.toStdString());
        if (!choice.system) {
            read.Fail(
                Translate(QT_TRANSLATE_NOOP("CommandLine",
                                            "--system: \"%1\" ist nicht bekannt; bekannt sind: %2"))
                    .arg(name, SystemNames()));
        }
    }
    choice.newTask = read.IsSet("new-task");
    if (choice.newTask && read.IsSet("task")) {
        read.Fail(Translate(QT_TRANSLATE_NOOP("CommandLine", "--new-task gilt nicht mit --task")));
    }
    if (read.IsSet("task") && !read.Failed()) {
        const DecodedTask decoded = DecodeTask(read.Value("task").toStdString());
        if (decoded.task) {
            choice.task = decoded.task;
        } else {
            read.Fail(QStringLiteral("--task: ") + Translated(decoded.message));
        }
    }
}

void ReadSliders(OptionReader& read, CommandLineChoice& choice) {
    // Steps per unit: whole degrees for the angles, tenths for the mass ratio, hundredths for the
    // eccentricity.
    choice.inclination = Steps(read.Number("inclination", 0, 360), 1);
    choice.massRatio = Steps(read.Number("mass-ratio", 3, 33), 10);
    choice.eccentricity = Steps(read.Number("eccentricity", 0, 0.9), 100);
    choice.periastron = Steps(read.Number("periastron", 0, 360), 1);
}

void ReadPlan(OptionReader& read, CommandLineChoice& choice) {
    // All four values are read before any is stored; an unset or refused one leaves the plan's
    // default in place.
    const auto count = read.Whole("observations", MinObservations, MaxObservations);
    const auto span = Steps(read.Number("span", MinSpanPeriods, MaxSpanPeriods), 10);
    const auto noise = read.Number("noise", 0, 1e6);
    const auto seed = read.Whole("seed", 0, 0xffffffffLL);
    choice.plan.count = count ? std::int32_t(*count) : choice.plan.count;
    // The span goes to tenths and back, so 2.34 periods becomes 23 steps and then 2.3.
    choice.plan.spanPeriods = span ? *span / 10.0 : choice.plan.spanPeriods;
    choice.plan.seed = seed ? std::uint32_t(*seed) : choice.plan.seed;
    // The seed feeds both the plan and the task seed, so --new-task with --seed uses it. Without
    // --seed, taskSeed stays empty.
    if (seed) {
        choice.taskSeed = std::uint32_t(*seed);
    }
    if (noise) {
        // Typed as the box takes it: km/s with a system, chart units without, to a thousandth.
        const double typed = std::round(*noise * 1000) / 1000;
        choice.plan.sigma = choice.system ? LessonUnits(*choice.system).ChartUnits(typed) : typed;
    }
    // The count is checked against the ticks of the final span, defaults included, and only when
    // nothing was refused before.
    if (!read.Failed() && choice.plan.count > TicksInSpan(choice.plan.spanPeriods)) {
        read.Fail(Translate(QT_TRANSLATE_NOOP("CommandLine",
                                              "--observations: %1 Beobachtungen passen nicht in %2 "
                                              "Ticks der Zeitspanne"))
                      .arg(choice.plan.count)
                      .arg(TicksInSpan(choice.plan.spanPeriods)));
    }
}

// The built-in data set that --fit names, and the period and star mass of a fit of measurements.
void ReadFitChoices(OptionReader& read, CommandLineChoice& choice) {
    if (choice.fit.startsWith(QLatin1String(BuiltInPrefix))) {
        // sizeof counts the terminating null, hence the minus one: "builtin:gaia-bh1" gives the
        // key "gaia-bh1".
        const QString key = choice.fit.mid(qsizetype(sizeof BuiltInPrefix - 1));
        choice.builtIn = FindBuiltInMeasurements(key.toStdString());
        if (!choice.builtIn) {
            read.Fail(Translate(QT_TRANSLATE_NOOP("CommandLine", "--fit: \"%1\" ist nicht "
                                                                 "eingebaut; eingebaut sind: %2"))
                          .arg(choice.fit, BuiltInNames()));
        }
    }
    choice.periodDays = read.Number("period", 0.001, 1e6);
    choice.freePeriod = read.IsSet("free-period");
    choice.starMass = read.Number("star-mass", 0.01, 1000);
    // Each of these three is refused when --fit is not given.
    for (const char* option : {"period", "free-period", "star-mass"}) {
        if (read.IsSet(option) && choice.fit.isEmpty()) {
            read.Fail(Translate(QT_TRANSLATE_NOOP("CommandLine", "--%1 gilt nur mit --fit"))
                          .arg(QLatin1String(option)));
        }
    }
}

} // namespace

// This one table is what both the parser and the manual page are built from.
std::span<const OptionSpec> OptionTable() {
    return Options;
}

QString OptionDescription(const OptionSpec& option) {
    QString description = Translate(option.description);
    // The check runs on the translated text, so a translation must keep %1. The fit option gets
    // the built-in sets; any other option with %1 gets the system names.
    if (description.contains(QLatin1String("%1"))) {
        description =
            description.arg(qstrcmp(option.name, "fit") == 0 ? BuiltInNames() : SystemNames());
    }
    return description;
}

SliderPositions CommandLineChoice::Sliders() const {
    // Starts from the sliders nearest the chosen system, or the default positions without one, and
    // lets each given option override its own slider.
    SliderPositions sliders = system ? NearestSliders(*system) : SliderPositions{};
    sliders.inclination = inclination.value_or(sliders.inclination);
    sliders.massRatio = massRatio.value_or(sliders.massRatio);
    sliders.eccentricity = eccentricity.value_or(sliders.eccentricity);
    if (periastron) {
        // As the box shows it: the stored angle, whatever the inclination does to the curve.
        sliders.periastron = PeriastronSliderFor(*periastron, 0);
    }
    return sliders;
}

std::vector<Observation> CommandLineChoice::Observations() const {
    // A loaded or made task replaces both the sliders and the plan taken from the options.
    if (task) {
        return Observe(task->hidden, task->plan);
    }
    return Observe(Sliders(), plan);
}

void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(Translate(QT_TRANSLATE_NOOP(
        "CommandLine", "Radialgeschwindigkeiten in Doppelsternsystemen: ein Stern und ein "
                       "Schwarzes Loch umkreisen ihren Schwerpunkt.")));
    // Qt's own help and version options are added ahead of the table's.
    parser.addHelpOption();
    parser.addVersionOption();
    for (const OptionSpec& option : OptionTable()) {
        parser.addOption({QString::fromLatin1(option.name), OptionDescription(option),
                          QString::fromLatin1(option.valueName)});
    }
}

ReadResult ReadOptions(const QCommandLineParser& parser) {
    CommandLineChoice choice;
    OptionReader read(parser);
    // The order matters: the system must be read before the plan converts noise from km/s, and the
    // fit file before ReadFitChoices looks at its prefix.
    choice.summary = read.IsSet("summary");
    ReadSystemAndTask(read, choice);
    ReadSliders(read, choice);
    ReadPlan(read, choice);
    choice.exportCsv = read.File("export-csv");
    choice.exportCurve = read.File("export-curve");
    choice.fit = read.File("fit");
    ReadFitChoices(read, choice);
    // Positional arguments are refused, and the message names the first of them.
    if (!parser.positionalArguments().isEmpty()) {
        read.Fail(Translate(QT_TRANSLATE_NOOP("CommandLine", "unerwartetes Argument \"%1\""))
                      .arg(parser.positionalArguments().first()));
    }
    if (read.Failed()) {
        return {std::nullopt, read.Error()};
    }
    return {choice, QString()};
}

// Looks at the raw arguments, skipping the program's name, and compares only the part before '=',
// so --fit=data.csv counts as --fit. Every --export-* option matches by its prefix, and the first
// match decides.
bool WantsNoWindow(const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1)) {
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        if (option == QLatin1String("--summary") || option == QLatin1String("--fit") ||
            option == QLatin1String("--new-task") ||
            option.startsWith(QLatin1String("--export-")) || option == QLatin1String("--help") ||
            option == QLatin1String("-h") || option == QLatin1String("--version") ||
            option == QLatin1String("-v") || option == QLatin1String("--help-all")) {
            return true;
        }
    }
    return false;
}

} // namespace doppelstern
