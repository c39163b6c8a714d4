#pragma once

#include "Csv.h"
#include "Measurements.h"

#include <string_view>

// Published radial velocities as CSV text: a header that names the columns time_days (days on
// any zero point: JD, HJD, BJD or an offset), rv_kms and sigma_kms, or rv_ms and sigma_ms in m/s
// (read as km/s), and optionally an instrument column of names. Fields are separated by ',' or
// ';', numbers have '.' as their decimal point, and header names are matched without regard to
// case, spaces and quotes. Lines that start with '#' are comments; those before the header are the
// data's source. The size limits of lesson/Csv.h apply.
namespace doppelstern {

// Throws TextError naming the first line that cannot be read and why: a header without the
// columns, a field that is no number or has a decimal comma, a sigma that is not > 0, a missing
// instrument or one with control characters in its name, more than MaxInstruments instruments,
// a row with another number of fields than the header; and for a file without measurements.
// Nothing is imported from a file with a bad line.
MeasurementSet ParseMeasurementsCsv(std::string_view text);

// What a table of the lesson holds, told by its header (its first line that is neither empty nor
// a comment): a tick column makes it the program's own observations, time_days with a velocity
// column published measurements.
enum class TableKind { Observations, Measurements };
// Throws TextError for an empty text or a header that names neither.
TableKind KindOfTable(std::string_view text);

struct ParsedTable {
    TableKind kind = TableKind::Observations;
    ParsedObservations observations; // when kind is Observations
    MeasurementSet measurements;     // when kind is Measurements
};
// Either kind, read by its own parser.
ParsedTable ParseTable(std::string_view text);

} // namespace doppelstern
