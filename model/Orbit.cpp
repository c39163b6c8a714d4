/*
 * Turns slider positions into state units and moves the two bodies along their orbit. Every
 * formula that can fail runs inside Evaluate, which clears the flags, computes in extended
 * precision and throws on any raised flag before the caller assigns, so a failing step leaves the
 * state untouched. The per-tick functions depend on each other's fields: the anomaly step feeds
 * the radius factor, which feeds the positions, and the draw order reads those positions.
 */
#include "Orbit.h"

#include "Constants.h"
#include "Round.h"

#include <cmath>

namespace doppelstern {

namespace {

// The operations run on values the sliders allow, where no floating-point error can occur.
// Anything else must reach the user as an error, and like a trapping FPU it leaves the state
// as it was: the result is computed first and stored only when no error was raised.
template <typename Formula> auto Evaluate(Formula&& formula) {
    // Clearing first keeps flags left by earlier arithmetic from being blamed on this formula.
    ClearFloatingPointErrors();
    auto result = formula();
    // Throws if any flag was raised, so the return, and the caller's store after it, never happen
    // on error.
    RaiseFloatingPointErrors();
    return result;
}

} // namespace

double InclinationFromSlider(std::int32_t degrees) {
    return static_cast<double>(Extended(degrees) * Pi / 180.0L);
}

double EccentricityFromSlider(std::int32_t position) {
    return static_cast<double>(Extended(position) / 100.0L);
}

double PeriastronAngleFromSlider(std::int32_t position) {
    // The periastron slider is centred on pi: position -314 gives -3.14 + pi, about 0.0016
    // radians.
    return static_cast<double>(Extended(position) / 100.0L + Pi);
}

double MassRatioFromSlider(std::int32_t tenths) {
    return static_cast<double>(Extended(tenths) / 10.0L);
}

double PlotScaleFromTrackBar(std::int32_t position) {
    // Position 3 gives a scale of 1 and position 1 gives 3; a position of 0 divides by zero, and
    // Evaluate turns that into an exception.
    return Evaluate([&] { return static_cast<double>(3.0L / Extended(position)); });
}

std::int32_t InclinationDegrees(const SimulationState& s) {
    return Round(Extended(s.Inclination) * 180.0L / Pi);
}

Extended RadiusFactorAt(Extended e, Extended anomaly) {
    // At anomaly 0 this reduces to (1 - e) / (1 + e), e.g. 1/3 for e = 0.5; with e = 0 it is 1 at
    // every anomaly.
    return (1.0L / (e + 1.0L)) * (1.0L - e * e) / (e * Cos(anomaly) + 1.0L);
}

void UpdateMassScales(SimulationState& s, std::int32_t massRatioPosition) {
    struct Scales {
        double massRatio, blackHole, star;
    };
    const auto scales = Evaluate([&] {
        const double starMass = 1;
        const double massRatio = MassRatioFromSlider(massRatioPosition);
        const Extended total = Extended(starMass) + massRatio;
        // For massRatio 6 (position 60), total 7 gives -28.57 for the black hole and 171.43 for
        // the star, so 1 * 171.43 = 6 * 28.57 and the centre of mass stays at the origin.
        return Scales{massRatio, static_cast<double>(-200.0L * starMass / total),
                      static_cast<double>(200.0L * massRatio / total)};
    });
    // Stored only after Evaluate returned; the lambda used its own local star mass of 1.
    s.StarMass = 1;
    s.MassRatio = scales.massRatio;
    s.BlackHoleOrbitScale = scales.blackHole;
    s.StarOrbitScale = scales.star;
}

void UpdateRadiusFactor(SimulationState& s) {
    s.RadiusFactor = Evaluate(
        [&] { return static_cast<double>(RadiusFactorAt(s.Eccentricity, s.TrueAnomaly)); });
}

void UpdateBodyPositions(SimulationState& s) {
    struct Positions {
        Extended starX, starY, blackHoleX, blackHoleY;
    };
    const auto p = Evaluate([&] {
        const Extended phi = Extended(s.TrueAnomaly) + s.PeriastronAngle;
        const Extended c = Cos(phi);
        const Extended sn = Sin(phi);
        const Extended star = Extended(s.StarOrbitScale) * s.RadiusFactor;
        const Extended blackHole = Extended(s.BlackHoleOrbitScale) * s.RadiusFactor;
        return Positions{c * star, sn * star, c * blackHole, sn * blackHole};
    });
    s.StarX = p.starX;
    s.StarY = p.starY;
    // The orbit lies in the z = 0 plane; any tilt comes from the view, not from these coordinates.
    s.BodyZ = 0;
    s.BlackHoleX = p.blackHoleX;
    s.BlackHoleY = p.blackHoleY;
}

void AdvanceAnomaly(SimulationState& s) {
    s.TrueAnomaly = Evaluate([&] {
        const Extended e = s.Eccentricity;
        const Extended c = Cos(Extended(s.TrueAnomaly));
        // d is (1 - e^2)^(3/2); with e = 0 the step is just TwoPi * TimeStep.
        const Extended d = Pow(Sqrt(1.0L - e * e), 3.0L);
        return static_cast<double>((c * e + 1.0L) * (c * e + 1.0L) * TwoPi * s.TimeStep / d +
                                   s.TrueAnomaly);
    });
}

void ComputeRadialVelocity(SimulationState& s) {
    s.RadialVelocity = Evaluate([&] {
        const Extended q = s.MassRatio;
        const Extended e = s.Eccentricity;
        const Extended omega = s.PeriastronAngle;
        // The radial velocity formula's (M_BH + m_S)^(2/3), with the star mass from the state.
        const Extended p = Pow(q + s.StarMass, Extended(2.0L) / 3.0L);
        const Extended shape = Cos(Extended(s.TrueAnomaly) + omega) + Cos(omega) * e;
        return static_cast<double>(q / p * Sin(Extended(s.Inclination)) / Sqrt(1.0L - e * e) *
                                   30.0L * shape);
    });
}

void ChooseDrawOrder(SimulationState& s) {
    // Only the star is tested: the black hole is always on the opposite side of the origin.
    const bool starIsFar = s.SceneRotated ? s.StarX > 0 : s.StarY >= 0;
    s.DrawOrder = starIsFar ? 2 : 1;
}

void WrapAnomaly(SimulationState& s) {
    // A value exactly equal to TwoPi does not wrap yet.
    if (s.TrueAnomaly > TwoPi) {
        s.TrueAnomaly = 0;
    }
}

void AdvancePlotTime(SimulationState& s) {
    s.PlotTime = s.PlotTime + PlotTimeStep;
}

void StepViewAngle(SimulationState& s, int direction) {
    s.ViewAngle = static_cast<double>(Extended(s.ViewAngle) + direction * ViewAngleStep);
}

void ResetViewAngle(SimulationState& s) {
    s.ViewAngle = s.SceneRotated ? static_cast<double>(Pi / 2.0L) : 0.0;
}

} // namespace doppelstern
