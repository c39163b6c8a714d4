/*
 * Runs the program without a window. RunWithoutWindow parses the arguments with the options
 * AddOptions registers and answers help and version itself. It turns the rest into a
 * CommandLineChoice through ReadOptions. A requested new task is made first and stored in the
 * choice, so the exports that follow use its hidden sliders and plan. Any file option then goes to
 * RunFiles; with none, the summary is printed unless a task code was the output. Refused options
 * end with status 2; refusals and failed files end with status 1.
 */
#include "CommandLine.h"

#include "Constants.h"
#include "Csv.h"
#include "DataFiles.h"
#include "FitLibrary.h"
#include "Lesson.h"
#include "MeasuredCsv.h"
#include "MeasuredData.h"
#include "MeasuredFitOptions.h"
#include "MeasuredFitText.h"
#include "Readings.h"
#include "Translate.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace doppelstern {

namespace {

// Without a chosen system the default LessonUnits are used, and the summary and the CSV files both
// use them.
LessonUnits UnitsOf(const CommandLineChoice& choice) {
    return choice.system ? LessonUnits(*choice.system) : LessonUnits();
}

// The system whose period and star mass a fit of measurements takes unless told otherwise: the
// chosen one, else the built-in data set's.
std::optional<RealSystem> FitSystem(const CommandLineChoice& choice) {
    // A chosen system wins. With neither a system nor a built-in set there is none. With only a
    // built-in set, the system is looked up from the set's own system field, and that lookup can
    // also come back empty.
    if (choice.system || !choice.builtIn) {
        return choice.system;
    }
    return FindRealSystem(choice.builtIn->system);
}

// The Keplerian fit's lines and, in the user's language, what its M_min means.
QString FitMeasurements(const CommandLineChoice& choice, const MeasurementSet& data) {
    const std::optional<KeplerFitOptions> options = MeasuredFitOptions(
        FitSystem(choice), choice.periodDays, choice.freePeriod, choice.starMass);
    // Without a period from --period or a system, no options are made. The std::runtime_error is
    // caught in RunWithoutWindow and ends the program with status 1.
    if (!options) {
        throw std::runtime_error(
            QCoreApplication::translate("CommandLine",
                                        QT_TRANSLATE_NOOP("CommandLine",
                                                          "--fit: für Messungen fehlt die Periode; "
                                                          "--period TAGE oder --system NAME "
                                                          "angeben"))
                .toStdString());
    }
    const KeplerFitOutcome outcome = KeplerFitWithModule(data, *options);
    const KeplerFitResult& fit = MeasuredFitOrRefusal(outcome, KeplerFitParameters(data, *options));
    return QString::fromStdString(MeasuredFitLines(fit, data)) +
           Translated(MinimumMassMeaning(fit, NumberFormat::Plain())) + QLatin1Char('\n');
}

// The task that "Aufgabe: unbekanntes System" makes from the plan, as the window's lesson makes it.
Task NewTask(const CommandLineChoice& choice) {
    Lesson lesson(FitWithModule);
    lesson.SetPlan(choice.plan);
    // The plan must be set before NewTask. The seed is the --seed value when one was given and
    // Lesson::FreshSeed otherwise.
    lesson.NewTask(choice.taskSeed.value_or(Lesson::FreshSeed()));
    return *lesson.CurrentTask();
}

} // namespace

QString SummaryText(const CommandLineChoice& choice) {
    return QString::fromStdString(SummaryLines(choice.Sliders(), UnitsOf(choice)));
}

QString RunFiles(const CommandLineChoice& choice) {
    const LessonUnits units = UnitsOf(choice);
    // Files are always written with '.' as the decimal point and ',' between fields, whatever the
    // language, as the --export-csv text promises.
    const CsvFormat machine{'.', ','};
    if (!choice.exportCsv.isEmpty()) {
        WriteTextFile(choice.exportCsv, ObservationsCsv(choice.Observations(), units, machine));
    }
    if (!choice.exportCurve.isEmpty()) {
        // With a task loaded or made, the curve follows the task's hidden sliders, the same ones
        // CommandLineChoice::Observations draws its observations from.
        const SliderPositions sliders = choice.task ? choice.task->hidden : choice.Sliders();
        std::vector<Observation> curve;
        std::int32_t tick = 0;
        for (const CurvePoint& p : ModelCurve(sliders, TicksPerSweep)) {
            // Ticks count from 1, so the first point gets tick 1 and time 1 / TicksPerPeriod
            // periods; the fourth field is left at 0.
            ++tick;
            curve.push_back({tick, double(tick) / TicksPerPeriod, p.velocity, 0});
        }
        WriteTextFile(choice.exportCurve, ObservationsCsv(curve, units, machine));
    }
    // Without --fit only the exports were asked for, and nothing is printed.
    if (choice.fit.isEmpty()) {
        return QString();
    }
    if (choice.builtIn) {
        return FitMeasurements(choice, Load(*choice.builtIn));
    }
    CheckTableSize(std::uint64_t(QFileInfo(choice.fit).size()));
    ParsedTable table = ParseTable(ReadTextFile(choice.fit));
    // Published velocities get the Keplerian fit. The program's own observations go through a
    // Lesson below, the way the window fits them.
    if (table.kind == TableKind::Measurements) {
        return FitMeasurements(choice, table.measurements);
    }
    ParsedObservations& parsed = table.observations;
    Lesson lesson(FitWithModule);
    lesson.ImportObservations(std::move(parsed.observations));
    lesson.Fit();
    // A file in days and km/s is fitted in days and km/s, unless a system says otherwise.
    const LessonUnits shown = !choice.system && parsed.scale ? LessonUnits(*parsed.scale) : units;
    return QString::fromStdString(FitLines(*lesson.LastFit(), shown));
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
    // A refused option carries its message from ReadOptions and ends with status 2, like a parse
    // error.
    const ReadResult read = ReadOptions(parser);
    if (!read.choice) {
        err << "doppelstern: " << read.error << "\n";
        return 2;
    }
    CommandLineChoice choice = *read.choice;
    try {
        // The task is made before RunFiles so that choice.task is set when the files are written.
        // With --new-task alone, the task code is the only output.
        if (choice.newTask) {
            choice.task = NewTask(choice);
            out << QString::fromStdString(EncodeTask(*choice.task)) << "\n";
        }
        if (!choice.exportCsv.isEmpty() || !choice.exportCurve.isEmpty() || !choice.fit.isEmpty()) {
            out << RunFiles(choice);
        } else if (!choice.newTask) {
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
