/*
 * Connects the observations box to the lesson, the chart and the instruments. The constructor
 * wires each button, menu action and form signal to a method that changes the lesson and then
 * refreshes the display. Most changes end in ObservationsChanged, which refreshes the system
 * choice, the task controls and the fit display, then calls Redraw. Redraw draws the observations
 * at the chart's current phase and the model curve for the sliders. TakePlanFromBox reads the plan
 * from the box before observing or starting a task, and ShowPlan writes it back. File dialogs
 * remember the last folder, and Report gathers the panel's rows and the chart for printing.
 */
#include "ObservationDesk.h"

#include "BackgroundFit.h"
#include "ChartAxes.h"
#include "Constants.h"
#include "Csv.h"
#include "DataFiles.h"
#include "ErrorGuard.h"
#include "EvaluationPanel.h"
#include "FitLibrary.h"
#include "Instruments.h"
#include "MarkPlaces.h"
#include "MeasuredCsv.h"
#include "MeasuredData.h"
#include "MeasuredView.h"
#include "ObservationsBox.h"
#include "Readings.h"
#include "StatusLine.h"
#include "Style.h"
#include "Translate.h"
#include "Unit1.h"
#include "Views.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace doppelstern {

namespace {

// Under the evaluation panel, above the help line.
const QRect BoxPlace(1012, 444, 340, 211);

// Reports a failure by exception, with the message as the runtime_error's text, so an export that
// fails here stops before any file is written and its caller's Saved is never reached.
[[noreturn]] void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

// Clicks reach the handler through ConnectGuarded, with context as the receiver, so the connection
// ends when that object is destroyed.
template <typename Handler>
void OnClick(QObject* context, QAbstractButton* button, Handler handler) {
    ConnectGuarded(button, &QAbstractButton::clicked, context, std::move(handler));
}

} // namespace

ObservationDesk::ObservationDesk(TForm1& form, Instruments& instruments, Lesson& lesson,
                                 StatusLine& status)
    : QObject(&form), form_(form), instruments_(instruments), lesson_(lesson),
      box_(new ObservationsBox(&form)), status_(status),
      folder_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {
    // When Qt gives no documents folder, or one that is not a directory, the file dialogs start in
    // the home folder instead.
    if (folder_.isEmpty() || !QFileInfo(folder_).isDir()) {
        folder_ = QDir::homePath();
    }
    // The box is a child of the form at a fixed place, not in a layout.
    box_->setGeometry(BoxPlace);
    box_->show();

    OnClick(this, box_->Observe, [this] { ObserveNow(); });
    OnClick(this, box_->Reroll, [this] { RerollSeed(Lesson::FreshSeed()); });
    OnClick(this, box_->Clear, [this] { ClearObservations(); });
    OnClick(this, box_->Fit, [this] { FitNow(); });
    OnClick(this, box_->NewTask, [this] { NewTask(Lesson::FreshSeed()); });
    OnClick(this, box_->Resolve, [this] { ResolveTask(); });
    OnClick(this, box_->LoadTask, [this] {
        bool ok = false;
        const QString code =
            QInputDialog::getText(&form_, tr("Aufgabe laden"), tr("Code der Aufgabe:"),
                                  QLineEdit::Normal, mistypedCode_, &ok);
        // Only a confirmed dialog loads anything. The code is stored before LoadTask runs. If
        // LoadTask throws, the clear below is skipped, and the next dialog opens with the mistyped
        // code for correction. A code that loads leaves the field empty.
        if (ok) {
            mistypedCode_ = code;
            LoadTask(code);
            mistypedCode_.clear();
        }
    });
    OnClick(this, box_->Import, [this] {
        const QString path =
            AskOpenPath(tr("Beobachtungen importieren"), tr("CSV-Dateien (*.csv)"));
        if (!path.isEmpty()) {
            ImportObservations(path);
            const QString file = QDir::toNativeSeparators(path);
            // An imported measurement table is counted from the lesson's measurements, and
            // anything else from its observations, matching the two paths in ImportObservations.
            if (const auto& measured = lesson_.Measurements()) {
                status_.Show(tr("Messungen importiert: %1 aus %2")
                                 .arg(measured->measurements.size())
                                 .arg(file));
            } else {
                status_.Show(tr("Beobachtungen importiert: %1 aus %2")
                                 .arg(lesson_.Observations().size())
                                 .arg(file));
            }
        }
    });
    OnClick(this, box_->Print, [this] { PrintWithPreview(); });
    ConnectGuarded(box_->HideModelCurve, &QCheckBox::toggled, this, [this] { FollowSliders(); });

    QMenu* menu = box_->ExportMenu;
    // Each export entry asks for a path with its own title, filter and default name, then calls
    // the given const member through the pointer. Saved runs only if that write returned, so a
    // throw leaves no status message.
    const auto action = [this, menu](const QString& text, const QString& filter,
                                     const QString& name,
                                     void (ObservationDesk::*write)(const QString&) const) {
        ConnectGuarded(menu->addAction(text), &QAction::triggered, this, [=, this] {
            const QString path = AskSavePath(text, filter, name);
            if (!path.isEmpty()) {
                (this->*write)(path);
                Saved(path);
            }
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
    QAction* point = menu->addAction(tr("CSV mit Dezimalpunkt und Komma"));
    point->setCheckable(true);
    // Off at first. Each CSV export reads csvWithPoint_ when it runs, so a toggle affects only
    // later exports.
    connect(point, &QAction::toggled, this, [this](bool on) { csvWithPoint_ = on; });

    // The model curve and the fit quality follow the sliders; the observations stay.
    ConnectGuarded(&form, &TForm1::SlidersChanged, this, [this] {
        // A moved slider ends the display of a fitted measured orbit. From then on, the quality
        // line and the model curve use the sliders' curve.
        fittedCurveShown_ = false;
        FollowSliders();
    });
    ConnectGuarded(&form, &TForm1::SweepBegan, this, [this] {
        // Start begins with the orbit at periastron, where the observations' ticks begin too.
        const double anomaly = form_.Simulation().TrueAnomaly;
        // An anomaly of exactly zero is kept as none, so a sweep starting at periastron is treated
        // by PhaseOfChart like the first sweep.
        sweepAnomaly_ = anomaly == 0 ? std::nullopt : std::optional<double>(anomaly);
        Redraw();
    });
    ConnectGuarded(&instruments, &Instruments::SystemChosen, this, [this] {
        // Measurements leave with the system they were folded for.
        ShowSigmaUnit();
        ObservationsChanged();
    });
    connect(&instruments, &Instruments::MeasurementsChosen, this,
            [this](std::size_t dataSet) { ErrorGuard::Run([&] { ChooseMeasurements(dataSet); }); });
    // The box first shows the lesson's plan in the current units, then the chart is drawn once.
    ShowSigmaUnit();
    ShowPlan();
    Redraw();
}

void ObservationDesk::TakePlanFromBox() {
    // Starts from the lesson's plan, so any field the box does not show is kept. Count, span,
    // scatter and seed are then overwritten, and ShowPlan shows what SetPlan kept.
    ObservationPlan plan = lesson_.Plan();
    plan.count = box_->Count->value();
    plan.spanPeriods = box_->Span->value();
    // The scatter is typed in the units shown (km/s with a system); the lesson keeps chart units.
    const double typed = box_->Sigma->value();
    // Converting an unchanged value would replace the lesson's exact scatter with its one-decimal
    // rounding. For example, a scatter shown as 2.3 km/s is converted back only if the user typed
    // something other than 2.3.
    if (typed != shownSigma_) {
        plan.sigma = lesson_.Units().ChartUnits(typed);
    }
    plan.seed = Lesson::SeedFromText(box_->Seed->text().toStdString());
    lesson_.SetPlan(plan);
    ShowPlan();
}

void ObservationDesk::ShowPlan() {
    const ObservationPlan& plan = lesson_.Plan();
    box_->Count->setValue(plan.count);
    box_->Span->setValue(plan.spanPeriods);
    // The lesson keeps sigma in chart units, and the box shows it converted. shownSigma_ takes the
    // spin box's value after the box has rounded it to one decimal and clamped it to its range.
    box_->Sigma->setValue(lesson_.Units().Velocity(plan.sigma));
    shownSigma_ = box_->Sigma->value();
    box_->Seed->setText(QString::number(plan.seed));
}

void ObservationDesk::ShowSigmaUnit() {
    const LessonUnits& units = lesson_.Units();
    box_->SigmaUnit->setText(units.Physical() ? tr("km/s") : tr("Diagrammeinheiten"));
    // The same scatter in the new units, up to what a task code can carry.
    box_->Sigma->setMaximum(units.Velocity(Lesson::MaxSigma()));
    ShowPlan();
}

void ObservationDesk::ShowTask() {
    // Resolve is enabled only while a task is set, and the code box shows whatever TaskCode
    // returns.
    const bool task = lesson_.CurrentTask().has_value();
    box_->Resolve->setEnabled(task);
    box_->TaskCode->setText(QString::fromStdString(lesson_.TaskCode()));
}

void ObservationDesk::ObservationsChanged() {
    // Called after every change to observations, measurements or the task: system choice, task
    // controls and fit display refresh before the chart is redrawn.
    instruments_.ShowSystemChoice();
    ShowTask();
    ShowFit();
    Redraw();
}

void ObservationDesk::ObserveNow() {
    // The box's plan is taken into the lesson first, so edits not yet applied still count for this
    // observation.
    TakePlanFromBox();
    lesson_.Observe(form_.Sliders());
    ObservationsChanged();
}

void ObservationDesk::RerollSeed(std::uint32_t seed) {
    // Only the seed text changes. The new seed reaches the lesson at the next Observe or NewTask,
    // through TakePlanFromBox.
    box_->Seed->setText(QString::number(seed));
}

void ObservationDesk::ClearObservations() {
    lesson_.ClearObservations();
    ObservationsChanged();
}

void ObservationDesk::FitNow() {
    // Measurements take the Keplerian fit. An empty outcome leaves the lesson and the display
    // untouched. After a successful fit, the fitted orbit replaces the sliders' curve until a
    // slider moves.
    if (const auto& measured = lesson_.Measurements()) {
        const auto outcome = FitMeasurements(*measured);
        if (!outcome) {
            return;
        }
        lesson_.TakeMeasuredFit(*outcome);
        fittedCurveShown_ = true;
        ShowFit();
        Redraw();
        return;
    }
    lesson_.CheckFit();
    // Observations take the lesson's own fit: in the window's thread up to
    // ObservationsFittedOffThread of them, off it beyond that. An empty outcome from the
    // off-thread fit returns without touching the fit display.
    if (lesson_.Observations().size() <= ObservationsFittedOffThread) {
        lesson_.Fit();
    } else if (const auto outcome =
                   FitOffThread(&form_, lesson_.FitFunction(), lesson_.Observations())) {
        lesson_.TakeFit(*outcome);
    } else {
        return;
    }
    ShowFit();
}

std::optional<KeplerFitOutcome> ObservationDesk::FitMeasurements(const MeasurementSet& data) const {
    const KeplerFitOptions options = lesson_.MeasuredFitOptions();
    // The same threshold as for observations chooses between the direct fit and the off-thread
    // one.
    if (data.measurements.size() <= ObservationsFittedOffThread) {
        return KeplerFitWithModule(data, options);
    }
    return KeplerFitOffThread(&form_, data, options);
}

void ObservationDesk::ShowMeasurements(MeasurementSet data, std::optional<std::size_t> builtIn) {
    // Folded with a first fit's T_p and gamma, so that they lie under the sliders' curve at once
    // and can be matched by eye before the fit is asked for.
    const auto fold = FitMeasurements(data);
    // When the first fit gives nothing, the measurements are not shown and the lesson keeps what
    // it had.
    if (!fold) {
        return;
    }
    lesson_.ShowMeasurements(std::move(data), *fold, builtIn);
    // New measurements start with the sliders' curve, not the fitted orbit.
    fittedCurveShown_ = false;
    ObservationsChanged();
}

void ObservationDesk::ChooseMeasurements(std::size_t dataSet) {
    // dataSet indexes BuiltInMeasurementSets() directly. The system is chosen by its position in
    // RealSystems(), found by name, plus one. It is chosen before ShowMeasurements, so the
    // measurements are folded after the change of system.
    const BuiltInMeasurements& data = BuiltInMeasurementSets()[dataSet];
    const auto systems = RealSystems();
    const auto system = std::find_if(systems.begin(), systems.end(),
                                     [&](const RealSystem& s) { return s.name == data.system; });
    instruments_.ChooseSystem(int(system - systems.begin()) + 1);
    MeasurementSet measurements = Load(data);
    // Source and count are read here because the set is moved into ShowMeasurements below.
    const QString source = QString::fromStdString(CitedSource(measurements));
    const std::size_t count = measurements.measurements.size();
    ShowMeasurements(std::move(measurements), dataSet);
    status_.Show(
        tr("%1: %2 Messungen aus %3").arg(Translated(NameOf(data))).arg(count).arg(source));
}

void ObservationDesk::NewTask(std::uint32_t seed) {
    // The box's plan is taken first so that the new task starts from it with the given seed.
    // ShowPlan then shows what the task left in the plan.
    TakePlanFromBox();
    lesson_.NewTask(seed);
    ShowPlan();
    ObservationsChanged();
}

void ObservationDesk::LoadTask(const QString& code) {
    // If the lesson throws on the code, neither ShowPlan nor ObservationsChanged runs, and the
    // display stays as it was.
    lesson_.LoadTask(code.toStdString());
    ShowPlan();
    ObservationsChanged();
}

void ObservationDesk::ResolveTask() {
    lesson_.ResolveTask();
    // After the lesson resolves the task, the evaluation panel is shown.
    instruments_.ShowEvaluation();
}

void ObservationDesk::ShowFit() {
    instruments_.ShowFit();
}

void ObservationDesk::Redraw() {
    ShowObservations(CurrentPhase());
    FollowSliders();
}

SweepPhase ObservationDesk::CurrentPhase() const {
    return PhaseOfChart(form_.Sliders(), sweepAnomaly_);
}

void ObservationDesk::ShowObservations(const SweepPhase& phase) {
    instruments_.ShowObservations(ObservationsOnChart(lesson_.Observations(), phase));
    // shownPhase_ remembers the phase used, so FollowSliders redraws the observations only when
    // the phase's ticks or period change.
    shownPhase_ = phase;
}

void ObservationDesk::FollowSliders() {
    // With no observations there is nothing to compare with, so the quality line is emptied and
    // the model-curve overlay gets an empty curve.
    if (lesson_.Observations().empty()) {
        box_->QualityLine->setText(QString());
        instruments_.ShowModelCurve({});
        return;
    }
    // A slider changes the orbit's period, and with it where a later sweep stands.
    const SweepPhase phase = CurrentPhase();
    if (phase.ticks != shownPhase_.ticks || phase.period != shownPhase_.period) {
        ShowObservations(phase);
    }
    CurveBesideObservations beside = CompareWithObservations(
        lesson_, form_.Sliders(), phase, !box_->HideModelCurve->isChecked(), fittedCurveShown_);
    box_->QualityLine->setText(
        beside.quality ? Translated(ReadQuality(*beside.quality, lesson_.Units(), ShownNumbers()))
                       : QString());
    instruments_.ShowModelCurve(std::move(beside.shown));
}

QString ObservationDesk::AskSavePath(const QString& title, const QString& filter,
                                     const QString& name) {
    const QString path =
        QFileDialog::getSaveFileName(&form_, title, QDir(folder_).filePath(name), filter);
    Remember(path);
    return path;
}

QString ObservationDesk::AskOpenPath(const QString& title, const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(&form_, title, folder_, filter);
    Remember(path);
    return path;
}

void ObservationDesk::Remember(const QString& path) {
    // A cancelled dialog returns an empty path, which leaves the folder as it was. Otherwise the
    // chosen file's folder is where the next dialog opens.
    if (!path.isEmpty()) {
        folder_ = QFileInfo(path).absolutePath();
    }
}

void ObservationDesk::Saved(const QString& path) {
    status_.Show(tr("Gespeichert: %1").arg(QDir::toNativeSeparators(path)));
}

void ObservationDesk::ExportObservationsCsv(const QString& path) const {
    // An empty observation list throws before any file is opened.
    if (lesson_.Observations().empty()) {
        Fail(tr("Es gibt keine Beobachtungen zu exportieren"));
    }
    WriteTextFile(path, ObservationsCsv(lesson_.Observations(), lesson_.Units(),
                                        CsvFormatFor(csvWithPoint_, ShownNumbers())));
}

void ObservationDesk::ExportSamplesCsv(const QString& path) const {
    // The curve's samples are written whether or not there are observations.
    WriteTextFile(path, SamplesCsv(form_.Curve().Samples(), lesson_.Units(),
                                   CsvFormatFor(csvWithPoint_, ShownNumbers())));
}

QImage ObservationDesk::ChartImage() const {
    // The axes, the curve and the marks over them, without the scale slider's panel.
    QImage chart = form_.ChartPicture().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&chart);
    // Overlays are painted at the origin in the order ChartOverlays gives them, so a later one
    // covers an earlier one. Empty overlays are skipped.
    for (const PictureOverlay* marks : instruments_.ChartOverlays()) {
        if (!marks->IsEmpty()) {
            painter.drawImage(0, 0, marks->Image());
        }
    }
    // The painter is ended before the image is returned, so all painting on the copy is finished.
    painter.end();
    return chart;
}

void ObservationDesk::ExportChartPng(const QString& path) const {
    WritePng(path, ChartImage());
}

void ObservationDesk::ExportScenePng(const QString& path) const {
    WritePng(path, form_.ScenePicture());
}

void ObservationDesk::ExportWindowPng(const QString& path) const {
    // grab renders the whole form as it stands now.
    WritePng(path, form_.grab().toImage());
}

void ObservationDesk::ImportObservations(const QString& path) {
    // The file's size is checked before the file is read, so a table that CheckTableSize rejects
    // throws before any parsing.
    CheckTableSize(std::uint64_t(QFileInfo(path).size()));
    ParsedTable table = ParseTable(ReadTextFile(path));
    // A measurement table goes the same way as a built-in set, but without an index. Any other
    // table is taken as the program's observations.
    if (table.kind == TableKind::Measurements) {
        ShowMeasurements(std::move(table.measurements), std::nullopt);
        return;
    }
    lesson_.ImportObservations(std::move(table.observations.observations));
    ObservationsChanged();
}

QString ObservationDesk::WhatWasObserved() const {
    // Measurements are described by count and source. Otherwise the plan is given, with span and
    // sigma to one decimal in the shown locale. For example, 20 observations over 3 periods with
    // sigma 2 give N = 20, Spanne 3.0 P, σ = 2.0 and then the unit label and seed.
    if (const auto& measured = lesson_.Measurements()) {
        return tr("%1 Messungen aus %2")
            .arg(measured->measurements.size())
            .arg(QString::fromStdString(CitedSource(*measured)));
    }
    const ObservationPlan& plan = lesson_.Plan();
    const QLocale locale = ShownLocale();
    return tr("N = %1, Spanne %2 P, σ = %3 %4, Startwert %5")
        .arg(lesson_.Observations().size())
        .arg(locale.toString(plan.spanPeriods, 'f', 1),
             locale.toString(lesson_.Units().Velocity(plan.sigma), 'f', 1), box_->SigmaUnit->text(),
             QString::number(plan.seed));
}

ReportContent ObservationDesk::Report() const {
    ReportContent report;
    report.title = form_.windowTitle();
    const auto& system = lesson_.System();
    report.system =
        tr("System: %1")
            .arg(system ? QString::fromUtf8(system->name.data(), qsizetype(system->name.size()))
                        : tr("Modell (ohne Einheiten)"));
    const EvaluationPanel* panel = instruments_.Panel();
    report.besideHeading = panel->BesideHeading();
    // Rows with these names are the markers' readings. They go to the markers section as caption:
    // value lines, with newlines in the value turned into spaces. Every other shown row goes to
    // the evaluation table.
    const QStringList measured{QStringLiteral("marker_A"), QStringLiteral("marker_B"),
                               QStringLiteral("difference"), QStringLiteral("K_measured")};
    for (const EvaluationPanel::ShownRow& row : panel->ShownRows()) {
        if (measured.contains(row.name)) {
            QString value = row.value;
            report.markers << QStringLiteral("%1: %2").arg(
                row.caption, value.replace(QLatin1Char('\n'), QLatin1Char(' ')));
        } else {
            report.evaluation.push_back({row.caption, row.value, row.beside});
        }
    }
    report.notes = panel->Notes();
    // Without observations, this section stays empty, and Pen::Section then leaves out its heading
    // as well.
    if (!lesson_.Observations().empty()) {
        report.observations << WhatWasObserved() << box_->QualityLine->text();
        if (lesson_.CurrentTask()) {
            report.observations << tr("Aufgabe %1").arg(QString::fromStdString(lesson_.TaskCode()));
        }
    }
    // The fit row's text is split into lines; an empty text leaves the fit section out.
    const QString fit = panel->ValueText(QStringLiteral("fit"));
    if (!fit.isEmpty()) {
        report.fit = fit.split(QLatin1Char('\n'));
    }
    report.chart = ChartImage();
    // The ticks are computed as for the chart on screen, so their pixels refer to the chart image,
    // and PaintChart scales them.
    const ChartAxes axes = AxesOfTheChart(form_.Curve().SweepStart(), form_.Simulation().PlotScale,
                                          lesson_.Units(), ShownNumbers());
    for (const AxisTick& tick : axes.time) {
        report.timeTicks.push_back({tick.pixel, QString::fromStdString(tick.label)});
    }
    for (const AxisTick& tick : axes.velocity) {
        report.velocityTicks.push_back({tick.pixel, QString::fromStdString(tick.label)});
    }
    report.timeTitle = Translated(axes.timeTitle);
    report.velocityTitle = Translated(axes.velocityTitle);
    return report;
}

void ObservationDesk::PaintReport(QPainter& painter, const QRect& page) const {
    doppelstern::PaintReport(painter, page, Report());
}

void ObservationDesk::ExportWithDialog() {
    // Exports observations when there are any, otherwise the curve's samples, with the same titles
    // and default names as the export menu.
    const bool observations = !lesson_.Observations().empty();
    const QString path = observations
                             ? AskSavePath(tr("Beobachtungen als CSV…"), tr("CSV-Dateien (*.csv)"),
                                           QStringLiteral("beobachtungen.csv"))
                             : AskSavePath(tr("Kurve als CSV…"), tr("CSV-Dateien (*.csv)"),
                                           QStringLiteral("kurve.csv"));
    if (path.isEmpty()) {
        return;
    }
    if (observations) {
        ExportObservationsCsv(path);
    } else {
        ExportSamplesCsv(path);
    }
    Saved(path);
}

void ObservationDesk::PrintWithPreview() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, &form_);
    // Large enough to read the page: most of the screen, the page across the preview's width.
    if (const QScreen* screen = form_.screen()) {
        const QRect room = screen->availableGeometry();
        // For example, an available area of 1920 by 1040 gives min(1728, 1000) = 1000 wide and 936
        // high.
        preview.resize(std::min(room.width() * 9 / 10, 1000), room.height() * 9 / 10);
    }
    // The page widget is found as a child of the dialog. If none is found, the preview keeps its
    // own zoom.
    if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) {
        pages->fitToWidth();
    }
    // Each repaint of the preview, and the print itself, paints the whole report onto the
    // printer's viewport. A throw while painting is handed to ErrorGuard::Run.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        ErrorGuard::Run([&] {
            QPainter painter(target);
            PaintReport(painter, painter.viewport());
        });
    });
    preview.exec();
}

} // namespace doppelstern
