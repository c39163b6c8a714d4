#pragma once

#include "Fit.h"
#include "KeplerFit.h"

#include <optional>
#include <string>
#include <vector>

// The fit as a module that the program loads when a fit is first asked for, so that it costs
// neither start-up time nor memory in a lesson that never fits. The entry point has C linkage so
// that it can be looked up by name; its name carries the interface's version, so that a module
// with another interface is refused instead of misread.
#define DOPPELSTERN_FIT_ENTRY_SYMBOL doppelstern_fit_observations_2
#define DOPPELSTERN_FIT_SPELLED_(symbol) #symbol
#define DOPPELSTERN_FIT_SPELLED(symbol) DOPPELSTERN_FIT_SPELLED_(symbol)
#define DOPPELSTERN_FIT_ENTRY DOPPELSTERN_FIT_SPELLED(DOPPELSTERN_FIT_ENTRY_SYMBOL)
#define DOPPELSTERN_KEPLER_FIT_ENTRY_SYMBOL doppelstern_fit_measurements_1
#define DOPPELSTERN_KEPLER_FIT_ENTRY DOPPELSTERN_FIT_SPELLED(DOPPELSTERN_KEPLER_FIT_ENTRY_SYMBOL)

namespace doppelstern {

// Fills `outcome` with the fit of `observations`, which `cancelled` (or null) may end early.
// Returns false only when something was thrown, with its message in `error`.
using FitEntry = bool (*)(const std::vector<Observation>* observations,
                          const std::atomic<bool>* cancelled, FitOutcome* outcome,
                          std::string* error);

// Fills `outcome` with the Keplerian fit of `data`, in the same way.
using KeplerFitEntry = bool (*)(const MeasurementSet* data, const KeplerFitOptions* options,
                                const std::atomic<bool>* cancelled, KeplerFitOutcome* outcome,
                                std::string* error);

} // namespace doppelstern
