/*
 * Builds the units for a chosen system. The RealSystem constructor delegates to the PhysicalScale
 * one, which sets physical_ and takes the velocity scale from the PhysicalScale.
 */
#include "Units.h"

#include "Constants.h"
#include "Observations.h"

namespace doppelstern {

LessonUnits::LessonUnits(const RealSystem& system)
    : LessonUnits(PhysicalScale{system.starMass, system.periodDays}) {}

LessonUnits::LessonUnits(const PhysicalScale& scale)
    : physical_(true), starMass_(scale.starMass), periodDays_(scale.periodDays),
      kmsPerChartUnit_(scale.KmsPerChartUnit()) {}

double LessonUnits::Degrees(double radians) {
    return radians * 180 / static_cast<double>(Pi);
}

double LessonUnits::PeriodsOfTicks(double ticks) {
    return ticks / TicksPerPeriod;
}

} // namespace doppelstern
