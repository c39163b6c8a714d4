#pragma once

#include "ChartGeometry.h"
#include "Numbers.h"
#include "Observations.h"
#include "Units.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Observations and curve samples as CSV text, in the program's own columns: chart units and
// ticks always, and with a system the same in days and km/s beside them. Reading takes either
// separator style and refuses the whole text at its first bad line, with the line named.
namespace doppelstern {

// A table larger than this is no lesson's data: front ends refuse such a file before they read
// it whole, and the parsers refuse more rows.
inline constexpr std::uint64_t MaxTableBytes = 10'000'000;
inline constexpr std::size_t MaxTableRows = 100'000;
// Throws TextError, naming both limits, for a file of `bytes` bytes above them.
void CheckTableSize(std::uint64_t bytes);

// Decimal comma with ';' between fields, or decimal point with ','.
struct CsvFormat {
    char decimal = '.';
    char separator = ',';
};
// The language's decimal separator decides; `point` asks for '.' and ',' whatever it is.
CsvFormat CsvFormatFor(bool point, const NumberFormat& language);

std::string ObservationsCsv(const std::vector<Observation>& observations, const LessonUnits& units,
                            CsvFormat format);
std::string SamplesCsv(const std::vector<ChartSample>& samples, const LessonUnits& units,
                       CsvFormat format);

// What a file of observations holds: the observations in chart units and, where it carries days
// and km/s beside them, the scale those columns were written with.
struct ParsedObservations {
    std::vector<Observation> observations;
    std::optional<PhysicalScale> scale;
};

// Header names are matched without regard to case, surrounding spaces and quotes. Throws
// TextError naming the first bad line: a field that is no number, a tick that is no whole
// number or outside the sweep, a negative scatter, a scatter of 0 among others that are not (a
// file of noiseless observations has 0 everywhere), days or km/s that disagree with the chart
// units of the other lines. Returns at least one observation.
ParsedObservations ParseObservationsCsv(std::string_view text);

} // namespace doppelstern
