#include "Kepler.h"

#include "PortableMath.h"

#include <boost/math/tools/roots.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

namespace doppelstern {

namespace {

constexpr double TwoPi = 6.283185307179586477;

} // namespace

double EccentricLongitude(double meanLongitude, double p, double q) {
    const double e = std::sqrt(p * p + q * q);
    // The equation is solved near 0, where the sines carry every digit; whole turns go back on.
    const double turns = std::nearbyint(meanLongitude / TwoPi);
    const double lambda = meanLongitude - turns * TwoPi;
    if (!std::isfinite(meanLongitude) || !(e < 1)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const auto equation = [=](double f) {
        const portable::SineCosine sc = portable::SinCos(f);
        return std::make_tuple(f - p * sc.sine + q * sc.cosine - lambda,
                               1 - p * sc.cosine - q * sc.sine, p * sc.sine - q * sc.cosine);
    };
    // E - M = e sin E lies within [-e, e]; the first step of the series, M + e sin M, starts
    // the iteration close enough for three or four steps.
    const portable::SineCosine at = portable::SinCos(lambda);
    const double guess = lambda + p * at.sine - q * at.cosine;
    // An eccentricity below lambda's last digit changes nothing that a double can hold.
    if (!(lambda - e < lambda + e)) {
        return guess + turns * TwoPi;
    }
    std::uintmax_t iterations = 50;
    const double f = boost::math::tools::halley_iterate(
        equation, guess, lambda - e, lambda + e, std::numeric_limits<double>::digits, iterations);
    return f + turns * TwoPi;
}

double EccentricAnomaly(double meanAnomaly, double eccentricity) {
    return EccentricLongitude(meanAnomaly, eccentricity, 0);
}

double KeplerVelocity(const KeplerOrbit& orbit, double timeDays) {
    const double e = orbit.eccentricity;
    const double meanAnomaly = TwoPi * (timeDays - orbit.periastronTime) / orbit.periodDays;
    const double half = EccentricAnomaly(meanAnomaly, e) / 2;
    // The textbook's way from E to nu, on purpose not the fit's: each checks the other. The
    // arc tangent is the portable one too: glibc's and musl's differ in the last bit for some
    // arguments, and the drawn curve is compared between the desktop and the page.
    const double trueAnomaly = 2 * portable::Atan2(std::sqrt(1 + e) * portable::Sin(half),
                                                   std::sqrt(1 - e) * portable::Cos(half));
    return orbit.systemic + orbit.semiAmplitude * (portable::Cos(trueAnomaly + orbit.periastron) +
                                                   e * portable::Cos(orbit.periastron));
}

} // namespace doppelstern
