#pragma once

#include "Fit.h"
#include "Summary.h"
#include "VelocityChart.h"

#include <QFrame>

#include <map>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;

namespace doppelstern {

// The "Auswertung" column: what the sliders' curve means (K, e, the star's periastron, the mass
// function and the smallest possible black-hole mass), with a real system in physical units and
// beside the published values, and what the chart's markers measure. It shows the numbers it is
// given, in the user's locale; it computes nothing itself.
class EvaluationPanel : public QFrame {
    Q_OBJECT
public:
    explicit EvaluationPanel(QWidget* parent);

    QComboBox* SystemChoice() const { return systemChoice_; }

    // The sliders' values, with a real system's units and published values when one is chosen;
    // `changed` says that the sliders were moved since.
    void ShowEvaluation(const SliderPositions& sliders, const std::optional<RealSystem>& system,
                        bool changed);
    // The markers A and B; with a system also in days and km/s.
    void ShowMeasurement(const std::optional<ChartSample>& a, const std::optional<ChartSample>& b,
                         const std::optional<PhysicalScale>& units);

    // The fit of the observations with its uncertainties, and the hidden values of a resolved
    // task; nothing while there is no fit.
    void ShowFit(const std::optional<FitResult>& fit, std::size_t count,
                 const std::optional<PhysicalScale>& units, const QString& resolution);

    // The shown text of a value, by its name ("K", "f_M", "K_measured", ...), for tests and
    // screen readers.
    QString ValueText(const QString& name) const;

private:
    QLabel* AddRow(QGridLayout* grid, int row, const QString& caption, const QString& name,
                   bool wide = false);
    void SetValue(const QString& name, const QString& text);
    QLabel* AddSection(QGridLayout* grid, int row, const QString& caption);

    QComboBox* systemChoice_;
    QLabel* publishedHeading_;
    QLabel* meaning_;
    QLabel* changedNote_;
    QLabel* fit_;
    std::map<QString, QLabel*> values_;
    std::map<QString, QLabel*> published_;
    std::map<QString, QString> captions_;
};

} // namespace doppelstern
