// The parameter controls, the view rotation and the two pages.

#include "FormWorld.h"

#include "Constants.h"
#include "Orbit.h"
#include "Pixels.h"
#include "Scene.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>

using namespace doppelstern;
using doppelstern::testing::FormWorld;

namespace {

const double QuarterTurn = static_cast<double>(Pi / 2);

// Every scene check reads this buffer: the pixels the window's scene bitmap holds, not a grab of
// the screen.
const PixelBuffer& SceneImage(const TForm1& f) {
    return f.SceneBitmap->SceneBitmap().Pixels();
}

// Where the star's disc is on the screen: the middle of its yellow pixels.
QPoint StarOnScreen(const TForm1& f) {
    // Centroid of the yellow pixels, using integer division that truncates: yellow at x 10 and 13
    // gives sx 23, n 2, x 11. With no yellow pixel the result is (-1, -1), so an empty picture
    // never divides by zero.
    const auto yellow = testing::PixelsOf(SceneImage(f), StarYellow);
    long sx = 0, sy = 0;
    for (const Point& p : yellow) {
        sx += p.x;
        sy += p.y;
    }
    const long n = static_cast<long>(yellow.size());
    return n == 0 ? QPoint(-1, -1) : QPoint(int(sx / n), int(sy / n));
}

// Silver is both the frame and the orbit dots, so the orbit-option test compares counts rather
// than positions.
int SilverPixels(const TForm1& f) {
    return testing::CountPixels(SceneImage(f), Silver);
}

// A window after the first activation and Start, with `ticks` ticks run.
struct Started : FormWorld {
    // Activation comes before the Start click, and the ticks come after it. With the default of 0,
    // the window is started but has not yet run a tick.
    explicit Started(int ticks = 0) {
        Activate();
        form.Button1->click();
        Ticks(ticks);
    }
};

// The brace lists in the turn tests fill these fields in declaration order: rotated, turn button
// shown and enabled, back button shown and enabled, then whether Timer2 (forward turn) and Timer3
// (backward turn) run. Reordering the fields silently changes every expectation.
struct TurnState {
    bool rotated;
    bool turnShown, turnEnabled, backShown, backEnabled, forwardTimer, backTimer;
};

// `where` names the step in the failure message, so one helper can serve every stage of a turn.
// The timers are checked whatever the buttons show.
void ExpectTurnState(const TForm1& f, const TurnState& e, const char* where) {
    QVERIFY2(f.State.SceneRotated == e.rotated, where);
    QVERIFY2(!f.Button10->isHidden() == e.turnShown, where);
    QVERIFY2(!f.Button11->isHidden() == e.backShown, where);
    // Whether a hidden button is enabled does not matter to the user.
    QVERIFY2(!e.turnShown || f.Button10->isEnabled() == e.turnEnabled, where);
    QVERIFY2(!e.backShown || f.Button11->isEnabled() == e.backEnabled, where);
    QVERIFY2(f.Timer2->isActive() == e.forwardTimer, where);
    QVERIFY2(f.Timer3->isActive() == e.backTimer, where);
}

} // namespace

// QTest runs each private slot in turn. A slot with a _data partner runs once per row. Each slot
// builds its own window, so no state carries from one test to the next.
class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void inclinationSliderRedrawsAndResetsTheView();
    void edgeOnMovesTheSliderTo90();
    void edgeOnAt90ChangesNothing();
    void massRatioMovesTheChartTimeOn();
    void massRatioKeepsTheRadiusFactor();
    void eccentricityAndPeriastronRedrawAtTheSameAnomaly_data();
    void eccentricityAndPeriastronRedrawAtTheSameAnomaly();
    void valueTexts_data();
    void valueTexts();
    void localeSeparator();
    void orbitOptionMovesTheBodiesOneStep();
    void orbitOptionHidesOnlyTheDots();
    void trackBarClearsAndRescales();
    void chartShowsTheCurveBlackOnTheAxes();
    void turnDisabledUntilTheFirstStart();
    void turnForwardAndBack();
    void startDuringTheBackwardTurnLeavesTheTurnUsable();
    void inclinationDuringATurnSetsTheEndValue();
    void pages_data();
    void pages();
    void leavingAPageBeforeTheFirstStartRunsOneTick();
    void pagesHoldTheirPicturesOnlyWhileShown();
    void focusOrderFollowsTheDesign();
    void keyboardMovesTheSliders();
};

void ControlsTest::inclinationSliderRedrawsAndResetsTheView() {
    Started world(5);
    TForm1& f = world.form;
    // Button3 stops the run, which leaves Timer4 idle. From then on the scene changes only through
    // the slider. The assigned view angle of 0.3 is a marker that the slider must reset.
    f.Button3->click();
    f.State.ViewAngle = 0.3;
    const PixelBuffer before = SceneImage(f);
    f.ScrollBar1->setValue(75);
    QCOMPARE(f.Edit1->text(), QStringLiteral("75"));
    QCOMPARE(f.State.Inclination, InclinationFromSlider(75));
    QCOMPARE(f.State.ViewAngle, 0.0);
    QVERIFY(!(SceneImage(f) == before));
    QVERIFY(!f.Timer4->isActive());
    // With the scene marked as rotated, the reset goes to the side view's quarter turn instead of
    // 0.
    f.State.SceneRotated = true;
    f.ScrollBar1->setValue(76);
    QCOMPARE(f.State.ViewAngle, QuarterTurn);
}

void ControlsTest::edgeOnMovesTheSliderTo90() {
    Started world(3);
    TForm1& f = world.form;
    // Button5 is the edge-on button. It drives the slider, so the edit text and the inclination
    // follow the slider's own path.
    f.Button5->click();
    QCOMPARE(f.ScrollBar1->value(), 90);
    QCOMPARE(f.Edit1->text(), QStringLiteral("90"));
    QCOMPARE(f.State.Inclination, InclinationFromSlider(90));
}

void ControlsTest::edgeOnAt90ChangesNothing() {
    Started world(3);
    TForm1& f = world.form;
    f.ScrollBar1->setValue(90);
    f.Button3->click();
    // The run is already stopped here, so an unchanged view angle and picture show that Button5 at
    // 90 did nothing.
    f.State.ViewAngle = 0.25; // left by a turn; a real change would reset it
    const PixelBuffer before = SceneImage(f);
    f.Button5->click();
    QCOMPARE(f.State.ViewAngle, 0.25);
    QVERIFY(SceneImage(f) == before);
}

void ControlsTest::massRatioMovesTheChartTimeOn() {
    Started world(0);
    TForm1& f = world.form;
    // The slider is set before the ten ticks, so the pen and the plot time recorded below already
    // reflect position 30.
    f.ScrollBar2->setValue(30);
    world.Ticks(10);
    const Extended time = f.State.PlotTime;
    const int penX = f.Chart.Surface().PenPosition().x;
    // The slider moves one position at a time, so each step is a separate change: 300 changes from
    // 31 to 330.
    for (int position = 31; position <= 330; ++position) {
        f.ScrollBar2->setValue(position);
    }
    // Each step moves the plot time on by π/200. Over 300 steps that is 1.5π, about 4.712, with no
    // tick in between.
    QVERIFY(std::abs(static_cast<double>(f.State.PlotTime - time - 300 * Pi / 200)) < 1e-9);
    // The slider position is ten times the mass ratio: 330 shows as 33.0.
    QCOMPARE(f.Edit2->text(), QStringLiteral("33.0"));
    QCOMPARE(f.State.MassRatio, 33.0);
    world.Ticks(1);
    // 300 single steps and one tick: about 165 pixels plus the tick's own half pixel.
    const int gap = f.Chart.Surface().PenPosition().x - penX;
    QVERIFY2(gap >= 165 && gap <= 166, qPrintable(QString::number(gap)));
}

void ControlsTest::massRatioKeepsTheRadiusFactor() {
    Started world(7);
    TForm1& f = world.form;
    f.Button3->click();
    // The run is stopped, so only the slider change can move the star.
    f.State.RadiusFactor = 0.5; // a factor the anomaly would not give: it must be used as is
    f.ScrollBar2->setValue(100);
    QCOMPARE(f.State.MassRatio, 10.0);
    // The angle is built in Extended, like the state, so the expected StarX rounds the same way.
    // StarX is cos(anomaly + periastron) × orbit scale × the radius factor left at 0.5.
    const Extended phi = Extended(f.State.TrueAnomaly) + f.State.PeriastronAngle;
    QVERIFY(std::abs(static_cast<double>(f.State.StarX -
                                         Cos(phi) * f.State.StarOrbitScale * 0.5L)) < 1e-9);
    QCOMPARE(f.State.StarRadius, 10);
}

void ControlsTest::eccentricityAndPeriastronRedrawAtTheSameAnomaly_data() {
    QTest::addColumn<bool>("eccentricity");
    QTest::addColumn<int>("position");
    QTest::newRow("eccentricity 0.9") << true << 90;
    QTest::newRow("eccentricity 0.3") << true << 30;
    QTest::newRow("periastron at 0") << false << 0;
    QTest::newRow("periastron at 200") << false << 200;
}

// Each row moves either the eccentricity slider (ScrollBar3) or the periastron slider
// (ScrollBar4). The run is stopped after 40 ticks so the anomaly stays fixed while the star is
// redrawn.
void ControlsTest::eccentricityAndPeriastronRedrawAtTheSameAnomaly() {
    QFETCH(bool, eccentricity);
    QFETCH(int, position);
    Started world(40);
    TForm1& f = world.form;
    f.Button3->click();
    f.State.ViewAngle = 0.2; // these sliders leave the view angle alone
    const double anomaly = f.State.TrueAnomaly;
    const QPoint before = StarOnScreen(f);
    (eccentricity ? f.ScrollBar3 : f.ScrollBar4)->setValue(position);
    QCOMPARE(f.State.TrueAnomaly, anomaly);
    QCOMPARE(f.State.ViewAngle, 0.2);
    QVERIFY(StarOnScreen(f) != before);
    // The expected positions come from a copy of the changed state. The radius factor is updated
    // before the positions because the positions use it, as the mass-ratio test shows.
    SimulationState expected = f.State;
    UpdateRadiusFactor(expected);
    UpdateBodyPositions(expected);
    QCOMPARE(f.State.StarX, expected.StarX);
    QCOMPARE(f.State.StarY, expected.StarY);
    QVERIFY(!f.Timer4->isActive());
}

// Eccentricity text is position / 100: 30 gives 0.3, 7 gives 0.07. Periastron positions −314 to
// 314 map to 0° to 360°: 0 gives 180°, −157 gives 90°.
void ControlsTest::valueTexts_data() {
    QTest::addColumn<int>("eccentricity");
    QTest::addColumn<int>("periastron");
    QTest::addColumn<QString>("edit3");
    QTest::addColumn<QString>("edit4");
    QTest::newRow("start") << 0 << -314 << "0"
                           << "0°";
    QTest::newRow("middle") << 30 << 0 << "0.3"
                            << "180°";
    QTest::newRow("largest") << 90 << 314 << "0.9"
                             << "360°";
    QTest::newRow("odd") << 7 << -157 << "0.07"
                         << "90°";
}

void ControlsTest::valueTexts() {
    QFETCH(int, eccentricity);
    QFETCH(int, periastron);
    QFETCH(QString, edit3);
    QFETCH(QString, edit4);
    FormWorld world;
    TForm1& f = world.form;
    world.Activate();
    // The slider is first set to a different value so that the second setValue is a real change.
    // QScrollBar emits valueChanged only when the value changes. For example, eccentricity 0 goes
    // 1 then 0.
    f.ScrollBar3->setValue(eccentricity == 0 ? 1 : 0);
    f.ScrollBar3->setValue(eccentricity);
    f.ScrollBar4->setValue(periastron == -314 ? -313 : -314);
    f.ScrollBar4->setValue(periastron);
    QCOMPARE(f.Edit3->text(), edit3);
    QCOMPARE(f.Edit4->text(), edit4);
}

void ControlsTest::localeSeparator() {
    // The expected decimal separator comes from the environment. An empty value means no locale
    // run asked for this test.
    const QByteArray separator = qgetenv("DOPPELSTERN_EXPECTED_SEPARATOR");
    if (separator.isEmpty()) {
        QSKIP("run by the locale tests, which name the separator they expect");
    }
    FormWorld world;
    TForm1& f = world.form;
    world.Activate();
    const QString dot = QString::fromUtf8(separator);
    // The default mass ratio shows as 6 and 0 around the separator. Eccentricity 35 shows as 0 and
    // 35, and mass position 125 as 12 and 5.
    QCOMPARE(f.Edit2->text(), QStringLiteral("6") + dot + QStringLiteral("0"));
    f.ScrollBar3->setValue(35);
    QCOMPARE(f.Edit3->text(), QStringLiteral("0") + dot + QStringLiteral("35"));
    f.ScrollBar2->setValue(125);
    QCOMPARE(f.Edit2->text(), QStringLiteral("12") + dot + QStringLiteral("5"));
}

void ControlsTest::orbitOptionMovesTheBodiesOneStep() {
    Started world(20);
    TForm1& f = world.form;
    f.Button3->click();
    // RadioButton2 is clicked first, then RadioButton1, so each click switches the option. Each
    // switch must advance the anomaly by exactly one AdvanceAnomaly step from the state just
    // before it.
    for (QRadioButton* option : {f.RadioButton2, f.RadioButton1}) {
        SimulationState expected = f.State;
        AdvanceAnomaly(expected);
        option->click();
        QCOMPARE(f.State.TrueAnomaly, expected.TrueAnomaly);
    }
    // Clicking the option that is already selected changes nothing.
    const double anomaly = f.State.TrueAnomaly;
    f.RadioButton1->click();
    QCOMPARE(f.State.TrueAnomaly, anomaly);
}

void ControlsTest::orbitOptionHidesOnlyTheDots() {
    Started world(20);
    TForm1& f = world.form;
    // Counts go up and down by more than 800 silver pixels. That margin separates the dots from
    // the frame, which stays drawn in both modes.
    const int shown = SilverPixels(f);
    f.RadioButton2->click();
    const int hidden = SilverPixels(f);
    QVERIFY(hidden > 800);         // the frame stays
    QVERIFY(shown > hidden + 800); // the dots go
    // The scene is 500 wide in this check's frame, and (250, 250) holds the centre mark. It must
    // survive hiding the dots.
    QCOMPARE(SceneImage(f).Pixel(250, 250), CentreMarkWhite);
    f.RadioButton1->click();
    QVERIFY(SilverPixels(f) > hidden + 800);
}

void ControlsTest::trackBarClearsAndRescales() {
    Started world(30);
    TForm1& f = world.form;
    const Point pen = f.Chart.Surface().PenPosition();
    const Extended time = f.State.PlotTime;
    // The track bar position indexes this table from 1: position 1 is scale 3, and 5 is 0.6. The
    // loop visits 1, 5, 2 and 4 to cover both ends and both directions.
    const double scales[] = {3, 1.5, 1, 0.75, 0.6};
    for (int position : {1, 5, 2, 4}) {
        f.TrackBar1->setValue(position);
        QCOMPARE(f.State.PlotScale, scales[position - 1]);
    }
    // Rescaling keeps the pen and the plot time. It only clears the curve, which the loop below
    // checks as zero coverage on every pixel.
    QCOMPARE(f.Chart.Surface().PenPosition(), pen);
    QCOMPARE(f.State.PlotTime, time);
    const PixelBuffer& curve = f.Chart.Surface().Pixels();
    for (int y = 0; y < curve.Height(); ++y) {
        for (int x = 0; x < curve.Width(); ++x) {
            QCOMPARE(AlphaOf(curve.Pixel(x, y)), 0);
        }
    }
}

// The curve's surface keeps only coverage; the chart shows it as black over the axes picture.
void ControlsTest::chartShowsTheCurveBlackOnTheAxes() {
    Started world(120);
    TForm1& f = world.form;
    const QImage shown = f.PaintBox2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const PixelBuffer& curve = f.Chart.Surface().Pixels();
    int drawn = 0;
    for (int y = 0; y < curve.Height(); ++y) {
        for (int x = 0; x < curve.Width(); ++x) {
            // Only fully covered pixels are checked. Partly covered ones blend with the axes and
            // have no single expected colour.
            if (AlphaOf(curve.Pixel(x, y)) == 255) {
                QCOMPARE(shown.pixel(x, y), qRgb(0, 0, 0));
                ++drawn;
            }
        }
    }
    // Over 60 fully covered pixels after 120 ticks show that the curve was actually drawn, not
    // just an empty surface.
    QVERIFY(drawn > 60);
    // Where there is no curve the axes picture shows: white paper above the time axis.
    QCOMPARE(shown.pixel(400, 20), qRgb(255, 255, 255));
}

void ControlsTest::turnDisabledUntilTheFirstStart() {
    FormWorld world;
    TForm1& f = world.form;
    world.Activate();
    QVERIFY(!f.Button10->isEnabled());
    // QAbstractButton::click does nothing on a disabled button, so the turn timer must stay idle
    // until Start.
    f.Button10->click();
    QVERIFY(!f.Timer2->isActive());
    f.Button1->click();
    QVERIFY(f.Button10->isEnabled());
}

void ControlsTest::turnForwardAndBack() {
    Started world(2);
    TForm1& f = world.form;
    ExpectTurnState(f, {false, true, true, false, false, false, false}, "front view");
    f.Button10->click();
    ExpectTurnState(f, {true, false, true, true, false, true, false}, "turning");
    // The counts fit a step of π/100. Fifty steps from 0 reach π/2, landing within 1e-12 above it.
    // Fifty-one steps back from π/2 end at −π/100.
    QCOMPARE(world.FireUntilStopped(f.Timer2), 50);
    QVERIFY(f.State.ViewAngle > QuarterTurn);
    QVERIFY(f.State.ViewAngle - QuarterTurn < 1e-12);
    ExpectTurnState(f, {true, false, true, true, true, false, false}, "side view");
    f.Button11->click();
    // Clicking back first snaps the angle to the exact quarter turn, whatever rounding the forward
    // turn left.
    QCOMPARE(f.State.ViewAngle, QuarterTurn);
    ExpectTurnState(f, {false, true, false, false, true, false, true}, "turning back");
    QCOMPARE(world.FireUntilStopped(f.Timer3), 51);
    QVERIFY(std::abs(static_cast<double>(f.State.ViewAngle + Pi / 100)) < 1e-12);
    ExpectTurnState(f, {false, true, true, false, true, false, false}, "front view again");
    // The turn is seen at the next picture: the scene is turned, not the physics.
    const double anomaly = f.State.TrueAnomaly;
    world.Ticks(1);
    QVERIFY(f.State.TrueAnomaly > anomaly);
}

void ControlsTest::startDuringTheBackwardTurnLeavesTheTurnUsable() {
    Started world(2);
    TForm1& f = world.form;
    f.Button10->click();
    world.FireUntilStopped(f.Timer2);
    f.Button11->click();
    // After ten backward steps the backward turn is still running. That is the moment Start is
    // clicked.
    QCOMPARE(world.Fire(f.Timer3, 10), 10);
    f.Button1->click(); // Start enables "Drehen" while the backward turn still runs
    QVERIFY(f.Button10->isEnabled() && f.Timer3->isActive());
    // Turning forward must stop the backward timer first. Otherwise both timers would move the
    // view angle at once.
    f.Button10->click();
    QVERIFY(!f.Timer3->isActive());
    QVERIFY(f.Timer2->isActive());
    QCOMPARE(world.FireUntilStopped(f.Timer2), 50);
    ExpectTurnState(f, {true, false, true, true, true, false, false}, "side view after the mend");
}

void ControlsTest::inclinationDuringATurnSetsTheEndValue() {
    Started world(2);
    TForm1& f = world.form;
    f.Button10->click();
    QCOMPARE(world.Fire(f.Timer2, 10), 10);
    // A slider change mid-turn sets the angle to the turn's end value. The running timer then
    // needs only one more fire to finish.
    f.ScrollBar1->setValue(40);
    QCOMPARE(f.State.ViewAngle, QuarterTurn);
    QCOMPARE(world.FireUntilStopped(f.Timer2), 1);
    f.Button11->click();
    QCOMPARE(world.Fire(f.Timer3), 1);
    // During the backward turn, the end value is 0.
    f.ScrollBar1->setValue(41);
    QCOMPARE(f.State.ViewAngle, 0.0);
    QCOMPARE(world.FireUntilStopped(f.Timer3), 1);
}

void ControlsTest::pages_data() {
    QTest::addColumn<bool>("info");
    QTest::addColumn<bool>("runningBefore");
    QTest::newRow("Info while running") << true << true;
    QTest::newRow("Info while stopped") << true << false;
    QTest::newRow("Formeln while running") << false << true;
    QTest::newRow("Formeln while stopped") << false << false;
}

// Button8 opens Info (Image5) and Button4 opens Formeln (Image3). Panel3 holds both pages. Button9
// and Button7 leave a page.
void ControlsTest::pages() {
    QFETCH(bool, info);
    QFETCH(bool, runningBefore);
    Started world(30);
    TForm1& f = world.form;
    if (!runningBefore) {
        f.Button3->click();
    }
    // Marking the scene as rotated makes leaving the page restore the quarter-turn view angle.
    f.State.SceneRotated = true;
    (info ? f.Button8 : f.Button4)->click();
    QVERIFY(!f.Panel3->isHidden());
    QCOMPARE(!f.Image5->isHidden(), info);
    QCOMPARE(!f.Image3->isHidden(), !info);
    QVERIFY(!f.Timer4->isActive());
    QVERIFY(f.Button3->isHidden() && !f.Button7->isHidden());
    const double anomaly = f.State.TrueAnomaly;
    f.Button9->click();
    QVERIFY(f.Panel3->isHidden());
    // Timer4 runs again after leaving, in every row, even if the run was stopped before the page
    // opened.
    QVERIFY(f.Timer4->isActive());
    QVERIFY(!f.Button3->isHidden() && f.Button7->isHidden());
    QCOMPARE(f.State.ViewAngle, QuarterTurn);
    QCOMPARE(f.State.TrueAnomaly, anomaly);
    // Weiter also leaves a page.
    f.Button8->click();
    f.Button7->click();
    QVERIFY(f.Panel3->isHidden() && f.Timer4->isActive());
}

void ControlsTest::leavingAPageBeforeTheFirstStartRunsOneTick() {
    FormWorld world;
    TForm1& f = world.form;
    world.Activate();
    // Before the first Start, leaving a page runs exactly one tick and stops again. The plot time
    // stays negative, so the run has not begun.
    f.Button8->click();
    f.Button9->click();
    QVERIFY(f.Timer4->isActive());
    world.Ticks(1);
    QVERIFY(!f.Timer4->isActive());
    QVERIFY(f.State.PlotTime < 0);
}

void ControlsTest::pagesHoldTheirPicturesOnlyWhileShown() {
    Started world(1);
    TForm1& f = world.form;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // A page holds its picture only while it is shown. Pending events are processed after each
    // click before the check.
    QVERIFY(!f.Image5->HoldsPicture() && !f.Image3->HoldsPicture());
    f.Button8->click();
    QCoreApplication::processEvents();
    QVERIFY(f.Image5->HoldsPicture());
    QVERIFY(!f.Image3->HoldsPicture());
    f.Button4->click();
    QCoreApplication::processEvents();
    QVERIFY(f.Image3->HoldsPicture());
    QVERIFY(!f.Image5->HoldsPicture());
    // Leaving releases both pictures at once, with no event processing in between.
    f.Button9->click();
    QVERIFY(!f.Image5->HoldsPicture() && !f.Image3->HoldsPicture());
}

void ControlsTest::focusOrderFollowsTheDesign() {
    FormWorld world;
    TForm1& f = world.form;
    const QList<QWidget*> order = {
        f.ScrollBar2,   f.ScrollBar1, f.Edit1,    f.Edit2,    f.ScrollBar3, f.Edit3,
        f.ScrollBar4,   f.Edit4,      f.Button5,  f.Button9,  f.Button1,    f.Button7,
        f.Button3,      f.Button8,    f.Button2,  f.Button4,  f.TrackBar1,  f.RadioButton1,
        f.RadioButton2, f.Button11,   f.Button10, f.CheckBox1};
    // This walks the focus chain from ScrollBar2, skipping widgets that take no focus. Object
    // names are compared so that a failure names the widget.
    QWidget* w = f.ScrollBar2;
    for (int k = 1; k < order.size(); ++k) {
        do {
            w = w->nextInFocusChain();
        } while (w->focusPolicy() == Qt::NoFocus);
        QCOMPARE(w->objectName(), order[k]->objectName());
    }
    // The user's Tab visits only what is visible: with a fresh window, from ScrollBar2 on.
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.ScrollBar2->setFocus();
    // A real Tab skips hidden widgets. That is why the walk from Button5 lands on Button1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.ScrollBar1);
    f.Button5->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.Button1); // the page's button is hidden
}

void ControlsTest::keyboardMovesTheSliders() {
    FormWorld world;
    TForm1& f = world.form;
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // Timer4 is stopped so ticks cannot change the controls while keys are sent.
    f.Timer4->stop();
    f.ScrollBar1->setFocus();
    // One arrow key moves the inclination by 1: 30 to 31, then two Left presses give 29.
    QTest::keyClick(f.ScrollBar1, Qt::Key_Right);
    QCOMPARE(f.ScrollBar1->value(), 31);
    QCOMPARE(f.Edit1->text(), QStringLiteral("31"));
    QTest::keyClick(f.ScrollBar1, Qt::Key_Left);
    QTest::keyClick(f.ScrollBar1, Qt::Key_Left);
    QCOMPARE(f.ScrollBar1->value(), 29);
    f.ScrollBar2->setFocus();
    // The mass slider starts at 60, and one PageUp moves it by 10 to 70.
    QTest::keyClick(f.ScrollBar2, Qt::Key_PageUp);
    QCOMPARE(f.ScrollBar2->value(), 70);
    f.TrackBar1->setFocus();
    // The track bar starts at 3 (scale 1). Up moves it to 2 (scale 1.5), and two Down presses
    // reach 4.
    QTest::keyClick(f.TrackBar1, Qt::Key_Up); // toward position 1 at the top
    QCOMPARE(f.TrackBar1->value(), 2);
    QCOMPARE(f.State.PlotScale, 1.5);
    QTest::keyClick(f.TrackBar1, Qt::Key_Down);
    QTest::keyClick(f.TrackBar1, Qt::Key_Down);
    QCOMPARE(f.TrackBar1->value(), 4);
    f.CheckBox1->setFocus();
    // Checking the box sets the run timer's interval to 100.
    QTest::keyClick(f.CheckBox1, Qt::Key_Space);
    QVERIFY(f.CheckBox1->isChecked());
    QCOMPARE(f.Timer4->interval(), 100);
}

QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
