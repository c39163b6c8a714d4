/*
 * Reads published radial-velocity tables and tells them from the program's own observation tables
 * by their header. ParseMeasurementsCsv finds the header, the first line neither blank nor '#',
 * and picks the time, velocity, sigma and instrument columns from its normalised names. It then
 * hands each later data line to a RowReader, which checks the field count, parses numbers, scales
 * m/s to km/s and numbers instruments as they first appear. Any bad line throws TextError through
 * Refuse, so no partial set is returned. KindOfTable and ParseTable use the same header lookup to
 * send text to this parser or to ParseObservationsCsv.
 */
#include "MeasuredCsv.h"

#include "CsvFields.h"
#include "Numbers.h"
#include "Text.h"

#include <algorithm>
#include <map>
#include <optional>

namespace doppelstern {

using namespace csv;

namespace {

constexpr const char* Context = "Csv";

[[noreturn]] void Refuse(const char* source, std::vector<std::string> args = {}) {
    throw TextError(Text{Context, source, std::move(args)});
}

std::string LineNumber(std::size_t index) {
    return FormatInteger(std::int64_t(index) + 1);
}

bool IsComment(std::string_view line) {
    return !line.empty() && line.front() == '#';
}

// The index of the first line that is neither empty nor a comment: the header's.
std::optional<std::size_t> HeaderIndex(const std::vector<std::string_view>& lines) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Lines are trimmed before the test, so a line of blanks or an indented '#' still counts
        // as empty or comment.
        const std::string_view line = Trimmed(lines[k]);
        if (!line.empty() && !IsComment(line)) {
            return k;
        }
    }
    return std::nullopt;
}

std::vector<std::string> HeaderNames(std::string_view headerLine) {
    std::vector<std::string> names;
    // The separator is chosen from the header line alone and then used for every row too, so data
    // lines must share it.
    for (const std::string_view field : Split(headerLine, SeparatorOf(headerLine))) {
        names.push_back(Normalised(field));
    }
    return names;
}

int ColumnOf(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    // -1 marks a missing column; every caller tests for >= 0.
    return found == names.end() ? -1 : int(found - names.begin());
}

// Each index is -1 for a column not in the header; kmsPerUnit scales velocity and sigma to km/s, 1
// for km/s columns and 0.001 for m/s ones.
struct MeasuredColumns {
    int time = -1, velocity = -1, sigma = -1, instrument = -1;
    double kmsPerUnit = 1;
};

MeasuredColumns FindMeasuredColumns(const std::vector<std::string>& names) {
    MeasuredColumns columns;
    columns.time = ColumnOf(names, "time_days");
    columns.instrument = ColumnOf(names, "instrument");
    // Velocity and sigma are taken only as a pair of one unit, km/s first: a header with rv_kms
    // but only sigma_ms leaves both at -1, and one with both pairs uses the km/s pair. An rv_ms
    // field of 12500 becomes 12.5 km/s.
    if (ColumnOf(names, "rv_kms") >= 0 && ColumnOf(names, "sigma_kms") >= 0) {
        columns.velocity = ColumnOf(names, "rv_kms");
        columns.sigma = ColumnOf(names, "sigma_kms");
    } else if (ColumnOf(names, "rv_ms") >= 0 && ColumnOf(names, "sigma_ms") >= 0) {
        columns.velocity = ColumnOf(names, "rv_ms");
        columns.sigma = ColumnOf(names, "sigma_ms");
        columns.kmsPerUnit = 0.001;
    }
    return columns;
}

// The comments before the header, each without its '#' and the one space after it.
std::string SourceText(const std::vector<std::string_view>& lines, std::size_t header) {
    std::string source;
    // Only the comment lines above the header are joined, one per output line; blank lines there
    // are skipped and leave no empty lines.
    for (std::size_t k = 0; k < header; ++k) {
        std::string_view line = Trimmed(lines[k]);
        if (!IsComment(line)) {
            continue;
        }
        line.remove_prefix(1);
        if (!line.empty() && line.front() == ' ') {
            line.remove_prefix(1);
        }
        if (!source.empty()) {
            source += '\n';
        }
        source.append(line);
    }
    return source;
}

// Reads the rows of a measured table, keeping the instruments in the order they first appear.
class RowReader {
public:
    // fieldCount is the number of header fields, which every row must match exactly.
    RowReader(const MeasuredColumns& columns, std::size_t fieldCount, char separator)
        : columns_(columns), fieldCount_(fieldCount), separator_(separator) {}

    void Read(std::string_view line, std::size_t index) {
        // The line number is kept for every refusal raised while this row is read, including those
        // in Number and Instrument.
        number_ = LineNumber(index);
        // fields_ holds views into line, so they are valid only while this row is read.
        fields_ = Split(line, separator_);
        if (fields_.size() != fieldCount_) {
            Refuse(DOPPELSTERN_TEXT("Csv", "Zeile %1: %2 Felder statt %3"),
                   {number_, FormatInteger(std::int64_t(fields_.size())),
                    FormatInteger(std::int64_t(fieldCount_))});
        }
        Measurement m;
        m.timeDays = Number(columns_.time);
        m.velocityKms = Number(columns_.velocity) * columns_.kmsPerUnit;
        m.sigmaKms = Number(columns_.sigma) * columns_.kmsPerUnit;
        // The negated test refuses 0, negative values and NaN alike.
        if (!(m.sigmaKms > 0)) {
            Refuse(DOPPELSTERN_TEXT("Csv", "Zeile %1: die Unsicherheit ist nicht größer als 0"),
                   {number_});
        }
        // Without an instrument column the Measurement keeps its default instrument.
        if (columns_.instrument >= 0) {
            m.instrument = Instrument(Unquoted(fields_[std::size_t(columns_.instrument)]));
        }
        set_.measurements.push_back(m);
    }

    MeasurementSet Take() { return std::move(set_); }

private:
    double Number(int column) const {
        const std::string_view field = Unquoted(fields_[std::size_t(column)]);
        // A field with a comma that ParseDecimal still reads is refused as a decimal comma; one
        // that it cannot read falls through to the refusal below as no number.
        if (field.find(',') != std::string_view::npos && ParseDecimal(field)) {
            Refuse(DOPPELSTERN_TEXT("Csv", "Zeile %1: \"%2\" hat ein Dezimalkomma; "
                                           "Messungen schreiben den Dezimalpunkt"),
                   {number_, std::string(field)});
        }
        const auto value = ParseDecimal(field);
        if (!value) {
            Refuse(DOPPELSTERN_TEXT("Csv", "Zeile %1: \"%2\" ist keine Zahl"),
                   {number_, std::string(field)});
        }
        return *value;
    }

    std::size_t Instrument(std::string_view name) {
        if (name.empty()) {
            Refuse(DOPPELSTERN_TEXT("Csv", "Zeile %1: das Instrument fehlt"), {number_});
        }
        // A name is printed and shown as it is; a tab or line end in it would break the lines
        // it is printed in.
        if (std::any_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
            Refuse(DOPPELSTERN_TEXT("Csv", "Zeile %1: der Name des Instruments enthält ein "
                                           "Steuerzeichen"),
                   {number_});
        }
        // try_emplace gives a new name the next index, indices_.size() before insertion, and
        // leaves a repeated name with its first one: rows naming A, B, A get 0, 1, 0.
        const auto [at, added] = indices_.try_emplace(std::string(name), indices_.size());
        if (added) {
            // The limit is checked only for a new name; the refusal ends the whole parse, so the
            // entry just put into indices_ is never used.
            if (set_.instruments.size() == MaxInstruments) {
                Refuse(DOPPELSTERN_TEXT("Csv", "Zeile %1: mehr als %2 Instrumente"),
                       {number_, FormatInteger(std::int64_t(MaxInstruments))});
            }
            // at->first is the map's own copy of the name, so instruments[i] is the name with
            // index i, in the order names first appear.
            set_.instruments.push_back(at->first);
        }
        return at->second;
    }

    MeasuredColumns columns_;
    std::size_t fieldCount_;
    char separator_;
    std::string number_;
    std::vector<std::string_view> fields_;
    std::map<std::string, std::size_t> indices_;
    MeasurementSet set_;
};

// Used by KindOfTable, whose message names the columns of both kinds of table.
[[noreturn]] void RefuseHeader(std::size_t index) {
    Refuse(DOPPELSTERN_TEXT("Csv", "Zeile %1: die Kopfzeile nennt weder die Spalten tick, "
                                   "velocity_chart_units und sigma_chart_units noch time_days, "
                                   "rv_kms und sigma_kms (oder rv_ms und sigma_ms)"),
           {LineNumber(index)});
}

} // namespace

MeasurementSet ParseMeasurementsCsv(std::string_view text) {
    const std::vector<std::string_view> lines = TableLines(text);
    const std::optional<std::size_t> header = HeaderIndex(lines);
    if (!header) {
        Refuse(DOPPELSTERN_TEXT("Csv", "Die Datei ist leer"));
    }
    const std::string_view headerLine = Trimmed(lines[*header]);
    const std::vector<std::string> names = HeaderNames(headerLine);
    const MeasuredColumns columns = FindMeasuredColumns(names);
    // Sigma needs no test of its own: FindMeasuredColumns sets velocity only together with sigma.
    if (columns.time < 0 || columns.velocity < 0) {
        Refuse(DOPPELSTERN_TEXT("Csv", "Zeile %1: die Kopfzeile nennt nicht die Spalten "
                                       "time_days, rv_kms und sigma_kms (oder rv_ms und "
                                       "sigma_ms)"),
               {LineNumber(*header)});
    }
    // Rows are split with the header's separator and must have as many fields as the header.
    RowReader rows(columns, names.size(), SeparatorOf(headerLine));
    // Blank and comment lines after the header are skipped too; only those before it form the
    // source text.
    for (std::size_t k = *header + 1; k < lines.size(); ++k) {
        const std::string_view line = Trimmed(lines[k]);
        if (!line.empty() && !IsComment(line)) {
            rows.Read(line, k);
        }
    }
    MeasurementSet set = rows.Take();
    if (set.measurements.empty()) {
        Refuse(DOPPELSTERN_TEXT("Csv", "Die Datei enthält keine Messungen"));
    }
    // The source is set only after all rows are read, so a refused file produces none.
    set.source = SourceText(lines, *header);
    return set;
}

TableKind KindOfTable(std::string_view text) {
    const std::vector<std::string_view> lines = TableLines(text);
    const std::optional<std::size_t> header = HeaderIndex(lines);
    if (!header) {
        Refuse(DOPPELSTERN_TEXT("Csv", "Die Datei ist leer"));
    }
    const std::vector<std::string> names = HeaderNames(Trimmed(lines[*header]));
    // A tick column decides first: a header that also names time_days and rv_kms is still read as
    // observations.
    if (ColumnOf(names, "tick") >= 0) {
        return TableKind::Observations;
    }
    const MeasuredColumns columns = FindMeasuredColumns(names);
    if (columns.time >= 0 && columns.velocity >= 0) {
        return TableKind::Measurements;
    }
    // RefuseHeader never returns, so no value follows it.
    RefuseHeader(*header);
}

ParsedTable ParseTable(std::string_view text) {
    ParsedTable table;
    table.kind = KindOfTable(text);
    // KindOfTable has already refused empty text and unknown headers; only the member matching
    // kind is filled, the other stays default.
    if (table.kind == TableKind::Observations) {
        table.observations = ParseObservationsCsv(text);
    } else {
        table.measurements = ParseMeasurementsCsv(text);
    }
    return table;
}

} // namespace doppelstern
