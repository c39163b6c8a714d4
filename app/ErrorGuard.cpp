/*
 * Reports an error message by appending a period and passing it to the reporter set through
 * SetReporter, or, if none is set, showing a critical message box. The box is parented to the
 * widget given to SetParent; a QPointer holds it, so a deleted parent becomes null. The open_ flag
 * drops any report that arrives while one is still being shown. The flag is cleared even when the
 * reporter throws.
 */
#include "ErrorGuard.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace doppelstern {

namespace {

ErrorGuard::Reporter& CurrentReporter() {
    static ErrorGuard::Reporter reporter;
    return reporter;
}

QPointer<QWidget>& BoxParent() {
    static QPointer<QWidget> parent;
    return parent;
}

void ShowBox(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    BoxParent());
    box.exec();
}

} // namespace

bool ErrorGuard::open_ = false;

void ErrorGuard::Report(const QString& message) {
    if (open_) {
        return;
    }
    open_ = true;
    const QString text = message + QLatin1Char('.');
    try {
        if (CurrentReporter()) {
            CurrentReporter()(text);
        } else {
            ShowBox(text);
        }
    } catch (...) {
        open_ = false;
        throw;
    }
    open_ = false;
}

void ErrorGuard::SetReporter(Reporter reporter) {
    CurrentReporter() = std::move(reporter);
}

void ErrorGuard::SetParent(QWidget* parent) {
    BoxParent() = parent;
}

} // namespace doppelstern
