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

// An empty picture when there is nothing to show.
QPicture DrawChartMarks(const std::vector<ChartMarker>& markers,
                        const std::optional<ChartCursor>& cursor, double plotScale,
                        const QFont& font);

} // namespace doppelstern
