#pragma once

#include "Observations.h"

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

// The model velocity at each tick 1..ticks for K, e and omega: K (cos(nu + omega) + e cos omega)
// with nu stepped as the simulation steps it.
std::vector<double> FitModelCurve(double semiAmplitude, double eccentricity, double periastron,
                                  std::int32_t ticks);

// Needs at least four observations at distinct ticks; returns nothing when the fit cannot be
// made (too few observations, or a solver failure on every start).
std::optional<FitResult> FitObservations(const std::vector<Observation>& observations);

} // namespace doppelstern
