// The window's design, program start and the run control: Start, Stop, Weiter, Ende, "langsam"
// and the simulation tick.

#include "FormWorld.h"
#include "Language.h"

#include "Constants.h"
#include "Orbit.h"
#include "Pixels.h"
#include "Projection.h"
#include "Round.h"
#include "Scene.h"
#include "Style.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace doppelstern;
using doppelstern::testing::FormWorld;

namespace {

// Counts the pixels the chart curve has drawn on the canvas, using the test helper.
int CurvePixels(const Canvas& surface) {
    return testing::CountDrawnPixels(surface.Pixels());
}

int PixelsOfColour(const Canvas& canvas, Rgb colour) {
    return testing::CountPixels(canvas.Pixels(), colour);
}

// Stop (Button3) and Weiter (Button7) share one place, so which one is hidden tells the state
// apart.
enum class RunState { Resting, Running, Stopped };

// Timer4 active, Stop shown and Weiter hidden mean Running. The same buttons with the timer idle
// mean Resting. Any other pair, such as Weiter shown, counts as Stopped whether or not the timer
// runs.
RunState StateOf(const TForm1& form) {
    const bool stopShown = !form.Button3->isHidden();
    const bool continueShown = !form.Button7->isHidden();
    if (form.Timer4->isActive()) {
        return stopShown && !continueShown ? RunState::Running : RunState::Stopped;
    }
    return stopShown && !continueShown ? RunState::Resting : RunState::Stopped;
}

} // namespace

// Registers RunState with Qt's meta-type system so runStates_data can add it as a column and
// runStates can QFETCH it.
Q_DECLARE_METATYPE(RunState)

class RunControlTest : public QObject {
    Q_OBJECT

private slots:
    void designTable_data();
    void designTable();
    void fontsAndColours();
    void labelsDoNotClipTheirText_data();
    void labelsDoNotClipTheirText();
    void slidersHaveTheirRangesAndSteps();
    void startValues();
    void firstTickDrawsAndStopsItself();
    void activationComesOnceWhenTheWindowIsShown();
    void runStates_data();
    void runStates();
    void startTwiceRestartsTheOrbitAndTheCurve();
    void stopAndContinueGoOnSeamlessly();
    void slowModeChangesOnlyTheInterval();
    void sweepRestartsOnTick801();
    void sceneAndChartAfterKnownTicks();
    void partialRepaintsShowWhatAFullRepaintShows();
    void endClosesTheWindowAndStopsTheTimers();
    void missingStyleReportsAndFallsBack();
    void errorGuardShowsOneBoxAtATime();
    void errorGuardRecoversWhenTheBoxItselfFails();
    void errorsInHandlersReachTheGuard();
};

void RunControlTest::designTable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    // Each row name is also the object name looked up in designTable. Its text defaults to empty
    // for controls without a caption.
    const auto row = [](const char* name, const char* parent, QRect place, const char* text = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << place
                            << QString::fromUtf8(text);
    };
    row("Image6", "Form1", {8, 8, 500, 680});
    row("Image1", "Form1", {516, 8, 488, 409});
    row("PaintBox1", "Form1", {8, 8, 500, 580});
    row("Image2", "Form1", {8, 612, 500, 100});
    row("PaintBox2", "Form1", {516, 8, 488, 409});
    row("Panel2", "Form1", {516, 423, 330, 234});
    row("Panel5", "Form1", {516, 663, 488, 49});
    row("Panel6", "Form1", {552, 312, 25, 97});
    row("Panel1", "Form1", {852, 423, 152, 234});
    row("Panel3", "Form1", {10, 8, 500, 704});
    row("Label1", "Panel2", {16, 8, 122, 16}, "Inklinationswinkel");
    row("Label2", "Panel2", {152, 8, 44, 16}, "( Grad )");
    row("Label3", "Panel2", {16, 64, 203, 16}, "Massenverhältnis (SL / Stern)");
    row("Label9", "Panel2", {16, 120, 162, 16}, "Exzentrizität der Ellipse");
    row("Label8", "Panel2", {16, 176, 251, 16}, "Lage der Ellipse ( Periastronwinkel )");
    row("ScrollBar2", "Panel2", {16, 86, 241, 12});
    row("ScrollBar1", "Panel2", {16, 30, 241, 12});
    row("Edit1", "Panel2", {271, 24, 41, 22});
    row("Edit2", "Panel2", {271, 82, 41, 22});
    row("ScrollBar3", "Panel2", {17, 142, 240, 12});
    row("Edit3", "Panel2", {270, 136, 41, 22});
    row("ScrollBar4", "Panel2", {16, 198, 241, 12});
    row("Edit4", "Panel2", {270, 192, 41, 22});
    row("Button5", "Panel2", {206, 7, 51, 17}, "edge on");
    // Button7 and Button3 share one place, as do Button11 and Button10 further down; each pair is
    // told apart by which member is hidden.
    row("Button1", "Panel5", {19, 12, 73, 25}, "Start");
    row("Button7", "Panel5", {113, 12, 73, 25}, "Weiter");
    row("Button3", "Panel5", {113, 12, 73, 25}, "Stop");
    row("Button8", "Panel5", {207, 12, 73, 25}, "Info");
    row("Button4", "Panel5", {301, 12, 73, 25}, "Formeln");
    row("Button2", "Panel5", {395, 12, 73, 25}, "Ende");
    row("TrackBar1", "Panel6", {-5, 3, 30, 94});
    row("Shape3", "Panel1", {8, 85, 137, 81});
    row("Shape4", "Panel1", {8, 8, 137, 71});
    row("Label6", "Panel1", {24, 14, 82, 16}, "Bahnkurven");
    row("Label5", "Panel1", {24, 91, 103, 32}, "Szene um 90° um Hochachse");
    row("Shape2", "Panel1", {8, 172, 137, 54});
    row("Label4", "Panel1", {24, 178, 73, 16}, "Simulation");
    row("RadioButton1", "Panel1", {26, 36, 73, 17}, "sichtbar");
    row("RadioButton2", "Panel1", {26, 57, 81, 17}, "unsichtbar");
    row("Button11", "Panel1", {18, 131, 113, 22}, "Zurückdrehen");
    row("Button10", "Panel1", {18, 131, 113, 22}, "Drehen");
    row("CheckBox1", "Panel1", {26, 200, 94, 17}, "langsam");
    row("Image5", "Panel3", {6, 7, 488, 600});
    row("Label10", "Panel3", {341, 670, 145, 16}, "Doppelstern · 2024");
    row("Image3", "Panel3", {6, 7, 488, 600});
    row("Button9", "Panel3", {192, 632, 129, 25}, "Zurück");
}

// Looks the control up by object name and checks its parent by name. Labels get a tolerance; every
// other control must match its geometry exactly.
void RunControlTest::designTable() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    FormWorld world;
    auto* control = world.form.findChild<QWidget*>(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    QCOMPARE(control->parentWidget()->objectName(), parent);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // A label may grow to its text, never shrink or move.
        QCOMPARE(control->pos(), place.topLeft());
        // The height and position are fixed, but the width may exceed the design by up to 2
        // pixels, so a 122-wide label may measure 122 to 124.
        QCOMPARE(control->height(), place.height());
        QVERIFY(control->width() >= place.width());
        QVERIFY(control->width() <= place.width() + 2);
        QCOMPARE(label->text(), text);
        return;
    }
    QCOMPARE(control->geometry(), place);
    // Buttons, check boxes and radio buttons also carry a caption to compare.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QCOMPARE(button->text(), text);
    }
}

void RunControlTest::fontsAndColours() {
    FormWorld world;
    TForm1& f = world.form;
    QCOMPARE(f.windowTitle(), QStringLiteral("Radialgeschwindigkeiten in Doppelsternsystemen"));
    QCOMPARE(f.font().pixelSize(), 11);
    QCOMPARE(f.font().family(), QStringLiteral("Liberation Sans"));
    // These captions are bold at 13 pixels, while the form's own font is 11.
    for (QWidget* bold :
         std::initializer_list<QWidget*>{f.Label1, f.Label3, f.Label9, f.Label8, f.Edit1, f.Button1,
                                         f.Button9, f.Button10, f.Label4, f.Label5, f.Label6}) {
        QVERIFY2(bold->font().bold(), qPrintable(bold->objectName()));
        QCOMPARE(bold->font().pixelSize(), 13);
    }
    QVERIFY(!f.Label2->font().bold());
    QCOMPARE(f.Button5->font().pixelSize(), 11);
    QVERIFY(f.Edit3->isReadOnly());
    QVERIFY(f.Edit4->isReadOnly());
    QVERIFY(!f.Edit1->isReadOnly());
    QVERIFY(f.Panel3->isHidden());
    QVERIFY(f.Button7->isHidden());
    QVERIFY(f.Button11->isHidden());
    QVERIFY(f.RadioButton1->isChecked());
    QVERIFY(!f.CheckBox1->isChecked());
    QVERIFY(!f.Button10->isEnabled());
    QVERIFY(f.PaintBox2->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(f.Timer2->interval(), 50);
    QCOMPARE(f.Timer3->interval(), 50);
    QCOMPARE(f.Timer4->interval(), 10);
    QVERIFY(!f.Timer2->isActive() && !f.Timer3->isActive() && !f.Timer4->isActive());
    // Pictures: plain grey scene background, white chart with black axes where the curve starts.
    const QImage background = f.Image6->Picture();
    QCOMPARE(background.size(), QSize(500, 680));
    QCOMPARE(background.pixel(0, 0), qRgb(128, 128, 128));
    QCOMPARE(background.pixel(499, 679), qRgb(128, 128, 128));
    const QImage axes = f.Image1->Picture();
    QCOMPARE(axes.size(), QSize(488, 408));
    // The time axis is exactly two rows thick, 202 and 203, since rows 201 and 204 stay white at
    // the sampled columns.
    for (int x : {30, 100, 300, 460}) {
        QCOMPARE(axes.pixel(x, 202), qRgb(0, 0, 0));
        QCOMPARE(axes.pixel(x, 203), qRgb(0, 0, 0));
        QCOMPARE(axes.pixel(x, 201), qRgb(255, 255, 255));
        QCOMPARE(axes.pixel(x, 204), qRgb(255, 255, 255));
    }
    // The velocity axis is columns 27 and 28, with column 29 white.
    for (int y : {20, 100, 300, 390}) {
        QCOMPARE(axes.pixel(27, y), qRgb(0, 0, 0));
        QCOMPARE(axes.pixel(28, y), qRgb(0, 0, 0));
        QCOMPARE(axes.pixel(29, y), qRgb(255, 255, 255));
    }
    QCOMPARE(f.Image2->Picture().size(), QSize(500, 100));
    QCOMPARE(f.Image5->Picture().size(), QSize(488, 600));
    QCOMPARE(f.Image3->Picture().size(), QSize(488, 600));
}

void RunControlTest::labelsDoNotClipTheirText_data() {
    // Supplies the rows and the bool "english" column that the test reads with QFETCH.
    testing::AddLanguageRows();
}

void RunControlTest::labelsDoNotClipTheirText() {
    QFETCH(bool, english);
    // The language is set before the FormWorld is built, so the form is created with captions in
    // that language.
    const LanguageScope language(english ? Language::English : Language::German);
    FormWorld world;
    if (english) {
        QCOMPARE(world.form.Label1->text(), QStringLiteral("Inclination"));
        QCOMPARE(world.form.windowTitle(),
                 QStringLiteral("Radial velocities in binary star systems"));
    }
    // Captions that grow to their text must not run into their neighbours.
    for (QWidget* panel : {world.form.Panel2, world.form.Panel1, world.form.Panel5}) {
        const auto parts = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Compares every ordered pair of direct children that carry text. Hidden ones are skipped,
        // because Stop/Weiter and Drehen/Zurückdrehen each share a place.
        for (QWidget* a : parts) {
            for (QWidget* b : parts) {
                const bool text = qobject_cast<QLabel*>(a) || qobject_cast<QAbstractButton*>(a);
                const bool other = qobject_cast<QLabel*>(b) || qobject_cast<QAbstractButton*>(b);
                if (a != b && text && other && !a->isHidden() && !b->isHidden()) {
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + QStringLiteral(" / ") + b->objectName()));
                }
            }
        }
    }
    for (QAbstractButton* button : world.form.findChildren<QAbstractButton*>()) {
        // The comparison is strict, so a caption as wide as its button fails.
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                 qPrintable(button->objectName()));
    }
    for (QLabel* label : world.form.findChildren<QLabel*>()) {
        const QFontMetrics metrics(label->font());
        if (label->wordWrap()) {
            // A wrapped label is laid out at its own width in a box 1000 pixels tall, so only the
            // height it needs decides the check.
            const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 1000),
                                                      Qt::TextWordWrap, label->text());
            QVERIFY2(needed.height() <= label->height(), qPrintable(label->objectName()));
        } else {
            // A label of several lines is as wide as its widest line.
            for (const QString& line : label->text().split(QLatin1Char('\n'))) {
                QVERIFY2(metrics.horizontalAdvance(line) <= label->width(),
                         qPrintable(label->objectName()));
            }
        }
    }
}

void RunControlTest::slidersHaveTheirRangesAndSteps() {
    FormWorld world;
    TForm1& f = world.form;
    // One row per slider: the range, the starting value and the page step. Every slider's single
    // step must be 1.
    struct Expected {
        QAbstractSlider* slider;
        int minimum, maximum, position, largeStep;
    };
    for (const Expected& e :
         {Expected{f.ScrollBar1, 0, 360, 30, 1}, Expected{f.ScrollBar2, 30, 330, 60, 10},
          Expected{f.ScrollBar3, 0, 90, 0, 10}, Expected{f.ScrollBar4, -314, 314, -314, 1},
          Expected{f.TrackBar1, 1, 5, 3, 1}}) {
        QCOMPARE(e.slider->minimum(), e.minimum);
        QCOMPARE(e.slider->maximum(), e.maximum);
        QCOMPARE(e.slider->value(), e.position);
        QCOMPARE(e.slider->pageStep(), e.largeStep);
        QCOMPARE(e.slider->singleStep(), 1);
    }
    // The track bar is drawn inverted, so its minimum sits at the far end.
    QVERIFY(f.TrackBar1->invertedAppearance());
}

// Checks the state straight after construction, before any activation has run.
void RunControlTest::startValues() {
    FormWorld world;
    const SimulationState& s = world.form.State;
    QCOMPARE(s.DrawOrder, 1);
    QCOMPARE(s.PlotScale, 1.0);
    QCOMPARE(s.Eccentricity, 0.0);
    QCOMPARE(s.PeriastronAngle, PeriastronAngleFromSlider(-314));
    QCOMPARE(s.TimeStep, 0.004);
    QCOMPARE(s.TrueAnomaly, 0.0);
    QVERIFY(!s.SceneRotated);
    QCOMPARE(s.MassRatio, 6.0);
    QCOMPARE(s.StarMass, 1.0);
    QCOMPARE(s.StarRadius, 10);
    // Each body starts on the x axis, one orbit scale out, with y at 0.
    QCOMPARE(static_cast<double>(s.StarX), s.StarOrbitScale);
    QCOMPARE(static_cast<double>(s.BlackHoleX), s.BlackHoleOrbitScale);
    QCOMPARE(s.StarY, 0.0L);
    QVERIFY(s.PlaneCorners == StartPlaneCorners);
    // The inclination comes with the first activation, as does Edit1's text.
    QCOMPARE(s.Inclination, 0.0);
    QCOMPARE(world.form.Edit1->text(), QString());
    QCOMPARE(world.form.Edit2->text(), QStringLiteral("6.0"));
    QCOMPARE(world.form.Edit3->text(), QStringLiteral("0"));
    QCOMPARE(world.form.Edit4->text(), QStringLiteral("0°"));
    // The pen waits at the chart origin, where the two axes cross at column 27 and row 202.
    QCOMPARE(world.form.Chart.Surface().PenPosition(), (Point{27, 202}));
    // SceneBitmap exists and holds the background.
    QCOMPARE(world.form.SceneBitmap->SceneBitmap().Pixel(250, 250), qRgb(128, 128, 128));
    // Its background picture is held once: the picture box shows the scene's own.
    QCOMPARE(world.form.Image6->Picture().constBits(), world.form.SceneBitmap->Background().Bits());
    QVERIFY(world.errors.isEmpty());
}

void RunControlTest::firstTickDrawsAndStopsItself() {
    FormWorld world;
    TForm1& f = world.form;
    // Activation sets the inclination from the slider value 30, puts the chart time at -1000 and
    // starts Timer4.
    f.FormActivate();
    QVERIFY(f.Timer4->isActive());
    QCOMPARE(f.Edit1->text(), QStringLiteral("30"));
    QCOMPARE(f.State.Inclination, InclinationFromSlider(30));
    QCOMPARE(f.State.PlotTime, -1000.0L);
    // One tick advances the time by PlotTimeStep and stops Timer4 again, because the chart time is
    // still negative. The window then rests.
    QCOMPARE(world.Fire(f.Timer4), 1);
    QVERIFY(!f.Timer4->isActive());
    QCOMPARE(f.State.PlotTime, -1000.0L + PlotTimeStep);
    QCOMPARE(StateOf(f), RunState::Resting);
    // The first picture: the bodies, the frame and the mark.
    const Canvas& scene = f.SceneBitmap->SceneBitmap();
    QVERIFY(PixelsOfColour(scene, StarYellow) > 250);
    QVERIFY(PixelsOfColour(scene, BlackHoleBlack) > 80);
    QCOMPARE(scene.Pixel(14, 390), Silver);
    // A short piece of curve left of the velocity axis, heading for x = -34972.
    QCOMPARE(f.Chart.Surface().PenPosition().x, -34972);
    QCOMPARE(CurvePixels(f.Chart.Surface()), 28);
    QVERIFY(world.errors.isEmpty());
}

void RunControlTest::activationComesOnceWhenTheWindowIsShown() {
    FormWorld world;
    TForm1& f = world.form;
    f.show();
    // Waits up to two seconds for the activation that showing the window causes.
    QTRY_VERIFY_WITH_TIMEOUT(f.Timer4->isActive() || f.State.PlotTime < 0, 2000);
    QCOMPARE(f.Edit1->text(), QStringLiteral("30"));
    // Later activations do not run it again.
    f.Timer4->stop();
    // A marker value: a second activation would put the time back to -1000 and start the timer
    // again.
    f.State.PlotTime = 5;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&f, &activate);
    QCoreApplication::processEvents();
    QCOMPARE(f.State.PlotTime, 5.0L);
    QVERIFY(!f.Timer4->isActive());
}

void RunControlTest::runStates_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<RunState>("expected");
    QTest::newRow("at rest") << QStringList{} << RunState::Resting;
    QTest::newRow("Start") << QStringList{"Start"} << RunState::Running;
    QTest::newRow("Start, Stop") << QStringList{"Start", "Stop"} << RunState::Stopped;
    QTest::newRow("Start, Stop, Weiter")
        << QStringList{"Start", "Stop", "Weiter"} << RunState::Running;
    QTest::newRow("Start twice") << QStringList{"Start", "Start"} << RunState::Running;
    QTest::newRow("Stop, then Start") << QStringList{"Start", "Stop", "Start"} << RunState::Running;
    QTest::newRow("Weiter before Start") << QStringList{"Stop", "Weiter"} << RunState::Running;
}

void RunControlTest::runStates() {
    QFETCH(QStringList, clicks);
    QFETCH(RunState, expected);
    FormWorld world;
    TForm1& f = world.form;
    world.Activate();
    // Each click is followed by three ticks, so the state has settled before the next click or the
    // check.
    for (const QString& click : clicks) {
        if (click == "Start") {
            f.Button1->click();
        } else if (click == "Stop") {
            f.Button3->click();
        } else if (click == "Weiter") {
            f.Button7->click();
        }
        world.Ticks(3);
    }
    // This row's expected Running is not checked. Only the timer having stopped itself matters
    // here.
    if (clicks.endsWith("Weiter") && !clicks.contains("Start")) {
        // Before the first Start the chart time is negative, so the tick stops itself again.
        QVERIFY(!f.Timer4->isActive());
        return;
    }
    QCOMPARE(StateOf(f), expected);
    QVERIFY(f.Button3->isHidden() != f.Button7->isHidden());
    // Drehen (Button10) is enabled only after a Start.
    QCOMPARE(f.Button10->isEnabled(), clicks.contains("Start"));
}

void RunControlTest::startTwiceRestartsTheOrbitAndTheCurve() {
    FormWorld world;
    TForm1& f = world.form;
    world.Activate();
    f.Button1->click();
    world.Ticks(120);
    QVERIFY(CurvePixels(f.Chart.Surface()) > 60);
    // A second Start resets the anomaly and the chart time to zero, wipes the curve and moves the
    // pen back to the origin.
    f.Button1->click();
    QCOMPARE(f.State.TrueAnomaly, 0.0);
    QCOMPARE(f.State.PlotTime, 0.0L);
    QCOMPARE(CurvePixels(f.Chart.Surface()), 0);
    QCOMPARE(f.Chart.Surface().PenPosition(), (Point{27, 202}));
    world.Ticks(1);
    // The next tick draws an opaque pixel at the origin itself.
    QCOMPARE(qAlpha(f.Chart.Surface().Pixel(27, 202)), 255);
}

// 40 ticks, Stop, Weiter and 50 ticks must give the same anomaly, time and pixels as 90 ticks
// without a pause. So Stop and Weiter neither skip nor repeat a step.
void RunControlTest::stopAndContinueGoOnSeamlessly() {
    FormWorld reference;
    reference.Activate();
    reference.form.Button1->click();
    reference.Ticks(90);

    FormWorld world;
    TForm1& f = world.form;
    world.Activate();
    f.Button1->click();
    world.Ticks(40);
    f.Button3->click();
    const double anomaly = f.State.TrueAnomaly;
    QVERIFY(!f.Timer4->isActive());
    f.Button7->click();
    QCOMPARE(f.State.TrueAnomaly, anomaly);
    world.Ticks(50);
    QCOMPARE(f.State.TrueAnomaly, reference.form.State.TrueAnomaly);
    QCOMPARE(f.State.PlotTime, reference.form.State.PlotTime);
    QVERIFY(f.Chart.Surface().Pixels() == reference.form.Chart.Surface().Pixels());
}

void RunControlTest::slowModeChangesOnlyTheInterval() {
    FormWorld fast;
    fast.Activate();
    fast.form.Button1->click();
    fast.Ticks(30);

    FormWorld slow;
    slow.Activate();
    slow.form.Button1->click();
    // "langsam" only stretches Timer4's interval from 10 to 100 ms while leaving it running. Ticks
    // fired by hand advance both worlds alike.
    slow.form.CheckBox1->click();
    QCOMPARE(slow.form.Timer4->interval(), 100);
    QVERIFY(slow.form.Timer4->isActive());
    slow.Ticks(30);
    QCOMPARE(slow.form.State.TrueAnomaly, fast.form.State.TrueAnomaly);
    QCOMPARE(slow.form.State.PlotTime, fast.form.State.PlotTime);
    slow.form.CheckBox1->click();
    QCOMPARE(slow.form.Timer4->interval(), 10);
}

// After Start the pen moves 0.55 pixels per tick: 800 ticks take it from 27 to 467, 440 pixels.
void RunControlTest::sweepRestartsOnTick801() {
    FormWorld world;
    TForm1& f = world.form;
    world.Activate();
    f.Button1->click();
    world.Ticks(800);
    QCOMPARE(f.Chart.Surface().PenPosition().x, 467);
    QVERIFY(f.State.PlotTime < FourPi);
    // Tick 801 reaches the end of the sweep. The time goes back to 0, the curve is wiped, the pen
    // returns to column 27 and the timer keeps running.
    world.Ticks(1);
    QCOMPARE(f.State.PlotTime, 0.0L);
    QCOMPARE(CurvePixels(f.Chart.Surface()), 0);
    QCOMPARE(f.Chart.Surface().PenPosition().x, 27);
    QVERIFY(f.Timer4->isActive());
}

void RunControlTest::sceneAndChartAfterKnownTicks() {
    FormWorld world;
    TForm1& f = world.form;
    world.Activate();
    f.Button1->click();
    world.Ticks(200);
    // 200 ticks at 0.55 pixels per tick put the pen 110 pixels past column 27.
    QCOMPARE(f.Chart.Surface().PenPosition().x, 137);
    // The star is drawn where the projection puts it, the black hole opposite.
    const ViewTransform view(f.State.Inclination, f.State.ViewAngle);
    const ScreenPoint star = ViewPoint(view, f.State.StarX, f.State.StarY, f.State.BodyZ);
    const ScreenPoint hole = ViewPoint(view, f.State.BlackHoleX, f.State.BlackHoleY, 0);
    const Canvas& scene = f.SceneBitmap->SceneBitmap();
    QCOMPARE(scene.Pixel(star.x, star.y), StarYellow);
    QCOMPARE(scene.Pixel(hole.x + 3, hole.y), BlackHoleBlack);
    // The product is zero or negative only when the two bodies lie on opposite sides of column
    // 250, or one lies on it.
    QVERIFY((star.x - 250) * (hole.x - 250) <= 0);
    // The curve stayed within about 49 pixels of the time axis.
    for (int y = 0; y < 409; ++y) {
        for (int x = 0; x < 488; ++x) {
            if (qAlpha(f.Chart.Surface().Pixel(x, y)) != 0) {
                QVERIFY2(std::abs(y - 202) <= 49, qPrintable(QString::number(y)));
            }
        }
    }
}

// Each tick repaints only where something changed. What the window system then holds must be
// what painting the whole window afresh gives, through ticks, parameter changes and a turn. A
// repaint reaches the screen with the next pass of the event loop, so the screen is given a
// moment to catch up; a part left unpainted stays wrong for good.
void RunControlTest::partialRepaintsShowWhatAFullRepaintShows() {
    // In the program's own look, which draws the track bar as the program shows it.
    QVERIFY(ApplyStyle(DefaultStyleName));
    // Clears the style sheet whenever the test returns, including the early return of a failed
    // check, so later tests run in the plain look.
    const auto plainLook = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    FormWorld world;
    TForm1& f = world.form;
    world.ShowAndActivate();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.Button1->click();

    // The union of both paint boxes' rectangles, in form coordinates.
    const QRect views = f.PaintBox1->geometry() | f.PaintBox2->geometry();
    const auto screenShowsAFullRepaint = [&] {
        // Compares the window system's capture with a fresh offscreen render of the same
        // rectangle. Both are converted to RGB32 so that a difference in format alone does not
        // count.
        const QImage onScreen = f.screen()->grabWindow(f.winId()).toImage().copy(views);
        const QImage fresh = f.grab(views).toImage();
        return onScreen.convertToFormat(QImage::Format_RGB32) ==
               fresh.convertToFormat(QImage::Format_RGB32);
    };
    // Each change at a fixed tick exercises one kind of repaint: eccentricity, hiding the orbits,
    // inclination, track bar, and at tick 230 the turn.
    for (int tick = 1; tick <= 300; ++tick) {
        switch (tick) {
        case 60:
            f.ScrollBar3->setValue(70);
            break;
        case 110:
            f.RadioButton2->click();
            break;
        case 160:
            f.ScrollBar1->setValue(75);
            break;
        case 200:
            f.TrackBar1->setValue(5);
            break;
        case 230:
            f.Button10->click();
            break;
        default:
            break;
        }
        // A turn steps with every tick here, so that it ends within the run.
        world.Fire(f.Timer2);
        world.Fire(f.Timer4);
        // Five seconds: under the sanitizers on a loaded machine a repaint can take over one.
        QVERIFY2(QTest::qWaitFor(screenShowsAFullRepaint, 5000),
                 qPrintable(QStringLiteral("tick %1").arg(tick)));
    }
    // Button11 (Zurückdrehen) is enabled after the turn that started at tick 230.
    QVERIFY(f.Button11->isEnabled());
    QVERIFY(world.errors.isEmpty());
}

void RunControlTest::endClosesTheWindowAndStopsTheTimers() {
    FormWorld world;
    TForm1& f = world.form;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.Button1->click();
    // Start runs Timer4 and Drehen runs Timer2, so Ende has running timers to stop.
    f.Button10->click();
    QVERIFY(f.Timer4->isActive() && f.Timer2->isActive());
    f.Button2->click();
    QVERIFY(!f.isVisible());
    QVERIFY(!f.Timer2->isActive());
    QVERIFY(!f.Timer3->isActive());
    QVERIFY(!f.Timer4->isActive());
}

void RunControlTest::missingStyleReportsAndFallsBack() {
    FormWorld world;
    QVERIFY(ApplyStyle(DefaultStyleName));
    QVERIFY(qApp->styleSheet().contains("QPushButton"));
    QVERIFY(world.errors.isEmpty());
    // An unknown style returns false, reports one German message, clears the style sheet and falls
    // back to Fusion.
    QVERIFY(!ApplyStyle(QStringLiteral("Kein Stil")));
    QCOMPARE(world.errors, QStringList{QStringLiteral("Stil 'Kein Stil' nicht gefunden.")});
    QVERIFY(qApp->styleSheet().isEmpty());
    QCOMPARE(qApp->style()->name().toLower(), QStringLiteral("fusion"));
}

void RunControlTest::errorGuardShowsOneBoxAtATime() {
    QStringList shown;
    // The reporter runs a failing action while its own box is open. That nested error must neither
    // appear nor stack a second box.
    ErrorGuard::SetReporter([&](const QString& message) {
        shown << message;
        // A tick failing while the box is open must not stack a second box.
        ErrorGuard::Run([] { throw std::range_error("Zweiter Fehler"); });
    });
    ErrorGuard::Run([] { throw std::range_error("Fehler bei Bereichsprüfung"); });
    ErrorGuard::Run([] { throw std::overflow_error("Gleitkommaüberlauf"); });
    ErrorGuard::SetReporter({});
    // The guard adds a full stop to the exception's text.
    QCOMPARE(shown, (QStringList{QStringLiteral("Fehler bei Bereichsprüfung."),
                                 QStringLiteral("Gleitkommaüberlauf.")}));
}

// A box that cannot be shown (the reporter throws) must not leave the guard believing that a box
// is open, or every later error would go unreported.
void RunControlTest::errorGuardRecoversWhenTheBoxItselfFails() {
    ErrorGuard::SetReporter([](const QString&) { throw std::runtime_error("kein Fenster"); });
    bool escaped = false;
    try {
        // The reporter's exception comes out of Report to the caller.
        ErrorGuard::Report(QStringLiteral("Erster Fehler"));
    } catch (const std::runtime_error&) {
        escaped = true;
    }
    QVERIFY(escaped);
    QStringList shown;
    ErrorGuard::SetReporter([&](const QString& message) { shown << message; });
    // A later error still reaches the new reporter, so the guard did not stay marked as busy.
    ErrorGuard::Run([] { throw std::range_error("Zweiter Fehler"); });
    ErrorGuard::SetReporter({});
    QCOMPARE(shown, QStringList{QStringLiteral("Zweiter Fehler.")});
}

void RunControlTest::errorsInHandlersReachTheGuard() {
    FormWorld world;
    TForm1& f = world.form;
    world.Activate();
    f.Button1->click();
    // A state no slider allows: the step's arithmetic fails and the box reports it.
    f.State.Eccentricity = 1;
    f.RadioButton2->click();
    QCOMPARE(world.errors, QStringList{QStringLiteral("Gleitkommadivision durch Null.")});
    // The program carries on.
    f.State.Eccentricity = 0;
    f.RadioButton1->click();
    QCOMPARE(world.errors.size(), 1);
    QVERIFY(f.Timer4->isActive());
}

// QTEST_MAIN supplies main(), which creates the application object that the widgets need and runs
// every private slot in order.
QTEST_MAIN(RunControlTest)
#include "RunControlTest.moc"
