#pragma once

#include "Extended.h"

#include <cstdint>

namespace doppelstern {

// Nearest integer, ties to even. Values outside the 32-bit range, NaN and infinity throw
// std::range_error: every pixel coordinate passes through here, so a broken formula shows up
// as an error box instead of a silently wrapped pixel.
std::int32_t Round(Extended value);

// Integer addition with the overflow check of the rest of the arithmetic.
std::int32_t CheckedAdd(std::int32_t a, std::int32_t b);

// Turns the floating-point exceptions raised since the last call (invalid operation, division
// by zero, overflow) into a C++ exception with the message the user sees, and clears them.
void RaiseFloatingPointErrors();
void ClearFloatingPointErrors();

} // namespace doppelstern
