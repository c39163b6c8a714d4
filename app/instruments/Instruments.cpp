/*
 * Connects the evaluation panel and five picture overlays to the main form. The form's signals and
 * the panel's system choice lead to methods that fetch readings from the lesson and redraw only
 * the overlay concerned. The chart's pointer events arrive through eventFilter, while the markers
 * themselves live in the lesson. The curve's erasure count is remembered, so markers set on a
 * curve that has since been erased are cleared before any later click or redraw uses them.
 * applyingSystem_ stops slider changes caused by choosing a system from reaching the lesson as
 * moves by the student.
 */
#include "Instruments.h"

#include "ErrorGuard.h"
#include "EvaluationPanel.h"
#include "Readings.h"
#include "Style.h"
#include "Translate.h"
#include "Unit1.h"
#include "Views.h"

#include <QComboBox>
#include <QEvent>
#include <QLocale>
#include <QMouseEvent>

#include <cmath>

namespace doppelstern {

namespace {

// Colours that the scene and the chart do not use, so the marks cannot be mistaken for them.
const QColor MarkerAColour(0, 200, 255);
const QColor MarkerBColour(255, 60, 190);

// The column right of the designed controls, level with the chart's top.
const QRect PanelPlace(1012, 8, 340, 428);

} // namespace

Instruments::Instruments(TForm1& form, Lesson& lesson)
    : QObject(&form), form_(form), lesson_(lesson), panel_(new EvaluationPanel(&form)),
      modelCurve_(new PictureOverlay(&form)), observations_(new PictureOverlay(&form)),
      markers_(new PictureOverlay(&form)), cursor_(new PictureOverlay(&form)),
      sceneRings_(new PictureOverlay(&form)) {
    panel_->setGeometry(PanelPlace);
    panel_->show();
    const std::pair<PictureOverlay*, const char*> layers[] = {{modelCurve_, "ModelCurveMarks"},
                                                              {observations_, "ObservationMarks"},
                                                              {markers_, "MarkerMarks"},
                                                              {cursor_, "CursorMarks"}};
    // Above the chart and the scene, below every panel and the explanation pages, in the order
    // of the list.
    for (const auto& [layer, name] : layers) {
        // Each layer gets a distinct object name.
        layer->setObjectName(QString::fromLatin1(name));
        form.PlaceOverChart(layer);
    }
    sceneRings_->setObjectName(QStringLiteral("SceneRings"));
    form.PlaceOverScene(sceneRings_);
    // eventFilter below handles the moves, leaves and presses that reach it through this.
    form.WatchChartPointer(this);

    ConnectGuarded(&form, &TForm1::SlidersChanged, this, [this] { SlidersMoved(); });
    ConnectGuarded(&form, &TForm1::SceneDrawn, this, [this] { SceneDrawn(); });
    ConnectGuarded(&form, &TForm1::ChartScaleChanged, this, [this] {
        // Stale markers are dropped first, so only valid ones are redrawn at the new scale.
        DropMarksOfAnErasedCurve();
        RedrawChartMarks();
    });
    ConnectGuarded(&form, &TForm1::RunningChanged, this, [this] { DescribeViews(); });
    ConnectGuarded(panel_->SystemChoice(), &QComboBox::activated, this,
                   [this] { ChooseSystem(panel_->SystemChoice()->currentIndex()); });
    // Taken at construction, so the first erasure check does not clear anything.
    markedErasures_ = form.Curve().Erasures();
    ShowEvaluation();
}

// Moves and leaves pass on (the method returns false), while any mouse press on the chart is
// consumed. Each handler runs inside ErrorGuard::Run.
bool Instruments::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        ErrorGuard::Run(
            [&] { MovePointer(static_cast<QMouseEvent*>(event)->position().toPoint()); });
        break;
    case QEvent::Leave:
        // Leaving the chart empties the pointer, and RedrawCursor then clears the crosshair.
        ErrorGuard::Run([&] { MovePointer(std::nullopt); });
        break;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        ErrorGuard::Run([&] {
            if (mouse->button() == Qt::LeftButton) {
                ClickChart(mouse->position().toPoint());
            } else if (mouse->button() == Qt::RightButton) {
                ClearMarkers();
            }
        });
        return true;
    }
    default:
        break;
    }
    return false;
}

std::vector<PictureOverlay*> Instruments::ChartOverlays() const {
    return {modelCurve_, observations_, markers_, cursor_};
}

// The closest of the current curve's samples to the point in chart pixels, or nothing.
std::optional<ChartSample> Instruments::NearestSample(QPoint point) const {
    return doppelstern::NearestSample(form_.Curve().Samples(), point.x(), point.y(),
                                      form_.Simulation().PlotScale);
}

void Instruments::ClickChart(QPoint point) {
    // Checked before picking a sample, so a click never marks an erased curve.
    DropMarksOfAnErasedCurve();
    const auto sample = NearestSample(point);
    if (!sample) {
        return;
    }
    lesson_.Mark(*sample);
    ShowMeasurement();
    RedrawMarkers();
    RedrawRings();
    // Only a click updates the screen reader's description; ClearMarkers leaves it as it is.
    DescribeViews();
}

void Instruments::ClearMarkers() {
    lesson_.ClearMarkers();
    ShowMeasurement();
    RedrawMarkers();
    RedrawRings();
}

void Instruments::ShowMeasurement() {
    panel_->ShowMeasurement(ReadMarkers(lesson_, ShownNumbers()));
    // The help shows only while at most one marker is set and neither kind of fit exists. With
    // only A set, the help stays.
    panel_->ShowMarkerHelp(!(lesson_.MarkerA() && lesson_.MarkerB()) && !lesson_.LastFit() &&
                           !lesson_.MeasuredFit());
    // The marker rows give way while a fit of measurements is shown.
    panel_->ShowMarkerRows(!lesson_.MeasuredFit());
}

void Instruments::MovePointer(std::optional<QPoint> point) {
    pointer_ = point;
    RedrawCursor();
}

QStringList Instruments::CursorLines(QPoint point) const {
    QStringList lines;
    // Read from the current curve and scale each time the cursor is redrawn.
    const PointerReading reading =
        ReadChartPointer(form_.Curve(), form_.Simulation().PlotScale, point.x(), point.y());
    for (const Text& line : PointerReadout(reading, lesson_.Units(), ShownNumbers())) {
        lines << Translated(line);
    }
    return lines;
}

void Instruments::ShowObservations(std::vector<ChartObservation> observations) {
    shownObservations_ = std::move(observations);
    RedrawObservations();
}

void Instruments::ShowModelCurve(std::vector<ChartCurvePoint> modelCurve) {
    shownModelCurve_ = std::move(modelCurve);
    RedrawModelCurve();
}

void Instruments::RedrawChartMarks() {
    RedrawModelCurve();
    RedrawObservations();
    RedrawMarkers();
    RedrawCursor();
}

void Instruments::RedrawObservations() {
    // Each redraw uses the current PlotScale, so a new chart scale re-maps the stored data.
    observations_->SetPicture(DrawObservations(shownObservations_, form_.Simulation().PlotScale));
}

void Instruments::RedrawModelCurve() {
    modelCurve_->SetPicture(DrawModelCurve(shownModelCurve_, form_.Simulation().PlotScale));
}

void Instruments::RedrawMarkers() {
    std::vector<ChartMarker> markers;
    if (lesson_.MarkerA()) {
        markers.push_back({*lesson_.MarkerA(), MarkerAColour, QStringLiteral("A")});
    }
    if (lesson_.MarkerB()) {
        markers.push_back({*lesson_.MarkerB(), MarkerBColour, QStringLiteral("B")});
    }
    markers_->SetPicture(DrawMarkers(markers, form_.Simulation().PlotScale, DesignFont(12, false)));
}

void Instruments::RedrawCursor() {
    // Without a pointer, an empty picture clears the overlay.
    cursor_->SetPicture(pointer_
                            ? DrawCursor({*pointer_, CursorLines(*pointer_)}, DesignFont(12, false))
                            : QPicture());
}

std::vector<SceneRing> Instruments::Rings() const {
    std::vector<SceneRing> rings;
    // Only markers that are set give a ring, placed at the sample's star coordinates and bodyZ.
    for (const auto& [marker, colour] : {std::pair(&lesson_.MarkerA(), MarkerAColour),
                                         std::pair(&lesson_.MarkerB(), MarkerBColour)}) {
        if (*marker) {
            rings.push_back({{(*marker)->starX, (*marker)->starY, (*marker)->bodyZ}, colour});
        }
    }
    return rings;
}

namespace {

// Projects the ring places with the current inclination and view angle.
std::vector<ScreenPoint> CentresOf(const std::vector<SceneRing>& rings, const SimulationState& s) {
    std::vector<StarPlace> places;
    for (const SceneRing& ring : rings) {
        places.push_back(ring.place);
    }
    return RingCentres(places, ViewTransform(s.Inclination, s.ViewAngle));
}

} // namespace

void Instruments::RedrawRings() {
    const std::vector<SceneRing> rings = Rings();
    // Cached so that SceneDrawn can tell whether the view moved the rings.
    ringCentres_ = CentresOf(rings, form_.Simulation());
    sceneRings_->SetPicture(DrawSceneRings(rings, ringCentres_, form_.Simulation().StarRadius));
}

// Any change in the erasure count means the curve was erased since the markers were taken.
// ClearMarkers runs only if a marker is set, and it redraws the marks and rings.
void Instruments::DropMarksOfAnErasedCurve() {
    if (form_.Curve().Erasures() == markedErasures_) {
        return;
    }
    markedErasures_ = form_.Curve().Erasures();
    if (lesson_.MarkerA() || lesson_.MarkerB()) {
        ClearMarkers();
    }
}

bool Instruments::Running() const {
    return form_.IsRunning();
}

void Instruments::DescribeViews() {
    const bool running = Running();
    // The states just described let SceneDrawn re-describe only when one of them changes.
    describedRunning_ = running;
    describedRotated_ = form_.Simulation().SceneRotated;
    const ViewDescriptions views = doppelstern::DescribeViews(
        form_.Sliders(), running, describedRotated_, lesson_, ShownNumbers());
    form_.DescribeViews(Translated(views.chart), Translated(views.scene));
}

void Instruments::SceneDrawn() {
    if (Running() != describedRunning_ || form_.Simulation().SceneRotated != describedRotated_) {
        DescribeViews();
    }
    DropMarksOfAnErasedCurve();
    // With no markers there are no rings to move.
    if (!lesson_.MarkerA() && !lesson_.MarkerB()) {
        return;
    }
    // The view may have turned: the rings follow it, redrawn only when they move.
    if (CentresOf(Rings(), form_.Simulation()) != ringCentres_) {
        RedrawRings();
    }
}

void Instruments::SlidersMoved() {
    // Slider changes made by ChooseSystem are not reported as moves by the student.
    if (!applyingSystem_) {
        lesson_.SlidersMoved();
    }
    ShowEvaluation();
}

void Instruments::ShowEvaluation() {
    panel_->ShowEvaluation(ReadEvaluation(form_.Sliders(), lesson_, ShownNumbers()));
    ShowMeasurement();
    DescribeViews();
}

void Instruments::ShowFit() {
    panel_->ShowFit(ReadFit(lesson_, ShownNumbers()));
    ShowMeasurement();
}

void Instruments::ChooseSystem(int index) {
    const int systems = int(RealSystems().size());
    // Indices past the last system are built-in sets. With 3 systems, index 4 gives set 0; index 3
    // is still the last system, and index 0 is the model.
    if (index > systems) {
        emit MeasurementsChosen(std::size_t(index - systems - 1));
        return;
    }
    // Sliders are applied only when the lesson returns values for them.
    if (const auto sliders = lesson_.ChooseSystem(index, form_.Sliders().chartScale)) {
        // Through the sliders' own change handlers, as if the student had moved them.
        applyingSystem_ = true;
        form_.SetSliders(*sliders);
        applyingSystem_ = false;
    }
    // Re-syncs the combo box with the lesson's state.
    ShowSystemChoice();
    ShowEvaluation();
    ShowFit();
    RedrawChartMarks();
    emit SystemChosen();
}

void Instruments::ShowSystemChoice() {
    const auto builtIn = lesson_.BuiltInMeasurements();
    // The inverse of the combo's order: built-in set n sits at systems + 1 + n, otherwise the
    // lesson's SystemIndex is used.
    const int shown =
        builtIn ? int(RealSystems().size()) + 1 + int(*builtIn) : lesson_.SystemIndex();
    if (panel_->SystemChoice()->currentIndex() != shown) {
        // QComboBox::activated fires only for the user's choices, so this does not re-enter
        // ChooseSystem.
        panel_->SystemChoice()->setCurrentIndex(shown);
    }
}

} // namespace doppelstern
