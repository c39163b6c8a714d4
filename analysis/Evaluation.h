#pragma once

#include "Tick.h"

// What a student works out from a velocity curve: the semi-amplitude K, the mass function and the
// smallest black-hole mass the curve allows. Velocities are in chart units (the factor 30 of the
// model stands for (2 pi G / T)^(1/3)) and masses in star masses.
namespace doppelstern {

// K = 30 q / (1 + q)^(2/3) |sin i| / sqrt(1 - e^2): half the difference between the curve's
// highest and lowest point.
double SemiAmplitude(double massRatio, double inclination, double eccentricity);

// f(M) = (K sqrt(1 - e^2) / 30)^3 = q^3 |sin i|^3 / (1 + q)^2: what the curve alone tells about
// the masses.
double MassFunction(double semiAmplitude, double eccentricity);

// The black-hole mass M with M^3 / (M + 1)^2 = f(M), the mass for an orbit seen edge-on by the
// telescope: any other inclination needs a heavier companion.
double MinimumCompanionMass(double massFunction);

// The star's argument of periastron as the curve shows it, in [0, 2 pi). A negative sin i turns
// the curve upside down, which is the same curve as a positive sin i with omega + pi.
double StarPeriastron(double periastronAngle, double inclination);

struct Evaluation {
    double semiAmplitude = 0;
    double eccentricity = 0;
    double periastron = 0; // radians, the star's
    double massFunction = 0;
    double minimumMass = 0;
    double massRatio = 0;
    double inclination = 0; // radians
};

// The evaluation of the curve that the sliders make, with the program's own slider conversions.
Evaluation Evaluate(const SliderPositions& sliders);

} // namespace doppelstern
