#pragma once

// The physics behind the model's units and the fits of measured velocities: one value of each,
// so that a system's chart units and a measured mass function agree to the last digit.
namespace doppelstern {

// The Sun's gravitational parameter G M (IAU 2015 nominal value), m^3 / s^2.
inline constexpr double SolarGravitationalParameter = 1.3271244e20;
inline constexpr double SecondsPerDay = 86400;

} // namespace doppelstern
