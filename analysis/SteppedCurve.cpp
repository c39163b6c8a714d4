/*
 * Computes the stepped model curve in doubles: FitModelCurve advances the anomaly one Euler step
 * per tick and turns it into a velocity, and DrawnModelCurve takes K, e and omega from Evaluate of
 * the sliders, runs FitModelCurve and pairs each velocity with its accumulated chart time.
 */
#include "SteppedCurve.h"

#include "Constants.h"
#include "Evaluation.h"
#include "PortableMath.h"

#include <algorithm>
#include <cmath>

namespace doppelstern {

std::vector<double> FitModelCurve(double semiAmplitude, double eccentricity, double periastron,
                                  std::int32_t ticks) {
    const auto cos = [](double x) { return portable::Cos(x); };
    // (1 - e^2)^(3/2), computed once for all steps; for e >= 1 the root is NaN.
    const double root3 = portable::Pow(std::sqrt(1 - eccentricity * eccentricity), 3);
    const double offset = portable::Cos(periastron) * eccentricity;
    double anomaly = 0;
    std::vector<double> curve;
    curve.reserve(std::size_t(std::max(ticks, 0)));
    for (std::int32_t tick = 1; tick <= ticks; ++tick) {
        stepped::StepAnomaly(anomaly, eccentricity, root3, cos);
        curve.push_back(semiAmplitude * (portable::Cos(anomaly + periastron) + offset));
        // Wrapping after the push lets this tick's velocity see the unwrapped anomaly; a wrap
        // resets it to 0.
        stepped::WrapAnomaly(anomaly, anomaly);
    }
    return curve;
}

std::vector<CurvePoint> DrawnModelCurve(const SliderPositions& sliders, std::int32_t ticks) {
    // K and omega as the curve shows them: with sin i below zero the curve is turned over.
    const Evaluation e = Evaluate(sliders);
    const std::vector<double> velocities =
        FitModelCurve(e.semiAmplitude, e.eccentricity, e.periastron, ticks);
    std::vector<CurvePoint> curve;
    curve.reserve(velocities.size());
    Extended plotTime = 0;
    for (const double velocity : velocities) {
        // Stepping before the push gives tick 1 the chart time PlotTimeStep.
        plotTime = plotTime + PlotTimeStep;
        curve.push_back({velocity, plotTime});
    }
    return curve;
}

} // namespace doppelstern
