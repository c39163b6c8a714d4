#include "ChartGeometry.h"

#include "Constants.h"
#include "Round.h"

namespace doppelstern {

double PeriodsOfPlotTime(Extended plotTime) {
    return static_cast<double>(plotTime / PlotTimeStep * Extended(StartTimeStep));
}

std::int32_t ChartColumn(Extended plotTime) {
    return CheckedAdd(Round(plotTime * PixelsPerTimeUnit), ChartOrigin.x);
}

std::int32_t ChartRow(double velocity, double plotScale) {
    // Positive velocities go up; the scale factor is formed before it meets the velocity.
    const Extended pixelsPerUnit = Extended(-2.0L) * plotScale;
    return CheckedAdd(Round(pixelsPerUnit * velocity), ChartOrigin.y);
}

ChartPlace PlaceOnChart(Extended plotTime, double velocity, double plotScale) {
    return {static_cast<double>(plotTime * PixelsPerTimeUnit) + ChartOrigin.x,
            -2 * plotScale * velocity + ChartOrigin.y};
}

Extended PlotTimeAtColumn(double x) {
    return Extended(x - ChartOrigin.x) / PixelsPerTimeUnit;
}

double VelocityAtRow(double y, double plotScale) {
    return (ChartOrigin.y - y) / (2 * plotScale);
}

double ErrorBarReach(double sigma, double plotScale) {
    return 2 * plotScale * sigma;
}

std::optional<ChartSample> NearestSample(const std::vector<ChartSample>& samples, double x,
                                         double y, double plotScale) {
    // Where the segments really end, before rounding: a pixel column holds one or two ticks,
    // and on the steep parts of the curve one tick spans many rows.
    const ChartSample* nearest = nullptr;
    double best = 0;
    for (const ChartSample& sample : samples) {
        const ChartPlace place = PlaceOnChart(sample.plotTime, sample.velocity, plotScale);
        const double dx = place.x - x;
        const double dy = place.y - y;
        const double distance = dx * dx + dy * dy;
        if (nearest == nullptr || distance < best) {
            nearest = &sample;
            best = distance;
        }
    }
    return nearest == nullptr ? std::nullopt : std::optional(*nearest);
}

} // namespace doppelstern
