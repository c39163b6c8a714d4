/*
 * Turns chart data into separate QPictures, one per overlay: observations with error bars, a model
 * polyline, markers with dashed verticals and labels, and the pointer's crosshair with its readout
 * box. Each function maps values to pixels with the chart geometry's helpers and the same
 * plotScale. Prepare clips every painter to the chart rectangle, so marks that fall outside it are
 * cut off. The first three return an empty picture for empty input, while DrawCursor paints
 * whenever it is called.
 */
#include "ChartMarks.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace doppelstern {

namespace {

// The chart's own pixel rectangle from its origin, used both for clipping and for keeping the
// readout inside.
const QRect ChartArea(0, 0, ChartWidth, ChartHeight);

// Turns the geometry's ChartPlace into the QPointF that QPainter takes.
QPointF PointOnChart(Extended plotTime, double velocity, double plotScale) {
    const ChartPlace place = PlaceOnChart(plotTime, velocity, plotScale);
    return {place.x, place.y};
}

// A painter for smooth marks inside the chart.
void Prepare(QPainter& painter) {
    painter.setClipRect(ChartArea);
    painter.setRenderHint(QPainter::Antialiasing);
}

// The readout stays inside the chart, on the side of the pointer where there is room.
QRect ReadoutBox(const ChartCursor& cursor, const QFontMetrics& metrics) {
    int width = 0;
    for (const QString& line : cursor.lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    // The box starts 12 px below and right of the pointer. It is as wide as the widest line plus 8
    // and as tall as all lines plus 6, so three lines of height 15 give 51 px.
    QRect box(cursor.position + QPoint(12, 12),
              QSize(width + 8, metrics.height() * int(cursor.lines.size()) + 6));
    // The box flips to the pointer's left when it would cross the right edge, and above the
    // pointer when it would cross the bottom.
    if (box.right() > ChartArea.right()) {
        box.moveRight(cursor.position.x() - 12);
    }
    if (box.bottom() > ChartArea.bottom()) {
        box.moveBottom(cursor.position.y() - 12);
    }
    // A readout wider than the room on either side stays inside the chart all the same.
    box.moveLeft(std::clamp(box.left(), 0, std::max(0, ChartArea.right() - box.width())));
    // The upper bound is held at 0 or more because std::clamp needs lo ≤ hi. A box taller than the
    // chart is therefore pinned to its top edge, and the same holds for width.
    box.moveTop(std::clamp(box.top(), 0, std::max(0, ChartArea.bottom() - box.height())));
    return box;
}

} // namespace

QPicture DrawObservations(const std::vector<ChartObservation>& observations, double plotScale) {
    QPicture picture;
    if (observations.empty()) {
        return picture;
    }
    QPainter painter(&picture);
    Prepare(painter);
    painter.setPen(QPen(ObservationColour, 1.5));
    painter.setBrush(ObservationColour);
    for (const ChartObservation& o : observations) {
        const QPointF centre = PointOnChart(o.plotTime, o.velocity, plotScale);
        // When ErrorBarReach gives 0 or less, the bar and its caps are left out; the dot is drawn
        // either way.
        const double bar = ErrorBarReach(o.sigma, plotScale);
        if (bar > 0) {
            painter.drawLine(QPointF(centre.x(), centre.y() - bar),
                             QPointF(centre.x(), centre.y() + bar));
            // Caps 4 px wide at both ends of the bar.
            painter.drawLine(QPointF(centre.x() - 2, centre.y() - bar),
                             QPointF(centre.x() + 2, centre.y() - bar));
            painter.drawLine(QPointF(centre.x() - 2, centre.y() + bar),
                             QPointF(centre.x() + 2, centre.y() + bar));
        }
        // Filled in the observation colour through the brush set above.
        painter.drawEllipse(centre, 2.5, 2.5);
    }
    return picture;
}

QPicture DrawModelCurve(const std::vector<ChartCurvePoint>& curve, double plotScale) {
    QPicture picture;
    if (curve.empty()) {
        return picture;
    }
    // All points are mapped before the painter opens, then drawn as one connected polyline.
    QPolygonF line;
    line.reserve(qsizetype(curve.size()));
    for (const ChartCurvePoint& p : curve) {
        line << PointOnChart(p.plotTime, p.velocity, plotScale);
    }
    QPainter painter(&picture);
    Prepare(painter);
    painter.setPen(QPen(ModelCurveColour, 1.5));
    painter.drawPolyline(line);
    return picture;
}

QPicture DrawMarkers(const std::vector<ChartMarker>& markers, double plotScale, const QFont& font) {
    QPicture picture;
    if (markers.empty()) {
        return picture;
    }
    QPainter painter(&picture);
    Prepare(painter);
    painter.setFont(font);
    for (const ChartMarker& marker : markers) {
        // Whole-pixel column and row; the dashed line spans the chart's full height at the
        // sample's time.
        const int x = ChartColumn(marker.sample.plotTime);
        const int y = ChartRow(marker.sample.velocity, plotScale);
        painter.setPen(QPen(marker.colour, 1, Qt::DashLine));
        painter.drawLine(x, 0, x, ChartHeight);
        painter.setPen(QPen(marker.colour, 2));
        painter.setBrush(Qt::NoBrush);
        // A hollow ring of radius 5 around the marked sample.
        painter.drawEllipse(QPoint(x, y), 5, 5);
        painter.setPen(marker.colour);
        // The name sits 4 px right of its line, with its baseline at 14 near the chart's top.
        painter.drawText(x + 4, 14, marker.name);
    }
    return picture;
}

QPicture DrawCursor(const ChartCursor& cursor, const QFont& font) {
    QPicture picture;
    QPainter painter(&picture);
    Prepare(painter);
    painter.setFont(font);
    // A translucent dotted crosshair through the pointer, spanning the whole chart.
    painter.setPen(QPen(QColor(40, 40, 40, 160), 1, Qt::DotLine));
    painter.drawLine(cursor.position.x(), 0, cursor.position.x(), ChartHeight);
    painter.drawLine(0, cursor.position.y(), ChartWidth, cursor.position.y());

    // Metrics of the painter's own font, so the box fits the text exactly as it is drawn.
    const QFontMetrics metrics(painter.font());
    const QRect box = ReadoutBox(cursor, metrics);
    painter.setPen(QColor(65, 65, 65));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(box);
    painter.setPen(Qt::black);
    for (int k = 0; k < cursor.lines.size(); ++k) {
        painter.drawText(box.left() + 4, box.top() + 3 + metrics.ascent() + k * metrics.height(),
                         cursor.lines[k]);
    }
    return picture;
}

} // namespace doppelstern
