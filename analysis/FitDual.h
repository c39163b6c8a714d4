#pragma once

#include "PortableMath.h"

#include <Eigen/Core>
#include <unsupported/Eigen/AutoDiff>

#include <cmath>

// The fit's numbers: a double, or a dual number that carries the derivatives with respect to K,
// e and omega beside its value (Eigen's automatic differentiation). The elementary functions are
// written here for both, from the portable functions: Eigen's own cos and sin of a dual number
// call the platform's, whose last bits differ between the editions. Only the value is ever
// branched on, so both kinds take the same path through the model.
namespace doppelstern::fit {

using Dual = Eigen::AutoDiffScalar<Eigen::Vector3d>;

inline double ValueOf(double x) {
    return x;
}
inline double ValueOf(const Dual& x) {
    return x.value();
}

inline double Cos(double x) {
    return portable::Cos(x);
}
// d cos x = -sin x dx
inline Dual Cos(const Dual& x) {
    const portable::SineCosine both = portable::SinCos(x.value());
    return Dual(both.cosine, x.derivatives() * -both.sine);
}

inline double Sqrt(double x) {
    return std::sqrt(x);
}
// d sqrt x = dx / (2 sqrt x)
inline Dual Sqrt(const Dual& x) {
    const double root = std::sqrt(x.value());
    return Dual(root, x.derivatives() * (0.5 / root));
}

inline double Pow(double base, double exponent) {
    return portable::Pow(base, exponent);
}
// d x^n = n x^(n - 1) dx, for a constant n
inline Dual Pow(const Dual& base, double exponent) {
    const double power = portable::Pow(base.value(), exponent);
    const double slope = exponent * portable::Pow(base.value(), exponent - 1);
    return Dual(power, base.derivatives() * slope);
}

} // namespace doppelstern::fit
