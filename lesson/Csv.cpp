/*
 * Writes observations and curve samples as CSV, and reads a table of observations back. The
 * writers build the header first and then one line per item with Line, adding day and km/s columns
 * when the units are physical; Number formats values with the chosen decimal character. The reader
 * gets its lines from TableLines, takes the separator and the column positions from the header,
 * and checks each data line in file order, throwing TextError at the first bad one. ScaleCheck
 * learns the days per period and the km/s per chart unit from the first usable line and holds
 * every later line to them. The result carries the scale only when all four physical columns are
 * present.
 */
#include "Csv.h"

#include "Constants.h"
#include "CsvFields.h"
#include "Text.h"

#include <algorithm>
#include <cmath>

namespace doppelstern {

using namespace csv;

namespace {

constexpr const char* Context = "Csv";

// Velocity and scatter are passed 17 digits, which is enough for a double to read back unchanged;
// other values use 10. The NumberFormat is built from the CSV's decimal character and an empty
// second member.
std::string Number(double value, CsvFormat format, int digits = 10) {
    return FormatGeneral(value, digits, NumberFormat{std::string(1, format.decimal), ""});
}

// Fields are never quoted. This works because the writers only emit numbers and fixed header
// names, and every CsvFormat keeps its decimal character different from its separator.
std::string Line(const std::vector<std::string>& fields, CsvFormat format) {
    std::string line;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) {
            line += format.separator;
        }
        line += fields[k];
    }
    return line + '\n';
}

[[noreturn]] void Refuse(const char* source, std::vector<std::string> args = {}) {
    throw TextError(Text{Context, source, std::move(args)});
}

} // namespace

void CheckTableSize(std::uint64_t bytes) {
    // A file of exactly MaxTableBytes bytes still passes.
    if (bytes > MaxTableBytes) {
        csv::RefuseTableSize();
    }
}

namespace csv {

void RefuseTableSize() {
    // With the limits in the header, the message names 10'000'000 / 1'000'000 = 10 MB and 100'000
    // rows.
    Refuse(DOPPELSTERN_TEXT("Csv", "Die Datei ist zu groß für eine Tabelle der Stunde: gelesen "
                                   "werden bis %1 MB und %2 Zeilen"),
           {FormatInteger(std::int64_t(MaxTableBytes / 1'000'000)),
            FormatInteger(std::int64_t(MaxTableRows))});
}

} // namespace csv

CsvFormat CsvFormatFor(bool point, const NumberFormat& language) {
    // Only a language whose decimal separator is exactly "," gets the ';'-separated form, and only
    // when the point form is not asked for; every other case gets '.' with ','.
    if (!point && language.decimal == ",") {
        return {',', ';'};
    }
    return {'.', ','};
}

std::string ObservationsCsv(const std::vector<Observation>& observations, const LessonUnits& units,
                            CsvFormat format) {
    // These names are the ones FindColumns matches, so a file written here reads back through
    // ParseObservationsCsv.
    std::vector<std::string> header{"tick", "time_periods", "velocity_chart_units",
                                    "sigma_chart_units"};
    if (units.Physical()) {
        header.insert(header.end(), {"time_days", "velocity_km_s", "sigma_km_s"});
    }
    std::string text = Line(header, format);
    for (const Observation& o : observations) {
        std::vector<std::string> fields{FormatInteger(o.tick), Number(o.periods, format),
                                        Number(o.velocity, format, 17),
                                        Number(o.sigma, format, 17)};
        if (units.Physical()) {
            // The physical columns follow the chart columns, in the same order as their header
            // names.
            fields.insert(fields.end(), {Number(units.Time(o.periods), format),
                                         Number(units.Velocity(o.velocity), format),
                                         Number(units.Velocity(o.sigma), format)});
        }
        text += Line(fields, format);
    }
    return text;
}

std::string SamplesCsv(const std::vector<ChartSample>& samples, const LessonUnits& units,
                       CsvFormat format) {
    std::vector<std::string> header{"time_periods", "velocity_chart_units", "true_anomaly_rad",
                                    "star_x_scene_units", "star_y_scene_units"};
    if (units.Physical()) {
        header.insert(header.end(), {"time_days", "velocity_km_s"});
    }
    std::string text = Line(header, format);
    for (const ChartSample& s : samples) {
        std::vector<std::string> fields{Number(s.periods, format), Number(s.velocity, format, 17),
                                        Number(s.trueAnomaly, format, 17),
                                        Number(static_cast<double>(s.starX), format),
                                        Number(static_cast<double>(s.starY), format)};
        if (units.Physical()) {
            fields.insert(fields.end(), {Number(units.Time(s.periods), format),
                                         Number(units.Velocity(s.velocity), format)});
        }
        text += Line(fields, format);
    }
    return text;
}

namespace {

struct Columns {
    // A value of −1 means the header has no such column.
    int tick = -1, velocity = -1, sigma = -1;
    int days = -1, periods = -1, kms = -1, sigmaKms = -1;
    // The physical columns count only when all four are present; with just some of them, they are
    // ignored on reading.
    bool Physical() const { return days >= 0 && periods >= 0 && kms >= 0 && sigmaKms >= 0; }
};

// Names are compared after normalising, so a header field of ` "Tick" ` matches "tick". Unknown
// names are skipped. When a name appears twice, the later column wins because the loop keeps
// overwriting.
Columns FindColumns(const std::vector<std::string_view>& header) {
    Columns columns;
    const std::pair<const char*, int Columns::*> names[] = {
        {"tick", &Columns::tick},
        {"velocity_chart_units", &Columns::velocity},
        {"sigma_chart_units", &Columns::sigma},
        {"time_days", &Columns::days},
        {"time_periods", &Columns::periods},
        {"velocity_km_s", &Columns::kms},
        {"sigma_km_s", &Columns::sigmaKms}};
    for (std::size_t k = 0; k < header.size(); ++k) {
        const std::string name = Normalised(header[k]);
        for (const auto& [known, column] : names) {
            if (name == known) {
                columns.*column = int(k);
            }
        }
    }
    return columns;
}

// The days and km/s of every line must say what the first line's say about the scale: a file
// whose physical columns were changed apart from its chart units is refused, not half believed.
class ScaleCheck {
public:
    // The first line with nonzero periods fixes days per period, and the first with nonzero
    // velocity fixes km/s per chart unit. For example, periods 0.5 with 2 days sets 4, and a later
    // line with 1.25 periods must then show 5 days within 1e-6 of the larger of |5| and 1. Lines
    // checked before a ratio is known pass on that ratio.
    bool Agrees(double periods, double days, double velocity, double kms, double sigma,
                double sigmaKms) {
        const auto agrees = [](double ratio, double a, double b) {
            return std::abs(ratio * a - b) <= 1e-6 * std::max(std::abs(b), 1.0);
        };
        // A zero in the chart column cannot fix a ratio, because dividing by it is meaningless.
        if (periods != 0 && !daysPerPeriod_) {
            daysPerPeriod_ = days / periods;
        }
        if (velocity != 0 && !kmsPerChartUnit_) {
            kmsPerChartUnit_ = kms / velocity;
        }
        // Scatter is a velocity, so it is held to the same km/s per chart unit as the velocity.
        return (!daysPerPeriod_ || agrees(*daysPerPeriod_, periods, days)) &&
               (!kmsPerChartUnit_ || (agrees(*kmsPerChartUnit_, velocity, kms) &&
                                      agrees(*kmsPerChartUnit_, sigma, sigmaKms)));
    }
    std::optional<PhysicalScale> Scale() const {
        // Writing !(x > 0) also rejects NaN, so a zero, negative or undefined ratio yields no
        // scale.
        if (!daysPerPeriod_ || !kmsPerChartUnit_ || !(*daysPerPeriod_ > 0) ||
            !(*kmsPerChartUnit_ > 0)) {
            return std::nullopt;
        }
        return PhysicalScale::Of(*daysPerPeriod_, *kmsPerChartUnit_);
    }

private:
    std::optional<double> daysPerPeriod_;
    std::optional<double> kmsPerChartUnit_;
};

} // namespace

ParsedObservations ParseObservationsCsv(std::string_view text) {
    const std::vector<std::string_view> lines = TableLines(text);
    // Split always returns at least one piece, so front() exists even for empty text; a header
    // that is only whitespace means the file is empty.
    const std::string_view headerLine = Trimmed(lines.front());
    if (headerLine.empty()) {
        Refuse(DOPPELSTERN_TEXT("Csv", "Die Datei ist leer"));
    }
    // The separator found in the header is used for every later line.
    const char separator = SeparatorOf(headerLine);
    const std::vector<std::string_view> header = Split(headerLine, separator);
    const Columns columns = FindColumns(header);
    // Only the three chart-unit columns are required; the physical ones are optional.
    if (columns.tick < 0 || columns.velocity < 0 || columns.sigma < 0) {
        Refuse(DOPPELSTERN_TEXT("Csv", "Zeile 1: die Kopfzeile nennt nicht die Spalten tick, "
                                       "velocity_chart_units und sigma_chart_units"));
    }
    ParsedObservations parsed;
    ScaleCheck scale;
    std::optional<std::string> firstWithoutScatter;
    bool someScatter = false;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::string_view line = Trimmed(lines[k]);
        // Blank lines are skipped but still counted, so the line numbers in messages match the
        // file.
        if (line.empty()) {
            continue;
        }
        // k counts from 0 with the header at index 0, so k + 1 is the line's number in the file.
        const std::string number = FormatInteger(std::int64_t(k) + 1);
        const std::vector<std::string_view> fields = Split(line, separator);
        // A trailing separator adds an empty field, so such a line is refused as having one field
        // too many.
        if (fields.size() != header.size()) {
            Refuse(DOPPELSTERN_TEXT("Csv", "Zeile %1: %2 Felder statt %3"),
                   {number, FormatInteger(std::int64_t(fields.size())),
                    FormatInteger(std::int64_t(header.size()))});
        }
        // Every numeric field goes through this lambda, which refuses the line, with its number,
        // when the field does not parse.
        const auto value = [&](int index) {
            const std::string_view field = Unquoted(fields[std::size_t(index)]);
            const auto parsedValue = ParseDecimal(field);
            if (!parsedValue) {
                Refuse(DOPPELSTERN_TEXT("Csv", "Zeile %1: \"%2\" ist keine Zahl"),
                       {number, std::string(field)});
            }
            return *parsedValue;
        };
        const std::string_view tickField = Unquoted(fields[std::size_t(columns.tick)]);
        const auto tick = ParseInteger(tickField);
        if (!tick) {
            Refuse(DOPPELSTERN_TEXT("Csv", "Zeile %1: der Tick \"%2\" ist keine ganze Zahl"),
                   {number, std::string(tickField)});
        }
        // A tick must fall on one of the sweep's ticks, 1 to TicksPerSweep inclusive.
        if (*tick < 1 || *tick > TicksPerSweep) {
            Refuse(
                DOPPELSTERN_TEXT("Csv", "Zeile %1: der Tick \"%2\" liegt nicht zwischen 1 und %3"),
                {number, std::string(tickField), FormatInteger(TicksPerSweep)});
        }
        const double velocity = value(columns.velocity);
        const double sigma = value(columns.sigma);
        if (sigma < 0) {
            Refuse(DOPPELSTERN_TEXT("Csv", "Zeile %1: die Streuung ist negativ"), {number});
        }
        if (sigma == 0 && !firstWithoutScatter) {
            firstWithoutScatter = number;
        }
        someScatter = someScatter || sigma > 0;
        if (someScatter && firstWithoutScatter) {
            Refuse(DOPPELSTERN_TEXT("Csv", "Zeile %1: die Streuung ist 0, in anderen Zeilen nicht; "
                                           "so lässt sich die Zeile nicht gewichten"),
                   {*firstWithoutScatter});
        }
        // The physical fields are parsed only when all four columns exist, and parsing them here
        // also refuses any that are not numbers.
        if (columns.Physical() &&
            !scale.Agrees(value(columns.periods), value(columns.days), velocity, value(columns.kms),
                          sigma, value(columns.sigmaKms))) {
            Refuse(DOPPELSTERN_TEXT("Csv", "Zeile %1: Tage und km/s passen nicht zu den "
                                           "Diagrammeinheiten der übrigen Zeilen"),
                   {number});
        }
        parsed.observations.push_back(
            {std::int32_t(*tick), double(*tick) / TicksPerPeriod, velocity, sigma});
    }
    // A file with a header but no data lines is refused.
    if (parsed.observations.empty()) {
        Refuse(DOPPELSTERN_TEXT("Csv", "Die Datei enthält keine Beobachtungen"));
    }
    if (columns.Physical()) {
        // The scale can still be empty when no line had nonzero periods and nonzero velocity, or
        // when a ratio was not positive.
        parsed.scale = scale.Scale();
    }
    return parsed;
}

} // namespace doppelstern
