#pragma once

#include <cstdint>

// The sliders of the window as the model reads them: the range of each, where it stands at start
// and its large step. Everything that offers, checks or encodes a slider position takes it from
// here.
namespace doppelstern {

struct SliderRange {
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t start;
    std::int32_t largeStep;
    bool Contains(std::int32_t position) const {
        return position >= minimum && position <= maximum;
    }
};

inline constexpr SliderRange InclinationRange{0, 360, 30, 1};     // degrees
inline constexpr SliderRange MassRatioRange{30, 330, 60, 10};     // tenths
inline constexpr SliderRange EccentricityRange{0, 90, 0, 10};     // hundredths
inline constexpr SliderRange PeriastronRange{-314, 314, -314, 1}; // hundredths of a radian about pi
inline constexpr SliderRange ChartScaleRange{1, 5, 3, 1};         // the track bar, 1 at the top

// Where the window's sliders stand; the start state depends on nothing else.
struct SliderPositions {
    std::int32_t inclination = InclinationRange.start;
    std::int32_t massRatio = MassRatioRange.start;
    std::int32_t eccentricity = EccentricityRange.start;
    std::int32_t periastron = PeriastronRange.start;
    std::int32_t chartScale = ChartScaleRange.start;
    friend bool operator==(const SliderPositions&, const SliderPositions&) = default;
};

} // namespace doppelstern
