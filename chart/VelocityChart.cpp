#include "VelocityChart.h"

#include "Constants.h"
#include "Round.h"

namespace doppelstern {

namespace {

constexpr QRgb CurveBlack = 0xff000000u;

} // namespace

double PeriodsOfPlotTime(Extended plotTime) {
    return static_cast<double>(plotTime / PlotTimeStep * Extended(StartTimeStep));
}

std::int32_t ChartColumn(Extended plotTime) {
    return CheckedAdd(Round(plotTime * PixelsPerTimeUnit), ChartOrigin.x());
}

std::int32_t ChartRow(double velocity, double plotScale) {
    // Positive velocities go up; the scale factor is formed before it meets the velocity.
    const Extended pixelsPerUnit = Extended(-2.0L) * plotScale;
    return CheckedAdd(Round(pixelsPerUnit * velocity), ChartOrigin.y());
}

VelocityChart::VelocityChart()
    // The curve is black on nothing, so its coverage is all the surface needs to keep.
    : surface_(ChartWidth, ChartHeight, QImage::Format_Alpha8) {
    surface_.SetPenColor(CurveBlack);
    // A sweep is 801 segments; once the first sweep is done, they never need to move.
    samples_.reserve(801);
}

void VelocityChart::PlaceAtOrigin() {
    surface_.MoveTo(ChartOrigin.x(), ChartOrigin.y());
    samples_.clear();
    sweepStart_ = 0;
    ++erasures_;
}

void VelocityChart::PlotVelocityPoint(const SimulationState& s) {
    surface_.SetPenColor(CurveBlack);
    surface_.SetPenWidth(1);
    const std::int32_t y = ChartRow(s.RadialVelocity, s.PlotScale);
    const std::int32_t x = ChartColumn(s.PlotTime);
    surface_.LineTo(x, y);
    // The first picture's tick draws at a chart time far to the left; it is no measurement.
    if (s.PlotTime >= 0) {
        samples_.push_back({s.PlotTime, sweepStart_ + PeriodsOfPlotTime(s.PlotTime),
                            s.RadialVelocity, s.TrueAnomaly, s.StarX, s.StarY, s.BodyZ});
    }
}

void VelocityChart::ClearVelocityPlot() {
    surface_.Fill(qRgba(0, 0, 0, 0));
    ++erasures_;
}

void VelocityChart::RestartSweep(const SimulationState& s) {
    ClearVelocityPlot();
    surface_.MoveTo(ChartOrigin.x(), ChartRow(s.RadialVelocity, s.PlotScale));
    // The new sweep's chart time 0 is the moment of the old sweep's last segment.
    if (!samples_.empty()) {
        sweepStart_ = samples_.back().periods;
    }
    samples_.clear();
}

} // namespace doppelstern
