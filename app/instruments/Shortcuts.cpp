/*
 * Each Bind makes a QShortcut owned by the form and routes its activation through ConnectGuarded
 * to an action, and most actions just ask the form to Perform a command. F7 and Esc choose their
 * action from the form's state at the moment the key is pressed. The HintCommand calls label the
 * commands with their keys. The help label is built hidden and only F12 toggles it.
 */
#include "Shortcuts.h"

#include "ErrorGuard.h"
#include "Instruments.h"
#include "ObservationDesk.h"
#include "StatusLine.h"
#include "Style.h"
#include "Unit1.h"

#include <QFrame>
#include <QLabel>
#include <QShortcut>

#include <functional>

namespace doppelstern {

namespace {

// Level with the run buttons, in the column right of the designed controls.
const QRect HelpLinePlace(1012, 663, 340, 49);

// The form owns the new shortcut as its Qt parent, so no pointer to it is kept here.
void Bind(TForm1& form, const QKeySequence& keys, std::function<void()> action) {
    ConnectGuarded(new QShortcut(keys, &form), &QShortcut::activated, &form, std::move(action));
}

void Bind(TForm1& form, const QKeySequence& keys, TForm1::Command command) {
    // The form is captured by reference; the shortcut is the form's child, so it cannot outlive
    // it.
    Bind(form, keys, [&form, command] { form.Perform(command); });
}

} // namespace

QLabel* InstallShortcuts(TForm1& form, Instruments& instruments, ObservationDesk& desk,
                         StatusLine& status) {
    using Command = TForm1::Command;
    Bind(form, Qt::Key_F5, Command::Start);
    Bind(form, Qt::Key_F6, Command::StopOrContinue);
    // A key, unlike a greyed button, cannot show that it does nothing now, so it says why.
    Bind(form, Qt::Key_F7, [&form, &status] {
        if (form.CanPerform(Command::Turn)) {
            form.Perform(Command::Turn);
        } else if (form.IsTurning()) {
            status.Show(QObject::tr("F7: Die Szene dreht sich noch"));
        } else {
            status.Show(QObject::tr("F7: Drehen geht erst nach Start (F5)"));
        }
    });
    Bind(form, Qt::Key_F1, Command::Info);
    Bind(form, Qt::Key_F2, Command::Formulas);
    Bind(form, QKeySequence(Qt::CTRL | Qt::Key_Q), Command::End);
    Bind(form, QKeySequence(Qt::CTRL | Qt::Key_S), [&desk] { desk.ExportWithDialog(); });
    Bind(form, QKeySequence(Qt::CTRL | Qt::Key_P), [&desk] { desk.PrintWithPreview(); });
    Bind(form, Qt::Key_Escape, [&form, &instruments] {
        // While a page is shown, Esc always means Back; only with no page does it clear the
        // chart's markers.
        if (form.PageShown()) {
            form.Perform(Command::Back);
        } else {
            instruments.ClearMarkers();
        }
    });

    form.HintCommand(Command::Start, QStringLiteral("F5"));
    form.HintCommand(Command::StopOrContinue, QStringLiteral("F6"));
    form.HintCommand(Command::Turn, QStringLiteral("F7"));
    form.HintCommand(Command::Info, QStringLiteral("F1"));
    form.HintCommand(Command::Formulas, QStringLiteral("F2"));
    form.HintCommand(Command::Back, QStringLiteral("Esc"));
    form.HintCommand(Command::End, QObject::tr("Strg+Q"));
    auto* help =
        new QLabel(QObject::tr("F5 Start · F6 Stop/Weiter · F7 Drehen · F1 Info · F2 Formeln\n"
                               "Esc Zurück oder Marker löschen · F12 diese Hilfe\n"
                               "Strg+S Export · Strg+P Drucken · Strg+Q Ende"),
                   &form);
    help->setObjectName(QStringLiteral("ShortcutHelp"));
    // This is the same rectangle as StatusLine's place, so while the help is shown it covers any
    // status message.
    help->setGeometry(HelpLinePlace);
    help->setFont(DesignFont(12, false));
    help->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    help->setStyleSheet(
        QStringLiteral("color: white; background: rgb(65, 65, 65); padding: 2px 4px;"));
    help->hide();
    Bind(form, Qt::Key_F12, [help] {
        // isHidden decides the new state, so each F12 flips it. raise keeps the label above the
        // status line that shares its rectangle. The pointer is copied into the lambda; the label
        // and the shortcut holding it both belong to the form.
        help->setVisible(help->isHidden());
        help->raise();
    });
    return help;
}

} // namespace doppelstern
