#include "VelocityChart.h"

#include "Round.h"

namespace doppelstern {

namespace {

constexpr QRgb CurveBlack = 0xff000000u;

} // namespace

VelocityChart::VelocityChart()
    // The curve is black on nothing, so its coverage is all the surface needs to keep.
    : surface_(ChartWidth, ChartHeight, QImage::Format_Alpha8) {
    surface_.SetPenColor(CurveBlack);
}

std::int32_t VelocityChart::VelocityRow(const SimulationState& s) const {
    // Positive velocities go up; the scale factor is formed before it meets the velocity.
    const Extended pixelsPerUnit = Extended(-2.0L) * s.PlotScale;
    return CheckedAdd(Round(pixelsPerUnit * s.RadialVelocity), ChartOrigin.y());
}

void VelocityChart::PlaceAtOrigin() {
    surface_.MoveTo(ChartOrigin.x(), ChartOrigin.y());
}

void VelocityChart::PlotVelocityPoint(const SimulationState& s) {
    surface_.SetPenColor(CurveBlack);
    surface_.SetPenWidth(1);
    const std::int32_t y = VelocityRow(s);
    const std::int32_t x = CheckedAdd(Round(s.PlotTime * PixelsPerTimeUnit), ChartOrigin.x());
    surface_.LineTo(x, y);
}

void VelocityChart::ClearVelocityPlot() {
    surface_.Fill(qRgba(0, 0, 0, 0));
}

void VelocityChart::RestartSweep(const SimulationState& s) {
    ClearVelocityPlot();
    surface_.MoveTo(ChartOrigin.x(), VelocityRow(s));
}

} // namespace doppelstern
