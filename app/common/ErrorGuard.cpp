/*
 * Turns an error message into one modal box, or into a call of a replaceable reporter, and keeps a
 * second report from stacking on the first. Report translates a plain message in the "Messages"
 * context, and ReportText translates a core text with its values. Both pass through Show, which
 * adds the period and holds the open_ flag while the message is shown. The reporter and the box's
 * parent live in function-local statics that all callers share.
 */
#include "ErrorGuard.h"

#include "Translate.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

namespace doppelstern {

namespace {

// Made on first call and shared by Show and SetReporter; while it is empty, Show falls back to the
// modal box.
ErrorGuard::Reporter& CurrentReporter() {
    static ErrorGuard::Reporter reporter;
    return reporter;
}

// A QPointer, so a parent widget destroyed after SetParent reads back as null, and the box is then
// shown without a parent.
QPointer<QWidget>& BoxParent() {
    static QPointer<QWidget> parent;
    return parent;
}

void ShowBox(const QString& text) {
    // exec blocks in a local event loop until the user closes the box, and timers and handlers can
    // still fire meanwhile; this is why Show keeps open_ set for the whole call.
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    BoxParent());
    box.exec();
}

// The model and the analysis are plain C++ and speak German, like the program; their fixed
// messages are listed here so that the translation tools find them, and translated on the way
// to the box.
[[maybe_unused]] const char* const PlainMessages[] = {
    QT_TRANSLATE_NOOP("Messages", "Arithmetischer Überlauf"),
    QT_TRANSLATE_NOOP("Messages", "Fehler bei Bereichsprüfung"),
    QT_TRANSLATE_NOOP("Messages", "Gleitkommadivision durch Null"),
    QT_TRANSLATE_NOOP("Messages", "Gleitkommaüberlauf"),
    QT_TRANSLATE_NOOP("Messages", "Ungültige Gleitkommaoperation"),
    QT_TRANSLATE_NOOP("Messages", "Massenfunktion außerhalb des Bereichs"),
    QT_TRANSLATE_NOOP("Messages", "Anzahl der Beobachtungen außerhalb von 3 bis 500"),
    QT_TRANSLATE_NOOP("Messages", "Zeitspanne außerhalb von 0,2 bis 3,2 Perioden"),
    QT_TRANSLATE_NOOP("Messages", "Streuung muss eine Zahl ab 0 sein"),
    QT_TRANSLATE_NOOP("Messages", "Mehr Beobachtungen als Zeitpunkte in der Zeitspanne"),
    QT_TRANSLATE_NOOP("Messages", "Wert außerhalb dessen, was ein Aufgabencode fasst"),
};

} // namespace

bool ErrorGuard::open_ = false;

void ErrorGuard::Report(const QString& message) {
    // The message itself is the lookup key, so a message not listed in PlainMessages, or one with
    // no translation, comes back unchanged.
    Show(QCoreApplication::translate("Messages", message.toUtf8().constData()));
}

void ErrorGuard::ReportText(const Text& text) {
    Show(Translated(text));
}

void ErrorGuard::Show(const QString& message) {
    // A report that arrives while a box is open, for example from a timer firing inside the box's
    // event loop, is dropped rather than queued.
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
