#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
class QRect;

// The printed page of a lesson: the chart with numbers on its axes, the evaluation as the panel
// shows it, the observations, the markers and the fit, and lines for the student's name and the
// date, in a type size that reads on paper whatever the printer's resolution.
namespace doppelstern {

struct ReportTick {
    double pixel; // in the chart's pixels
    QString label;
};

struct ReportRow {
    QString caption;
    QString value;
    QString beside;
};

struct ReportContent {
    QString title;
    QString system;
    QString besideHeading;
    std::vector<ReportRow> evaluation;
    QStringList notes; // what the minimum mass means, and a changed system
    QStringList observations;
    QStringList markers;
    QStringList fit;
    QImage chart;
    std::vector<ReportTick> timeTicks;
    std::vector<ReportTick> velocityTicks;
    QString timeTitle;
    QString velocityTitle;
};

void PaintReport(QPainter& painter, const QRect& page, const ReportContent& content);

} // namespace doppelstern
