// The browser page drives the core through the desk (web/Desk.h), which repeats the window's
// handler steps without widgets. Whatever the window does to its state, its scene and its chart
// for an event, the desk must do too, or the page would show other pixels than the window. Each
// script runs its events on both and compares everything after every event.

#include "FormWorld.h"

#include "Desk.h"
#include "Scene.h"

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

struct Event {
    std::string name;
    std::function<void(FormWorld&)> window;
    std::function<void(report::Desk&)> desk;
};

Event Ticks(int count) {
    return {"ticks " + std::to_string(count), [count](FormWorld& w) { w.Ticks(count); },
            [count](report::Desk& d) {
                for (int k = 0; k < count && d.Running(); ++k) {
                    d.Tick();
                }
            }};
}

// A turn button, then both timers as long as `ticks` ticks of the simulation: the turn's timer
// steps once for every five ticks, as its 50 ms against the tick's 10 ms.
Event Turn(bool forward, int ticks) {
    return {forward ? "turn forward" : "turn back",
            [forward, ticks](FormWorld& w) {
                (forward ? w.form.Button10 : w.form.Button11)->click();
                w.RunTimers(ticks);
            },
            [forward, ticks](report::Desk& d) {
                forward ? d.BeginTurnForward() : d.BeginTurnBack();
                for (int k = 0; k < ticks; ++k) {
                    if (d.Running()) {
                        d.Tick();
                    }
                    if (k % 5 == 0) {
                        d.TurnStep();
                    }
                }
            }};
}

Event Slider(const char* name, QAbstractSlider* (*slider)(TForm1&), int position,
             void (report::Desk::*set)(std::int32_t)) {
    return {std::string(name) + " " + std::to_string(position),
            [slider, position](FormWorld& w) { slider(w.form)->setValue(position); },
            [set, position](report::Desk& d) { (d.*set)(position); }};
}

Event Click(const char* name, QAbstractButton* (*button)(TForm1&),
            std::function<void(report::Desk&)> desk) {
    return {name, [button](FormWorld& w) { button(w.form)->click(); }, std::move(desk)};
}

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

void RunOnBoth(const Script& script, FormWorld& world, report::Desk& desk) {
    for (const Event& event : script) {
        event.window(world);
        event.desk(desk);
        const TForm1& f = world.form;
        const QByteArray step = QByteArray::fromStdString(event.name);
        QVERIFY2(world.errors.isEmpty(), qPrintable(world.errors.join('\n')));
        const QString differences = Differences(f.State, desk.State());
        QVERIFY2(differences.isEmpty(), step + ": " + differences.toUtf8());
        QVERIFY2(f.Timer4->isActive() == desk.Running(), step + ": running");
        QVERIFY2(SamePixels(f.SceneBitmap->SceneBitmap().Pixels(),
                            desk.Pictures().SceneBitmap().Pixels()),
                 step + ": scene");
        QVERIFY2(SamePixels(f.Chart.Surface().Pixels(), desk.Chart().Surface().Pixels()),
                 step + ": chart");
    }
}

} // namespace

Q_DECLARE_METATYPE(Script)

class DeskReplayTest : public QObject {
    Q_OBJECT

private slots:
    void desksEventsAreTheWindows_data();
    void desksEventsAreTheWindows();
};

void DeskReplayTest::desksEventsAreTheWindows_data() {
    using D = report::Desk;
    const Event appear{"appear", [](FormWorld& w) { w.Activate(); }, [](D& d) { d.Appear(); }};
    const Event start = Click(
        "Start", [](TForm1& f) -> QAbstractButton* { return f.Button1; }, [](D& d) { d.Start(); });
    const Event stop = Click(
        "Stop", [](TForm1& f) -> QAbstractButton* { return f.Button3; }, [](D& d) { d.Stop(); });
    const Event resume = Click(
        "Weiter", [](TForm1& f) -> QAbstractButton* { return f.Button7; },
        [](D& d) { d.Continue(); });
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
    QTest::newRow("start, run past two restarts, stop, continue")
        << Script{appear, start, Ticks(300), stop, Ticks(5), resume, Ticks(1400)};
    QTest::newRow("every slider while running")
        << Script{appear,        start,         Ticks(120),       inclination(35), Ticks(40),
                  massRatio(47), Ticks(40),     eccentricity(62), Ticks(40),       periastron(210),
                  Ticks(40),     chartScale(2), Ticks(300)};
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
    QTest::newRow("a turn and back while running, and a start when turned")
        << Script{appear,           start,           Ticks(50), Turn(true, 600), Ticks(100),
                  Turn(false, 600), Turn(true, 600), start,     Ticks(200)};
}

void DeskReplayTest::desksEventsAreTheWindows() {
    QFETCH(Script, script);
    FormWorld world;
    report::Desk desk(world.form.Sliders(), world.form.SceneBitmap->Background());
    RunOnBoth(script, world, desk);
}

QTEST_MAIN(DeskReplayTest)
#include "DeskReplayTest.moc"
