#pragma once

#include "Fit.h"
#include "FitModule.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace doppelstern {

// The fit of observations, from the fit module that is loaded the first time a fit is asked
// for. Throws, with a message for the error box, when the module cannot be found or loaded.
FitOutcome FitWithModule(const std::vector<Observation>& observations,
                         const std::atomic<bool>* cancelled = nullptr);

// The Keplerian fit of measured velocities, from the same module, loaded in the same way.
KeplerFitOutcome KeplerFitWithModule(const MeasurementSet& data, const KeplerFitOptions& options,
                                     const std::atomic<bool>* cancelled = nullptr);

// Where the module is looked for, first to last: beside the program, one folder up (the build
// tree's tests) and the installed program's library folder. All of them relative to the program
// itself, so that nothing from the environment decides what code is loaded.
QStringList FitModuleCandidates();

// The entry point of the module in the first of `candidates` that can be loaded; throws, naming
// what went wrong, when none can.
FitEntry LoadFitModule(const QStringList& candidates);
// The same for the entry point of the Keplerian fit.
KeplerFitEntry LoadKeplerFitModule(const QStringList& candidates);

} // namespace doppelstern
