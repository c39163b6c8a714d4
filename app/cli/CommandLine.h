#pragma once

#include "Options.h"

#include <QString>
#include <QStringList>

// The program without a window: the summary of the given values, observations and curves written
// as files, and fits of files.
namespace doppelstern {

// One line per value: name, tab, value with '.' as the decimal point, tab, unit.
QString SummaryText(const CommandLineChoice& choice);

// Writes the files asked for and returns the fit's lines; throws std::runtime_error when a file
// cannot be read or written.
QString RunFiles(const CommandLineChoice& choice);

// The program without a window: exit status 0, 1 when a file cannot be read or written or a fit
// cannot be made, 2 for bad options.
int RunWithoutWindow(const QStringList& arguments);

} // namespace doppelstern
