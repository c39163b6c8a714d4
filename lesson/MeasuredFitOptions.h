#pragma once

#include "KeplerFit.h"
#include "Systems.h"

#include <optional>

// Which period and which star mass a fit of measurements takes, wherever it is asked for: what
// the user gave, else the system's. The window has only the system; the command line may give
// either value of its own.
namespace doppelstern {

// Nothing when neither a period nor a system gives one.
std::optional<KeplerFitOptions> MeasuredFitOptions(const std::optional<RealSystem>& system,
                                                   std::optional<double> periodDays = {},
                                                   bool periodFree = false,
                                                   std::optional<double> starMass = {});

} // namespace doppelstern
