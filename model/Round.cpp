#include "Round.h"

#include <cfenv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace doppelstern {

std::int32_t Round(long double value) {
    // rintl honours the current rounding mode, which is round-to-nearest-even unless
    // somebody changed it; the comparison below is false for NaN, so NaN fails the check too.
    const long double rounded = std::rintl(value);
    constexpr long double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr long double highest = std::numeric_limits<std::int32_t>::max();
    if (!(rounded >= lowest && rounded <= highest)) {
        throw std::range_error("Fehler bei Bereichsprüfung");
    }
    // The value is whole already; lrintl converts it without switching the x87 unit to
    // truncation and back, which a cast does and which made Round the slowest part of a view
    // change.
    return static_cast<std::int32_t>(std::lrintl(rounded));
}

std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
    std::int32_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        throw std::overflow_error("Arithmetischer Überlauf");
    }
    return sum;
}

void ClearFloatingPointErrors() {
    std::feclearexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}

void RaiseFloatingPointErrors() {
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (raised == 0) {
        return;
    }
    ClearFloatingPointErrors();
    if (raised & FE_INVALID) {
        throw std::domain_error("Ungültige Gleitkommaoperation");
    }
    if (raised & FE_DIVBYZERO) {
        throw std::domain_error("Gleitkommadivision durch Null");
    }
    throw std::overflow_error("Gleitkommaüberlauf");
}

} // namespace doppelstern
