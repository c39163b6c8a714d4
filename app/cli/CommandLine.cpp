#include "CommandLine.h"

#include "Constants.h"
#include "Csv.h"
#include "DataFiles.h"
#include "FitLibrary.h"
#include "Lesson.h"
#include "Readings.h"
#include "Translate.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cmath>

namespace doppelstern {

namespace {

// A number as a box shows it, with '.' or ',' as the decimal point, within [low, high], turned
// into slider steps.
std::optional<std::int32_t> ReadStep(const QCommandLineParser& parser, const QString& option,
                                     double low, double high, double stepsPerUnit, QString& error) {
    if (!parser.isSet(option) || !error.isEmpty()) {
        return std::nullopt;
    }
    const QString text = parser.value(option);
    bool ok = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < low || value > high) {
        error =
            QCoreApplication::translate("CommandLine", "--%1: \"%2\" ist keine Zahl von %3 bis %4")
                .arg(option, text, QString::number(low), QString::number(high));
        return std::nullopt;
    }
    return static_cast<std::int32_t>(std::lround(value * stepsPerUnit));
}

} // namespace

SliderPositions CommandLineChoice::Sliders() const {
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

void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Radialgeschwindigkeiten in Doppelsternsystemen: ein Stern und ein Schwarzes "
        "Loch umkreisen ihren Schwerpunkt."));
    parser.addHelpOption();
    parser.addVersionOption();
    QStringList names;
    for (const RealSystem& system : RealSystems()) {
        names << QString::fromUtf8(system.name.data(), qsizetype(system.name.size()));
    }
    parser.addOptions({
        {QStringLiteral("summary"),
         QCoreApplication::translate(
             "CommandLine",
             "Gibt die Auswertung aus (Name, Wert, Einheit je Zeile) und endet, ohne ein "
             "Fenster zu öffnen.")},
        {QStringLiteral("inclination"),
         QCoreApplication::translate("CommandLine", "Inklinationswinkel in Grad (0 bis 360)."),
         QStringLiteral("DEG")},
        {QStringLiteral("mass-ratio"),
         QCoreApplication::translate("CommandLine", "Massenverhältnis SL / Stern (3 bis 33)."),
         QStringLiteral("Q")},
        {QStringLiteral("eccentricity"),
         QCoreApplication::translate("CommandLine", "Exzentrizität (0 bis 0.9)."),
         QStringLiteral("E")},
        {QStringLiteral("periastron"),
         QCoreApplication::translate(
             "CommandLine", "Periastronwinkel in Grad, wie das Feld ihn zeigt (0 bis 360)."),
         QStringLiteral("DEG")},
        {QStringLiteral("lang"),
         QCoreApplication::translate("CommandLine", "Sprache: de (Vorgabe) oder en."),
         QStringLiteral("LANG")},
        {QStringLiteral("task"),
         QCoreApplication::translate(
             "CommandLine", "Lädt die Aufgabe mit diesem Code (\"Aufgabe: unbekanntes System\")."),
         QStringLiteral("CODE")},
        {QStringLiteral("observations"),
         QCoreApplication::translate("CommandLine",
                                     "Anzahl der Beobachtungen (3 bis 500, Vorgabe 20)."),
         QStringLiteral("N")},
        {QStringLiteral("span"),
         QCoreApplication::translate("CommandLine",
                                     "Zeitspanne in Perioden (0.2 bis 3.2, Vorgabe 3)."),
         QStringLiteral("P")},
        {QStringLiteral("noise"),
         QCoreApplication::translate(
             "CommandLine", "Streuung σ ab 0, in Diagrammeinheiten oder mit --system in km/s "
                            "(Vorgabe 2 Diagrammeinheiten)."),
         QStringLiteral("S")},
        {QStringLiteral("seed"),
         QCoreApplication::translate("CommandLine", "Startwert des Zufallsgenerators (Vorgabe 1)."),
         QStringLiteral("K")},
        {QStringLiteral("export-csv"),
         QCoreApplication::translate("CommandLine",
                                     "Schreibt die Beobachtungen als CSV ('.' und ',') und endet."),
         QStringLiteral("FILE")},
        {QStringLiteral("export-curve"),
         QCoreApplication::translate(
             "CommandLine", "Schreibt die Modellkurve eines Durchlaufs (800 Ticks ab Start) "
                            "als CSV und endet."),
         QStringLiteral("FILE")},
        {QStringLiteral("fit"),
         QCoreApplication::translate(
             "CommandLine", "Passt K, e und ω an die Beobachtungen der Datei an und gibt sie "
                            "mit Unsicherheit aus (Name, Wert, Unsicherheit, Einheit)."),
         QStringLiteral("FILE")},
        {QStringLiteral("system"),
         QCoreApplication::translate("CommandLine", "Ein veröffentlichtes System: %1.")
             .arg(names.join(QStringLiteral(", "))),
         QStringLiteral("NAME")},
    });
}

ReadResult ReadOptions(const QCommandLineParser& parser) {
    CommandLineChoice choice;
    QString error;
    choice.summary = parser.isSet(QStringLiteral("summary"));
    if (parser.isSet(QStringLiteral("system"))) {
        const QString name = parser.value(QStringLiteral("system"));
        choice.system = FindRealSystem(name.toStdString());
        if (!choice.system) {
            QStringList names;
            for (const RealSystem& system : RealSystems()) {
                names << QString::fromUtf8(system.name.data(), qsizetype(system.name.size()));
            }
            error = QCoreApplication::translate(
                        "CommandLine", "--system: \"%1\" ist nicht bekannt; bekannt sind: %2")
                        .arg(name, names.join(QStringLiteral(", ")));
        }
    }
    if (parser.isSet(QStringLiteral("task")) && error.isEmpty()) {
        const DecodedTask decoded = DecodeTask(parser.value(QStringLiteral("task")).toStdString());
        if (decoded.task) {
            choice.task = decoded.task;
        } else {
            error = QStringLiteral("--task: ") + Translated(decoded.message);
        }
    }
    choice.inclination = ReadStep(parser, QStringLiteral("inclination"), 0, 360, 1, error);
    choice.massRatio = ReadStep(parser, QStringLiteral("mass-ratio"), 3, 33, 10, error);
    choice.eccentricity = ReadStep(parser, QStringLiteral("eccentricity"), 0, 0.9, 100, error);
    choice.periastron = ReadStep(parser, QStringLiteral("periastron"), 0, 360, 1, error);
    const auto count = ReadStep(parser, QStringLiteral("observations"), MinObservations,
                                MaxObservations, 1, error);
    const auto span =
        ReadStep(parser, QStringLiteral("span"), MinSpanPeriods, MaxSpanPeriods, 10, error);
    const auto noise = ReadStep(parser, QStringLiteral("noise"), 0, 1e6, 1000, error);
    const auto seed = ReadStep(parser, QStringLiteral("seed"), 0, 2147483647.0, 1, error);
    choice.plan.count = count.value_or(choice.plan.count);
    choice.plan.spanPeriods = span ? *span / 10.0 : choice.plan.spanPeriods;
    choice.plan.seed = seed ? std::uint32_t(*seed) : choice.plan.seed;
    if (noise) {
        // Typed as the box takes it: km/s with a system, chart units without.
        const double typed = *noise / 1000.0;
        choice.plan.sigma = choice.system ? LessonUnits(*choice.system).ChartUnits(typed) : typed;
    }
    if (error.isEmpty() && choice.plan.count > TicksInSpan(choice.plan.spanPeriods)) {
        error = QCoreApplication::translate("CommandLine",
                                            "--observations: %1 Beobachtungen passen nicht in %2 "
                                            "Ticks der Zeitspanne")
                    .arg(choice.plan.count)
                    .arg(TicksInSpan(choice.plan.spanPeriods));
    }
    choice.exportCsv = parser.value(QStringLiteral("export-csv"));
    choice.exportCurve = parser.value(QStringLiteral("export-curve"));
    choice.fit = parser.value(QStringLiteral("fit"));
    if (!parser.positionalArguments().isEmpty() && error.isEmpty()) {
        error = QCoreApplication::translate("CommandLine", "unerwartetes Argument \"%1\"")
                    .arg(parser.positionalArguments().first());
    }
    if (!error.isEmpty()) {
        return {std::nullopt, error};
    }
    return {choice, QString()};
}

bool WantsNoWindow(const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--summary") || argument == QLatin1String("--fit") ||
            argument.startsWith(QLatin1String("--export-")) ||
            argument.startsWith(QLatin1String("--fit=")) || argument == QLatin1String("--help") ||
            argument == QLatin1String("-h") || argument == QLatin1String("--version") ||
            argument == QLatin1String("-v") || argument == QLatin1String("--help-all")) {
            return true;
        }
    }
    return false;
}

namespace {

LessonUnits UnitsOf(const CommandLineChoice& choice) {
    return choice.system ? LessonUnits(*choice.system) : LessonUnits();
}

} // namespace

QString SummaryText(const CommandLineChoice& choice) {
    return QString::fromStdString(SummaryLines(choice.Sliders(), UnitsOf(choice)));
}

std::vector<Observation> CommandLineChoice::Observations() const {
    if (task) {
        return Observe(task->hidden, task->plan);
    }
    return Observe(Sliders(), plan);
}

QString RunFiles(const CommandLineChoice& choice) {
    const LessonUnits units = UnitsOf(choice);
    const CsvFormat machine{'.', ','};
    if (!choice.exportCsv.isEmpty()) {
        WriteTextFile(choice.exportCsv, ObservationsCsv(choice.Observations(), units, machine));
    }
    if (!choice.exportCurve.isEmpty()) {
        const SliderPositions sliders = choice.task ? choice.task->hidden : choice.Sliders();
        std::vector<Observation> curve;
        std::int32_t tick = 0;
        for (const CurvePoint& p : ModelCurve(sliders, TicksPerSweep)) {
            ++tick;
            curve.push_back({tick, double(tick) / TicksPerPeriod, p.velocity, 0});
        }
        WriteTextFile(choice.exportCurve, ObservationsCsv(curve, units, machine));
    }
    if (choice.fit.isEmpty()) {
        return QString();
    }
    Lesson lesson(FitWithModule);
    lesson.ImportObservations(ParseObservationsCsv(ReadTextFile(choice.fit)));
    lesson.Fit();
    return QString::fromStdString(FitLines(*lesson.LastFit(), units));
}

int RunWithoutWindow(const QStringList& arguments) {
    QCommandLineParser parser;
    AddOptions(parser);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parser.parse(arguments)) {
        err << "doppelstern: " << parser.errorText() << "\n";
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        out << parser.helpText();
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        out << QCoreApplication::applicationName() << " " << QCoreApplication::applicationVersion()
            << "\n";
        return 0;
    }
    const ReadResult read = ReadOptions(parser);
    if (!read.choice) {
        err << "doppelstern: " << read.error << "\n";
        return 2;
    }
    const CommandLineChoice& choice = *read.choice;
    try {
        if (!choice.exportCsv.isEmpty() || !choice.exportCurve.isEmpty() || !choice.fit.isEmpty()) {
            out << RunFiles(choice);
        } else {
            out << SummaryText(choice);
        }
    } catch (const TextError& refusal) {
        err << "doppelstern: " << Translated(refusal.GetText()) << "\n";
        return 1;
    } catch (const std::exception& failure) {
        // Files that cannot be read or written; nothing partial is left behind.
        err << "doppelstern: " << QCoreApplication::translate("Messages", failure.what()) << "\n";
        return 1;
    }
    return 0;
}

} // namespace doppelstern
