#include "Observations.h"

#include "Constants.h"
#include "NoiseReal.h"

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/normal_distribution.hpp>
#include <boost/random/uniform_int_distribution.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace doppelstern {

std::vector<CurvePoint> ModelCurve(const SliderPositions& sliders, std::int32_t ticks) {
    SimulationState s = ActivatedState(sliders);
    StartRun(s);
    std::vector<CurvePoint> curve;
    curve.reserve(std::size_t(std::max(ticks, 0)));
    for (std::int32_t tick = 1; tick <= ticks; ++tick) {
        AdvanceTick(s);
        curve.push_back({s.RadialVelocity, s.PlotTime});
        FinishTick(s);
    }
    return curve;
}

std::int32_t TicksInSpan(double spanPeriods) {
    return static_cast<std::int32_t>(std::lround(spanPeriods * TicksPerPeriod));
}

std::vector<Observation> Observe(const SliderPositions& sliders, const ObservationPlan& plan) {
    if (plan.count < MinObservations || plan.count > MaxObservations) {
        throw std::invalid_argument("Anzahl der Beobachtungen außerhalb von 3 bis 500");
    }
    if (!(plan.spanPeriods >= MinSpanPeriods - 1e-9 && plan.spanPeriods <= MaxSpanPeriods + 1e-9)) {
        throw std::invalid_argument("Zeitspanne außerhalb von 0,2 bis 3,2 Perioden");
    }
    if (!(plan.sigma >= 0) || !std::isfinite(plan.sigma)) {
        throw std::invalid_argument("Streuung muss eine Zahl ab 0 sein");
    }
    const std::int32_t ticks = TicksInSpan(plan.spanPeriods);
    if (plan.count > ticks) {
        throw std::invalid_argument("Mehr Beobachtungen als Zeitpunkte in der Zeitspanne");
    }
    boost::random::mt19937 generator(plan.seed);
    // A partial Fisher-Yates shuffle: the first `count` ticks are distinct and uniformly chosen.
    std::vector<std::int32_t> all(static_cast<std::size_t>(ticks));
    std::iota(all.begin(), all.end(), 1);
    for (std::int32_t k = 0; k < plan.count; ++k) {
        boost::random::uniform_int_distribution<std::int32_t> pick(k, ticks - 1);
        std::swap(all[std::size_t(k)], all[std::size_t(pick(generator))]);
    }
    std::vector<std::int32_t> chosen(all.begin(), all.begin() + plan.count);
    std::sort(chosen.begin(), chosen.end());

    const auto curve = ModelCurve(sliders, chosen.back());
    boost::random::normal_distribution<NoiseReal> noise(0, 1);
    std::vector<Observation> observations;
    observations.reserve(chosen.size());
    for (const std::int32_t tick : chosen) {
        const double error = plan.sigma * double(noise(generator));
        observations.push_back({tick, double(tick) / TicksPerPeriod,
                                curve[std::size_t(tick - 1)].velocity + error, plan.sigma});
    }
    return observations;
}

FitQuality Quality(const std::vector<Observation>& observations, const SliderPositions& sliders) {
    std::int32_t last = 0;
    for (const Observation& o : observations) {
        last = std::max(last, o.tick);
    }
    // One tick more, for a measurement between the last tick and the next.
    return Quality(observations, ModelCurve(sliders, last + 1));
}

double TicksFromTick(const Observation& observation) {
    const double offset = observation.periods * TicksPerPeriod - observation.tick;
    // Below a nanotick it is the rounding of periods = tick / 250; beyond half a tick the
    // periods belong to another tick and say nothing about this one.
    return std::abs(offset) > 1e-9 && std::abs(offset) <= 0.5 ? offset : 0;
}

namespace {

// The curve at an observation's moment: at its tick, or for a measurement taken between ticks
// (its periods say when), on the straight line to the neighbouring tick, as far as the curve has
// one. Half a tick is most of a km/s on the steep side of an eccentric orbit, which would weigh
// on chi^2 more than the measurements' own scatter.
double CurveAt(const std::vector<CurvePoint>& curve, const Observation& o) {
    const double onTick = curve.at(std::size_t(o.tick - 1)).velocity;
    const double offset = TicksFromTick(o);
    if (offset == 0) {
        return onTick;
    }
    const std::int32_t neighbour = offset > 0 ? o.tick + 1 : o.tick - 1;
    if (neighbour < 1 || std::size_t(neighbour) > curve.size()) {
        return onTick;
    }
    const double there = curve[std::size_t(neighbour - 1)].velocity;
    return onTick + (there - onTick) * std::abs(offset);
}

} // namespace

FitQuality Quality(const std::vector<Observation>& observations,
                   const std::vector<CurvePoint>& curve) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (observations.empty()) {
        return {nan, nan};
    }
    double chiSquare = 0, squares = 0;
    bool weighted = observations.size() > 3;
    for (const Observation& o : observations) {
        const double residual = o.velocity - CurveAt(curve, o);
        squares += residual * residual;
        weighted = weighted && o.sigma > 0;
        chiSquare += o.sigma > 0 ? residual * residual / (o.sigma * o.sigma) : 0;
    }
    const double degrees = double(observations.size()) - 3;
    return {weighted ? chiSquare / degrees : nan, std::sqrt(squares / double(observations.size()))};
}

} // namespace doppelstern
