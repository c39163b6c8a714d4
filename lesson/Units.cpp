#include "Units.h"

#include "Constants.h"
#include "Observations.h"

namespace doppelstern {

LessonUnits::LessonUnits(const RealSystem& system)
    : physical_(true), starMass_(system.starMass), periodDays_(system.periodDays),
      kmsPerChartUnit_(PhysicalScale{system.starMass, system.periodDays}.KmsPerChartUnit()) {}

double LessonUnits::Degrees(double radians) {
    return radians * 180 / static_cast<double>(Pi);
}

double LessonUnits::PeriodsOfTicks(double ticks) {
    return ticks / TicksPerPeriod;
}

} // namespace doppelstern
