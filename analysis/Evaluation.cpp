/*
 * Turns slider positions into what a student reads off the velocity curve. Evaluate converts each
 * slider, corrects the star's periastron for the sign of sin i, then chains SemiAmplitude,
 * MassFunction and MinimumCompanionMass, each feeding the next. The minimum mass comes from
 * inverting M^3 / (M + 1)^2 = f with Boost's bracketing TOMS 748 solver.
 */
#include "Evaluation.h"

#include "Constants.h"
#include "Orbit.h"
#include "PortableMath.h"

#include <boost/math/tools/roots.hpp>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace doppelstern {

double SemiAmplitude(double massRatio, double inclination, double eccentricity) {
    return 30 * massRatio / portable::Pow(1 + massRatio, 2.0 / 3.0) *
           std::abs(portable::Sin(inclination)) / std::sqrt(1 - eccentricity * eccentricity);
}

double MassFunction(double semiAmplitude, double eccentricity) {
    const double reduced = semiAmplitude * std::sqrt(1 - eccentricity * eccentricity) / 30;
    return reduced * reduced * reduced;
}

double MinimumCompanionMass(double massFunction) {
    // The negated comparison also rejects NaN, which fails every comparison.
    if (!(massFunction >= 0) || !std::isfinite(massFunction)) {
        throw std::domain_error("Massenfunktion außerhalb des Bereichs");
    }
    // At f = 0 the root is M = 0 itself, the lower end of the bracket.
    if (massFunction == 0) {
        return 0;
    }
    // g rises monotonically from -f at M = 0; M^3 / (M + 1)^2 >= M - 2 puts the root below f + 2.
    const auto g = [massFunction](double m) {
        return m * m * m / ((m + 1) * (m + 1)) - massFunction;
    };
    std::uintmax_t iterations = 100;
    // The bracket [0, f + 2] has g(0) = -f < 0 and g(f + 2) > 0, so the signs differ. For example,
    // f = 1 gives a root near M = 2.148, since 2.148^3 and 3.148^2 are both about 9.91.
    const auto [low, high] = boost::math::tools::toms748_solve(
        g, 0.0, massFunction + 2, -massFunction, g(massFunction + 2),
        boost::math::tools::eps_tolerance<double>(50), iterations);
    // The solver returns a bracket, and its midpoint is the answer.
    return (low + high) / 2;
}

double StarPeriastron(double periastronAngle, double inclination) {
    // For example, omega = -0.5 with sin i > 0 gives fmod = -0.5, which is then shifted up to
    // 5.78.
    const double shown = portable::Sin(inclination) < 0 ? periastronAngle + static_cast<double>(Pi)
                                                        : periastronAngle;
    const double turn = 2 * static_cast<double>(Pi);
    const double wrapped = std::fmod(shown, turn);
    return wrapped < 0 ? wrapped + turn : wrapped;
}

Evaluation Evaluate(const SliderPositions& sliders) {
    Evaluation result;
    result.massRatio = MassRatioFromSlider(sliders.massRatio);
    result.inclination = InclinationFromSlider(sliders.inclination);
    result.eccentricity = EccentricityFromSlider(sliders.eccentricity);
    // Inclination is set first because StarPeriastron needs it.
    result.periastron =
        StarPeriastron(PeriastronAngleFromSlider(sliders.periastron), result.inclination);
    result.semiAmplitude = SemiAmplitude(result.massRatio, result.inclination, result.eccentricity);
    result.massFunction = MassFunction(result.semiAmplitude, result.eccentricity);
    result.minimumMass = MinimumCompanionMass(result.massFunction);
    return result;
}

} // namespace doppelstern
