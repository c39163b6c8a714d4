#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Radial velocities as an observatory publishes them: times in days on any zero point (JD, HJD,
// BJD or an offset of these), velocities and their uncertainties in km/s, and where several
// instruments took them, which one took each.
namespace doppelstern {

// A file names at most this many instruments: each is one more value to fit.
inline constexpr std::size_t MaxInstruments = 20;

struct Measurement {
    double timeDays = 0;
    double velocityKms = 0;
    double sigmaKms = 0;        // > 0
    std::size_t instrument = 0; // an index into MeasurementSet::instruments, 0 without names
    friend bool operator==(const Measurement&, const Measurement&) = default;
};

struct MeasurementSet {
    std::vector<Measurement> measurements;
    // In the order of their first measurement; empty when the file names no instruments, and
    // then all measurements share one zero point of velocity.
    std::vector<std::string> instruments;
    // Where the data come from, as the file's first comment lines say it (without the '#').
    std::string source;

    // One systemic velocity is fitted per entry: the instruments', or one for all.
    std::size_t ZeroPoints() const { return instruments.empty() ? 1 : instruments.size(); }
};

} // namespace doppelstern
