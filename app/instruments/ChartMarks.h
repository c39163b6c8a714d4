#pragma once

#include "ChartGeometry.h"
#include "MarkPlaces.h"

#include <QColor>
#include <QFont>
#include <QPicture>
#include <QPoint>
#include <QStringList>

#include <vector>

// What comes and goes on the chart, drawn for overlays above the curve from the places the chart
// geometry gives: the observations with their error bars, a model curve, the markers on the
// curve's samples, and the cursor with its readout. Each has a lifetime of its own, so each is a
// picture of its own; the curve's surface is never touched.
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

inline const QColor ObservationColour(230, 120, 0);
inline const QColor ModelCurveColour(0, 150, 70);

// Each is an empty picture when there is nothing to show.
QPicture DrawObservations(const std::vector<ChartObservation>& observations, double plotScale);
QPicture DrawModelCurve(const std::vector<ChartCurvePoint>& curve, double plotScale);
QPicture DrawMarkers(const std::vector<ChartMarker>& markers, double plotScale, const QFont& font);
QPicture DrawCursor(const ChartCursor& cursor, const QFont& font);

} // namespace doppelstern
