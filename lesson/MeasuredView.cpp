/*
 * Places published measurements on the lesson's chart and draws the fitted orbit to match.
 * FoldedMeasurements folds each measurement's time on the fitted period from T_p and snaps it to a
 * tick. FittedCurve samples the fitted orbit at those same ticks with gamma removed. CitedSource
 * picks a one-line citation from the data's source text. Both chart helpers convert through
 * LessonUnits::ChartUnits, so their values share a scale with the sliders' curve.
 */
#include "MeasuredView.h"

#include "Constants.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace doppelstern {

std::vector<Observation> FoldedMeasurements(const MeasurementSet& data, const KeplerFitResult& fit,
                                            const LessonUnits& units) {
    std::vector<Observation> folded;
    folded.reserve(data.measurements.size());
    const double period = fit.period.value;
    for (const Measurement& m : data.measurements) {
        const double sinceFit = (m.timeDays - fit.periastronTime.value) / period;
        // floor keeps the phase in [0, 1) even for measurements before T_p: sinceFit = -0.3 gives
        // phase 0.7.
        const double phase = sinceFit - std::floor(sinceFit);
        double periods = phase;
        std::int32_t tick = std::int32_t(std::lround(phase * TicksPerPeriod));
        // A phase of 0.001 rounds to tick 0 and moves to tick 250 with periods 1.001, so the tick
        // and the exact phase stay in the same period.
        if (tick == 0) {
            tick = TicksPerPeriod;
            periods += 1;
        }
        // at() throws when a measurement's instrument has no fitted gamma.
        const double gamma = fit.systemic.at(m.instrument).value;
        folded.push_back(
            {tick, periods, units.ChartUnits(m.velocityKms - gamma), units.ChartUnits(m.sigmaKms)});
    }
    // The stable sort keeps measurements that share a tick in their input order.
    std::stable_sort(folded.begin(), folded.end(),
                     [](const Observation& a, const Observation& b) { return a.tick < b.tick; });
    return folded;
}

std::vector<CurvePoint> FittedCurve(const KeplerFitResult& fit, const LessonUnits& units,
                                    std::int32_t ticks) {
    KeplerOrbit orbit = fit.Orbit();
    orbit.systemic = 0;
    std::vector<CurvePoint> curve;
    curve.reserve(std::size_t(std::max(ticks, 0)));
    for (std::int32_t tick = 1; tick <= ticks; ++tick) {
        // periodDays * tick is a double before the division, so the integer tick never truncates.
        const double days = orbit.periastronTime + orbit.periodDays * tick / TicksPerPeriod;
        curve.push_back(
            {units.ChartUnits(KeplerVelocity(orbit, days)), Extended(tick) * PlotTimeStep});
    }
    return curve;
}

std::string CitedSource(const MeasurementSet& data) {
    const std::string_view source = data.source;
    constexpr std::string_view Marker = "source:";
    std::size_t start = 0;
    // The `<=` also reads a last line that has no newline; find then gives npos, and min clamps it
    // to the end.
    while (start <= source.size()) {
        const std::size_t end = std::min(source.find('\n', start), source.size());
        std::string_view line = source.substr(start, end - start);
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        const bool cited =
            line.size() >= Marker.size() &&
            std::equal(Marker.begin(), Marker.end(), line.begin(), [](char a, char b) {
                // Only the input is lowercased, against the lowercase marker, so "Source:" and
                // "SOURCE:" both match.
                return a == std::tolower(static_cast<unsigned char>(b));
            });
        if (cited) {
            line.remove_prefix(Marker.size());
            line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
            return std::string(line);
        }
        start = end + 1;
    }
    return std::string(source.substr(0, source.find('\n')));
}

} // namespace doppelstern
