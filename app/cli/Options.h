#pragma once

#include "MeasuredData.h"
#include "Observations.h"
#include "Systems.h"
#include "TaskCode.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class QCommandLineParser;

// The program's options, in one table from which the help, the man page and the reading of the
// options are all made, so that they cannot drift apart.
namespace doppelstern {

struct OptionSpec {
    const char* name;
    const char* valueName;   // "" for an option without a value
    const char* description; // German; %1 stands for the list of published systems
};
std::span<const OptionSpec> OptionTable();
// An option's description in the current language.
QString OptionDescription(const OptionSpec& option);

struct CommandLineChoice {
    bool summary = false;
    std::optional<RealSystem> system;
    // Only what was given; the window keeps its own positions for the rest.
    std::optional<std::int32_t> inclination, massRatio, eccentricity, periastron;
    // An unknown-system task to load in the window.
    std::optional<Task> task;
    // --new-task: a task to make, drawn from --seed when given, from a fresh seed otherwise.
    bool newTask = false;
    std::optional<std::uint32_t> taskSeed;
    // Observations to make without a window, and the files to write or read.
    ObservationPlan plan;
    QString exportCsv, exportCurve, fit;
    // What --fit names when it names a built-in data set instead of a file.
    std::optional<BuiltInMeasurements> builtIn;
    // For a fit of measurements: the period (or a free period's start) and the star's mass, when
    // given; the system's or the data set's otherwise.
    std::optional<double> periodDays, starMass;
    bool freePeriod = false;
    // The task's observations, or those of the plan for the sliders.
    std::vector<Observation> Observations() const;

    // The positions the sliders take: the design's, then the system's, then what was given.
    SliderPositions Sliders() const;
};

void AddOptions(QCommandLineParser& parser);
// What the parsed options ask for, or a message that names the option and what is wrong.
struct ReadResult {
    std::optional<CommandLineChoice> choice;
    QString error;
};
ReadResult ReadOptions(const QCommandLineParser& parser);

// Whether the arguments ask for no window at all: a summary, files, the help or the version.
bool WantsNoWindow(const QStringList& arguments);

} // namespace doppelstern
