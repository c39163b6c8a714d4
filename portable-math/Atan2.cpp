#include "PortableMath.h"

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cmath>

namespace doppelstern::portable {

namespace {

// 113 bits, so that the one rounding to a double is correct for any argument but a few in 2^60.
using Quad = boost::multiprecision::number<
    boost::multiprecision::backends::cpp_bin_float<
        113, boost::multiprecision::backends::digit_base_2, void, std::int16_t, -16382, 16383>,
    boost::multiprecision::et_off>;

} // namespace

double Atan2(double y, double x) {
    // Boost gives a number for a NaN x; every C library gives a NaN.
    if (std::isnan(x) || std::isnan(y)) {
        return x + y;
    }
    return atan2(Quad(y), Quad(x)).convert_to<double>();
}

} // namespace doppelstern::portable
