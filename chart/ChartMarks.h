#pragma once

#include "VelocityChart.h"

#include <QColor>
#include <QFont>
#include <QPicture>
#include <QPoint>
#include <QStringList>

#include <optional>
#include <vector>

// What comes and goes on the chart, drawn for an overlay above the curve: the markers on the
// curve's samples and the cursor with its readout. The curve's own surface is never touched.
namespace doppelstern {

struct ChartMarker {
    ChartSample sample;
    QColor colour;
    QString name;
};

struct ChartCursor {
    QPoint position;
    QStringList lines;
};

// A measurement with its error bar, at the chart time of its tick.
struct ChartObservation {
    Extended plotTime;
    double velocity;
    double sigma;
};

// A model curve computed at once, one point per tick.
struct ChartCurvePoint {
    Extended plotTime;
    double velocity;
};

struct ChartMarks {
    std::vector<ChartMarker> markers;
    std::optional<ChartCursor> cursor;
    std::vector<ChartObservation> observations;
    std::vector<ChartCurvePoint> modelCurve;
};

inline const QColor ObservationColour(230, 120, 0);
inline const QColor ModelCurveColour(0, 150, 70);

// An empty picture when there is nothing to show.
QPicture DrawChartMarks(const ChartMarks& marks, double plotScale, const QFont& font);

} // namespace doppelstern
