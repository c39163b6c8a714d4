#pragma once

#include "Observations.h"
#include "SteppedCurve.h"

#include <atomic>
#include <optional>

// A least-squares fit of the star's curve to observations: K, e and the star's periastron omega,
// with the program's own stepped model as the model function, so that noiseless observations
// give back the values that made them. Eigen does the Levenberg-Marquardt steps, the derivatives
// (automatic differentiation) and the covariance of the result, with the same arithmetic on
// every processor; several starting points keep it out of local minima.
namespace doppelstern {

struct FitResult {
    double semiAmplitude, semiAmplitudeError;
    double eccentricity, eccentricityError;
    double periastron, periastronError; // radians, the star's, in [0, 2 pi)
    double chiSquarePerDegree;          // NaN when a sigma is 0
    double massFunction, massFunctionError;
    double minimumMass, minimumMassError;
};

// Why a fit was not made: three values need more than three distinct moments; observations that
// leave a combination of the values undetermined give no uncertainty for it, which is no fit
// either; and the solver may fail from every start.
enum class FitRefusal { None, TooFewMoments, Undetermined, NoSolution, Cancelled };

struct FitOutcome {
    std::optional<FitResult> result;
    FitRefusal refusal = FitRefusal::None;
};

// The fit needs at least this many distinct ticks: one more than the values it fits.
inline constexpr std::size_t MinMomentsToFit = 4;

// `cancelled`, when given, is looked at between the starting points; once it is set, the fit
// ends as Cancelled.
FitOutcome FitObservations(const std::vector<Observation>& observations,
                           const std::atomic<bool>* cancelled = nullptr);

} // namespace doppelstern
