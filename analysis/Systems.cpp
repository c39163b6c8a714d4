/*
 * Holds the table of real systems and looks them up by exact name. It also maps a system onto the
 * nearest slider positions and converts between chart units and physical units. The slider mapping
 * rounds each value and clamps it to its range. The periastron slider also depends on the
 * inclination already chosen. The scale functions are inverse to each other for a fixed period.
 */
#include "Systems.h"

#include "Constants.h"
#include "Orbit.h"
#include "PhysicalConstants.h"
#include "PortableMath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace doppelstern {

namespace {

constexpr std::array Systems = std::to_array<RealSystem>({
#include "Systems.inc"
});

// Rounds half away from zero, then clamps. A value past either end of the range gives that end.
std::int32_t Nearest(double value, const SliderRange& range) {
    return std::clamp(static_cast<std::int32_t>(std::lround(value)), range.minimum, range.maximum);
}

} // namespace

std::span<const RealSystem> RealSystems() {
    return Systems;
}

std::optional<RealSystem> FindRealSystem(std::string_view name) {
    const auto found = std::find_if(Systems.begin(), Systems.end(),
                                    [name](const RealSystem& s) { return s.name == name; });
    return found == Systems.end() ? std::nullopt : std::optional(*found);
}

std::int32_t PeriastronSliderFor(double degrees, std::int32_t inclinationDegrees) {
    const double pi = static_cast<double>(Pi);
    // With a negative sin i the curve shows the stored angle turned by half a turn.
    double stored = degrees * pi / 180;
    if (portable::Sin(InclinationFromSlider(inclinationDegrees)) < 0) {
        stored += pi;
    }
    // The slider stands for the stored angle minus pi, in hundredths of a radian from -pi to pi.
    double offset = std::remainder(stored - pi, 2 * pi);
    return Nearest(offset * 100, PeriastronRange);
}

SliderPositions NearestSliders(const RealSystem& system, std::int32_t chartScale) {
    SliderPositions sliders;
    sliders.inclination = Nearest(system.inclinationDegrees, InclinationRange);
    // The mass ratio slider counts tenths and eccentricity counts hundredths. A 10 solar-mass
    // black hole with a 2 solar-mass star gives 5 × 10 = 50 before the clamp.
    sliders.massRatio = Nearest(system.blackHoleMass / system.starMass * 10, MassRatioRange);
    sliders.eccentricity = Nearest(system.eccentricity * 100, EccentricityRange);
    // This uses the rounded inclination slider, so the sign of sin i is the one the sliders will
    // show.
    sliders.periastron = PeriastronSliderFor(system.periastronDegrees, sliders.inclination);
    sliders.chartScale = chartScale;
    return sliders;
}

double PhysicalScale::KmsPerChartUnit() const {
    const double pi = static_cast<double>(Pi);
    // The header's (2 pi G M / P)^(1/3), with the period turned into seconds. The /30 gives one
    // chart unit, and the /1000 turns metres into kilometres.
    const double metresPerSecond = portable::Cbrt(2 * pi * SolarGravitationalParameter * starMass /
                                                  (periodDays * SecondsPerDay));
    return metresPerSecond / 30 / 1000;
}

PhysicalScale PhysicalScale::Of(double periodDays, double kmsPerChartUnit) {
    const double pi = static_cast<double>(Pi);
    // Undoes KmsPerChartUnit: it cubes the speed back and solves for the star mass at the given
    // period.
    const double metresPerSecond = kmsPerChartUnit * 1000 * 30;
    const double cube = metresPerSecond * metresPerSecond * metresPerSecond;
    return {cube * periodDays * SecondsPerDay / (2 * pi * SolarGravitationalParameter), periodDays};
}

} // namespace doppelstern
