#pragma once

#include "Observations.h"
#include "Systems.h"
#include "TaskCode.h"

#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

// The command line: `--summary` prints the evaluation of the given values and ends without a
// window; the same values also set the sliders of the window.
namespace doppelstern {

struct CommandLineChoice {
    bool summary = false;
    std::optional<RealSystem> system;
    // Only what was given; the window keeps its own positions for the rest.
    std::optional<std::int32_t> inclination, massRatio, eccentricity, periastron;
    // An unknown-system task to load in the window.
    std::optional<Task> task;
    // Observations to make without a window, and the files to write or read.
    ObservationPlan plan;
    QString exportCsv, exportCurve, fit;
    // The task's observations, or those of the plan for the sliders.
    std::vector<Observation> Observations() const;

    // The positions the sliders take: the design's, then the system's, then what was given.
    SliderPositions Sliders() const;
};

void AddOptions(QCommandLineParser& parser);
// What the parsed options ask for, or a message that says what is wrong.
struct ReadResult {
    std::optional<CommandLineChoice> choice;
    QString error;
};
ReadResult ReadOptions(const QCommandLineParser& parser);

// Whether the arguments ask for no window at all: a summary, the help or the version.
bool WantsNoWindow(const QStringList& arguments);

// One line per value: name, tab, value with '.' as the decimal point, tab, unit.
QString SummaryText(const CommandLineChoice& choice);

// Writes the files asked for and returns the fit's lines; throws std::runtime_error when a file
// cannot be read or written.
QString RunFiles(const CommandLineChoice& choice);

// The program without a window: exit status 0, or 2 for bad input.
int RunWithoutWindow(const QStringList& arguments);

} // namespace doppelstern
