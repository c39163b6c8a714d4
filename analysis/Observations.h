#pragma once

#include "Tick.h"

#include <cstdint>
#include <vector>

// Simulated measurements: what an astronomer sees of the curve, a few noisy velocities at odd
// times. They come from the program's own stepped model, started at periastron as Start does.
namespace doppelstern {

struct Observation {
    std::int32_t tick = 0; // ticks since Start
    double periods = 0;    // orbital periods since Start
    double velocity = 0;   // chart units
    double sigma = 0;      // chart units
    friend bool operator==(const Observation&, const Observation&) = default;
};

struct ObservationPlan {
    std::int32_t count = 20; // 3 to 500
    double spanPeriods = 3;  // 0.2 to 3.2, at most one sweep of the chart
    double sigma = 2;        // chart units, >= 0
    std::uint32_t seed = 1;
};

inline constexpr std::int32_t MinObservations = 3;
inline constexpr std::int32_t MaxObservations = 500;
inline constexpr double MinSpanPeriods = 0.2;
inline constexpr double MaxSpanPeriods = 3.2;
inline constexpr std::int32_t TicksPerPeriod = 250;

// The model's curve after each of the first `ticks` ticks since Start: velocity and chart time.
struct CurvePoint {
    double velocity;
    Extended plotTime;
};
std::vector<CurvePoint> ModelCurve(const SliderPositions& sliders, std::int32_t ticks);

// The ticks that a span covers: 1 to round(span * 250).
std::int32_t TicksInSpan(double spanPeriods);

// `plan.count` observations at distinct random ticks within the span, in the order of time, each
// with Gaussian noise of `plan.sigma`. The generator is Boost.Random's mt19937 with its
// uniform_int_distribution and normal_distribution (the ziggurat), which give the same numbers
// with every compiler and standard library, unlike std::normal_distribution.
// Throws std::invalid_argument for a plan outside the ranges above.
std::vector<Observation> Observe(const SliderPositions& sliders, const ObservationPlan& plan);

// How far from its tick an observation was taken, in ticks, when its periods say it lies between
// its tick and a neighbour (a published measurement, folded); 0 for the program's own.
double TicksFromTick(const Observation& observation);

// How well the sliders' curve fits: chi^2 per degree of freedom (N - 3) and the rms of the
// residuals. Chi^2 needs every sigma > 0 and more than three observations; otherwise it is NaN.
struct FitQuality {
    double chiSquarePerDegree;
    double rms;
};
FitQuality Quality(const std::vector<Observation>& observations, const SliderPositions& sliders);
// The same against a model curve already computed, at least as far as the last observation. An
// observation whose periods lie between its tick and the next (a published measurement, folded)
// is compared with the curve between the two.
FitQuality Quality(const std::vector<Observation>& observations,
                   const std::vector<CurvePoint>& curve);

} // namespace doppelstern
