#pragma once

#include "Text.h"

#include <QObject>
#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace doppelstern {

// Every event handler and timer slot runs through here: an exception that escapes it is shown
// in one error box (its message followed by ".") and the program carries on. While a box is
// open no second one is stacked on it; a timer that keeps failing does not bury the window.
class ErrorGuard {
public:
    using Reporter = std::function<void(const QString& message)>;

    template <typename Handler> static void Run(Handler&& handler) {
        try {
            handler();
        } catch (const TextError& refusal) {
            ReportText(refusal.GetText());
        } catch (const std::exception& error) {
            Report(QString::fromUtf8(error.what()));
        } catch (...) {
            Report(QStringLiteral("Unbekannter Fehler"));
        }
    }

    // Shows `message` + "." unless a box is already open; the message is translated as one of
    // the plain messages of the model.
    static void Report(const QString& message);
    // The same for a refusal of the core, translated with its values.
    static void ReportText(const Text& text);

    // Tests replace the modal box with a recorder; an empty reporter restores the box.
    static void SetReporter(Reporter reporter);
    static void SetParent(QWidget* parent);

private:
    static void Show(const QString& text);
    static bool open_;
};

// Connects `signal` of `sender` to `handler`, run through the guard whenever the signal comes;
// the signal's arguments are not passed on (a handler asks the sender for what it needs).
// The connection ends with `context`.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectGuarded(const Sender* sender, Signal signal, const QObject* context,
                                       Handler handler) {
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)] { ErrorGuard::Run(handler); });
}

} // namespace doppelstern
