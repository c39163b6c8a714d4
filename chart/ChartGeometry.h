#pragma once

#include "Extended.h"
#include "Geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

// Where the chart puts a moment and a velocity, and back. The curve's own pixels come from the
// rounded column and row; the marks that a front end draws above the curve (cursor, markers,
// observations, a model curve) use the unrounded places, so that smooth marks sit where the
// values are.
namespace doppelstern {

inline constexpr int ChartWidth = 488;
inline constexpr int ChartHeight = 409;
// Where the axes of the chart picture cross: the time axis lies on rows 202-203, the velocity
// axis on columns 27-28.
inline constexpr Point ChartOrigin{27, 202};
// 35 pixels per unit of chart time; a sweep of 4 pi is 440 pixels.
DOPPELSTERN_EXTENDED_CONSTANT Extended PixelsPerTimeUnit = 35;

// One drawn segment's end: what the readouts and the markers need of that moment.
struct ChartSample {
    Extended plotTime = 0;  // chart time within the sweep
    double periods = 0;     // orbital periods since Start
    double velocity = 0;    // chart units
    double trueAnomaly = 0; // radians
    Extended starX = 0;     // the star in the orbit plane
    Extended starY = 0;
    Extended bodyZ = 0;
};

// Chart time in orbital periods: a tick is a fixed step of chart time and of model time.
double PeriodsOfPlotTime(Extended plotTime);
// The chart's pixel column and row of a chart time and a velocity at a scale.
std::int32_t ChartColumn(Extended plotTime);
std::int32_t ChartRow(double velocity, double plotScale);

// The unrounded place of a chart time and a velocity, in the chart's pixels.
struct ChartPlace {
    double x = 0;
    double y = 0;
};
ChartPlace PlaceOnChart(Extended plotTime, double velocity, double plotScale);
// The chart time at a pixel column and the velocity at a pixel row.
Extended PlotTimeAtColumn(double x);
double VelocityAtRow(double y, double plotScale);
// How far an error bar of `sigma` chart units reaches above and below its point, in pixels.
double ErrorBarReach(double sigma, double plotScale);

// The sample whose segment end lies nearest to the pixel (x, y); nothing without samples.
std::optional<ChartSample> NearestSample(const std::vector<ChartSample>& samples, double x,
                                         double y, double plotScale);

} // namespace doppelstern
