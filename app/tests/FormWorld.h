#pragma once

#include "ErrorGuard.h"
#include "Unit1.h"
#include "Views.h"

#include <QCoreApplication>
#include <QStringList>

namespace doppelstern::testing {

// A window of its own for each test, with the error box replaced by a list of messages so that
// nothing modal blocks the test and every reported error can be asserted on.
struct FormWorld {
    FormWorld() {
        ErrorGuard::SetReporter([this](const QString& message) { errors << message; });
    }
    ~FormWorld() { ErrorGuard::SetReporter({}); }

    // The activation handler and the first tick, as after the window first appears.
    void Activate() {
        form.FormActivate();
        form.Timer4Timer();
    }
    // The same for a window that is shown, where the activation comes from the window system.
    void ShowAndActivate() {
        form.show();
        QCoreApplication::processEvents();
        form.Timer4Timer();
    }
    void Ticks(int count) {
        for (int k = 0; k < count; ++k) {
            form.Timer4Timer();
        }
    }

    QStringList errors;
    TForm1 form;
};

} // namespace doppelstern::testing
