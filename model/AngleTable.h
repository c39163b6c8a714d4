#pragma once

// The sines and cosines that the software extended number has computed, kept by argument. The
// orbit dots ask for the same few thousand angles after every slider step (6,284 for a full
// orbit; only the periastron shifts them). Computing them again, even the fast way
// (ExtendedSineCosine.h), made such a step about 2 ms longer natively (5.6 against 3.5 ms) and up
// to 1.3 ms in WebAssembly (6.8 against 5.5 ms), medians side by side. Two places for each of
// 16,384 sets hold 32,768 angles in 1.5 MiB, taken when the first is kept; a new angle takes the
// place of the older of its set. Half the size lost a fifth of a step's angles to full sets, each
// to be computed again. Only the software number has this: the hardware's long double computes an
// angle faster than a table could find it.

#include "ExtendedArithmetic.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace doppelstern {

struct KnownAngle {
    UnpackedExtended argument; // a significand of 0 marks a free place
    UnpackedExtended sine;
    UnpackedExtended cosine;
};

class AngleTable {
public:
    const KnownAngle* Find(const UnpackedExtended& argument) const {
        if (sets_.empty()) {
            return nullptr;
        }
        for (const KnownAngle& known : sets_[SetOf(argument)]) {
            if (Same(known.argument, argument)) {
                return &known;
            }
        }
        return nullptr;
    }

    void Remember(const KnownAngle& angle) {
        if (sets_.empty()) {
            sets_.resize(std::size_t(1) << SetBits);
        }
        std::array<KnownAngle, 2>& set = sets_[SetOf(angle.argument)];
        set[1] = set[0];
        set[0] = angle;
    }

private:
    static constexpr int SetBits = 14;

    static bool Same(const UnpackedExtended& a, const UnpackedExtended& b) {
        return a.significand == b.significand && a.exponent == b.exponent &&
               a.negative == b.negative;
    }

    static std::size_t SetOf(const UnpackedExtended& x) {
        const std::uint64_t mixed = x.significand ^
                                    (std::uint64_t(std::uint32_t(x.exponent)) << 1) ^
                                    std::uint64_t(x.negative);
        return std::size_t((mixed * 0x9e3779b97f4a7c15u) >> (64 - SetBits));
    }

    std::vector<std::array<KnownAngle, 2>> sets_;
};

} // namespace doppelstern
