/*
 * Chooses the period and star mass for a fit of measurements, each from the caller's value when
 * given, else from the system.
 */
#include "MeasuredFitOptions.h"

namespace doppelstern {

std::optional<KeplerFitOptions> MeasuredFitOptions(const std::optional<RealSystem>& system,
                                                   std::optional<double> periodDays,
                                                   bool periodFree,
                                                   std::optional<double> starMass) {
    if (!periodDays && system) {
        periodDays = system->periodDays;
    }
    // Without a period there is nothing to fit on, so periodFree and the star mass are not looked
    // at.
    if (!periodDays) {
        return std::nullopt;
    }
    KeplerFitOptions options;
    options.periodDays = *periodDays;
    options.periodFree = periodFree;
    options.starMass = starMass;
    // The mass falls back on its own, so a given period without a given mass still takes the
    // system's mass.
    if (!options.starMass && system) {
        options.starMass = system->starMass;
    }
    return options;
}

} // namespace doppelstern
