#pragma once

#include "ChartMarks.h"
#include "Lesson.h"
#include "SceneRings.h"

#include <QObject>

#include <optional>
#include <vector>

namespace doppelstern {

class EvaluationPanel;
class PictureOverlay;
class TForm1;

// The measuring instruments beside the designed window: the "Auswertung" panel in the column
// right of the controls, the chart's cursor and markers, and the rings in the scene that show
// where the star was at the markers' moments. They read the window's sliders and chart, keep
// what they measure in the lesson, and never draw into the scene or the curve: their marks lie
// on overlays above them.
class Instruments : public QObject {
    Q_OBJECT
public:
    Instruments(TForm1& form, Lesson& lesson);

    EvaluationPanel* Panel() const { return panel_; }
    // The chart's marks, one overlay for each lifetime, bottom up: the model curve follows the
    // sliders, the observations stay until new ones come, the markers follow clicks and the
    // cursor the pointer, so that each change redraws only its own.
    std::vector<PictureOverlay*> ChartOverlays() const;

    // A click on the chart at a point of the chart, in its own pixels: the first sets marker A,
    // the second B, a further one moves the nearer.
    void ClickChart(QPoint point);
    void MovePointer(std::optional<QPoint> point);
    void ClearMarkers();

    // 0 is the model without units; 1... the real systems in their listed order, then the
    // built-in measurements, which the observation desk loads when told by MeasurementsChosen.
    void ChooseSystem(int index);
    // The choice as the lesson stands: its measurements when they are built in, else its system.
    void ShowSystemChoice();

    // The sliders' values, with the units of the chosen system; also used after a slider moved.
    void ShowEvaluation();
    // The fit and a resolved task, from the observation desk.
    void ShowFit();

    // Observations and a model curve on the chart, from the observation desk.
    void ShowObservations(std::vector<ChartObservation> observations);
    void ShowModelCurve(std::vector<ChartCurvePoint> modelCurve);

signals:
    // A system was chosen, or the model without units.
    void SystemChosen();
    // Built-in measurements were chosen: their index among BuiltInMeasurementSets().
    void MeasurementsChosen(std::size_t dataSet);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<ChartSample> NearestSample(QPoint point) const;
    QStringList CursorLines(QPoint point) const;
    void SlidersMoved();
    void SceneDrawn();
    void DropMarksOfAnErasedCurve();
    void ShowMeasurement();
    // A new chart scale moves every mark.
    void RedrawChartMarks();
    void RedrawObservations();
    void RedrawModelCurve();
    void RedrawMarkers();
    void RedrawCursor();
    // What a screen reader says the chart and the scene show.
    void DescribeViews();
    bool Running() const;
    std::vector<SceneRing> Rings() const;
    void RedrawRings();

    TForm1& form_;
    Lesson& lesson_;
    EvaluationPanel* panel_;
    PictureOverlay* modelCurve_;
    PictureOverlay* observations_;
    PictureOverlay* markers_;
    PictureOverlay* cursor_;
    PictureOverlay* sceneRings_;

    std::optional<QPoint> pointer_;
    std::vector<ChartObservation> shownObservations_;
    std::vector<ChartCurvePoint> shownModelCurve_;
    std::uint64_t markedErasures_ = 0;
    std::vector<ScreenPoint> ringCentres_;

    bool applyingSystem_ = false;
    bool describedRunning_ = false;
    bool describedRotated_ = false;
};

} // namespace doppelstern
