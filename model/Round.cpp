/*
 * Converts extended values and integer sums to int32 with range and overflow checks, and turns the
 * raised floating-point flags into standard exceptions carrying the German messages the user sees.
 */
#include "Round.h"

#include "FloatingPointFlags.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace doppelstern {

std::int32_t Round(Extended value) {
    // The comparison is false for NaN, so NaN fails the check too.
    const Extended rounded = RoundHalfEven(value);
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    if (!(rounded >= lowest && rounded <= highest)) {
        throw std::range_error("Fehler bei Bereichsprüfung");
    }
    // Here rounded is whole and within the int32 range, which the conversion relies on.
    return WholeToInt32(rounded);
}

std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
    std::int32_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        throw std::overflow_error("Arithmetischer Überlauf");
    }
    return sum;
}

void ClearFloatingPointErrors() {
    ClearFloatingPointFlags(AllFloatingPointFlags);
}

void RaiseFloatingPointErrors() {
    const int raised = TestFloatingPointFlags(AllFloatingPointFlags);
    if (raised == 0) {
        return;
    }
    // Cleared before throwing, so a caller that catches the exception starts its next check
    // without stale flags.
    ClearFloatingPointErrors();
    // When several flags are raised, only one exception is thrown: invalid operation first, then
    // division by zero, then overflow.
    if (raised & InvalidOperation) {
        throw std::domain_error("Ungültige Gleitkommaoperation");
    }
    if (raised & DivisionByZero) {
        throw std::domain_error("Gleitkommadivision durch Null");
    }
    throw std::overflow_error("Gleitkommaüberlauf");
}

} // namespace doppelstern
