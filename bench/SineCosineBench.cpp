// One sine and cosine of the software extended number: the fast way in double-double arithmetic,
// the long way it falls back on (MPFR here), and glibc's cosl and sinl on the x87 unit beside
// them, each over the same few thousand arguments of the program's range.

#include "ExtendedSineCosine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace doppelstern {
namespace {

// Up to 512 radians, as in the tests.
const std::vector<UnpackedExtended>& Arguments() {
    static const std::vector<UnpackedExtended> arguments = [] {
        std::mt19937_64 random(7);
        std::uniform_int_distribution<std::int32_t> exponent(-12, 8);
        std::vector<UnpackedExtended> out(4096);
        for (UnpackedExtended& x : out) {
            x = {random() | (std::uint64_t(1) << 63), exponent(random), (random() & 1) != 0};
        }
        return out;
    }();
    return arguments;
}

void BM_FastSineAndCosine(benchmark::State& run) {
    const std::vector<UnpackedExtended>& arguments = Arguments();
    std::size_t n = 0;
    for (auto _ : run) {
        benchmark::DoNotOptimize(FastSineAndCosine(arguments[n++ % arguments.size()]));
    }
}
BENCHMARK(BM_FastSineAndCosine);

void BM_SlowSineAndCosine(benchmark::State& run) {
    const std::vector<UnpackedExtended>& arguments = Arguments();
    std::size_t n = 0;
    for (auto _ : run) {
        benchmark::DoNotOptimize(SlowSineAndCosine(arguments[n++ % arguments.size()]));
    }
}
BENCHMARK(BM_SlowSineAndCosine);

// Where long double is the x87 format (x86): the hardware's functions, a last bit off now and
// then.
void BM_HardwareCosAndSin(benchmark::State& run) {
    std::vector<long double> arguments;
    for (const UnpackedExtended& x : Arguments()) {
        const long double magnitude =
            std::ldexp(static_cast<long double>(x.significand), x.exponent - 63);
        arguments.push_back(x.negative ? -magnitude : magnitude);
    }
    std::size_t n = 0;
    for (auto _ : run) {
        const long double x = arguments[n++ % arguments.size()];
        benchmark::DoNotOptimize(std::cos(x));
        benchmark::DoNotOptimize(std::sin(x));
    }
}
BENCHMARK(BM_HardwareCosAndSin);

} // namespace
} // namespace doppelstern
