#pragma once

#include "Observations.h"
#include "Systems.h"
#include "VelocityChart.h"

#include <QByteArray>
#include <QChar>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

// The program's files: observations and curve samples as CSV, pictures as PNG. Every file is
// written through QSaveFile, so that a write that fails leaves no partial file; failures and
// malformed input throw std::runtime_error with a German message for the error guard's box.
namespace doppelstern {

// Decimal comma with ';' between fields, or decimal point with ','.
struct CsvFormat {
    QChar decimal = QLatin1Char('.');
    QChar separator = QLatin1Char(',');
};
// The user's locale decides; `point` asks for '.' and ',' whatever the locale.
CsvFormat CsvFormatFor(bool point);

QString ObservationsCsv(const std::vector<Observation>& observations,
                        const std::optional<PhysicalScale>& units, CsvFormat format);
QString SamplesCsv(const std::vector<ChartSample>& samples,
                   const std::optional<PhysicalScale>& units, CsvFormat format);

// Observations from a CSV that ObservationsCsv wrote, in either format. The first bad line is
// named in the message, and nothing is returned then.
std::vector<Observation> ParseObservationsCsv(const QString& text);

void WriteFileAtomically(const QString& path, const QByteArray& bytes);
void WritePng(const QString& path, const QImage& image);
QString ReadTextFile(const QString& path);

} // namespace doppelstern
