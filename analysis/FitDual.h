#pragma once

#include "PortableMath.h"

#include <Eigen/Core>
#include <unsupported/Eigen/AutoDiff>

#include <cmath>

// The fits' numbers: a double, or a dual number that carries the derivatives with respect to the
// fitted values beside its value (Eigen's automatic differentiation): K, e and omega for the
// program's own curve, the orbit's elements for measured velocities. The elementary functions are
// written here for both, from the portable functions: Eigen's own cos and sin of a dual number
// call the platform's, whose last bits differ between the editions. Only the value is ever
// branched on, so both kinds take the same path through a model.
namespace doppelstern::fit {

template <int N> using DualOf = Eigen::AutoDiffScalar<Eigen::Matrix<double, N, 1>>;
using Dual = DualOf<3>;

inline double ValueOf(double x) {
    return x;
}
template <int N> double ValueOf(const DualOf<N>& x) {
    return x.value();
}

inline double Cos(double x) {
    return portable::Cos(x);
}
// d cos x = -sin x dx
template <int N> DualOf<N> Cos(const DualOf<N>& x) {
    const portable::SineCosine both = portable::SinCos(x.value());
    return DualOf<N>(both.cosine, x.derivatives() * -both.sine);
}

inline double Sin(double x) {
    return portable::Sin(x);
}
// d sin x = cos x dx
template <int N> DualOf<N> Sin(const DualOf<N>& x) {
    const portable::SineCosine both = portable::SinCos(x.value());
    return DualOf<N>(both.sine, x.derivatives() * both.cosine);
}

inline double Sqrt(double x) {
    return std::sqrt(x);
}
// d sqrt x = dx / (2 sqrt x)
template <int N> DualOf<N> Sqrt(const DualOf<N>& x) {
    const double root = std::sqrt(x.value());
    return DualOf<N>(root, x.derivatives() * (0.5 / root));
}

inline double Pow(double base, double exponent) {
    return portable::Pow(base, exponent);
}
// d x^n = n x^(n - 1) dx, for a constant n
template <int N> DualOf<N> Pow(const DualOf<N>& base, double exponent) {
    const double power = portable::Pow(base.value(), exponent);
    const double slope = exponent * portable::Pow(base.value(), exponent - 1);
    return DualOf<N>(power, base.derivatives() * slope);
}

// Levenberg-Marquardt knows no bounds. A value that must stay within [0, maximum] is therefore
// fitted as a free u that the model sees folded into the range as between two mirrors: inside
// the range the fold is the identity, so steps and derivatives there are the model's own, and a
// step across a bound comes back inside instead of leaving the model's domain.
struct Folded {
    double value;
    double slope; // d value / du, +1 or -1
};
inline Folded FoldInto(double u, double maximum) {
    const double period = 2 * maximum;
    const double inPeriod = std::fmod(std::abs(u), period);
    const bool rising = inPeriod <= maximum;
    return {rising ? inPeriod : period - inPeriod, (u < 0) == rising ? -1.0 : 1.0};
}

} // namespace doppelstern::fit
