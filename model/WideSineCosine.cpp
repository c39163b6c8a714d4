#include "WideSineCosine.h"

#include <boost/math/constants/constants.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cstdint>

namespace doppelstern {

namespace {

namespace mp = boost::multiprecision;

using Wide =
    mp::number<mp::backends::cpp_bin_float<128, mp::backends::digit_base_2, void, std::int32_t>,
               mp::et_off>;
// An angle near a multiple of pi/2 loses as many leading bits in the reduction as it shares with
// that multiple (up to about 64 for the format), so the reduction takes pi/2 to 192 bits; Boost
// reducing at 128 bits missed the correctly rounded result in one case in twenty there.
using ReductionNumber =
    mp::number<mp::backends::cpp_bin_float<192, mp::backends::digit_base_2, void, std::int32_t>,
               mp::et_off>;
// The format itself, to round to once.
using Format = mp::number<
    mp::backends::cpp_bin_float<64, mp::backends::digit_base_2, void, std::int16_t, -16382, 16383>,
    mp::et_off>;

// x = significand * 2^(exponent - 63), exactly.
ReductionNumber Value(const UnpackedExtended& x) {
    const ReductionNumber magnitude = ldexp(ReductionNumber(x.significand), x.exponent - 63);
    return x.negative ? ReductionNumber(-magnitude) : magnitude;
}

UnpackedExtended Rounded(const Wide& x) {
    const Format rounded(x);
    int exponent = 0;
    const Format fraction = frexp(abs(rounded), &exponent); // in [0.5, 1)
    return {ldexp(fraction, 64).convert_to<std::uint64_t>(), exponent - 1, rounded < 0};
}

} // namespace

SineAndCosineFields WideSineAndCosine(const UnpackedExtended& x) {
    static const ReductionNumber halfPi = boost::math::constants::half_pi<ReductionNumber>();
    const ReductionNumber angle = Value(x);
    const ReductionNumber quarterTurns = round(angle / halfPi);
    const Wide reduced(ReductionNumber(angle - quarterTurns * halfPi));
    const Wide sine = sin(reduced);
    const Wide cosine = cos(reduced);
    // sin(r + q pi/2) for q = 0, 1, 2, 3 is sin r, cos r, -sin r, -cos r (and -3 & 3 == 1).
    switch (fmod(quarterTurns, ReductionNumber(4)).convert_to<int>() & 3) {
    case 0:
        return {Rounded(sine), Rounded(cosine)};
    case 1:
        return {Rounded(cosine), Rounded(Wide(-sine))};
    case 2:
        return {Rounded(Wide(-sine)), Rounded(Wide(-cosine))};
    default:
        return {Rounded(Wide(-cosine)), Rounded(sine)};
    }
}

} // namespace doppelstern
