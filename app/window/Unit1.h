#pragma once

#include "Scene.h"
#include "SimulationState.h"
#include "Tick.h"
#include "VelocityChart.h"

#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QTimer;

namespace doppelstern {

struct DesignedControl;
class ChartView;
class FramePacer;
class PictureBox;
class RasterView;
class ShapeBox;

// The program's one window: the scene, the velocity chart and every control. Its design (which
// control stands where, with what caption) is in Unit1Design.cpp; the handlers are in
// Unit1.cpp. The window owns the simulation state; its timers drive the simulation.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The handlers, public so that tests can drive the window the way the timers and the
    // user do.
    void FormCreate();
    void FormActivate();
    void Timer4Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void CheckBox1Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void TrackBar1Change();

    // What the instruments beside the window see of it and may do; nothing else of it is
    // theirs to touch.
    const SimulationState& Simulation() const { return State; }
    const VelocityChart& Curve() const { return Chart; }
    // Where the sliders stand now.
    SliderPositions Sliders() const;
    // Moves the four orbit sliders through their own change handlers, as the student would.
    void SetSliders(const SliderPositions& sliders);
    // The simulation ticks on its own, past the first picture.
    bool IsRunning() const;
    // An explanation page lies over the scene.
    bool PageShown() const;

    enum class Command { Start, StopOrContinue, Turn, Info, Formulas, Back, End };
    // What the command's button does when clicked: its handler runs, also while the button is
    // hidden, and nothing happens while it is disabled.
    void Perform(Command command);
    // Whether Perform(command) would act now: the shown button is enabled.
    bool CanPerform(Command command) const;
    // The scene is turning to edge-on or back.
    bool IsTurning() const;
    // The keys of a command, named in its buttons' tool tips.
    void HintCommand(Command command, const QString& keys);

    // Marks that come and go lie on overlays over the chart or the scene, below every panel.
    void PlaceOverChart(QWidget* overlay);
    void PlaceOverScene(QWidget* overlay);
    // The pointer's moves, clicks and leaving over the chart go to `watcher`'s event filter.
    void WatchChartPointer(QObject* watcher);
    // What a screen reader says the chart and the scene show.
    void DescribeViews(const QString& chart, const QString& scene);
    // The chart (axes and curve) and the scene as they are shown.
    QImage ChartPicture() const;
    QImage ScenePicture() const;

    SimulationState State{};
    std::unique_ptr<Scene> SceneBitmap;
    VelocityChart Chart;

    // Directly on the window, in stacking order.
    ShapeBox* Shape1 = nullptr;
    PictureBox* Image6 = nullptr;
    PictureBox* Image1 = nullptr;
    RasterView* PaintBox1 = nullptr;
    PictureBox* Image2 = nullptr;
    ChartView* PaintBox2 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel5 = nullptr;
    QFrame* Panel6 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel3 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;
    QTimer* Timer4 = nullptr;

    // Panel2: the orbit parameters.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label8 = nullptr;
    QScrollBar* ScrollBar2 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QScrollBar* ScrollBar3 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QScrollBar* ScrollBar4 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* Button5 = nullptr;

    // Panel5: the run buttons.
    QPushButton* Button1 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button2 = nullptr;

    // Panel6: the chart scale.
    QSlider* TrackBar1 = nullptr;

    // Panel1: the view options.
    ShapeBox* Shape3 = nullptr;
    ShapeBox* Shape4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label5 = nullptr;
    ShapeBox* Shape2 = nullptr;
    QLabel* Label4 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QPushButton* Button11 = nullptr;
    QPushButton* Button10 = nullptr;
    QCheckBox* CheckBox1 = nullptr;

    // Panel3: the info and formula pages.
    PictureBox* Image5 = nullptr;
    QLabel* Label10 = nullptr;
    PictureBox* Image3 = nullptr;
    QPushButton* Button9 = nullptr;

signals:
    // The scene was drawn anew: by a tick, a slider, an option or the first picture.
    void SceneDrawn();
    // One of the four orbit sliders moved, after its handler ran.
    void SlidersChanged();
    // The chart scale moved: the picture of the curve was erased.
    void ChartScaleChanged();
    void RunningChanged(bool running);
    // Start began the chart's first sweep, or the chart restarted with the orbit running on.
    void SweepBegan();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Unit1Design.cpp
    void CreateControls();
    QObject* MakeControl(const DesignedControl& control, QWidget* parent);
    void DescribeForScreenReaders();
    void SetFocusOrder();
    void ConnectEvents();

    // What the handlers share.
    void ContinueRun();
    void ShowPage(PictureBox* shown, PictureBox* hidden);
    void ChangeEllipse(void (TForm1::*showValue)());

    // Drawing and the texts of the value boxes.
    void RenderScene(std::int32_t order);
    void RepaintChart();
    void ShowMassRatio();
    void ShowEccentricity();
    void ShowPeriastronAngle();
    void StopTimers();
    // Tells whether the simulation started or stopped running.
    void NoteRunning();
    std::vector<QPushButton*> ButtonsOf(Command command) const;
    QPushButton* ShownButtonOf(Command command) const;

    bool activated_ = false;
    bool running_ = false;
    FramePacer* frames_;
};

} // namespace doppelstern
