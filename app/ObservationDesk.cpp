/*
 * Connects an observations box on the main window to the simulation. It draws simulated
 * radial-velocity observations from the current sliders or from a hidden task, fits them, and
 * rates them against the model curve as the sliders move. It also exports, imports and prints
 * them. Every button, menu action and slider reaction runs inside ErrorGuard::Run, and handlers
 * stop by throwing through Fail. The observations, the fit, the resolution text and the current
 * task are the shared state; each change to the observations goes through SetObservations, which
 * drops the old fit and resolution and then refreshes the panel and the chart. When Instruments
 * has a physical scale, the scatter in the box is in km/s, and PlanFromBox and ShowPlan convert it
 * to and from chart units.
 */
#include "ObservationDesk.h"

#include "CommandLine.h"
#include "Constants.h"
#include "DataFiles.h"
#include "ErrorGuard.h"
#include "Evaluation.h"
#include "EvaluationPanel.h"
#include "FitLibrary.h"
#include "Instruments.h"
#include "ObservationsBox.h"
#include "Style.h"
#include "Unit1.h"
#include "Views.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>
#include <random>
#include <stdexcept>

namespace doppelstern {

namespace {

// Under the evaluation panel, above the help line.
const QRect BoxPlace(1012, 444, 340, 211);

// Handlers stop here by throwing; the connections below run every handler inside ErrorGuard::Run,
// so the throw ends the handler at that point.
[[noreturn]] void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

// The handler is copied into the connection, and `context` is the receiver, so Qt drops the
// connection when the desk is destroyed.
template <typename Handler>
void Guarded(QObject* context, QAbstractButton* button, Handler handler) {
    QObject::connect(button, &QAbstractButton::clicked, context,
                     [handler] { ErrorGuard::Run(handler); });
}

// The inclination is printed as it stands on its slider. Mass ratio, eccentricity and periastron
// come from Evaluate and are printed in the user's locale with 1, 2 and 1 decimals. The periastron
// is turned from radians into degrees, so π/2 gives "90,0" in a German locale.
QString SliderText(const SliderPositions& s) {
    const Evaluation e = Evaluate(s);
    const QLocale locale;
    return QCoreApplication::translate("ObservationDesk", "i = %1°, q = %2, e = %3, ω = %4°")
        .arg(s.inclination)
        .arg(locale.toString(e.massRatio, 'f', 1), locale.toString(e.eccentricity, 'f', 2),
             locale.toString(e.periastron * 180 / static_cast<double>(Pi), 'f', 1));
}

std::uint32_t FreshSeed() {
    std::random_device device;
    return device() & 0x7fffffffu;
}

} // namespace

// The box is a child of the form and lies at BoxPlace; the unit label and Redraw run last so that
// the box starts with the right unit and an empty chart and quality line.
ObservationDesk::ObservationDesk(TForm1& form, Instruments& instruments)
    : QObject(&form), form_(form), instruments_(instruments), box_(new ObservationsBox(&form)) {
    box_->setGeometry(BoxPlace);
    box_->show();

    Guarded(this, box_->Observe, [this] { ObserveNow(); });
    Guarded(this, box_->Reroll, [this] { RerollSeed(FreshSeed()); });
    Guarded(this, box_->Clear, [this] { ClearObservations(); });
    Guarded(this, box_->Fit, [this] { FitNow(); });
    Guarded(this, box_->NewTask, [this] { NewTask(FreshSeed()); });
    Guarded(this, box_->Resolve, [this] { ResolveTask(); });
    // A cancelled dialog leaves `ok` false, and nothing is loaded.
    Guarded(this, box_->LoadTask, [this] {
        bool ok = false;
        const QString code =
            QInputDialog::getText(&form_, tr("Aufgabe laden"), tr("Code der Aufgabe:"),
                                  QLineEdit::Normal, QString(), &ok);
        if (ok) {
            LoadTask(code);
        }
    });
    // An empty path means the dialog was cancelled.
    Guarded(this, box_->Import, [this] {
        const QString path = QFileDialog::getOpenFileName(&form_, tr("Beobachtungen importieren"),
                                                          QString(), tr("CSV-Dateien (*.csv)"));
        if (!path.isEmpty()) {
            ImportObservations(path);
        }
    });
    Guarded(this, box_->Print, [this] { PrintWithPreview(); });
    // Toggling the check box reruns FollowSliders, which drops or restores the drawn curve while
    // keeping the quality line.
    connect(box_->HideModelCurve, &QCheckBox::toggled, this,
            [this] { ErrorGuard::Run([this] { FollowSliders(); }); });

    QMenu* menu = box_->ExportMenu;
    // Builds one export entry of the menu. The outer lambda copies the caption, filter, file name
    // and member pointer because it outlives this helper; the inner [&] lambda runs at once inside
    // it, so references are enough there.
    const auto action = [this, menu](const QString& text, const QString& filter,
                                     const QString& name,
                                     void (ObservationDesk::*write)(const QString&) const) {
        connect(menu->addAction(text), &QAction::triggered, this, [=, this] {
            ErrorGuard::Run([&] {
                const QString path = AskSavePath(text, filter, name);
                if (!path.isEmpty()) {
                    (this->*write)(path);
                }
            });
        });
    };
    const QString csv = tr("CSV-Dateien (*.csv)"), png = tr("PNG-Bilder (*.png)");
    action(tr("Beobachtungen als CSV…"), csv, QStringLiteral("beobachtungen.csv"),
           &ObservationDesk::ExportObservationsCsv);
    action(tr("Kurve als CSV…"), csv, QStringLiteral("kurve.csv"),
           &ObservationDesk::ExportSamplesCsv);
    action(tr("Diagramm als PNG…"), png, QStringLiteral("diagramm.png"),
           &ObservationDesk::ExportChartPng);
    action(tr("Szene als PNG…"), png, QStringLiteral("szene.png"),
           &ObservationDesk::ExportScenePng);
    action(tr("Fenster als PNG…"), png, QStringLiteral("fenster.png"),
           &ObservationDesk::ExportWindowPng);
    menu->addSeparator();
    // The checked state is stored in csvWithPoint_, which each CSV export reads through
    // CsvFormatFor at the moment it writes.
    QAction* point = menu->addAction(tr("CSV mit Dezimalpunkt und Komma"));
    point->setCheckable(true);
    connect(point, &QAction::toggled, this, [this](bool on) { csvWithPoint_ = on; });

    // The model curve and the fit quality follow the sliders; the observations stay.
    for (QScrollBar* slider :
         {form.ScrollBar1, form.ScrollBar2, form.ScrollBar3, form.ScrollBar4}) {
        connect(slider, &QScrollBar::valueChanged, this,
                [this] { ErrorGuard::Run([this] { FollowSliders(); }); });
    }
    // A newly chosen system changes the units, so the scatter's unit label and the fit panel are
    // shown again in the new units.
    connect(&instruments, &Instruments::SystemChosen, this, [this] {
        ErrorGuard::Run([this] {
            ShowSigmaUnit();
            ShowFit();
        });
    });
    ShowSigmaUnit();
    Redraw();
}

// Reads the box into a plan. The seed must parse as an integer in 0..4294967295, or the call
// fails. With a scale of 2.5 km/s per chart unit, a typed scatter of 10 km/s becomes 4 chart
// units. Each observation needs its own time point, so more observations than TicksInSpan gives
// for the span fail as well.
ObservationPlan ObservationDesk::PlanFromBox() const {
    bool ok = false;
    const qlonglong seed = box_->Seed->text().toLongLong(&ok);
    if (!ok || seed < 0 || seed > 0xffffffffLL) {
        Fail(tr("Der Startwert \"%1\" ist keine ganze Zahl ab 0").arg(box_->Seed->text()));
    }
    ObservationPlan plan;
    plan.count = box_->Count->value();
    plan.spanPeriods = box_->Span->value();
    // With a system the scatter is typed in km/s; the observations keep chart units.
    const auto units = instruments_.Units();
    plan.sigma = units ? box_->Sigma->value() / units->KmsPerChartUnit() : box_->Sigma->value();
    plan.seed = std::uint32_t(seed);
    if (plan.count > TicksInSpan(plan.spanPeriods)) {
        Fail(tr("In %1 Perioden gibt es nur %2 Zeitpunkte für %3 Beobachtungen")
                 .arg(QLocale().toString(plan.spanPeriods, 'f', 1))
                 .arg(TicksInSpan(plan.spanPeriods))
                 .arg(plan.count));
    }
    return plan;
}

// The inverse of PlanFromBox's conversion, so a plan survives a trip through the box; with a
// system the scatter is shown in km/s again.
void ObservationDesk::ShowPlan(const ObservationPlan& plan) {
    box_->Count->setValue(plan.count);
    box_->Span->setValue(plan.spanPeriods);
    const auto units = instruments_.Units();
    box_->Sigma->setValue(units ? plan.sigma * units->KmsPerChartUnit() : plan.sigma);
    box_->Seed->setText(QString::number(plan.seed));
}

void ObservationDesk::ShowSigmaUnit() {
    box_->SigmaUnit->setText(instruments_.Units() ? tr("km/s") : tr("Diagrammeinheiten"));
}

// The fit and the resolution belong to the previous observations, so both are cleared before the
// panel and the chart are redrawn.
void ObservationDesk::SetObservations(std::vector<Observation> observations) {
    observations_ = std::move(observations);
    fit_.reset();
    resolution_.clear();
    ShowFit();
    Redraw();
}

// The plan is read before the task is dropped, so a bad value in the box fails with the task and
// the observations untouched. The new observations come from the user's own sliders, which is why
// the task, its code and Resolve are given up.
void ObservationDesk::ObserveNow() {
    const ObservationPlan plan = PlanFromBox();
    task_.reset();
    box_->Resolve->setEnabled(false);
    box_->TaskCode->clear();
    SetObservations(Observe(form_.Sliders(), plan));
}

// Only the box changes; the new seed takes effect at the next observation or task that reads the
// box.
void ObservationDesk::RerollSeed(std::uint32_t seed) {
    box_->Seed->setText(QString::number(seed));
}

void ObservationDesk::ClearObservations() {
    task_.reset();
    box_->Resolve->setEnabled(false);
    box_->TaskCode->clear();
    SetObservations({});
}

// Fewer than 4 observations fail before the fit is tried. An empty result from FitWithModule is
// stored as well, so a failed fit also clears the previous one.
void ObservationDesk::FitNow() {
    if (observations_.size() < 4) {
        Fail(tr("Für eine Anpassung braucht es mindestens 4 Beobachtungen"));
    }
    fit_ = FitWithModule(observations_);
    if (!fit_) {
        Fail(tr("Die Anpassung ist nicht gelungen"));
    }
    ShowFit();
}

// The clamped plan is handed to DrawTask, and the box then shows task.plan, the task's own plan,
// so the box holds the values the task keeps. The observations come from the hidden sliders, not
// from the user's. The task code and Resolve are set only after the observations are in place.
void ObservationDesk::NewTask(std::uint32_t seed) {
    ObservationPlan plan = PlanFromBox();
    // A task carries its scatter in chart units, to a tenth.
    plan.sigma = std::min(plan.sigma, 102.3);
    const Task task = DrawTask(seed, plan);
    const QString code = QString::fromStdString(EncodeTask(task));
    ShowPlan(task.plan);
    SetObservations(Observe(task.hidden, task.plan));
    task_ = task;
    box_->TaskCode->setText(code);
    box_->Resolve->setEnabled(true);
}

// A code that does not decode fails with TaskCodeMessage's text, leaving the current observations
// alone. The box then shows the task encoded anew, not the typed text.
void ObservationDesk::LoadTask(const QString& code) {
    const DecodedTask decoded = DecodeTask(code.toStdString());
    if (!decoded.task) {
        Fail(TaskCodeMessage(decoded));
    }
    ShowPlan(decoded.task->plan);
    SetObservations(Observe(decoded.task->hidden, decoded.task->plan));
    task_ = decoded.task;
    box_->TaskCode->setText(QString::fromStdString(EncodeTask(*task_)));
    box_->Resolve->setEnabled(true);
}

// Puts the hidden slider values beside the user's current ones, each formatted by SliderText.
void ObservationDesk::ResolveTask() {
    if (!task_) {
        Fail(tr("Es gibt keine Aufgabe aufzulösen"));
    }
    resolution_ = tr("Verborgen: %1\nIhre Regler: %2")
                      .arg(SliderText(task_->hidden), SliderText(form_.Sliders()));
    ShowFit();
}

void ObservationDesk::ShowFit() {
    instruments_.Panel()->ShowFit(fit_, observations_.size(), instruments_.Units(), resolution_);
}

// Each observation's tick is turned into plot time as Extended(tick) × PlotTimeStep; FollowSliders
// then redraws the curve and the quality line for them.
void ObservationDesk::Redraw() {
    std::vector<ChartObservation> points;
    for (const Observation& o : observations_) {
        points.push_back({Extended(o.tick) * PlotTimeStep, o.velocity, o.sigma});
    }
    instruments_.ShowObservations(std::move(points));
    FollowSliders();
}

// With no observations, the quality line and the curve are cleared.
void ObservationDesk::FollowSliders() {
    std::vector<ChartCurvePoint> shown;
    QString quality;
    if (!observations_.empty()) {
        std::int32_t last = 0;
        for (const Observation& o : observations_) {
            last = std::max(last, o.tick);
        }
        // The whole span at once, for the sliders as they stand; the quality comes from the
        // same curve.
        const bool showCurve = !box_->HideModelCurve->isChecked();
        // A shown curve covers the later of the last observation and the box's span; a hidden one
        // reaches only the last observation, which is all Quality needs. With the last tick at 300
        // and a span of 400 ticks, the shown curve reaches 400 and the hidden one 300.
        const std::int32_t ticks =
            showCurve ? std::max(last, TicksInSpan(box_->Span->value())) : last;
        const std::vector<CurvePoint> curve = ModelCurve(form_.Sliders(), ticks);
        if (showCurve) {
            shown.reserve(curve.size());
            for (const CurvePoint& p : curve) {
                shown.push_back({p.plotTime, p.velocity});
            }
        }
        const FitQuality q = Quality(observations_, curve);
        const QLocale locale;
        const auto units = instruments_.Units();
        // A chi-square per degree of freedom that is NaN is shown as a dash. With a system the rms
        // is in km/s to one decimal, otherwise in chart units to two.
        quality =
            tr("χ²/FG = %1, rms = %2")
                .arg(std::isnan(q.chiSquarePerDegree)
                         ? tr("–")
                         : locale.toString(q.chiSquarePerDegree, 'f', 2),
                     units ? locale.toString(q.rms * units->KmsPerChartUnit(), 'f', 1) + tr(" km/s")
                           : locale.toString(q.rms, 'f', 2));
    }
    box_->QualityLine->setText(quality);
    instruments_.ShowModelCurve(std::move(shown));
}

// The suggested name is passed as the dialog's starting file; a cancelled dialog returns an empty
// path.
QString ObservationDesk::AskSavePath(const QString& title, const QString& filter,
                                     const QString& name) const {
    return QFileDialog::getSaveFileName(&form_, title, name, filter);
}

// With no observations the export fails, and no file is written.
void ObservationDesk::ExportObservationsCsv(const QString& path) const {
    if (observations_.empty()) {
        Fail(tr("Es gibt keine Beobachtungen zu exportieren"));
    }
    WriteFileAtomically(
        path,
        ObservationsCsv(observations_, instruments_.Units(), CsvFormatFor(csvWithPoint_)).toUtf8());
}

// Writes the chart's current samples, so this export works with or without observations.
void ObservationDesk::ExportSamplesCsv(const QString& path) const {
    WriteFileAtomically(
        path, SamplesCsv(form_.Chart.Samples(), instruments_.Units(), CsvFormatFor(csvWithPoint_))
                  .toUtf8());
}

// Each non-empty overlay is drawn at the origin over the grabbed chart, so an overlay must use the
// chart widget's coordinates. Painting ends before the image is returned.
QImage ObservationDesk::ChartImage() const {
    // The axes, the curve and the marks over them, without the scale slider's panel.
    QImage chart = form_.PaintBox2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&chart);
    for (const PictureOverlay* marks : instruments_.ChartOverlays()) {
        if (!marks->IsEmpty()) {
            painter.drawImage(0, 0, marks->Image());
        }
    }
    painter.end();
    return chart;
}

void ObservationDesk::ExportChartPng(const QString& path) const {
    WritePng(path, ChartImage());
}

void ObservationDesk::ExportScenePng(const QString& path) const {
    // Only PaintBox1's rectangle is grabbed from the form, so anything stacked over the scene in
    // that rectangle is in the picture as well.
    WritePng(path, form_.grab(form_.PaintBox1->geometry()).toImage());
}

void ObservationDesk::ExportWindowPng(const QString& path) const {
    WritePng(path, form_.grab().toImage());
}

void ObservationDesk::ImportObservations(const QString& path) {
    std::vector<Observation> imported = ParseObservationsCsv(ReadTextFile(path));
    task_.reset();
    box_->Resolve->setEnabled(false);
    box_->TaskCode->clear();
    SetObservations(std::move(imported));
}

// One page: the window title, the chart, then one line per panel value and the lines of the fit
// text. save() and restore() leave the caller's painter as it was.
void ObservationDesk::PaintReport(QPainter& painter, const QRect& page) const {
    const QImage chart = ChartImage();
    painter.save();
    painter.setFont(DesignFont(14, true));
    painter.setPen(Qt::black);
    const int line = painter.fontMetrics().height();
    // drawText's point is the baseline, so one line's height down keeps the title on the page.
    painter.drawText(page.topLeft() + QPoint(0, line), form_.windowTitle());
    // The chart at its own shape across the page's width.
    const QSize fitted = chart.size().scaled(page.width(), page.height() / 2, Qt::KeepAspectRatio);
    const QRect chartPlace(page.left(), page.top() + 2 * line, fitted.width(), fitted.height());
    painter.drawImage(chartPlace, chart);
    painter.setFont(DesignFont(11, false));
    const int small = painter.fontMetrics().height();
    int y = chartPlace.bottom() + 2 * small;
    const EvaluationPanel* panel = instruments_.Panel();
    const std::pair<const char*, QString> rows[] = {
        {"inclination", tr("Inklination i")},
        {"mass_ratio", tr("Massenverhältnis q")},
        {"eccentricity", tr("Exzentrizität e")},
        {"periastron_star", tr("ω (Periastron des Sterns)")},
        {"K", tr("K")},
        {"f_M", tr("f(M)")},
        {"M_min", tr("M min")},
        {"K_measured", tr("K (gemessen)")}};
    for (const auto& [name, caption] : rows) {
        painter.drawText(
            page.left(), y,
            QStringLiteral("%1: %2").arg(caption, panel->ValueText(QString::fromLatin1(name))));
        y += small;
    }
    for (const QString& text : panel->ValueText(QStringLiteral("fit")).split(QLatin1Char('\n'))) {
        painter.drawText(page.left(), y, text);
        y += small;
    }
    painter.restore();
}

// With no observations the curve is exported, otherwise the observations.
void ObservationDesk::ExportWithDialog() {
    if (observations_.empty()) {
        const QString path = AskSavePath(tr("Kurve als CSV…"), tr("CSV-Dateien (*.csv)"),
                                         QStringLiteral("kurve.csv"));
        if (!path.isEmpty()) {
            ExportSamplesCsv(path);
        }
        return;
    }
    const QString path = AskSavePath(tr("Beobachtungen als CSV…"), tr("CSV-Dateien (*.csv)"),
                                     QStringLiteral("beobachtungen.csv"));
    if (!path.isEmpty()) {
        ExportObservationsCsv(path);
    }
}

// The preview asks for the pages through paintRequested, perhaps more than once, and each request
// paints the report on the printer's viewport. The connection ends with the dialog when this call
// returns.
void ObservationDesk::PrintWithPreview() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, &form_);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        ErrorGuard::Run([&] {
            QPainter painter(target);
            PaintReport(painter, painter.viewport());
        });
    });
    preview.exec();
}

} // namespace doppelstern
