/*
 * Turns one slider setting into the named rows that the panel and the command line show. The
 * sliders are evaluated once, and seven rows in model units come from that evaluation. When a real
 * system is given, eleven more rows follow. These are the model's numbers in physical units
 * through the system's `PhysicalScale`, then the system's published values. Without a system, the
 * function returns after the model rows.
 */
#include "Summary.h"

#include "Constants.h"

namespace doppelstern {

std::vector<SummaryRow> SummaryRows(const SliderPositions& sliders,
                                    const std::optional<RealSystem>& system) {
    const Evaluation e = Evaluate(sliders);
    // Evaluate gives angles in radians, so this factor turns them into degrees (pi/2 becomes 90).
    // The inclination row is the slider itself, already in degrees.
    const double degrees = 180 / static_cast<double>(Pi);
    std::vector<SummaryRow> rows{
        {"inclination", static_cast<double>(sliders.inclination), "deg"},
        {"mass_ratio", e.massRatio, "1"},
        {"eccentricity", e.eccentricity, "1"},
        {"periastron_star", e.periastron * degrees, "deg"},
        {"K", e.semiAmplitude, "chart_units"},
        {"f_M", e.massFunction, "star_masses"},
        {"M_min", e.minimumMass, "star_masses"},
    };
    if (!system) {
        return rows;
    }
    // The scale comes from the real system, not from the sliders. K becomes km/s, and f_M and
    // M_min scale by the star mass, since one model star mass is M.
    const PhysicalScale scale{system->starMass, system->periodDays};
    const std::vector<SummaryRow> physical{
        {"star_mass", system->starMass, "M_sun"},
        {"period", system->periodDays, "d"},
        {"K_physical", e.semiAmplitude * scale.KmsPerChartUnit(), "km/s"},
        {"f_M_physical", e.massFunction * system->starMass, "M_sun"},
        {"M_min_physical", e.minimumMass * system->starMass, "M_sun"},
        {"published_inclination", system->inclinationDegrees, "deg"},
        {"published_mass_ratio", system->blackHoleMass / system->starMass, "1"},
        {"published_eccentricity", system->eccentricity, "1"},
        {"published_periastron_star", system->periastronDegrees, "deg"},
        {"published_K", system->semiAmplitudeKms, "km/s"},
        {"published_black_hole_mass", system->blackHoleMass, "M_sun"},
    };
    // The physical rows go after the model rows, so a consumer can rely on the model rows coming
    // first in the same order.
    rows.insert(rows.end(), physical.begin(), physical.end());
    return rows;
}

} // namespace doppelstern
