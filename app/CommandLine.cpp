/*
 * Turns command-line options into a CommandLineChoice, and can print an evaluation without opening
 * a window. WantsNoWindow checks the raw arguments before any parsing. RunWithoutWindow then
 * builds the parser with AddOptions, parses it and answers help or version. Otherwise it calls
 * ReadOptions and prints SummaryText. ReadOptions fills the choice in a fixed order: system, task,
 * the four numbers, then positional arguments. Once an error is set, each later step leaves it
 * alone, so the message names the first problem. Sliders starts from the chosen system's positions
 * and lets each given number override one slider.
 */
#include "CommandLine.h"

#include "Summary.h"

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
    // Returns nothing when the option is absent or an earlier option already failed. That keeps
    // the first error message intact, since a later bad number cannot overwrite it.
    if (!parser.isSet(option) || !error.isEmpty()) {
        return std::nullopt;
    }
    const QString text = parser.value(option);
    bool ok = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // The bounds are inclusive. isfinite keeps out infinite or NaN results even if the text
    // parsed.
    if (!ok || !std::isfinite(value) || value < low || value > high) {
        error =
            QCoreApplication::translate("CommandLine", "--%1: \"%2\" ist keine Zahl von %3 bis %4")
                .arg(option, text, QString::number(low), QString::number(high));
        return std::nullopt;
    }
    // Rounds to the nearest step, with halves away from zero. For example, mass ratio "4,25" times
    // 10 steps per unit is 42.5, which gives step 43.
    return static_cast<std::int32_t>(std::lround(value * stepsPerUnit));
}

} // namespace

// Maps a failed decode to a translated message. For Character the detail is the offending
// character, and for Length it is the count found. Problem::None yields an empty string.
// ReadOptions only calls this when no task came back.
QString TaskCodeMessage(const DecodedTask& decoded) {
    const QString detail = QString::fromStdString(decoded.detail);
    switch (decoded.problem) {
    case DecodedTask::Problem::Character:
        return QCoreApplication::translate("CommandLine",
                                           "Das Zeichen '%1' kommt in Aufgabencodes nicht vor")
            .arg(detail);
    case DecodedTask::Problem::Length:
        return QCoreApplication::translate(
                   "CommandLine",
                   "Ein Aufgabencode hat 20 Zeichen (ohne Bindestriche), dieser hat %1")
            .arg(detail);
    case DecodedTask::Problem::Check:
        return QCoreApplication::translate(
            "CommandLine", "Der Aufgabencode ist nicht stimmig: ein Zeichen ist vertippt");
    case DecodedTask::Problem::Range:
        return QCoreApplication::translate(
            "CommandLine", "Der Aufgabencode enthält einen Wert außerhalb der Regler");
    case DecodedTask::Problem::Crowded:
        return QCoreApplication::translate(
            "CommandLine", "Der Aufgabencode verlangt mehr Beobachtungen als Zeitpunkte");
    case DecodedTask::Problem::None:
        break;
    }
    return QString();
}

// Without a system the sliders start from a default-constructed SliderPositions. With a system
// they start from NearestSliders for it. Each number given on the command line then replaces just
// its own slider.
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

// Registers help and version too, because RunWithoutWindow asks isSet for "help", "help-all" and
// "version". Those only exist once addHelpOption and addVersionOption have run.
void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Radialgeschwindigkeiten in Doppelsternsystemen: ein Stern und ein Schwarzes "
        "Loch umkreisen ihren Schwerpunkt."));
    parser.addHelpOption();
    parser.addVersionOption();
    QStringList names;
    // The --system help text lists the names from RealSystems, the same list ReadOptions prints
    // when a name is unknown.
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
        {QStringLiteral("system"),
         QCoreApplication::translate("CommandLine", "Ein veröffentlichtes System: %1.")
             .arg(names.join(QStringLiteral(", "))),
         QStringLiteral("NAME")},
    });
}

// Always returns either a choice with an empty error or no choice with a message, never both.
// Every check below runs only while error is empty, or, through ReadStep, does nothing once it is
// set.
ReadResult ReadOptions(const QCommandLineParser& parser) {
    CommandLineChoice choice;
    QString error;
    choice.summary = parser.isSet(QStringLiteral("summary"));
    if (parser.isSet(QStringLiteral("system"))) {
        const QString name = parser.value(QStringLiteral("system"));
        choice.system = FindRealSystem(name.toStdString());
        // An unknown name lists every known name in the message, built the same way as in
        // AddOptions.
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
    // A task code is decoded only if --system did not already fail.
    if (parser.isSet(QStringLiteral("task")) && error.isEmpty()) {
        const DecodedTask decoded = DecodeTask(parser.value(QStringLiteral("task")).toStdString());
        if (decoded.task) {
            choice.task = decoded.task;
        } else {
            error = QStringLiteral("--task: ") + TaskCodeMessage(decoded);
        }
    }
    // Steps per unit set the slider resolution: whole degrees for inclination and periastron,
    // tenths for mass ratio and hundredths for eccentricity. For example, eccentricity 0.9 becomes
    // step 90.
    choice.inclination = ReadStep(parser, QStringLiteral("inclination"), 0, 360, 1, error);
    choice.massRatio = ReadStep(parser, QStringLiteral("mass-ratio"), 3, 33, 10, error);
    choice.eccentricity = ReadStep(parser, QStringLiteral("eccentricity"), 0, 0.9, 100, error);
    choice.periastron = ReadStep(parser, QStringLiteral("periastron"), 0, 360, 1, error);
    // Only the first positional argument is named; any positional argument is an error.
    if (!parser.positionalArguments().isEmpty() && error.isEmpty()) {
        error = QCoreApplication::translate("CommandLine", "unerwartetes Argument \"%1\"")
                    .arg(parser.positionalArguments().first());
    }
    // On any error the partly filled choice is dropped.
    if (!error.isEmpty()) {
        return {std::nullopt, error};
    }
    return {choice, QString()};
}

// mid(1) skips the program name. Only exact spellings count, so a form such as "--summary=x" or a
// bundled short option is not seen here.
bool WantsNoWindow(const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--summary") || argument == QLatin1String("--help") ||
            argument == QLatin1String("-h") || argument == QLatin1String("--version") ||
            argument == QLatin1String("-v") || argument == QLatin1String("--help-all")) {
            return true;
        }
    }
    return false;
}

QString SummaryText(const CommandLineChoice& choice) {
    QString text;
    // The system line carries "-" in the unit column, so every output line has three tab-separated
    // fields.
    if (choice.system) {
        text += QStringLiteral("system\t%1\t-\n")
                    .arg(QString::fromUtf8(choice.system->name.data(),
                                           qsizetype(choice.system->name.size())));
    }
    // Values use up to 10 significant digits; for example 0.35 prints as "0.35", not padded.
    for (const SummaryRow& row : SummaryRows(choice.Sliders(), choice.system)) {
        // QString::number writes '.' whatever the locale, so that scripts can read it.
        text += QStringLiteral("%1\t%2\t%3\n")
                    .arg(QString::fromStdString(row.key), QString::number(row.value, 'g', 10),
                         QString::fromStdString(row.unit));
    }
    return text;
}

// Exit code 2 means a parse failure or a bad option value, written to stderr with a "doppelstern:
// " prefix. Exit code 0 covers help, version and a printed summary.
int RunWithoutWindow(const QStringList& arguments) {
    QCommandLineParser parser;
    AddOptions(parser);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // parse fails on unknown options or a missing option value, before any value is checked.
    if (!parser.parse(arguments)) {
        err << "doppelstern: " << parser.errorText() << "\n";
        return 2;
    }
    // Help wins over version and over everything else, whatever other options are given.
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
    out << SummaryText(*read.choice);
    return 0;
}

} // namespace doppelstern
