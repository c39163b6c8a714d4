#pragma once

#include "KeplerFit.h"
#include "Measurements.h"
#include "Numbers.h"
#include "Text.h"

#include <string>
#include <vector>

// What a Keplerian fit of measured velocities says, for scripts and for the user.
namespace doppelstern {

// For scripts, one line per value: name, tab, value ('.' as the decimal point), tab,
// uncertainty, tab, unit: P, K, e, omega, T_p, gamma (one per instrument, with the instrument's
// name as a fifth field), chi2_red, f_M and, with a star mass, M_star and M_min. What has no
// uncertainty (a fixed period, chi2_red) has a dash.
std::string MeasuredFitLines(const KeplerFitResult& fit, const MeasurementSet& data);

// The fit for the window, one text a line: how many measurements, P (fixed) and K, e and omega,
// T_p, gamma for each instrument, chi^2 per degree of freedom and f(M), M_min with the star mass
// it assumes, each with its uncertainty, and last what M_min means.
std::vector<Text> ReadMeasuredFit(const KeplerFitResult& fit, const MeasurementSet& data,
                                  const NumberFormat& format);

// What M_min means, in a sentence; without a star mass, what f(M) alone says.
Text MinimumMassMeaning(const KeplerFitResult& fit, const NumberFormat& format);

// The fit's result; throws TextError with the reason when the fit was refused. `parameters` is
// KeplerFitParameters of the fit.
const KeplerFitResult& MeasuredFitOrRefusal(const KeplerFitOutcome& outcome,
                                            std::size_t parameters);

} // namespace doppelstern
