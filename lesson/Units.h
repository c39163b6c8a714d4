#pragma once

#include "Systems.h"

#include <optional>

// What the model's numbers mean in a lesson, made once when a system is chosen. Without a
// system they stay the model's own: velocities in chart units, time in orbital periods, masses
// in star masses. With a published system one chart unit of velocity is (2 pi G M / P)^(1/3) / 30,
// one period is P days and one star mass M solar masses. Angles are radians inside and degrees
// wherever a user reads them; ticks are 1/250 of a period.
namespace doppelstern {

class LessonUnits {
public:
    LessonUnits() = default;
    explicit LessonUnits(const RealSystem& system);
    explicit LessonUnits(const PhysicalScale& scale);

    bool Physical() const { return physical_; }
    double StarMass() const { return starMass_; }               // solar masses; 1 without a system
    double PeriodDays() const { return periodDays_; }           // 1 without a system
    double KmsPerChartUnit() const { return kmsPerChartUnit_; } // 1 without a system

    // A model value in the lesson's units, and back.
    double Velocity(double chartUnits) const { return chartUnits * kmsPerChartUnit_; }
    double ChartUnits(double velocity) const { return velocity / kmsPerChartUnit_; }
    double Time(double periods) const { return periods * periodDays_; }
    double Mass(double starMasses) const { return starMasses * starMass_; }

    static double Degrees(double radians);
    static double PeriodsOfTicks(double ticks);

private:
    bool physical_ = false;
    double starMass_ = 1;
    double periodDays_ = 1;
    double kmsPerChartUnit_ = 1;
};

} // namespace doppelstern
