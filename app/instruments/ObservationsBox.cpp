/*
 * Builds the observations box's controls with their ranges and starting values, lays them out in a
 * four-column grid, and sets accessible names and the tab order. It has no behaviour of its own:
 * the fields are public pointers that the observation desk reads, fills and connects to.
 */
#include "ObservationsBox.h"

#include "Style.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace doppelstern {

namespace {

// Gives a control its object name and the 12-point design font and returns it, so creating and
// naming fit in one assignment.
template <typename Control> Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    control->setFont(DesignFont(12, false));
    return control;
}

} // namespace

ObservationsBox::ObservationsBox(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ObservationsBox"));
    MakeSlatePanel(this);

    Count = Named(new QSpinBox(this), "Count");
    // The ranges limit what the box can hand to the plan; e.g. Count accepts 3 to 500 observations
    // and starts at 20.
    Count->setRange(3, 500);
    Count->setValue(20);
    Span = Named(new QDoubleSpinBox(this), "Span");
    Span->setRange(0.2, 3.2);
    Span->setDecimals(1);
    Span->setSingleStep(0.1);
    Span->setValue(3.0);
    Sigma = Named(new QDoubleSpinBox(this), "Sigma");
    // The range and value are in the units shown. ShowSigmaUnit replaces the maximum when the
    // units change, and ShowPlan replaces the value.
    Sigma->setRange(0, 102.3);
    Sigma->setDecimals(1);
    Sigma->setSingleStep(0.5);
    Sigma->setValue(2.0);
    SigmaUnit = WhiteCaption(this, tr("Diagrammeinheiten"));
    Seed = Named(new QLineEdit(QStringLiteral("1"), this), "Seed");
    // The validator keeps the seed to digits within a non-negative int.
    Seed->setValidator(new QIntValidator(0, 2147483647, Seed));
    Reroll = Named(new QPushButton(tr("Neu würfeln"), this), "Reroll");
    Observe = Named(new QPushButton(tr("Beobachten"), this), "Observe");
    Fit = Named(new QPushButton(tr("Anpassen"), this), "Fit");
    Clear = Named(new QPushButton(tr("Löschen"), this), "Clear");
    HideModelCurve = Named(new QCheckBox(tr("Modellkurve ausblenden"), this), "HideModelCurve");
    HideModelCurve->setStyleSheet(WhiteTextStyle);
    QualityLine = WhiteCaption(this, QString());
    QualityLine->setObjectName(QStringLiteral("QualityLine"));
    NewTask = Named(new QPushButton(tr("Aufgabe: unbekanntes System"), this), "NewTask");
    Resolve = Named(new QPushButton(tr("Auflösen"), this), "Resolve");
    // Resolve stays disabled until ShowTask finds a task.
    Resolve->setEnabled(false);
    LoadTask = Named(new QPushButton(tr("Aufgabe laden…"), this), "LoadTask");
    TaskCode = Named(new QLineEdit(this), "TaskCode");
    // The task code is only shown here; a code is typed into the LoadTask button's dialog.
    TaskCode->setReadOnly(true);
    TaskCode->setPlaceholderText(tr("Code der Aufgabe"));
    Export = Named(new QToolButton(this), "Export");
    // U+25BC, which the program's Liberation Sans has: no fallback font for one glyph.
    Export->setText(tr("Exportieren") + QStringLiteral(" ▼"));
    // InstantPopup opens the menu on any click instead of triggering the button's own action.
    Export->setPopupMode(QToolButton::InstantPopup);
    // Never narrower than its caption, the menu's arrow included, with a margin.
    Export->setMinimumWidth(Export->fontMetrics().horizontalAdvance(Export->text()) + 10);
    // The menu belongs to the button; the desk fills it with the export actions.
    ExportMenu = new QMenu(Export);
    Export->setMenu(ExportMenu);
    Import = Named(new QPushButton(tr("Importieren…"), this), "Import");
    Print = Named(new QPushButton(tr("Drucken…"), this), "Print");

    // Spin boxes and the code box have no caption of their own for a screen reader.
    Count->setAccessibleName(tr("Anzahl der Beobachtungen"));
    Span->setAccessibleName(tr("Zeitspanne in Perioden"));
    Sigma->setAccessibleName(tr("Streuung der Messungen"));
    Seed->setAccessibleName(tr("Startwert des Zufallsgenerators"));
    TaskCode->setAccessibleName(tr("Code der Aufgabe"));
    QualityLine->setAccessibleDescription(tr("Güte der Modellkurve"));
    Export->setAccessibleName(tr("Exportieren"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 6, 12, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // row advances after the last widget of each grid row, so a row is added by placing one more
    // row++.
    int row = 0;
    grid->addWidget(WhiteCaption(this, tr("Beobachtungen"), true, 13), row++, 0, 1, 4);
    grid->addWidget(WhiteCaption(this, tr("Anzahl N")), row, 0);
    grid->addWidget(Count, row, 1);
    grid->addWidget(WhiteCaption(this, tr("Spanne (P)")), row, 2);
    grid->addWidget(Span, row++, 3);
    grid->addWidget(WhiteCaption(this, tr("Streuung σ")), row, 0);
    grid->addWidget(Sigma, row, 1);
    grid->addWidget(SigmaUnit, row++, 2, 1, 2);
    grid->addWidget(WhiteCaption(this, tr("Startwert")), row, 0);
    grid->addWidget(Seed, row, 1, 1, 2);
    grid->addWidget(Reroll, row++, 3);
    grid->addWidget(Observe, row, 0);
    grid->addWidget(Fit, row, 1);
    grid->addWidget(Clear, row, 2);
    grid->addWidget(Export, row++, 3);
    grid->addWidget(HideModelCurve, row, 0, 1, 2);
    grid->addWidget(QualityLine, row++, 2, 1, 2);
    grid->addWidget(NewTask, row, 0, 1, 3);
    grid->addWidget(Resolve, row++, 3);
    grid->addWidget(WhiteCaption(this, tr("Code")), row, 0);
    grid->addWidget(TaskCode, row++, 1, 1, 3);
    // Buttons as wide as their captions: the grid's columns are too narrow for these three.
    auto* files = new QHBoxLayout;
    files->setSpacing(6);
    files->addWidget(LoadTask);
    files->addWidget(Import);
    files->addWidget(Print);
    grid->addLayout(files, row++, 0, 1, 4);
    // The empty row after the last one takes any extra height, so the controls stay at the top of
    // the box.
    grid->setRowStretch(row, 1);

    // Tab goes as the eye reads the box: row by row, left to right.
    const QList<QWidget*> order{Count,    Span,     Sigma,  Seed,           Reroll,  Observe,
                                Fit,      Clear,    Export, HideModelCurve, NewTask, Resolve,
                                TaskCode, LoadTask, Import, Print};
    // Each neighbouring pair is chained, from the first entry to the last.
    for (qsizetype k = 1; k < order.size(); ++k) {
        setTabOrder(order[k - 1], order[k]);
    }
}

} // namespace doppelstern
