#pragma once

#include <QFrame>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace doppelstern {

// The "Beobachtungen" box under the evaluation panel: how many observations, over how long,
// how precise and from which seed; the buttons to observe, fit and clear; the unknown-system
// task; export, import and printing. It holds controls only; the observation desk acts on them.
class ObservationsBox : public QFrame {
    Q_OBJECT
public:
    explicit ObservationsBox(QWidget* parent);

    QSpinBox* Count;
    QDoubleSpinBox* Span;
    QDoubleSpinBox* Sigma;
    QLabel* SigmaUnit;
    QLineEdit* Seed;
    QPushButton* Reroll;
    QPushButton* Observe;
    QPushButton* Fit;
    QPushButton* Clear;
    QCheckBox* HideModelCurve;
    QLabel* QualityLine;
    QPushButton* NewTask;
    QPushButton* Resolve;
    QPushButton* LoadTask;
    QLineEdit* TaskCode;
    QToolButton* Export;
    QMenu* ExportMenu;
    QPushButton* Import;
    QPushButton* Print;
};

} // namespace doppelstern
