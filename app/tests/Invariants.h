/*
 * Checks a window's simulation state after a user action and returns the first rule it breaks as a
 * readable message, or an empty string when every rule holds. The checks run in a fixed order:
 * every number of the state is finite, the draw order is valid, paired buttons are never both
 * shown or both hidden, each edit field matches its scroll bar, chart time and anomaly stay in
 * range once started, the view angle stays inside its turn, and each timer runs only in its own
 * phase. Allowance counts the events since the last tick that may push a bound outward, and the
 * caller passes it in.
 */
#pragma once

#include "Constants.h"
#include "Round.h"
#include "Unit1.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace doppelstern::testing {

// What may legitimately have moved the state past its usual bounds since the last tick: each
// mass-ratio change moves the chart time on without a sweep check, and each switch of the orbit
// option steps the anomaly without wrapping it.
struct Allowance {
    // Each counted change widens the allowed chart time by one PlotTimeStep.
    int massRatioChanges = 0;
    // Each counted switch widens the allowed anomaly by one LargestAnomalyStep.
    int orbitOptionSwitches = 0;
};

// The largest step of the anomaly, at periastron with e = 0.9.
inline constexpr double LargestAnomalyStep = 1.11;

// Everything that must hold after any action of a user; returns what does not, or nothing.
inline QString BrokenInvariant(const TForm1& f, bool started, const Allowance& allowance) {
    const SimulationState& s = f.State;
    // Integer coordinates and chart time are converted to double so that one loop can test
    // everything for finiteness.
    const double numbers[] = {s.Inclination,
                              s.MassRatio,
                              s.StarMass,
                              s.Eccentricity,
                              s.PeriastronAngle,
                              s.StarOrbitScale,
                              s.BlackHoleOrbitScale,
                              s.TrueAnomaly,
                              s.TimeStep,
                              s.RadiusFactor,
                              static_cast<double>(s.StarX),
                              static_cast<double>(s.StarY),
                              static_cast<double>(s.BlackHoleX),
                              static_cast<double>(s.BlackHoleY),
                              s.RadialVelocity,
                              s.ViewAngle,
                              static_cast<double>(s.PlotTime),
                              s.PlotScale};
    for (double number : numbers) {
        if (!std::isfinite(number)) {
            return QStringLiteral("a number of the state is not finite");
        }
    }
    if (s.DrawOrder != 1 && s.DrawOrder != 2) {
        return QStringLiteral("DrawOrder is %1").arg(s.DrawOrder);
    }
    // Stop and Weiter take turns in one place, so exactly one of them must be hidden; the same
    // holds for the two turn buttons below.
    if (f.Button3->isHidden() == f.Button7->isHidden()) {
        return QStringLiteral("Stop and Weiter are both shown or both hidden");
    }
    if (f.Button10->isHidden() == f.Button11->isHidden()) {
        return QStringLiteral("Drehen and Zurückdrehen are both shown or both hidden");
    }

    // Edit2 and Edit3 must use the system locale's decimal separator, while Edit1 and Edit4 are
    // compared with QString::number, which does not depend on the locale.
    const QLocale locale = QLocale::system();
    if (f.Edit1->text() != QString::number(f.ScrollBar1->value())) {
        return QStringLiteral("Edit1 shows %1 for %2")
            .arg(f.Edit1->text())
            .arg(f.ScrollBar1->value());
    }
    // Edit2 shows tenths with one decimal: a value of 150 must read "15.0", or "15,0" under a
    // comma locale.
    if (f.Edit2->text() != locale.toString(f.ScrollBar2->value() / 10.0, 'f', 1)) {
        return QStringLiteral("Edit2 shows %1 for %2")
            .arg(f.Edit2->text())
            .arg(f.ScrollBar2->value());
    }
    // The 'g' format with 15 digits drops trailing zeros: 50 must read "0.5" and 45 "0.45".
    if (f.Edit3->text() != locale.toString(f.ScrollBar3->value() / 100.0, 'g', 15)) {
        return QStringLiteral("Edit3 shows %1 for %2")
            .arg(f.Edit3->text())
            .arg(f.ScrollBar3->value());
    }
    const long double pi = static_cast<long double>(Pi);
    // Converts the scroll bar value to degrees in long double: 100 gives 57.296 + 180, which
    // rounds to 237°, and -314 gives -179.909 + 180, which rounds to 0°.
    const int degrees = static_cast<int>(std::lround(f.ScrollBar4->value() * 1.8 / pi + 180));
    if (f.Edit4->text() != QString::number(degrees) + QStringLiteral("°")) {
        return QStringLiteral("Edit4 shows %1 for %2")
            .arg(f.Edit4->text())
            .arg(f.ScrollBar4->value());
    }

    if (started) {
        // Without mass-ratio changes the chart time must lie within [0, 4π]; each change adds one
        // PlotTimeStep to the upper end.
        const Extended latest = FourPi + allowance.massRatioChanges * PlotTimeStep;
        if (s.PlotTime < 0 || s.PlotTime > latest) {
            return QStringLiteral("chart time %1 outside its sweep").arg(double(s.PlotTime));
        }
        // The anomaly may go one largest step past 2π before it wraps, plus one more step per
        // orbit switch: with no switches the bound is about 6.283 + 1.11 = 7.393.
        const double farthest =
            2 * static_cast<double>(Pi) + (1 + allowance.orbitOptionSwitches) * LargestAnomalyStep;
        if (s.TrueAnomaly < 0 || s.TrueAnomaly > farthest) {
            return QStringLiteral("anomaly %1 out of range").arg(s.TrueAnomaly);
        }
    }
    // Unrotated, the angle may reach down to two steps below zero and up to π/2; rotated, it runs
    // from zero up to one step past π/2. A tolerance of 1e-12 absorbs rounding.
    const double low = s.SceneRotated ? 0 : static_cast<double>(-2 * ViewAngleStep);
    const double high =
        static_cast<double>(s.SceneRotated ? Pi / 2 + ViewAngleStep : Extended(Pi / 2));
    if (s.ViewAngle < low - 1e-12 || s.ViewAngle > high + 1e-12) {
        return QStringLiteral("view angle %1 outside its turn").arg(s.ViewAngle);
    }

    // The forward turn timer may only run while the scene is rotated and Zurückdrehen is shown but
    // disabled.
    if (f.Timer2->isActive() &&
        !(s.SceneRotated && !f.Button11->isHidden() && !f.Button11->isEnabled())) {
        return QStringLiteral("Timer2 runs outside a forward turn");
    }
    // Start enables "Drehen" even while the backward turn still runs; "Drehen" then ends it.
    if (f.Timer3->isActive() && !(!s.SceneRotated && !f.Button10->isHidden())) {
        return QStringLiteral("Timer3 runs outside a backward turn");
    }
    if (f.Timer2->isActive() && f.Timer3->isActive()) {
        return QStringLiteral("both turn timers run");
    }
    // The simulation timer may run only while Stop is visible.
    if (f.Timer4->isActive() && f.Button3->isHidden()) {
        return QStringLiteral("the simulation runs while Stop is hidden");
    }
    // An empty string means that every rule held.
    return {};
}

} // namespace doppelstern::testing
