#pragma once

#include "Observations.h"
#include "Text.h"

#include <optional>
#include <string>
#include <string_view>

// "Aufgabe: unbekanntes System": hidden slider positions and a plan of observations, written as a
// short code that another computer turns into the same task. The code is Crockford's base 32
// (no I, L, O or U; read case-insensitively, with I and L as 1 and O as 0), in groups of four,
// with a Luhn mod 32 check character that catches every mistyped character.
namespace doppelstern {

struct Task {
    SliderPositions hidden;
    ObservationPlan plan; // span and sigma to tenths
    friend bool operator==(const Task& a, const Task& b) {
        return a.hidden.inclination == b.hidden.inclination &&
               a.hidden.massRatio == b.hidden.massRatio &&
               a.hidden.eccentricity == b.hidden.eccentricity &&
               a.hidden.periastron == b.hidden.periastron && a.plan.count == b.plan.count &&
               a.plan.spanPeriods == b.plan.spanPeriods && a.plan.sigma == b.plan.sigma &&
               a.plan.seed == b.plan.seed;
    }
};

// A code carries a task's scatter as ten bits of tenths of a chart unit: 1023 tenths at most.
inline constexpr double MaxTaskSigma = 102.3;

// Throws std::invalid_argument for values the code cannot carry (sigma above MaxTaskSigma, a
// span or slider outside its range).
std::string EncodeTask(const Task& task);

struct DecodedTask {
    enum class Problem { None, Character, Length, Check, Range, Crowded };
    std::optional<Task> task;
    Problem problem = Problem::None;
    Text message; // what is wrong, for the user
};
DecodedTask DecodeTask(std::string_view code);

// Hidden parameters drawn from `seed` within the sliders' ranges (inclinations that show a curve
// at all), with the given plan.
Task DrawTask(std::uint32_t seed, const ObservationPlan& plan);

} // namespace doppelstern
