/*
 * Paints a printable report page from a ReportContent. The page holds the title, a line for name
 * and date, the system, and the chart with its axis labels. Below come the evaluation in three
 * columns, the notes, and the sections for observations, markers and fit. A small Pen keeps the
 * vertical position and advances it after each line, row or section, and PaintChart returns the
 * height it used so the pen can step past the chart. The painter's state is saved on entry and
 * restored at the end.
 */
#include "Report.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace doppelstern {

namespace {

QFont PrintFont(double points, bool bold) {
    // Point sizes, not pixels: a printer has many more pixels to the inch than a screen.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString Caption(const char* text) {
    // Translates under the Report context, matching the QT_TRANSLATE_NOOP markers in PaintReport.
    return QCoreApplication::translate("Report", text);
}

// Writes text from the top of the page down, wrapping at its width.
class Pen {
public:
    // The pen starts at the page's top and only ever moves down.
    Pen(QPainter& painter, const QRect& page) : painter_(painter), page_(page), y_(page.top()) {}

    int Y() const { return y_; }
    void Skip(int pixels) { y_ += pixels; }
    int LineHeight() const { return painter_.fontMetrics().lineSpacing(); }

    void Font(double points, bool bold = false) { painter_.setFont(PrintFont(points, bold)); }

    void Line(const QString& text, int indent = 0) {
        // The room reaches from the pen's position to the page's bottom, and boundingRect measures
        // the wrapped height the same way drawText lays it out.
        const QRect room(page_.left() + indent, y_, page_.width() - indent, page_.bottom() - y_);
        const QRect used = painter_.boundingRect(room, Qt::TextWordWrap, text);
        painter_.drawText(room, Qt::TextWordWrap, text);
        // Empty text still advances by one line height, so a blank line keeps its space.
        y_ += std::max(used.height(), LineHeight());
    }

    // Caption, value and what stands beside it, in three columns.
    void Row(const QString& caption, const QString& value, const QString& beside, bool bold) {
        // The page is split into three equal columns; e.g. a width of 4800 pixels gives columns of
        // 1600.
        const int column = page_.width() / 3;
        Font(10, bold);
        // Cells are drawn without wrapping, so the row's height is set by the cell with the most
        // explicit lines. For example, a value holding one newline makes the whole row two lines
        // tall.
        const int lines =
            int(std::max({caption.count(QLatin1Char('\n')), value.count(QLatin1Char('\n')),
                          beside.count(QLatin1Char('\n'))})) +
            1;
        const int height = lines * LineHeight();
        const QRect place(page_.left(), y_, column, height);
        painter_.drawText(place, Qt::AlignLeft | Qt::AlignTop, caption);
        painter_.drawText(place.translated(column, 0), Qt::AlignLeft | Qt::AlignTop, value);
        painter_.drawText(place.translated(2 * column, 0), Qt::AlignLeft | Qt::AlignTop, beside);
        y_ += height;
    }

    void Section(const QString& heading, const QStringList& lines) {
        // An empty list leaves out the heading and its half-line space too.
        if (lines.isEmpty()) {
            return;
        }
        Skip(LineHeight() / 2);
        Font(11, true);
        Line(heading);
        Font(10);
        for (const QString& line : lines) {
            Line(line);
        }
    }

private:
    QPainter& painter_;
    QRect page_;
    int y_;
};

// The chart at its own shape, with room on its left for the velocities and below it for the
// times, and the numbers where the chart puts them.
int PaintChart(QPainter& painter, const QRect& room, const ReportContent& content) {
    painter.setFont(PrintFont(9, false));
    const QFontMetrics metrics = painter.fontMetrics();
    int labels = 0;
    for (const ReportTick& tick : content.velocityTicks) {
        labels = std::max(labels, metrics.horizontalAdvance(tick.label));
    }
    // The left margin is two font heights plus the widest velocity label; the rotated title sits
    // inside it.
    const int left = metrics.height() * 2 + labels;
    const int below = metrics.height() * 3;
    // The chart keeps its aspect ratio inside what is left. For example, a room 3000 wide with a
    // left margin of 300 allows at most 2700 for the chart.
    const QSize fitted = content.chart.size().scaled(room.width() - left, room.height() - below,
                                                     Qt::KeepAspectRatio);
    const QRect place(room.left() + left, room.top(), fitted.width(), fitted.height());
    painter.drawImage(place, content.chart);
    painter.setPen(Qt::black);
    painter.drawRect(place);
    // Tick pixels are in the chart image's own pixels, and one factor serves both axes since the
    // aspect is kept. For example, an 800-pixel image drawn 1600 wide has scale 2, so a tick at
    // 100 lands 200 pixels right of the chart's edge.
    const double scale = double(place.width()) / content.chart.width();
    const int mark = metrics.height() / 3;
    for (const ReportTick& tick : content.timeTicks) {
        const int x = place.left() + int(tick.pixel * scale);
        painter.drawLine(x, place.bottom(), x, place.bottom() + mark);
        const int width = metrics.horizontalAdvance(tick.label);
        painter.drawText(x - width / 2, place.bottom() + mark + metrics.ascent(), tick.label);
    }
    for (const ReportTick& tick : content.velocityTicks) {
        const int y = place.top() + int(tick.pixel * scale);
        painter.drawLine(place.left() - mark, y, place.left(), y);
        const int width = metrics.horizontalAdvance(tick.label);
        // Labels end two pixels before the tick mark and are lowered by half the ascent to sit
        // centred on it.
        painter.drawText(place.left() - mark - 2 - width, y + metrics.ascent() / 2, tick.label);
    }
    const int timeTitleY = place.bottom() + mark + metrics.height() + metrics.ascent();
    painter.drawText(place.left() +
                         (place.width() - metrics.horizontalAdvance(content.timeTitle)) / 2,
                     timeTitleY, content.timeTitle);
    painter.save();
    // The origin moves to the left margin, half the title's width below the chart's middle, so the
    // title rotated by -90 degrees reads upward, centred on the chart's height.
    painter.translate(room.left() + metrics.ascent(),
                      place.center().y() + metrics.horizontalAdvance(content.velocityTitle) / 2);
    painter.rotate(-90);
    painter.drawText(0, 0, content.velocityTitle);
    painter.restore();
    // The height used runs from the room's top down to the time title's descent.
    return timeTitleY + metrics.descent() - room.top();
}

} // namespace

void PaintReport(QPainter& painter, const QRect& page, const ReportContent& content) {
    painter.save();
    painter.setPen(Qt::black);
    Pen pen(painter, page);
    pen.Font(14, true);
    pen.Line(content.title);
    pen.Font(10);
    pen.Skip(pen.LineHeight() / 2);
    pen.Line(Caption(QT_TRANSLATE_NOOP("Report", "Name: ______________________________   Datum: "
                                                 "________________")));
    pen.Skip(pen.LineHeight() / 2);
    pen.Font(11, true);
    pen.Line(content.system);
    pen.Skip(pen.LineHeight() / 2);
    // The chart gets up to two fifths of the page's height, starting where the pen stands.
    const QRect chartRoom(page.left(), pen.Y(), page.width(), page.height() * 2 / 5);
    // The pen steps past exactly what PaintChart used before the extra line of space.
    pen.Skip(PaintChart(painter, chartRoom, content));
    pen.Skip(pen.LineHeight());
    // The heading row is bold, with the evaluation panel's beside heading as its third column.
    pen.Row(Caption(QT_TRANSLATE_NOOP("Report", "Auswertung")),
            Caption(QT_TRANSLATE_NOOP("Report", "aus den Reglern")), content.besideHeading, true);
    for (const ReportRow& row : content.evaluation) {
        pen.Row(row.caption, row.value, row.beside, false);
    }
    pen.Font(10);
    for (const QString& note : content.notes) {
        pen.Line(note);
    }
    pen.Section(Caption(QT_TRANSLATE_NOOP("Report", "Beobachtungen")), content.observations);
    pen.Section(Caption(QT_TRANSLATE_NOOP("Report", "Marker auf der Kurve")), content.markers);
    pen.Section(Caption(QT_TRANSLATE_NOOP("Report", "Anpassung")), content.fit);
    painter.restore();
}

} // namespace doppelstern
