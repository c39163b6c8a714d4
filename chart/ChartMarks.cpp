#include "ChartMarks.h"

#include <QFontMetrics>
#include <QPainter>

namespace doppelstern {

namespace {

const QRect ChartArea(0, 0, ChartWidth, ChartHeight);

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
    QRect box(cursor.position + QPoint(12, 12),
              QSize(width + 8, lineHeight * int(cursor.lines.size()) + 6));
    // The readout stays inside the chart, on the side of the pointer where there is room.
    if (box.right() > ChartArea.right()) {
        box.moveRight(cursor.position.x() - 12);
    }
    if (box.bottom() > ChartArea.bottom()) {
        box.moveBottom(cursor.position.y() - 12);
    }
    painter.setPen(QColor(65, 65, 65));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(box);
    painter.setPen(Qt::black);
    for (int k = 0; k < cursor.lines.size(); ++k) {
        painter.drawText(box.left() + 4, box.top() + 3 + metrics.ascent() + k * lineHeight,
                         cursor.lines[k]);
    }
}

} // namespace

QPicture DrawChartMarks(const std::vector<ChartMarker>& markers,
                        const std::optional<ChartCursor>& cursor, double plotScale,
                        const QFont& font) {
    QPicture picture;
    if (markers.empty() && !cursor) {
        return picture;
    }
    QPainter painter(&picture);
    painter.setClipRect(ChartArea);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    for (const ChartMarker& marker : markers) {
        DrawMarker(painter, marker, plotScale);
    }
    if (cursor) {
        DrawCursor(painter, *cursor);
    }
    return picture;
}

} // namespace doppelstern
