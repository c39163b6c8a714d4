#pragma once

#include "Observations.h"

#include <cstdint>
#include <vector>

// The star's curve as the simulation steps it, in plain double precision with the portable
// functions: the fit's model function, and the curve the chart's overlay draws over observations.
// The simulation itself computes in the extended type with scene positions besides; this is some
// ten times cheaper and agrees with it to about 1e-12 of K, which no pixel of a drawn line sees.
namespace doppelstern {

namespace stepped {

inline constexpr double TwoPi = 6.283185307179586477;
inline constexpr double TimeStep = 0.004;

// The simulation's Euler step of the anomaly, for doubles and for the fit's dual numbers alike;
// `cos` is the cosine for T.
template <typename T, typename Cosine>
void StepAnomaly(T& anomaly, const T& eccentricity, const T& root3, Cosine cos) {
    const T c = cos(anomaly);
    const T factor = c * eccentricity + 1.0;
    anomaly = factor * factor * TwoPi * TimeStep / root3 + anomaly;
}

// As in the simulation, the velocity of a tick sees the anomaly before the wrap; `value` is the
// anomaly as a double.
template <typename T> void WrapAnomaly(T& anomaly, double value) {
    if (value > TwoPi) {
        anomaly = T(0.0);
    }
}

} // namespace stepped

// The model velocity at each tick 1..ticks for K, e and omega: K (cos(nu + omega) + e cos omega)
// with nu stepped as the simulation steps it.
std::vector<double> FitModelCurve(double semiAmplitude, double eccentricity, double periastron,
                                  std::int32_t ticks);

// The same for the sliders, with each tick's chart time as the simulation adds it up.
std::vector<CurvePoint> DrawnModelCurve(const SliderPositions& sliders, std::int32_t ticks);

} // namespace doppelstern
