#pragma once

#include "Fit.h"
#include "Kepler.h"
#include "Measurements.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <vector>

// A Keplerian orbit fitted to measured radial velocities by least squares: P (fixed, or free from
// a start), K, e, the star's omega, the time of periastron T_p and a systemic velocity gamma per
// instrument. Eigen's Levenberg-Marquardt with automatic differentiation, as in the fit of the
// program's own curve, from a grid of starts over e, omega and T_p; the uncertainties come from
// the covariance (J^T J)^-1 of the weighted residuals, unscaled, as the measurements carry their
// own uncertainties. The solver sees the eccentricity as (e cos omega, e sin omega), in which a
// circular orbit is an ordinary point: e stays >= 0 and omega keeps the large uncertainty it has
// there.
namespace doppelstern {

struct KeplerFitOptions {
    double periodDays = 0; // > 0: the period, or where a free period starts
    bool periodFree = false;
    std::optional<double> starMass; // solar masses; M_min needs it
};

// A fitted value and its standard uncertainty. The uncertainty is NaN for a value that was not
// fitted (a fixed period) and may be very large where the data hardly fix the value (omega and
// T_p of a nearly circular orbit).
struct Estimate {
    double value = 0;
    double error = 0;
};

struct KeplerFitResult {
    bool periodFree = false;
    Estimate period;         // days
    Estimate semiAmplitude;  // K, km/s
    Estimate eccentricity;   // e
    Estimate periastron;     // omega, radians in [0, 2 pi)
    Estimate periastronTime; // T_p, days: the passage nearest the measurements' mean time
    // km/s, one per MeasurementSet::ZeroPoints(), in the order of its instruments.
    std::vector<Estimate> systemic;
    double chiSquarePerDegree = 0; // NaN without degrees of freedom
    std::size_t degreesOfFreedom = 0;
    // f(M) = P K^3 (1 - e^2)^(3/2) / (2 pi G), solar masses.
    Estimate massFunction;
    // With a star mass M_star: the companion's smallest mass M_min, the root of
    // M_min^3 / (M_star + M_min)^2 = f(M), in solar masses; it is the mass for an orbit seen
    // edge-on, and any other inclination needs more.
    std::optional<double> starMass;
    std::optional<Estimate> minimumMass;

    // The fitted orbit with the systemic velocity of one instrument.
    KeplerOrbit Orbit(std::size_t zeroPoint = 0) const {
        return {period.value,     semiAmplitude.value,  eccentricity.value,
                periastron.value, periastronTime.value, systemic.at(zeroPoint).value};
    }
};

struct KeplerFitOutcome {
    std::optional<KeplerFitResult> result;
    FitRefusal refusal = FitRefusal::None;
};

// The values the fit fits: K, e cos omega, e sin omega, T_p, a free period, and the systemic
// velocities. The measurements must be at more distinct times than that. (Inline, as this
// header's structs are, so that a front end that fits through the module needs no fit library.)
inline std::size_t KeplerFitParameters(const MeasurementSet& data,
                                       const KeplerFitOptions& options) {
    return 4 + (options.periodFree ? 1 : 0) + data.ZeroPoints();
}

// Throws std::invalid_argument for a period or star mass that is not > 0, a sigma that is not > 0,
// more than MaxInstruments or an instrument index outside the set's instruments. `cancelled`, when
// given, is looked at between the starting points; once it is set, the fit ends as Cancelled.
KeplerFitOutcome FitKeplerOrbit(const MeasurementSet& data, const KeplerFitOptions& options,
                                const std::atomic<bool>* cancelled = nullptr);

} // namespace doppelstern
