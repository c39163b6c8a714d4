/*
 * Writes observations and chart samples as CSV, reads observations back, writes PNG images and
 * reads text files. Both CSV writers share Number and Line, so the decimal character and separator
 * come from one CsvFormat. ParseObservationsCsv finds its columns by header name, so the extra
 * physical-unit columns that ObservationsCsv may add are ignored on reading. Every failure goes
 * through Fail as a std::runtime_error carrying the translated message.
 */
#include "DataFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageWriter>
#include <QLocale>
#include <QSaveFile>
#include <QStringList>

#include <cmath>
#include <stdexcept>

namespace doppelstern {

namespace {

// Ticks of one chart sweep: observations lie within it.
constexpr int MaxTick = 800;

[[noreturn]] void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

// Uses the 'g' format with the given significant digits, then swaps in the format's decimal
// character. For example, 0.125 becomes "0,125" in the comma format. Velocity and sigma are
// written with 17 digits so a double reads back unchanged.
QString Number(double value, CsvFormat format, int digits = 10) {
    QString text = QString::number(value, 'g', digits);
    if (format.decimal != QLatin1Char('.')) {
        text.replace(QLatin1Char('.'), format.decimal);
    }
    return text;
}

QString Line(const QStringList& fields, CsvFormat format) {
    return fields.join(format.separator) + QLatin1Char('\n');
}

} // namespace

// QLocale() is the application's default locale. A comma decimal forces ';' between fields so the
// two never clash.
CsvFormat CsvFormatFor(bool point) {
    if (!point && QLocale().decimalPoint() == QStringLiteral(",")) {
        return {QLatin1Char(','), QLatin1Char(';')};
    }
    return {QLatin1Char('.'), QLatin1Char(',')};
}

QString ObservationsCsv(const std::vector<Observation>& observations,
                        const std::optional<PhysicalScale>& units, CsvFormat format) {
    // The names here are exactly the ones ParseObservationsCsv looks for, so a written file can be
    // read back.
    QStringList header{QStringLiteral("tick"), QStringLiteral("time_periods"),
                       QStringLiteral("velocity_chart_units"), QStringLiteral("sigma_chart_units")};
    if (units) {
        header << QStringLiteral("time_days") << QStringLiteral("velocity_km_s")
               << QStringLiteral("sigma_km_s");
    }
    QString text = Line(header, format);
    for (const Observation& o : observations) {
        // The tick is written as a plain integer, unaffected by the decimal character.
        QStringList fields{QString::number(o.tick), Number(o.periods, format),
                           Number(o.velocity, format, 17), Number(o.sigma, format, 17)};
        if (units) {
            const double kms = units->KmsPerChartUnit();
            // Physical columns scale chart values: time by periodDays and velocity and sigma by
            // KmsPerChartUnit. For example, 0.5 periods of a 6-day system is 3 days.
            fields << Number(o.periods * units->periodDays, format)
                   << Number(o.velocity * kms, format) << Number(o.sigma * kms, format);
        }
        text += Line(fields, format);
    }
    return text;
}

QString SamplesCsv(const std::vector<ChartSample>& samples,
                   const std::optional<PhysicalScale>& units, CsvFormat format) {
    QStringList header{QStringLiteral("time_periods"), QStringLiteral("velocity_chart_units"),
                       QStringLiteral("true_anomaly_rad"), QStringLiteral("star_x_scene_units"),
                       QStringLiteral("star_y_scene_units")};
    if (units) {
        header << QStringLiteral("time_days") << QStringLiteral("velocity_km_s");
    }
    QString text = Line(header, format);
    for (const ChartSample& s : samples) {
        QStringList fields{Number(s.periods, format), Number(s.velocity, format, 17),
                           Number(s.trueAnomaly, format, 17),
                           Number(static_cast<double>(s.starX), format),
                           Number(static_cast<double>(s.starY), format)};
        if (units) {
            fields << Number(s.periods * units->periodDays, format)
                   << Number(s.velocity * units->KmsPerChartUnit(), format);
        }
        text += Line(fields, format);
    }
    return text;
}

// Reads both formats written by ObservationsCsv. The header picks the separator, and the columns
// are found by name in any order. Each later non-blank line must have exactly as many fields as
// the header. The time is recomputed from the tick, so any time_periods column is ignored.
std::vector<Observation> ParseObservationsCsv(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Qt's split always returns at least one part, so the blank-first-line test is what catches an
    // empty file.
    if (lines.isEmpty() || lines.first().trimmed().isEmpty()) {
        Fail(QCoreApplication::translate("DataFiles", "Die Datei ist leer"));
    }
    const QString headerLine = lines.first().trimmed();
    // The header has no decimals, so any ';' in it can only be the separator.
    const QChar separator =
        headerLine.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    const QStringList header = headerLine.split(separator);
    const int tickColumn = int(header.indexOf(QStringLiteral("tick")));
    const int velocityColumn = int(header.indexOf(QStringLiteral("velocity_chart_units")));
    const int sigmaColumn = int(header.indexOf(QStringLiteral("sigma_chart_units")));
    if (tickColumn < 0 || velocityColumn < 0 || sigmaColumn < 0) {
        Fail(QCoreApplication::translate("DataFiles",
                                         "Zeile 1: die Kopfzeile nennt nicht die Spalten tick, "
                                         "velocity_chart_units und sigma_chart_units"));
    }
    std::vector<Observation> observations;
    for (int k = 1; k < lines.size(); ++k) {
        // trimmed also strips the '\r' that CRLF files leave at each line end.
        const QString line = lines[k].trimmed();
        // Blank lines, including the one after a final newline, are skipped.
        if (line.isEmpty()) {
            continue;
        }
        const QStringList fields = line.split(separator);
        const auto bad = [&](const QString& why) {
            Fail(QCoreApplication::translate("DataFiles", "Zeile %1: %2").arg(k + 1).arg(why));
        };
        if (fields.size() != header.size()) {
            bad(QCoreApplication::translate("DataFiles", "%1 Felder statt %2")
                    .arg(fields.size())
                    .arg(header.size()));
        }
        const auto number = [&](int column) {
            bool ok = false;
            // In a ';' file commas can only be decimal commas, and in a ',' file the split has
            // already removed them, so this swap is harmless.
            const double value =
                QString(fields[column]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (!ok || !std::isfinite(value)) {
                bad(QCoreApplication::translate("DataFiles", "\"%1\" ist keine Zahl")
                        .arg(fields[column]));
            }
            return value;
        };
        bool tickOk = false;
        // toInt rejects "12.0" or "1,5", so a tick must be a whole number from 1 to MaxTick.
        const int tick = fields[tickColumn].toInt(&tickOk);
        if (!tickOk || tick < 1 || tick > MaxTick) {
            bad(QCoreApplication::translate("DataFiles",
                                            "der Tick \"%1\" liegt nicht zwischen 1 und %2")
                    .arg(fields[tickColumn])
                    .arg(MaxTick));
        }
        const double velocity = number(velocityColumn);
        const double sigma = number(sigmaColumn);
        // Zero sigma is accepted and only negative values fail.
        if (sigma < 0) {
            bad(QCoreApplication::translate("DataFiles", "die Streuung ist negativ"));
        }
        observations.push_back({tick, double(tick) / TicksPerPeriod, velocity, sigma});
    }
    // A file with only a header, or only blank lines after it, fails here.
    if (observations.empty()) {
        Fail(QCoreApplication::translate("DataFiles", "Die Datei enthält keine Beobachtungen"));
    }
    return observations;
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Fail(QCoreApplication::translate("DataFiles", "%1 kann nicht geschrieben werden: %2")
                 .arg(path, file.errorString()));
    }
    // A short write counts as failure as well. The error text is read first, then cancelWriting
    // discards the pending file.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        const QString why = file.errorString();
        file.cancelWriting();
        Fail(QCoreApplication::translate("DataFiles", "%1 kann nicht geschrieben werden: %2")
                 .arg(path, why));
    }
}

// The image is encoded into memory first, so an encoding failure throws before the target path is
// touched.
void WritePng(const QString& path, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(image)) {
        Fail(QCoreApplication::translate("DataFiles", "Das Bild kann nicht erzeugt werden: %1")
                 .arg(writer.errorString()));
    }
    WriteFileAtomically(path, bytes);
}

QString ReadTextFile(const QString& path) {
    QFile file(path);
    // Text mode turns CRLF into LF, and the bytes are decoded as UTF-8.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Fail(QCoreApplication::translate("DataFiles", "%1 kann nicht gelesen werden: %2")
                 .arg(path, file.errorString()));
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace doppelstern
