// The x87 build's cosine and sine, correctly rounded like the software number's, so that the
// window computes the same bits as the page in WebAssembly and the program on ARM. glibc's cosl
// and sinl are a last bit off for about one argument in fifty of a run, which moved the bodies'
// positions and the chart's velocities in their last bits against the other builds. The fast way
// of ExtendedSineCosine.h costs what glibc's functions cost; the arguments it leaves take the
// long way of WebAssembly (WideSineCosine.h), not MPFR, whose library and GMP's would cost the
// window about 280 KB of memory for a case that hardly ever comes.

#include "Extended.h"

#include "ExtendedSineCosine.h"
#include "WideSineCosine.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace doppelstern {

namespace {

// The x87 format in memory: the 64-bit significand (its top bit explicit), then the sign and
// the 15-bit exponent, biased by 16383.
constexpr int ExponentBias = 16383;
constexpr std::uint16_t ExponentField = 0x7fff;

// The fields of a finite nonzero normal number; nothing for zeros, subnormals, infinities and
// NaN, which the library's functions give exactly.
std::optional<UnpackedExtended> Unpacked(long double x) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &x, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + 8,
                sizeof signAndExponent);
    const int field = signAndExponent & ExponentField;
    if (field == 0 || field == ExponentField) {
        return std::nullopt;
    }
    return UnpackedExtended{significand, field - ExponentBias, (signAndExponent & 0x8000) != 0};
}

long double Packed(const UnpackedExtended& x) {
    long double value = 0;
    const auto signAndExponent =
        static_cast<std::uint16_t>((x.exponent + ExponentBias) | (x.negative ? 0x8000 : 0));
    std::memcpy(&value, &x.significand, sizeof x.significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signAndExponent,
                sizeof signAndExponent);
    return value;
}

struct SineCosine {
    long double sine;
    long double cosine;
};

SineCosine Computed(long double x) {
    const std::optional<UnpackedExtended> argument = Unpacked(x);
    if (!argument) {
        return {std::sin(x), std::cos(x)};
    }
    const std::optional<SineAndCosineFields> fast = FastSineAndCosine(*argument);
    const SineAndCosineFields fields = fast ? *fast : WideSineAndCosine(*argument);
    return {Packed(fields.sine), Packed(fields.cosine)};
}

// The model asks for the cosine and then the sine of one angle nearly every time, and both come
// from one computation: the last one is kept, per thread, by the argument's bits (so that +0
// and -0, whose sines differ, are told apart).
SineCosine SineAndCosine(long double x) {
    struct Last {
        unsigned char argument[10];
        SineCosine result;
        bool known;
    };
    // The compiler's own choice of thread-storage model keeps the fit module loadable.
    static thread_local Last last{};
    if (last.known && std::memcmp(last.argument, &x, sizeof last.argument) == 0) {
        return last.result;
    }
    last.result = Computed(x);
    std::memcpy(last.argument, &x, sizeof last.argument);
    last.known = true;
    return last.result;
}

} // namespace

Extended Cos(Extended x) {
    if (std::isinf(x)) {
        // What the library's cosine raises for it, so that the model's checks see the failure.
        return std::cos(x);
    }
    return SineAndCosine(x).cosine;
}

Extended Sin(Extended x) {
    if (std::isinf(x)) {
        return std::sin(x);
    }
    return SineAndCosine(x).sine;
}

} // namespace doppelstern
