#pragma once

#include "Scene.h"
#include "SimulationState.h"
#include "Tick.h"
#include "VelocityChart.h"

#include <QWidget>

#include <memory>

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

    // Where the sliders stand now.
    SliderPositions Sliders() const;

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

    bool activated_ = false;
    FramePacer* frames_;
};

} // namespace doppelstern
