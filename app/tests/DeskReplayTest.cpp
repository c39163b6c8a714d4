// The browser page drives the core through the desk (web/Desk.h), which repeats the window's
// handler steps without widgets. Whatever the window does to its state, its scene and its chart
// for an event, the desk must do too, or the page would show other pixels than the window. Each
// script runs its events on both and compares everything after every event, the run buttons,
// the pages and the timers among it.

#include "FormWorld.h"

#include "Desk.h"
#include "Scene.h"
#include "Views.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace doppelstern;
using doppelstern::testing::FormWorld;

namespace {

// One scripted step: the name labels failure messages, and the two actions apply the same user
// input to the window and to the desk. RunOnBoth calls the window action first and then the desk
// action.
struct Event {
    std::string name;
    std::function<void(FormWorld&)> window;
    std::function<void(report::Desk&)> desk;
};

// The window side is left to FormWorld::Ticks. The desk side stops as soon as Running() turns
// false, so Ticks(5) right after a stop calls Tick zero times. The comparison after the event then
// checks that the window's timer stopped in the same way.
Event Ticks(int count) {
    return {"ticks " + std::to_string(count), [count](FormWorld& w) { w.Ticks(count); },
            [count](report::Desk& d) {
                for (int k = 0; k < count && d.Running(); ++k) {
                    d.Tick();
                }
            }};
}

// Both timers on the desk as long as `ticks` ticks of the simulation, as FormWorld::RunTimers
// fires them in the window: the turn's timer steps once for every five ticks, as its 50 ms
// against the tick's 10 ms.
void RunDeskTimers(report::Desk& d, int ticks) {
    // Within each simulated tick, the tick runs first and the turn step second, the same order in
    // which FormWorld::RunTimers is expected to fire the window's timers.
    for (int k = 0; k < ticks; ++k) {
        if (d.Running()) {
            d.Tick();
        }
        // The turn step fires at k = 0, 5, 10, and so on. That gives 120 turn steps for 600 ticks,
        // 10 for 50 ticks, and one even for a single tick.
        if (k % 5 == 0) {
            d.TurnStep();
        }
    }
}

// A turn button, then both timers as long as `ticks` ticks of the simulation.
Event Turn(bool forward, int ticks) {
    // The window gets a real click on Button10 or Button11, and Qt drops clicks on disabled
    // buttons. The desk has to make the same check itself from its own control state before
    // starting a turn.
    return {forward ? "turn forward" : "turn back",
            [forward, ticks](FormWorld& w) {
                (forward ? w.form.Button10 : w.form.Button11)->click();
                w.RunTimers(ticks);
            },
            [forward, ticks](report::Desk& d) {
                // A disabled turn button does nothing.
                if (d.Controls()[forward ? report::Control::Button10 : report::Control::Button11]
                        .enabled) {
                    forward ? d.BeginTurnForward() : d.BeginTurnBack();
                }
                RunDeskTimers(d, ticks);
            }};
}

// The timers alone: a turn under way goes on.
Event Timers(int ticks) {
    return {"timers for " + std::to_string(ticks) + " ticks",
            [ticks](FormWorld& w) { w.RunTimers(ticks); },
            [ticks](report::Desk& d) { RunDeskTimers(d, ticks); }};
}

// The slider is reached through a plain function pointer, so callers pass captureless lambdas. The
// desk setter is a member-function pointer applied as (d.*set)(position). The window and the desk
// receive the same raw position, with no conversion on either side.
Event Slider(const char* name, QAbstractSlider* (*slider)(TForm1&), int position,
             void (report::Desk::*set)(std::int32_t)) {
    return {std::string(name) + " " + std::to_string(position),
            [slider, position](FormWorld& w) { slider(w.form)->setValue(position); },
            [set, position](report::Desk& d) { (d.*set)(position); }};
}

// Unlike Press, the desk action runs without checking enabled, so this is used only for controls
// the scripts never disable.
Event Click(const char* name, QAbstractButton* (*button)(TForm1&),
            std::function<void(report::Desk&)> desk) {
    return {name, [button](FormWorld& w) { button(w.form)->click(); }, std::move(desk)};
}

using report::Control;

// ControlDifferences dereferences the result for every control below ControlCount, so each of
// those controls needs a case here. The trailing nullptr only covers values outside the enum's
// cases.
QWidget* WidgetOf(TForm1& f, Control control) {
    switch (control) {
    case Control::Button1:
        return f.Button1;
    case Control::Button3:
        return f.Button3;
    case Control::Button7:
        return f.Button7;
    case Control::Button8:
        return f.Button8;
    case Control::Button4:
        return f.Button4;
    case Control::Button2:
        return f.Button2;
    case Control::Button10:
        return f.Button10;
    case Control::Button11:
        return f.Button11;
    case Control::Button9:
        return f.Button9;
    case Control::Panel3:
        return f.Panel3;
    case Control::Image5:
        return f.Image5;
    case Control::Image3:
        return f.Image3;
    }
    return nullptr;
}

// A click on one of the run buttons: a disabled button does nothing, in the window by Qt's
// rule, on the desk by the state it keeps.
Event Press(const char* name, Control control, std::function<void(report::Desk&)> desk) {
    return {name,
            [control](FormWorld& w) {
                // The cast holds only for button controls; Press is given Button controls only.
                static_cast<QAbstractButton*>(WidgetOf(w.form, control))->click();
            },
            [control, desk](report::Desk& d) {
                // This mirrors Qt's rule that a disabled button ignores click(), so a press on a
                // disabled Info or Zurück leaves both sides unchanged.
                if (d.Controls()[control].enabled) {
                    desk(d);
                }
            }};
}

// Which controls differ between the window and the desk, by name.
QString ControlDifferences(TForm1& f, const report::Desk& d) {
    QStringList names;
    for (int k = 0; k < report::ControlCount; ++k) {
        const auto control = static_cast<Control>(k);
        const QWidget* widget = WidgetOf(f, control);
        const report::ControlState& state = d.Controls()[control];
        // Hidden on the window must be the opposite of shown on the desk, so equality here means a
        // mismatch.
        if (widget->isHidden() == state.shown || widget->isEnabled() != state.enabled) {
            names << QString::fromLatin1(report::NameOf(control));
        }
    }
    // The desk keeps one tick interval for Timer4, which changes, for example, when slow ticks are
    // switched on.
    if (f.Timer4->interval() != d.Controls().tickInterval) {
        names << QStringLiteral("Timer4's interval");
    }
    // Both turn timers are compared against the desk's single turn interval.
    for (QTimer* turn : {f.Timer2, f.Timer3}) {
        if (turn->interval() != d.Controls().turnInterval) {
            names << turn->objectName() + QStringLiteral("'s interval");
        }
    }
    // The desk holds only one turn direction, so Timer2 must run only for Forward and Timer3 only
    // for Back. Both running, or one left running after the turn ends, counts as a difference.
    if (f.Timer2->isActive() != (d.Turning() == report::Desk::Turn::Forward) ||
        f.Timer3->isActive() != (d.Turning() == report::Desk::Turn::Back)) {
        names << QStringLiteral("turn timers");
    }
    return names.join(QStringLiteral(", "));
}

// Format is compared first, so both buffers share BytesPerPixel. Each row compares only Width ×
// BytesPerPixel bytes, for example 400 bytes for a width of 100 at 4 bytes per pixel, so any
// padding past the pixels in a row is never compared.
bool SamePixels(const PixelBuffer& a, const PixelBuffer& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.Format() != b.Format()) {
        return false;
    }
    const auto row = std::size_t(a.Width()) * std::size_t(a.BytesPerPixel());
    for (int y = 0; y < a.Height(); ++y) {
        if (std::memcmp(a.Row(y), b.Row(y), row) != 0) {
            return false;
        }
    }
    return true;
}

// The fields that differ first when a step is missing, doubled or out of order.
QString Differences(const SimulationState& w, const SimulationState& d) {
    QStringList names;
    const auto check = [&](const char* name, bool same) {
        if (!same) {
            names << QString::fromLatin1(name);
        }
    };
    check("Inclination", w.Inclination == d.Inclination);
    check("MassRatio", w.MassRatio == d.MassRatio);
    check("Eccentricity", w.Eccentricity == d.Eccentricity);
    check("PeriastronAngle", w.PeriastronAngle == d.PeriastronAngle);
    check("TrueAnomaly", w.TrueAnomaly == d.TrueAnomaly);
    check("RadiusFactor", w.RadiusFactor == d.RadiusFactor);
    check("StarX", w.StarX == d.StarX);
    check("StarY", w.StarY == d.StarY);
    check("BodyZ", w.BodyZ == d.BodyZ);
    check("RadialVelocity", w.RadialVelocity == d.RadialVelocity);
    check("ViewAngle", w.ViewAngle == d.ViewAngle);
    check("SceneRotated", w.SceneRotated == d.SceneRotated);
    check("DrawOrder", w.DrawOrder == d.DrawOrder);
    check("StarRadius", w.StarRadius == d.StarRadius);
    check("ProjectedCorners", w.ProjectedCorners == d.ProjectedCorners);
    check("PlotTime", w.PlotTime == d.PlotTime);
    check("PlotScale", w.PlotScale == d.PlotScale);
    return names.join(QStringLiteral(", "));
}

using Script = std::vector<Event>;

// QVERIFY2 returns from this function on failure, so the script ends at the first event that
// diverges, and the message names that event.
void RunOnBoth(const Script& script, FormWorld& world, report::Desk& desk) {
    for (const Event& event : script) {
        event.window(world);
        event.desk(desk);
        const TForm1& f = world.form;
        const QByteArray step = QByteArray::fromStdString(event.name);
        // Errors the world has collected fail the step before any state is compared.
        QVERIFY2(world.errors.isEmpty(), qPrintable(world.errors.join('\n')));
        const QString differences = Differences(f.State, desk.State());
        QVERIFY2(differences.isEmpty(), step + ": " + differences.toUtf8());
        // The window's running state is Timer4 being active; the desk reports it through
        // Running().
        QVERIFY2(f.Timer4->isActive() == desk.Running(), step + ": running");
        const QString controls = ControlDifferences(world.form, desk);
        QVERIFY2(controls.isEmpty(), step + ": " + controls.toUtf8());
        // The scene and the chart are compared pixel for pixel, so a difference in draw order or
        // scale that leaves the state equal still fails here.
        QVERIFY2(SamePixels(f.SceneBitmap->SceneBitmap().Pixels(),
                            desk.Pictures().SceneBitmap().Pixels()),
                 step + ": scene");
        QVERIFY2(SamePixels(f.Chart.Surface().Pixels(), desk.Chart().Surface().Pixels()),
                 step + ": chart");
    }
}

} // namespace

// Script must be registered as a metatype so QTest::addColumn<Script> and QFETCH can carry whole
// scripts as row data.
Q_DECLARE_METATYPE(Script)

class DeskReplayTest : public QObject {
    Q_OBJECT

private slots:
    void desksEventsAreTheWindows_data();
    void desksEventsAreTheWindows();
};

// Each row is a script that the test slot replays on a fresh window and desk.
void DeskReplayTest::desksEventsAreTheWindows_data() {
    using D = report::Desk;
    // Appear on the desk corresponds to activating the window; every script begins with it.
    const Event appear{"appear", [](FormWorld& w) { w.Activate(); }, [](D& d) { d.Appear(); }};
    const Event start = Click(
        "Start", [](TForm1& f) -> QAbstractButton* { return f.Button1; }, [](D& d) { d.Start(); });
    const Event stop = Click(
        "Stop", [](TForm1& f) -> QAbstractButton* { return f.Button3; }, [](D& d) { d.Stop(); });
    const Event resume = Click(
        "Weiter", [](TForm1& f) -> QAbstractButton* { return f.Button7; },
        [](D& d) { d.Continue(); });
    // These lambdas capture nothing, so the slider selectors inside convert to the function
    // pointers Slider expects.
    const auto inclination = [](int position) {
        return Slider(
            "inclination", [](TForm1& f) -> QAbstractSlider* { return f.ScrollBar1; }, position,
            &D::SetInclination);
    };
    const auto massRatio = [](int position) {
        return Slider(
            "mass ratio", [](TForm1& f) -> QAbstractSlider* { return f.ScrollBar2; }, position,
            &D::SetMassRatio);
    };
    const auto eccentricity = [](int position) {
        return Slider(
            "eccentricity", [](TForm1& f) -> QAbstractSlider* { return f.ScrollBar3; }, position,
            &D::SetEccentricity);
    };
    const auto periastron = [](int position) {
        return Slider(
            "periastron", [](TForm1& f) -> QAbstractSlider* { return f.ScrollBar4; }, position,
            &D::SetPeriastron);
    };
    const auto chartScale = [](int position) {
        return Slider(
            "chart scale", [](TForm1& f) -> QAbstractSlider* { return f.TrackBar1; }, position,
            &D::SetChartScale);
    };

    QTest::addColumn<Script>("script");
    // After stop, Ticks(5) advances neither side, and Weiter then resumes the same run for 1400
    // more ticks.
    QTest::newRow("start, run past two restarts, stop, continue")
        << Script{appear, start, Ticks(300), stop, Ticks(5), resume, Ticks(1400)};
    QTest::newRow("every slider while running")
        << Script{appear,        start,         Ticks(120),       inclination(35), Ticks(40),
                  massRatio(47), Ticks(40),     eccentricity(62), Ticks(40),       periastron(210),
                  Ticks(40),     chartScale(2), Ticks(300)};
    // The window's Button5 is matched on the desk by SetInclination(90), so that button must put
    // the window at the same state as an inclination of 90.
    QTest::newRow("sliders at rest, then edge on and a start")
        << Script{appear,
                  eccentricity(80),
                  periastron(20),
                  massRatio(150),
                  Click(
                      "edge on", [](TForm1& f) -> QAbstractButton* { return f.Button5; },
                      [](D& d) { d.SetInclination(90); }),
                  start,
                  Ticks(250)};
    // Radio buttons are clicked on the window, while the desk gets the visibility flag directly.
    QTest::newRow("orbits hidden and shown")
        << Script{appear,
                  start,
                  Ticks(60),
                  Click(
                      "unsichtbar", [](TForm1& f) -> QAbstractButton* { return f.RadioButton2; },
                      [](D& d) { d.SetOrbitsVisible(false); }),
                  Ticks(60),
                  Click(
                      "sichtbar", [](TForm1& f) -> QAbstractButton* { return f.RadioButton1; },
                      [](D& d) { d.SetOrbitsVisible(true); }),
                  Ticks(60)};
    // Each turn runs its timers for 600 ticks. The start at the end comes while the scene is
    // turned and has to leave both sides alike.
    QTest::newRow("a turn and back while running, and a start when turned")
        << Script{appear,           start,           Ticks(50), Turn(true, 600), Ticks(100),
                  Turn(false, 600), Turn(true, 600), start,     Ticks(200)};

    // Press checks the desk's enabled state, so pages whose buttons are disabled at that moment
    // are skipped on both sides alike.
    const Event info = Press("Info", Control::Button8, [](D& d) { d.ShowInfo(); });
    const Event formulas = Press("Formeln", Control::Button4, [](D& d) { d.ShowFormulas(); });
    // Zurück and Weiter both map to Continue on the desk.
    const Event back = Press("Zurück", Control::Button9, [](D& d) { d.Continue(); });
    const Event weiter = Press("Weiter", Control::Button7, [](D& d) { d.Continue(); });
    // setChecked is used rather than a click, and it applies the same checked state even when it
    // is already set.
    const auto slow = [](bool on) {
        return Event{on ? "langsam" : "nicht langsam",
                     [on](FormWorld& w) { w.form.CheckBox1->setChecked(on); },
                     [on](D& d) { d.SetSlow(on); }};
    };
    QTest::newRow("the pages over a run, and slow ticks")
        << Script{appear,   info, back,      start,       Ticks(30), info,       Ticks(5),
                  formulas, back, Ticks(20), formulas,    weiter,    slow(true), Ticks(20),
                  stop,     info, formulas,  slow(false), back,      Ticks(20)};
    // The first Turn comes before start, and later ones come while a turn or a page may have
    // disabled Button10 and Button11. Each of them relies on the enabled check in Turn.
    QTest::newRow("turn buttons that are disabled do nothing") << Script{
        appear,      Turn(true, 50),  start,          Ticks(10),   Turn(true, 60), Turn(false, 60),
        Timers(300), Turn(false, 60), Turn(true, 40), Timers(400), info,           Turn(false, 600),
        back,        Ticks(50)};
}

void DeskReplayTest::desksEventsAreTheWindows() {
    QFETCH(Script, script);
    FormWorld world;
    // The desk is built from the form's own sliders and scene background, so both sides start from
    // the same inputs. A fresh world and desk are made for each row.
    report::Desk desk(world.form.Sliders(), world.form.SceneBitmap->Background());
    RunOnBoth(script, world, desk);
}

QTEST_MAIN(DeskReplayTest)
#include "DeskReplayTest.moc"
