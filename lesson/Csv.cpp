#include "Csv.h"

#include "Constants.h"
#include "Text.h"

#include <algorithm>

namespace doppelstern {

namespace {

constexpr const char* Context = "Csv";

std::string Number(double value, CsvFormat format, int digits = 10) {
    return FormatGeneral(value, digits, NumberFormat{std::string(1, format.decimal), ""});
}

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

std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return fields;
        }
        start = end + 1;
    }
}

std::string_view Trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

[[noreturn]] void Refuse(const char* source, std::vector<std::string> args = {}) {
    throw TextError(Text{Context, source, std::move(args)});
}

} // namespace

CsvFormat CsvFormatFor(bool point, const NumberFormat& language) {
    if (!point && language.decimal == ",") {
        return {',', ';'};
    }
    return {'.', ','};
}

std::string ObservationsCsv(const std::vector<Observation>& observations, const LessonUnits& units,
                            CsvFormat format) {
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

std::vector<Observation> ParseObservationsCsv(std::string_view text) {
    std::vector<std::string_view> lines = Split(text, '\n');
    const std::string_view headerLine = Trimmed(lines.front());
    if (headerLine.empty()) {
        Refuse(DOPPELSTERN_TEXT("Csv", "Die Datei ist leer"));
    }
    const char separator = headerLine.find(';') != std::string_view::npos ? ';' : ',';
    const std::vector<std::string_view> header = Split(headerLine, separator);
    const auto column = [&header](std::string_view name) {
        const auto found = std::find(header.begin(), header.end(), name);
        return found == header.end() ? -1 : int(found - header.begin());
    };
    const int tickColumn = column("tick");
    const int velocityColumn = column("velocity_chart_units");
    const int sigmaColumn = column("sigma_chart_units");
    if (tickColumn < 0 || velocityColumn < 0 || sigmaColumn < 0) {
        Refuse(DOPPELSTERN_TEXT("Csv", "Zeile 1: die Kopfzeile nennt nicht die Spalten tick, "
                                       "velocity_chart_units und sigma_chart_units"));
    }
    std::vector<Observation> observations;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::string_view line = Trimmed(lines[k]);
        if (line.empty()) {
            continue;
        }
        const std::string number = FormatInteger(std::int64_t(k) + 1);
        const std::vector<std::string_view> fields = Split(line, separator);
        if (fields.size() != header.size()) {
            Refuse(DOPPELSTERN_TEXT("Csv", "Zeile %1: %2 Felder statt %3"),
                   {number, FormatInteger(std::int64_t(fields.size())),
                    FormatInteger(std::int64_t(header.size()))});
        }
        const auto value = [&](int index) {
            const std::string_view field = Trimmed(fields[std::size_t(index)]);
            const auto parsed = ParseDecimal(field);
            if (!parsed) {
                Refuse(DOPPELSTERN_TEXT("Csv", "Zeile %1: \"%2\" ist keine Zahl"),
                       {number, std::string(field)});
            }
            return *parsed;
        };
        const std::string_view tickField = Trimmed(fields[std::size_t(tickColumn)]);
        const auto tick = ParseInteger(tickField);
        if (!tick || *tick < 1 || *tick > TicksPerSweep) {
            Refuse(
                DOPPELSTERN_TEXT("Csv", "Zeile %1: der Tick \"%2\" liegt nicht zwischen 1 und %3"),
                {number, std::string(tickField), FormatInteger(TicksPerSweep)});
        }
        const double velocity = value(velocityColumn);
        const double sigma = value(sigmaColumn);
        if (sigma < 0) {
            Refuse(DOPPELSTERN_TEXT("Csv", "Zeile %1: die Streuung ist negativ"), {number});
        }
        observations.push_back(
            {std::int32_t(*tick), double(*tick) / TicksPerPeriod, velocity, sigma});
    }
    if (observations.empty()) {
        Refuse(DOPPELSTERN_TEXT("Csv", "Die Datei enthält keine Beobachtungen"));
    }
    return observations;
}

} // namespace doppelstern
