#pragma once

// The long way to the correctly rounded sine and cosine of the format where MPFR is not linked:
// Boost's binary floating point at 128 bits, the argument reduced by pi/2 at 192, each result
// rounded once to the format. The 64 guard bits put the rounding where a correctly rounded
// result has it (checked against MPFR bit for bit on the program's angles), and the same integer
// arithmetic gives the same bits on every processor. It takes several microseconds an angle, so
// it serves only the arguments that the fast way (ExtendedSineCosine.h) leaves, in WebAssembly.

#include "ExtendedArithmetic.h"
#include "ExtendedSineCosine.h"

namespace doppelstern {

// For a finite nonzero x whose sine and cosine are normal numbers of the format.
SineAndCosineFields WideSineAndCosine(const UnpackedExtended& x);

} // namespace doppelstern
