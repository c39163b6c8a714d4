#pragma once

#include "Tick.h"

#include <optional>
#include <span>
#include <string_view>

// Real black-hole binaries, and the units that the model's numbers take for one of them: with
// the star's mass M and the period P, one chart unit of velocity is (2 pi G M / P)^(1/3) / 30,
// one period is P and one star mass is M.
namespace doppelstern {

struct RealSystem {
    std::string_view name;
    double starMass;      // solar masses
    double blackHoleMass; // solar masses
    double periodDays;
    double eccentricity;
    double inclinationDegrees;
    double periastronDegrees; // the star's
    double semiAmplitudeKms;  // the star's, as published
};

std::span<const RealSystem> RealSystems();
// By name, exactly as listed, or not at all.
std::optional<RealSystem> FindRealSystem(std::string_view name);

// The slider positions nearest to a system; the chart scale is left as given.
SliderPositions NearestSliders(const RealSystem& system, std::int32_t chartScale = 3);
// The periastron slider position that shows the star's periastron nearest to `degrees` at the
// given inclination.
std::int32_t PeriastronSliderFor(double degrees, std::int32_t inclinationDegrees);

// The physical meaning of the model's units; they stay when the sliders move.
struct PhysicalScale {
    double starMass; // solar masses
    double periodDays;
    double KmsPerChartUnit() const;
    // The scale whose chart unit is `kmsPerChartUnit` at this period: the star mass it stands for.
    static PhysicalScale Of(double periodDays, double kmsPerChartUnit);
};

} // namespace doppelstern
