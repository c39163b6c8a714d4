#pragma once

#include "Readings.h"

#include <QFrame>

#include <map>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;

namespace doppelstern {

// The "Auswertung" column: what the sliders' curve means (K, e, the star's periastron, the mass
// function and the smallest possible black-hole mass), with a real system in physical units and
// beside the published values, and what the chart's markers measure. It shows the readings the
// lesson gives it, translated; it computes nothing itself.
class EvaluationPanel : public QFrame {
    Q_OBJECT
public:
    explicit EvaluationPanel(QWidget* parent);

    QComboBox* SystemChoice() const { return systemChoice_; }

    void ShowEvaluation(const EvaluationReading& reading);
    // The markers A and B and what they measure.
    void ShowMeasurement(const std::vector<PanelValue>& rows);
    // The fit's lines; hidden while there are none.
    void ShowFit(const std::vector<Text>& lines);
    // How to set and clear the markers, while there is room for it: not beside a measurement or a
    // fit.
    void ShowMarkerHelp(bool shown);
    // The markers' rows, which give their room to the longer fit of measurements.
    void ShowMarkerRows(bool shown);

    // The shown text of a value, by its name ("K", "f_M", "K_measured", ...).
    QString ValueText(const QString& name) const;
    // The rows as shown, in their order, for a printout: caption, value and what stands beside
    // it under BesideHeading() (published or hidden values), where anything does.
    struct ShownRow {
        QString name;
        QString caption;
        QString value;
        QString beside;
    };
    std::vector<ShownRow> ShownRows() const;
    QString BesideHeading() const;
    // The sentences under the values: what M min means, and a changed system.
    QStringList Notes() const;

private:
    QLabel* AddRow(QGridLayout* grid, int row, const QString& caption, const QString& name,
                   bool wide = false);
    void SetValue(const std::string& name, const Text& text);
    QLabel* AddSection(QGridLayout* grid, int row, const QString& caption);

    QComboBox* systemChoice_;
    QLabel* publishedHeading_;
    QLabel* meaning_;
    QLabel* changedNote_;
    QLabel* fit_;
    QLabel* markerHelp_;
    QLabel* markerSection_;
    std::map<QString, QLabel*> values_;
    std::map<QString, QLabel*> published_;
    std::map<QString, QString> captions_;
    std::map<QString, QLabel*> rowCaptions_;
    // The rows' names in the panel's order.
    std::vector<QString> rows_;
};

} // namespace doppelstern
