/*
 * Adds window-wide keys that click the designed buttons or call the observation desk. It writes
 * each button's key into its tooltip and creates the help line, hidden until F12. Every key's
 * action runs inside ErrorGuard::Run.
 */
#include "Shortcuts.h"

#include "ErrorGuard.h"
#include "Instruments.h"
#include "ObservationDesk.h"
#include "Style.h"
#include "Unit1.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include <functional>

namespace doppelstern {

namespace {

// Level with the run buttons, in the column right of the designed controls.
const QRect HelpLinePlace(1012, 663, 340, 49);

// The shortcut is a child of the form, so it works anywhere in the window and lives as long as the
// window; the action is moved into the connection.
void Bind(TForm1& form, const QKeySequence& keys, std::function<void()> action) {
    auto* shortcut = new QShortcut(keys, &form);
    QObject::connect(shortcut, &QShortcut::activated, &form,
                     [action = std::move(action)] { ErrorGuard::Run(action); });
}

// Of two buttons on the same place, the one that is shown.
QPushButton* Shown(QPushButton* first, QPushButton* second) {
    // Button3 and Button7, and Button10 and Button11, share a place, and one of each pair is
    // hidden, so F6 and F7 press whichever is visible.
    return first->isHidden() ? second : first;
}

void Describe(QPushButton* button, const QString& keys) {
    // For example "Start (F5)".
    button->setToolTip(QStringLiteral("%1 (%2)").arg(button->text(), keys));
}

} // namespace

QLabel* InstallShortcuts(TForm1& form, Instruments& instruments, ObservationDesk& desk) {
    Bind(form, Qt::Key_F5, [&form] { form.Button1->click(); });
    Bind(form, Qt::Key_F6, [&form] { Shown(form.Button3, form.Button7)->click(); });
    Bind(form, Qt::Key_F7, [&form] { Shown(form.Button10, form.Button11)->click(); });
    Bind(form, Qt::Key_F1, [&form] { form.Button8->click(); });
    Bind(form, Qt::Key_F2, [&form] { form.Button4->click(); });
    Bind(form, QKeySequence(Qt::CTRL | Qt::Key_Q), [&form] { form.Button2->click(); });
    Bind(form, QKeySequence(Qt::CTRL | Qt::Key_S), [&desk] { desk.ExportWithDialog(); });
    Bind(form, QKeySequence(Qt::CTRL | Qt::Key_P), [&desk] { desk.PrintWithPreview(); });
    // While the info or formula page (Panel3) is open, Esc presses its Zurück button; otherwise it
    // clears the chart's markers.
    Bind(form, Qt::Key_Escape, [&form, &instruments] {
        if (form.Panel3->isVisible()) {
            form.Button9->click();
        } else {
            instruments.ClearMarkers();
        }
    });

    Describe(form.Button1, QStringLiteral("F5"));
    Describe(form.Button3, QStringLiteral("F6"));
    Describe(form.Button7, QStringLiteral("F6"));
    Describe(form.Button10, QStringLiteral("F7"));
    Describe(form.Button11, QStringLiteral("F7"));
    Describe(form.Button8, QStringLiteral("F1"));
    Describe(form.Button4, QStringLiteral("F2"));
    Describe(form.Button9, QStringLiteral("Esc"));
    // This key text goes through tr because "Strg" is the German name of the Ctrl key.
    Describe(form.Button2, QObject::tr("Strg+Q"));

    auto* help =
        new QLabel(QObject::tr("F5 Start · F6 Stop/Weiter · F7 Drehen · F1 Info · F2 Formeln\n"
                               "Esc Zurück oder Marker löschen · F12 diese Hilfe\n"
                               "Strg+S Export · Strg+P Drucken · Strg+Q Ende"),
                   &form);
    help->setObjectName(QStringLiteral("ShortcutHelp"));
    help->setGeometry(HelpLinePlace);
    help->setFont(DesignFont(12, false));
    help->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    help->setStyleSheet(
        QStringLiteral("color: white; background: rgb(65, 65, 65); padding: 2px 4px;"));
    help->hide();
    // setVisible(isHidden()) flips the line's visibility on each press.
    Bind(form, Qt::Key_F12, [help] { help->setVisible(help->isHidden()); });
    return help;
}

} // namespace doppelstern
