/*
 * Keeps the model's three floating-point flags either in the processor's status flags, translating
 * each bit to and from its <cfenv> counterpart, or, where <cfenv> lacks those macros, in a
 * per-thread integer that only explicit raises set. Raise, test and clear all take a mask of the
 * model's bits, so callers never see the hardware's encoding.
 */
#include "FloatingPointFlags.h"

#include <cfenv>

namespace doppelstern {

#if defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW)

namespace {

int Hardware(int flags) {
    return (flags & InvalidOperation ? FE_INVALID : 0) |
           (flags & DivisionByZero ? FE_DIVBYZERO : 0) | (flags & Overflow ? FE_OVERFLOW : 0);
}

int Ours(int hardware) {
    return (hardware & FE_INVALID ? InvalidOperation : 0) |
           (hardware & FE_DIVBYZERO ? DivisionByZero : 0) | (hardware & FE_OVERFLOW ? Overflow : 0);
}

} // namespace

bool DoubleArithmeticRaisesFlags() {
    return true;
}

void RaiseFloatingPointFlags(int flags) {
    std::feraiseexcept(Hardware(flags));
}

int TestFloatingPointFlags(int flags) {
    return Ours(std::fetestexcept(Hardware(flags)));
}

void ClearFloatingPointFlags(int flags) {
    std::feclearexcept(Hardware(flags));
}

#else

namespace {

// Per thread, as the processor's flags are.
thread_local int raised = 0;

} // namespace

bool DoubleArithmeticRaisesFlags() {
    return false;
}

void RaiseFloatingPointFlags(int flags) {
    // Bits outside the three flags are dropped here, so a later test can never report them.
    raised |= flags & AllFloatingPointFlags;
}

int TestFloatingPointFlags(int flags) {
    return raised & flags;
}

void ClearFloatingPointFlags(int flags) {
    raised &= ~flags;
}

#endif

} // namespace doppelstern
