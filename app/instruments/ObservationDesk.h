#pragma once

#include "Lesson.h"
#include "Report.h"
#include "SteppedCurve.h"
#include "SweepPhase.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace doppelstern {

class Instruments;
class ObservationsBox;
class StatusLine;
class TForm1;

// Observations, the fit, the unknown-system task, export, import and printing: what the
// "Beobachtungen" box asks for, drawn on the chart's overlay and reported in the evaluation
// panel. Observations are data: a slider moved afterwards leaves them where they are and only
// moves the model curve drawn over them.
class ObservationDesk : public QObject {
    Q_OBJECT
public:
    ObservationDesk(TForm1& form, Instruments& instruments, Lesson& lesson, StatusLine& status);

    // The box's buttons, for the keyboard and for tests.
    void ObserveNow();
    void RerollSeed(std::uint32_t seed);
    void ClearObservations();
    // Observations get the program's fit; published measurements the Keplerian one, with the
    // system's period.
    void FitNow();
    // One of BuiltInMeasurementSets(): its system is chosen and its measurements are shown.
    void ChooseMeasurements(std::size_t dataSet);
    void NewTask(std::uint32_t seed);
    void ResolveTask();
    // A mistyped code throws with the decoder's message and changes nothing.
    void LoadTask(const QString& code);

    // Files; a failure throws with the reason, and no partial file is left.
    void ExportObservationsCsv(const QString& path) const;
    void ExportSamplesCsv(const QString& path) const;
    void ExportChartPng(const QString& path) const;
    void ExportScenePng(const QString& path) const;
    void ExportWindowPng(const QString& path) const;
    // The program's observations or published measurements, told by the file's header.
    void ImportObservations(const QString& path);
    // The chart and the evaluation on one page.
    ReportContent Report() const;
    void PaintReport(QPainter& painter, const QRect& page) const;
    QImage ChartImage() const;

    // Through a file dialog or the print preview, as the menu and Ctrl+S and Ctrl+P do.
    void ExportWithDialog();
    void PrintWithPreview();

private:
    // The plan as the box shows it, taken into the lesson.
    void TakePlanFromBox();
    void ShowPlan();
    void ShowTask();
    void ObservationsChanged();
    // The observations and, for the sliders as they stand, the model curve and its quality.
    void Redraw();
    SweepPhase CurrentPhase() const;
    void ShowObservations(const SweepPhase& phase);
    void FollowSliders();
    void ShowFit();
    void ShowSigmaUnit();
    // The Keplerian fit of measurements, off the window's thread when there are many; nothing
    // when the user cancelled it.
    std::optional<KeplerFitOutcome> FitMeasurements(const MeasurementSet& data) const;
    void ShowMeasurements(MeasurementSet data, std::optional<std::size_t> builtIn);
    // The curve the quality line compares with and the model-curve overlay shows: the fitted
    // orbit just after a fit of measurements, the sliders' curve otherwise.
    // The printout's line of what was observed: the plan, or the measurements and their source.
    QString WhatWasObserved() const;
    QString AskSavePath(const QString& title, const QString& filter, const QString& name);
    QString AskOpenPath(const QString& title, const QString& filter);
    // A file written or read through a dialog: said in the status line, and its folder is where
    // the next dialog opens.
    void Saved(const QString& path);
    void Remember(const QString& path);

    TForm1& form_;
    Instruments& instruments_;
    Lesson& lesson_;
    ObservationsBox* box_;
    StatusLine& status_;
    // Where file dialogs open: the user's documents at first, then the last folder used.
    QString folder_;
    // A code that did not load, offered again for correction.
    QString mistypedCode_;
    // The scatter the box was last given from the lesson, in the units shown: while the box
    // still shows it, the lesson's own value in chart units stands, unrounded.
    double shownSigma_ = -1;
    bool csvWithPoint_ = false;
    // The orbit's anomaly where the chart's current sweep began; none in the first sweep.
    std::optional<double> sweepAnomaly_;
    // The fitted orbit is shown until a slider moves, then the sliders' curve again.
    bool fittedCurveShown_ = false;
    // The phase the observations are drawn at.
    SweepPhase shownPhase_;
};

} // namespace doppelstern
