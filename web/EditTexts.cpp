#include "EditTexts.h"

#include "Constants.h"
#include "Extended.h"
#include "Round.h"

namespace doppelstern::page {

std::string EditText(const PageSession& session, Edit edit) {
    const NumberFormat& numbers = session.Numbers();
    const SimulationState& state = session.Simulation().State();
    switch (edit) {
    case Edit::Inclination:
        return FormatInteger(session.SliderPosition(Slider::Inclination));
    case Edit::MassRatio:
        // The slider counts tenths; the edit shows one decimal, as "3,0".
        return FormatFixed(session.SliderPosition(Slider::MassRatio) / 10.0, 1, numbers);
    case Edit::Eccentricity:
        return FormatGeneral(state.Eccentricity, 15, numbers);
    case Edit::Periastron: {
        // Rounded in the extended type, as the window rounds it.
        const std::int32_t degrees = Round(Extended(state.PeriastronAngle) * 180.0L / Pi);
        return FormatInteger(degrees) + "\u00b0";
    }
    }
    return {};
}

} // namespace doppelstern::page
