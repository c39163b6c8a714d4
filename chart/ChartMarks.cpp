/*
 * Paints the marks that come and go above the velocity curve into a QPicture that a front end can
 * replay over it. DrawChartMarks opens one painter on the picture, clipped to the chart and
 * antialiased, and calls the helpers in a fixed order: model curve, then observations, then
 * markers, then cursor. Each later kind therefore covers the earlier ones, and the cursor's
 * readout lies on top. Markers sit on the curve's rounded pixels, while the model curve and the
 * observations use the unrounded places from ChartPoint.
 */
#include "ChartMarks.h"

#include <QFontMetrics>
#include <QPainter>

#include <QPolygonF>
#include <algorithm>

namespace doppelstern {

namespace {

// QRect's right and bottom are inclusive, so this area's right is 487 and its bottom 408, the last
// column and row of the chart.
const QRect ChartArea(0, 0, ChartWidth, ChartHeight);

// Uses the same rounded column and row as the curve's own pixels, so the circle is centred on the
// drawn segment end.
void DrawMarker(QPainter& painter, const ChartMarker& marker, double plotScale) {
    const int x = ChartColumn(marker.sample.plotTime);
    const int y = ChartRow(marker.sample.velocity, plotScale);
    painter.setPen(QPen(marker.colour, 1, Qt::DashLine));
    painter.drawLine(x, 0, x, ChartHeight);
    painter.setPen(QPen(marker.colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPoint(x, y), 5, 5);
    painter.setPen(marker.colour);
    painter.drawText(x + 4, 14, marker.name);
}

void DrawCursor(QPainter& painter, const ChartCursor& cursor) {
    painter.setPen(QPen(QColor(40, 40, 40, 160), 1, Qt::DotLine));
    painter.drawLine(cursor.position.x(), 0, cursor.position.x(), ChartHeight);
    painter.drawLine(0, cursor.position.y(), ChartWidth, cursor.position.y());

    const QFontMetrics metrics(painter.font());
    int width = 0;
    for (const QString& line : cursor.lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    const int lineHeight = metrics.height();
    // The box starts 12 pixels right of and below the pointer, with 4 pixels of padding left and
    // right and 3 above and below the lines. For example, a pointer at x 470 with a box 100 wide
    // would reach column 581, past 487, so the box is moved to end at 458, left of the pointer.
    QRect box(cursor.position + QPoint(12, 12),
              QSize(width + 8, lineHeight * int(cursor.lines.size()) + 6));
    // The readout stays inside the chart, on the side of the pointer where there is room.
    if (box.right() > ChartArea.right()) {
        box.moveRight(cursor.position.x() - 12);
    }
    if (box.bottom() > ChartArea.bottom()) {
        box.moveBottom(cursor.position.y() - 12);
    }
    // A readout wider than the room on either side stays inside the chart all the same.
    box.moveLeft(std::clamp(box.left(), 0, std::max(0, ChartArea.right() - box.width())));
    box.moveTop(std::clamp(box.top(), 0, std::max(0, ChartArea.bottom() - box.height())));
    painter.setPen(QColor(65, 65, 65));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(box);
    painter.setPen(Qt::black);
    // Each line's baseline is its ascent below the box's inner top, one line height below the line
    // before it.
    for (int k = 0; k < cursor.lines.size(); ++k) {
        painter.drawText(box.left() + 4, box.top() + 3 + metrics.ascent() + k * lineHeight,
                         cursor.lines[k]);
    }
}

// The same formula as PlaceOnChart, returned as a QPointF for the painter.
QPointF ChartPoint(Extended plotTime, double velocity, double plotScale) {
    // Unrounded, so that the antialiased marks sit where the values are.
    return {static_cast<double>(plotTime * PixelsPerTimeUnit) + ChartOrigin.x(),
            -2 * plotScale * velocity + ChartOrigin.y()};
}

void DrawModelCurve(QPainter& painter, const std::vector<ChartCurvePoint>& curve,
                    double plotScale) {
    QPolygonF line;
    line.reserve(qsizetype(curve.size()));
    for (const ChartCurvePoint& p : curve) {
        line << ChartPoint(p.plotTime, p.velocity, plotScale);
    }
    painter.setPen(QPen(ModelCurveColour, 1.5));
    painter.drawPolyline(line);
}

void DrawObservations(QPainter& painter, const std::vector<ChartObservation>& observations,
                      double plotScale) {
    painter.setPen(QPen(ObservationColour, 1.5));
    painter.setBrush(ObservationColour);
    for (const ChartObservation& o : observations) {
        const QPointF centre = ChartPoint(o.plotTime, o.velocity, plotScale);
        // The same reach as ErrorBarReach: sigma 2 at scale 1.5 gives 6 pixels above and below. A
        // reach of zero or less draws no bar and leaves only the dot; each cap is 4 pixels wide.
        const double bar = 2 * plotScale * o.sigma;
        if (bar > 0) {
            painter.drawLine(QPointF(centre.x(), centre.y() - bar),
                             QPointF(centre.x(), centre.y() + bar));
            painter.drawLine(QPointF(centre.x() - 2, centre.y() - bar),
                             QPointF(centre.x() + 2, centre.y() - bar));
            painter.drawLine(QPointF(centre.x() - 2, centre.y() + bar),
                             QPointF(centre.x() + 2, centre.y() + bar));
        }
        painter.drawEllipse(centre, 2.5, 2.5);
    }
}

} // namespace

QPicture DrawChartMarks(const ChartMarks& marks, double plotScale, const QFont& font) {
    QPicture picture;
    // Returns before any painter is opened, so the picture records no commands at all.
    if (marks.markers.empty() && !marks.cursor && marks.observations.empty() &&
        marks.modelCurve.empty()) {
        return picture;
    }
    QPainter painter(&picture);
    painter.setClipRect(ChartArea);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    DrawModelCurve(painter, marks.modelCurve, plotScale);
    DrawObservations(painter, marks.observations, plotScale);
    for (const ChartMarker& marker : marks.markers) {
        DrawMarker(painter, marker, plotScale);
    }
    if (marks.cursor) {
        DrawCursor(painter, *marks.cursor);
    }
    return picture;
}

} // namespace doppelstern
