#pragma once

#include "ChartGeometry.h"
#include "Numbers.h"
#include "Observations.h"
#include "Units.h"

#include <string>
#include <string_view>
#include <vector>

// Observations and curve samples as CSV text, in the program's own columns: chart units and
// ticks always, and with a system the same in days and km/s beside them. Reading takes either
// separator style and refuses the whole text at its first bad line, with the line named.
namespace doppelstern {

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

// Throws TextError naming the first bad line; returns at least one observation.
std::vector<Observation> ParseObservationsCsv(std::string_view text);

} // namespace doppelstern
