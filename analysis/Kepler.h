#pragma once

// The star's radial velocity on a Keplerian orbit: mean anomaly M = 2 pi (t - T_p) / P, Kepler's
// equation E - e sin E = M, the true anomaly nu, and v = gamma + K [cos(nu + omega) + e cos omega]
// with omega the star's argument of periastron. Times are in days, velocities in km/s.
namespace doppelstern {

struct KeplerOrbit {
    double periodDays = 1;
    double semiAmplitude = 0; // K
    double eccentricity = 0;
    double periastron = 0;     // omega, radians
    double periastronTime = 0; // T_p, days on the data's zero point
    double systemic = 0;       // gamma
};

// Kepler's equation written for the longitudes F = E + omega and lambda = M + omega, with
// (p, q) = e (cos omega, sin omega): F - p sin F + q cos F = lambda. It is the same equation,
// but F stays a smooth function of p and q where omega is not defined (e = 0). Solved with
// Boost.Math's Halley iteration inside [lambda - e, lambda + e]; needs p^2 + q^2 < 1.
double EccentricLongitude(double meanLongitude, double p, double q);
// E with E - e sin E = M, for 0 <= e < 1.
double EccentricAnomaly(double meanAnomaly, double eccentricity);

double KeplerVelocity(const KeplerOrbit& orbit, double timeDays);

} // namespace doppelstern
