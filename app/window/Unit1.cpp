#include "Unit1.h"

#include "Constants.h"
#include "ErrorGuard.h"
#include "FramePacer.h"
#include "Orbit.h"
#include "PixelImages.h"
#include "Round.h"
#include "Tick.h"
#include "Views.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

#include <algorithm>

namespace doppelstern {

namespace {

// The repaints of one tick, which may wait for the next one while the simulation runs, also
// when the tick ends in an error.
class TickFrame {
public:
    TickFrame(FramePacer& frames, const QTimer& timer) : frames_(frames), timer_(timer) {
        frames_.BeginTick();
    }
    ~TickFrame() { frames_.EndTick(timer_.isActive()); }
    TickFrame(const TickFrame&) = delete;
    TickFrame& operator=(const TickFrame&) = delete;

private:
    FramePacer& frames_;
    const QTimer& timer_;
};

// Enabling an enabled timer must not restart its period, which QTimer::start would do.
void Enable(QTimer* timer) {
    if (!timer->isActive()) {
        timer->start();
    }
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), frames_(new FramePacer(this)) {
    CreateControls();
    DescribeForScreenReaders();
    SetFocusOrder();
    ErrorGuard::Run([this] { FormCreate(); });
    ConnectEvents();
}

TForm1::~TForm1() {
    // No tick may draw into the scene once it is gone.
    StopTimers();
    PaintBox1->SetRaster(nullptr);
    SceneBitmap.reset();
}

void TForm1::StopTimers() {
    Timer2->stop();
    Timer3->stop();
    Timer4->stop();
}

bool TForm1::event(QEvent* event) {
    // The first activation draws the first picture. Without a window manager a window may
    // never be activated, so being shown counts as well; either way it happens once.
    const bool first =
        !activated_ && (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show);
    if (first) {
        activated_ = true;
        const qreal refresh = screen() != nullptr ? screen()->refreshRate() : 60;
        frames_->SetFrameInterval(qRound(1000 / std::clamp<qreal>(refresh, 30, 240)));
        QTimer::singleShot(0, this, [this] { ErrorGuard::Run([this] { FormActivate(); }); });
    }
    return QWidget::event(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    StopTimers();
    QWidget::closeEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    // The window's background shape fills the client area at any size.
    Shape1->setGeometry(rect());
    QWidget::resizeEvent(event);
}

SliderPositions TForm1::Sliders() const {
    return {ScrollBar1->value(), ScrollBar2->value(), ScrollBar3->value(), ScrollBar4->value(),
            TrackBar1->value()};
}

void TForm1::SetSliders(const SliderPositions& sliders) {
    ScrollBar1->setValue(sliders.inclination);
    ScrollBar2->setValue(sliders.massRatio);
    ScrollBar3->setValue(sliders.eccentricity);
    ScrollBar4->setValue(sliders.periastron);
}

bool TForm1::IsRunning() const {
    // The first picture's tick runs the timer once at a chart time far below zero.
    return Timer4->isActive() && State.PlotTime >= 0;
}

void TForm1::NoteRunning() {
    if (IsRunning() != running_) {
        running_ = !running_;
        emit RunningChanged(running_);
    }
}

bool TForm1::PageShown() const {
    return Panel3->isVisible();
}

std::vector<QPushButton*> TForm1::ButtonsOf(Command command) const {
    switch (command) {
    case Command::Start:
        return {Button1};
    case Command::StopOrContinue:
        return {Button3, Button7};
    case Command::Turn:
        return {Button10, Button11};
    case Command::Info:
        return {Button8};
    case Command::Formulas:
        return {Button4};
    case Command::Back:
        return {Button9};
    case Command::End:
        return {Button2};
    }
    return {};
}

QPushButton* TForm1::ShownButtonOf(Command command) const {
    // Of two buttons on the same place, the one that is shown.
    const auto buttons = ButtonsOf(command);
    QPushButton* shown = buttons.front();
    if (buttons.size() > 1 && shown->isHidden()) {
        shown = buttons.back();
    }
    return shown;
}

void TForm1::Perform(Command command) {
    ShownButtonOf(command)->click();
}

bool TForm1::CanPerform(Command command) const {
    return ShownButtonOf(command)->isEnabled();
}

bool TForm1::IsTurning() const {
    return Timer2->isActive() || Timer3->isActive();
}

void TForm1::HintCommand(Command command, const QString& keys) {
    for (QPushButton* button : ButtonsOf(command)) {
        button->setToolTip(QStringLiteral("%1 (%2)").arg(button->text(), keys));
    }
}

void TForm1::PlaceOverChart(QWidget* overlay) {
    overlay->setGeometry(PaintBox2->geometry());
    overlay->stackUnder(Panel2);
}

void TForm1::PlaceOverScene(QWidget* overlay) {
    overlay->setGeometry(PaintBox1->geometry());
    overlay->stackUnder(Panel2);
}

void TForm1::WatchChartPointer(QObject* watcher) {
    // The chart surface lets the pointer through to the axes picture beneath it.
    Image1->setMouseTracking(true);
    Image1->installEventFilter(watcher);
}

void TForm1::DescribeViews(const QString& chart, const QString& scene) {
    PaintBox2->setAccessibleDescription(chart);
    PaintBox1->setAccessibleDescription(scene);
}

QImage TForm1::ChartPicture() const {
    return PaintBox2->grab().toImage();
}

QImage TForm1::ScenePicture() const {
    // The scene's place in the window, with whatever lies over it there.
    return const_cast<TForm1*>(this)->grab(PaintBox1->geometry()).toImage();
}

void TForm1::RenderScene(std::int32_t order) {
    if (const auto corners = SceneBitmap->RenderScene(order, State, {RadioButton1->isChecked()})) {
        State.ProjectedCorners = *corners;
    }
    // Between two ticks only the bodies move, so only where they were and are is repainted.
    frames_->Update(PaintBox1, RegionOf(SceneBitmap->TakeChangedRegion()) & PaintBox1->rect());
    emit SceneDrawn();
}

void TForm1::RepaintChart() {
    const Rect changed = Chart.TakeDirtyRect();
    if (!changed.IsEmpty()) {
        frames_->Update(PaintBox2, RectOf(changed));
    }
}

void TForm1::ShowMassRatio() {
    Edit2->setText(QLocale::system().toString(ScrollBar2->value() / 10.0, 'f', 1));
}

void TForm1::ShowEccentricity() {
    Edit3->setText(QLocale::system().toString(State.Eccentricity, 'g', 15));
}

void TForm1::ShowPeriastronAngle() {
    const std::int32_t degrees = Round(Extended(State.PeriastronAngle) * 180.0L / Pi);
    Edit4->setText(QString::number(degrees) + QStringLiteral("°"));
}

void TForm1::FormCreate() {
    // The model's start values, in the handler's order; they depend on the sliders alone, so the
    // window's own steps follow without changing what they see.
    State = CreatedState(Sliders());
    SceneBitmap = std::make_unique<Scene>(BufferOf(Image6->Picture()));
    // The picture box shows the scene's own background from now on, so that the window keeps
    // one copy of it, not two. The scene lasts as long as the window's widgets can be painted.
    Image6->SetPicture(ImageOf(SceneBitmap->Background()));
    PaintBox1->SetRaster(&SceneBitmap->SceneBitmap());
    Button10->setEnabled(false);
    ShowEccentricity();
    ShowPeriastronAngle();
    Chart.PlaceAtOrigin();
    ShowMassRatio();
    // Double-buffered painting is what Qt's backing store does for every widget anyway.
}

void TForm1::FormActivate() {
    // The inclination, the mass scales and a negative chart time, which lets the first tick draw
    // the first picture and then stop itself.
    ActivateState(State, Sliders());
    Edit1->setText(QString::number(ScrollBar1->value()));
    ShowMassRatio();
    Enable(Timer4);
    NoteRunning();
}

void TForm1::Timer4Timer() {
    const TickFrame frame(*frames_, *Timer4);
    AdvanceTick(State);
    RenderScene(State.DrawOrder);
    Chart.PlotVelocityPoint(State);
    if (!(State.PlotTime >= 0)) {
        Timer4->stop();
    }
    FinishTick(State);
    if (SweepIsComplete(State)) {
        BeginNextSweep(State);
        Chart.RestartSweep(State);
        emit SweepBegan();
    }
    RepaintChart();
    NoteRunning();
}

void TForm1::Button1Click() {
    Button10->setEnabled(true);
    ResetViewAngle(State);
    Button7->hide();
    Button3->show();
    Chart.PlaceAtOrigin();
    Chart.ClearVelocityPlot();
    RepaintChart();
    StartRun(State);
    Enable(Timer4);
    NoteRunning();
    emit SweepBegan();
}

void TForm1::Button3Click() {
    Timer4->stop();
    Button3->hide();
    Button7->show();
    NoteRunning();
}

void TForm1::Button7Click() {
    ContinueRun();
}

void TForm1::ContinueRun() {
    Panel3->hide();
    ResetViewAngle(State);
    Enable(Timer4);
    Button7->hide();
    Button3->show();
    NoteRunning();
}

void TForm1::Button2Click() {
    Timer4->stop();
    NoteRunning();
    close();
}

void TForm1::CheckBox1Click() {
    Timer4->setInterval(CheckBox1->isChecked() ? 100 : 10);
}

void TForm1::ScrollBar1Change() {
    Edit1->setText(QString::number(ScrollBar1->value()));
    State.Inclination = InclinationFromSlider(ScrollBar1->value());
    ResetViewAngle(State);
    RenderScene(State.DrawOrder);
}

void TForm1::Button5Click() {
    // Moving the slider raises its change event only when the value really changes.
    ScrollBar1->setValue(90);
}

void TForm1::ScrollBar2Change() {
    ShowMassRatio();
    UpdateMassScales(State, ScrollBar2->value());
    State.StarRadius = StartStarRadius;
    UpdateBodyPositions(State);
    // Each change also moves the chart time on by one tick, without drawing.
    AdvancePlotTime(State);
    ResetViewAngle(State);
    RenderScene(State.DrawOrder);
}

void TForm1::ScrollBar3Change() {
    ChangeEllipse(&TForm1::ShowEccentricity);
}

void TForm1::ScrollBar4Change() {
    ChangeEllipse(&TForm1::ShowPeriastronAngle);
}

void TForm1::ChangeEllipse(void (TForm1::*showValue)()) {
    // Both sliders of the ellipse take both values; each shows its own.
    State.Eccentricity = EccentricityFromSlider(ScrollBar3->value());
    State.PeriastronAngle = PeriastronAngleFromSlider(ScrollBar4->value());
    (this->*showValue)();
    UpdateRadiusFactor(State);
    UpdateBodyPositions(State);
    RenderScene(State.DrawOrder);
}

void TForm1::RadioButton1Click() {
    AdvanceAnomaly(State);
    UpdateRadiusFactor(State);
    UpdateBodyPositions(State);
    RenderScene(State.DrawOrder);
}

void TForm1::RadioButton2Click() {
    RadioButton1Click();
}

void TForm1::TrackBar1Change() {
    Chart.ClearVelocityPlot();
    RepaintChart();
    State.PlotScale = PlotScaleFromTrackBar(TrackBar1->value());
}

void TForm1::Button10Click() {
    // A backward turn still running would cancel this one step for step and leave both turn
    // buttons dead, so it ends here.
    Timer3->stop();
    State.ViewAngle = 0;
    State.SceneRotated = true;
    Button10->hide();
    Button11->show();
    Button11->setEnabled(false);
    Enable(Timer2);
}

void TForm1::Timer2Timer() {
    State.Inclination = InclinationFromSlider(ScrollBar1->value());
    StepViewAngle(State, +1);
    if (State.ViewAngle > Pi / 2) {
        Timer2->stop();
        Button11->setEnabled(true);
    }
}

void TForm1::Button11Click() {
    Timer2->stop();
    State.ViewAngle = static_cast<double>(Pi / 2);
    State.SceneRotated = false;
    Button11->hide();
    Button10->show();
    Button10->setEnabled(false);
    Enable(Timer3);
}

void TForm1::Timer3Timer() {
    State.Inclination = InclinationFromSlider(ScrollBar1->value());
    StepViewAngle(State, -1);
    if (State.ViewAngle < -Pi / 100) {
        Timer3->stop();
        Button10->setEnabled(true);
    }
}

void TForm1::Button8Click() {
    ShowPage(Image5, Image3);
}

void TForm1::Button4Click() {
    ShowPage(Image3, Image5);
}

void TForm1::ShowPage(PictureBox* shown, PictureBox* hidden) {
    Panel3->show();
    hidden->hide();
    shown->show();
    Button3Click();
    Timer4->stop();
    NoteRunning();
}

void TForm1::Button9Click() {
    ContinueRun();
}

} // namespace doppelstern
