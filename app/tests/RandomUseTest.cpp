// A roomful of students at the real window: seeded random clicks, slider moves, options and
// pages, interleaved with ticks of whichever timers run, with every invariant checked after each
// action. A failure prints its seed; DOPPELSTERN_SEED=... repeats the same run.

#include "FormWorld.h"
#include "Invariants.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include <random>

using namespace doppelstern;
using namespace doppelstern::testing;

namespace {

// Reads DOPPELSTERN_ACTIONS for the number of actions. If it is unset, is not a number, or is zero
// or negative, the run uses 20000 actions.
int ActionCount() {
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("DOPPELSTERN_ACTIONS", &ok);
    return ok && count > 0 ? count : 20000;
}

// Uses DOPPELSTERN_SEED when it parses as an unsigned integer; otherwise it takes a fresh value
// from std::random_device. The test prints whichever seed it uses, so any run can be repeated.
std::uint32_t Seed() {
    bool ok = false;
    const auto seed = qEnvironmentVariable("DOPPELSTERN_SEED").toUInt(&ok);
    return ok ? seed : std::random_device{}();
}

// Drives the form only through its widgets, drawing every choice from one mt19937 stream, so one
// seed replays the same actions against the same form. Its public started and allowance are handed
// with the form to BrokenInvariant after every action.
class Student {
public:
    Student(FormWorld& world, std::uint32_t seed) : world(world), f(world.form), random(seed) {}

    // One action of a user; returns its name for the failure message.
    QString Act() {
        // The draw over 0..9 weights the actions. Buttons take cases 0 and 1, and the timers take
        // 8 and 9 through default, so each of those gets 2 chances in 10. Every other action gets
        // 1 in 10.
        switch (Pick(0, 9)) {
        case 0:
        case 1:
            return ClickAButton();
        case 2:
            return MoveASlider(QAbstractSlider::SliderSingleStepAdd,
                               QAbstractSlider::SliderSingleStepSub, "arrow");
        case 3:
            return MoveASlider(QAbstractSlider::SliderPageStepAdd,
                               QAbstractSlider::SliderPageStepSub, "trough");
        case 4:
            return DragASlider();
        case 5:
            return MoveTheTrackBar();
        case 6:
            return SwitchTheOrbitOption();
        case 7:
            f.CheckBox1->click();
            return QStringLiteral("langsam");
        default:
            return RunTimers();
        }
    }

    // Set by the first click on Start and never cleared again, not even by Ende.
    bool started = false;
    // Counts the changes that BrokenInvariant is to tolerate. Both a Start click and a timer run
    // that begins with Timer4 active reset it to empty.
    Allowance allowance;

private:
    // Both bounds are inclusive, so Pick(0, 20) has 21 outcomes and Pick(0, 1) is a fair coin.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    QString ClickAButton() {
        QPushButton* const buttons[] = {f.Button1, f.Button2, f.Button3, f.Button4,  f.Button5,
                                        f.Button7, f.Button8, f.Button9, f.Button10, f.Button11};
        QList<QPushButton*> usable;
        // Only buttons visible within the form and enabled are offered. Pick is drawn only for
        // Button2, because of the short-circuit, so the number of draws depends on which buttons
        // are shown. Button2 gets in with chance 1 in 21 per call.
        for (QPushButton* b : buttons) {
            // Ende is rare: it closes the window, which a student then opens again.
            if (b->isVisibleTo(&f) && b->isEnabled() && (b != f.Button2 || Pick(0, 20) == 0)) {
                usable << b;
            }
        }
        QPushButton* b = usable.at(Pick(0, int(usable.size()) - 1));
        b->click();
        // Start begins afresh, so changes allowed before it no longer count.
        if (b == f.Button1) {
            started = true;
            allowance = {};
        }
        // After Ende the window must be hidden with all three timers stopped. Otherwise the
        // returned text starting "Ende left" is itself the failure the test reports. When it
        // passes, the window is shown again so later clicks reach a visible form.
        if (b == f.Button2) {
            if (f.isVisible() || f.Timer4->isActive() || f.Timer2->isActive() ||
                f.Timer3->isActive()) {
                return QStringLiteral("Ende left the window or a timer running");
            }
            f.show();
        }
        return b->text();
    }

    // Each of the four scroll bars has an equal chance.
    QScrollBar* AScrollBar() {
        QScrollBar* const bars[] = {f.ScrollBar1, f.ScrollBar2, f.ScrollBar3, f.ScrollBar4};
        return bars[Pick(0, 3)];
    }

    // Only ScrollBar2 is counted, one per call that actually changed its value, whatever the
    // distance. A move from 60 to 70 adds 1; a step clamped at the end of the range adds 0.
    void Moved(QScrollBar* bar, int before) {
        if (bar == f.ScrollBar2) {
            allowance.massRatioChanges += std::abs(bar->value() - before) > 0 ? 1 : 0;
        }
    }

    QString MoveASlider(QAbstractSlider::SliderAction up, QAbstractSlider::SliderAction down,
                        const char* how) {
        QScrollBar* bar = AScrollBar();
        const int before = bar->value();
        // Up and down are equally likely; at an end of the range the action leaves the value as it
        // was.
        bar->triggerAction(Pick(0, 1) ? up : down);
        Moved(bar, before);
        return QStringLiteral("%1 %2 to %3").arg(bar->objectName(), how).arg(bar->value());
    }

    QString DragASlider() {
        QScrollBar* bar = AScrollBar();
        // The target may be any value in the bar's full range, ends included.
        const int target = Pick(bar->minimum(), bar->maximum());
        // A drag passes through the values on its way; each distinct one is a change.
        const int steps = Pick(1, 6);
        const int start = bar->value();
        for (int k = 1; k <= steps; ++k) {
            const int before = bar->value();
            // Integer interpolation: start 60, target 90 and 3 steps give 70, 80 and 90. With k
            // equal to steps the last position is always the target. When the distance is smaller
            // than steps, positions repeat, and Moved counts no change for them.
            bar->setSliderPosition(start + (target - start) * k / steps);
            Moved(bar, before);
        }
        return QStringLiteral("%1 dragged to %2").arg(bar->objectName()).arg(target);
    }

    QString MoveTheTrackBar() {
        if (Pick(0, 1)) {
            // Half the time this is an absolute value from 1 to 5, half the time a single step up
            // or down.
            f.TrackBar1->setValue(Pick(1, 5));
        } else {
            f.TrackBar1->triggerAction(Pick(0, 1) ? QAbstractSlider::SliderSingleStepAdd
                                                  : QAbstractSlider::SliderSingleStepSub);
        }
        return QStringLiteral("track bar to %1").arg(f.TrackBar1->value());
    }

    QString SwitchTheOrbitOption() {
        QRadioButton* option = Pick(0, 1) ? f.RadioButton1 : f.RadioButton2;
        // Clicking an option that is already checked leaves it checked, so only a click on the
        // unchecked one counts as a switch.
        if (!option->isChecked()) {
            ++allowance.orbitOptionSwitches;
        }
        option->click();
        return option->text();
    }

    QString RunTimers() {
        const int ticks = Pick(1, 60);
        // Checked before the ticks run: a run that starts with the simulation timer active clears
        // the allowance.
        if (f.Timer4->isActive()) {
            allowance = {};
        }
        world.RunTimers(ticks);
        return QStringLiteral("%1 ticks").arg(ticks);
    }

    FormWorld& world;
    TForm1& f;
    std::mt19937 random;
};

} // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

private slots:
    void aRoomfulOfStudents();
};

void RandomUseTest::aRoomfulOfStudents() {
    // Fails on the first action after which anything is broken, naming the seed, the action's
    // number and its name.
    const std::uint32_t seed = Seed();
    const int actions = ActionCount();
    qInfo("seed %u, %d actions (repeat with DOPPELSTERN_SEED=%u)", seed, actions, seed);
    FormWorld world;
    world.ShowAndActivate();
    Student student(world, seed);
    for (int n = 1; n <= actions; ++n) {
        const QString action = student.Act();
        // Checks in order: first Ende's own failure, then the first message of an error box, then
        // BrokenInvariant. An empty result means nothing is broken.
        const QString broken = action.startsWith(QStringLiteral("Ende left")) ? action
                               : world.errors.isEmpty()
                                   ? BrokenInvariant(world.form, student.started, student.allowance)
                                   : QStringLiteral("error box: ") + world.errors.first();
        if (!broken.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): %4")
                                 .arg(seed)
                                 .arg(n)
                                 .arg(action, broken)));
        }
        if (n % 500 == 0) {
            QCoreApplication::processEvents(); // let the views paint now and then
        }
    }
}

QTEST_MAIN(RandomUseTest)
#include "RandomUseTest.moc"
