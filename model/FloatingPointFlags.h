#pragma once

// The floating-point exceptions that the model's error checks turn into messages: invalid
// operation, division by zero and overflow. Where the processor keeps status flags (x86-64,
// aarch64) these are its flags, so that plain double arithmetic counts as well as the software
// extended number. WebAssembly has none (its <cfenv> knows no FE_INVALID), so there the flags are
// kept in software and raised by the software extended number, which does all the arithmetic
// that decides a picture or a number.

namespace doppelstern {

enum FloatingPointFlag : int {
    InvalidOperation = 1,
    DivisionByZero = 2,
    Overflow = 4,
};

void RaiseFloatingPointFlags(int flags);
// The flags among `flags` that are raised.
int TestFloatingPointFlags(int flags);
void ClearFloatingPointFlags(int flags);

// Whether plain double arithmetic raises the flags too (the processor's flags), or only the
// software extended number does (WebAssembly).
bool DoubleArithmeticRaisesFlags();

constexpr int AllFloatingPointFlags = InvalidOperation | DivisionByZero | Overflow;

} // namespace doppelstern
