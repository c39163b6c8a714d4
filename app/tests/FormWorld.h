#pragma once

#include "ErrorGuard.h"
#include "ObservationsBox.h"
#include "Program.h"
#include "Views.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace doppelstern::testing {

// Keeps the timers it watches from firing on their own: they stay enabled or disabled as the
// window sets them, and only the test fires them. A test that waits for the screen does not
// get ticks it did not ask for.
class TimerHold : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

// The rows of a test run once in each of the program's languages: a bool column "english".
inline void AddLanguageRows() {
    QTest::addColumn<bool>("english");
    QTest::newRow("Deutsch") << false;
    QTest::newRow("English") << true;
}

// Reports errors into a list instead of the modal box, for as long as it lives.
struct ErrorRecorder {
    ErrorRecorder() {
        ErrorGuard::SetReporter([this](const QString& message) { errors << message; });
    }
    ~ErrorRecorder() { ErrorGuard::SetReporter({}); }
    ErrorRecorder(const ErrorRecorder&) = delete;
    ErrorRecorder& operator=(const ErrorRecorder&) = delete;
    QStringList errors;
};

// The program of its own for each test, made as main() makes it, with the error box replaced by
// a list of messages so that nothing modal blocks the test and every reported error can be
// asserted on.
struct FormWorld : ErrorRecorder {
    FormWorld() {
        for (QTimer* timer : {form.Timer2, form.Timer3, form.Timer4}) {
            timer->installEventFilter(&hold);
        }
    }

    // The activation handler and the first tick, as after the window first appears.
    void Activate() {
        form.FormActivate();
        Fire(form.Timer4);
    }
    // The same for a window that is shown, where the activation comes from the window system.
    void ShowAndActivate() {
        form.show();
        QCoreApplication::processEvents();
        Fire(form.Timer4);
    }

    // Fires `timer` `count` times as its period would, through the error guard like a real
    // tick, as long as it is enabled. Returns how often it fired.
    int Fire(QTimer* timer, int count = 1) {
        void (TForm1::*handler)() = timer == form.Timer4   ? &TForm1::Timer4Timer
                                    : timer == form.Timer2 ? &TForm1::Timer2Timer
                                                           : &TForm1::Timer3Timer;
        int fired = 0;
        for (; fired < count && timer->isActive(); ++fired) {
            ErrorGuard::Run([&] { (form.*handler)(); });
        }
        return fired;
    }
    // Fires `timer` until it stops itself; returns how often it fired.
    int FireUntilStopped(QTimer* timer) { return Fire(timer, 1000); }
    void Ticks(int count) { Fire(form.Timer4, count); }
    // `ticks` simulation ticks with the turn timers firing as their longer period does: once for
    // every five ticks.
    void RunTimers(int ticks) {
        for (int k = 0; k < ticks; ++k) {
            Fire(form.Timer4);
            if (k % 5 == 0) {
                Fire(form.Timer2);
                Fire(form.Timer3);
            }
        }
    }

    // The parts of the window that its code finds by name only: the overlays of the chart
    // ("ModelCurveMarks", "ObservationMarks", "MarkerMarks", "CursorMarks") and of the scene
    // ("SceneRings"), and the observations box.
    PictureOverlay* Overlay(const char* name) const {
        return form.findChild<PictureOverlay*>(QString::fromLatin1(name));
    }
    ObservationsBox& Box() const { return *form.findChild<ObservationsBox*>(); }

    TimerHold hold;
    Program program;
    TForm1& form = program.form;
    Lesson& lesson = program.lesson;
    Instruments& instruments = program.instruments;
    ObservationDesk& desk = program.desk;
};

} // namespace doppelstern::testing
