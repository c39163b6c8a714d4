#include "VelocityChart.h"

namespace doppelstern {

namespace {

constexpr Rgb CurveBlack = OpaqueRgb(0, 0, 0);

} // namespace

VelocityChart::VelocityChart()
    // The curve is black on nothing, so its coverage is all the surface needs to keep.
    : surface_(ChartWidth, ChartHeight, PixelFormat::Alpha8) {
    surface_.SetPenColor(CurveBlack);
    // A sweep is 801 segments; once the first sweep is done, they never need to move.
    samples_.reserve(801);
}

void VelocityChart::PlaceAtOrigin() {
    surface_.MoveTo(ChartOrigin.x, ChartOrigin.y);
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
    surface_.Fill(Transparent);
    ++erasures_;
}

void VelocityChart::RestartSweep(const SimulationState& s) {
    ClearVelocityPlot();
    surface_.MoveTo(ChartOrigin.x, ChartRow(s.RadialVelocity, s.PlotScale));
    // The new sweep's chart time 0 is the moment of the old sweep's last segment.
    if (!samples_.empty()) {
        sweepStart_ = samples_.back().periods;
    }
    samples_.clear();
}

} // namespace doppelstern
