// Every function from the keyboard: each shortcut clicks its button, so it does what the click
// does, and nothing while the button is disabled.

#include "FormWorld.h"

#include "Instruments.h"
#include "ObservationDesk.h"
#include "Shortcuts.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace doppelstern;

namespace {

// Builds on FormWorld and waits until the form is really the active window before any test presses
// a key, so presses arrive as they would from a user at the keyboard; a failed wait records the
// failure and leaves the constructor early.
struct KeyWorld : testing::FormWorld {
    KeyWorld() : help(program.shortcutHelp) {
        ShowAndActivate();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
    // Sends only the first key combination of the sequence, as one key with its modifiers, to the
    // form. A plain key such as Qt::Key_F5 converts to a one-key sequence.
    void Press(QKeySequence keys) {
        const auto combination = keys[0];
        QTest::keyClick(&form, combination.key(), combination.keyboardModifiers());
    }
    QLabel* help;
};

} // namespace

class ShortcutsTest : public QObject {
    Q_OBJECT

private slots:
    void f5StartsAndF6StopsAndContinues() {
        KeyWorld w;
        // FormCreate disables the forward turn button Button10, and Start is what enables it.
        QVERIFY(!w.form.Button10->isEnabled());
        w.Press(Qt::Key_F5);
        QVERIFY(w.form.Timer4->isActive());
        QVERIFY(w.form.Button10->isEnabled());
        QVERIFY(!w.form.Button3->isHidden());
        // F6 reaches Button3 (stop) here. Button3Click hides Button3 and shows Button7, so the
        // second F6 reaches Button7 and continues the run.
        w.Press(Qt::Key_F6);
        QVERIFY(!w.form.Timer4->isActive());
        QVERIFY(!w.form.Button7->isHidden());
        w.Press(Qt::Key_F6);
        QVERIFY(w.form.Timer4->isActive());
        QVERIFY(!w.form.Button3->isHidden());
        QVERIFY(w.errors.isEmpty());
    }

    // F7 turns forward; while the turn runs the back button is disabled and F7 does nothing
    // but say why in the status line, as it does before Start.
    void f7TurnsOnlyWhereItsButtonIsEnabled() {
        KeyWorld w;
        QLabel* status = w.program.status;
        w.Press(Qt::Key_F7);
        // Before Start, Button10 is disabled, so F7 starts no turn timer and leaves SceneRotated
        // unset.
        QVERIFY(!w.form.Timer2->isActive());
        QVERIFY(!w.form.State.SceneRotated);
        QVERIFY2(status->isVisible() && status->text().contains(QStringLiteral("nach Start")),
                 qPrintable(status->text()));
        w.Press(Qt::Key_F5);
        w.Press(Qt::Key_F7);
        QVERIFY(w.form.Timer2->isActive());
        QVERIFY(w.form.State.SceneRotated);
        // Button10Click swaps in Button11 disabled, so the next F7 targets a disabled button and
        // Timer3 stays off.
        QVERIFY(!w.form.Button11->isEnabled());
        w.Press(Qt::Key_F7);
        QVERIFY(!w.form.Timer3->isActive());
        QVERIFY2(status->text().contains(QStringLiteral("dreht sich noch")),
                 qPrintable(status->text()));
        // Timer2Timer stops itself once the view angle passes Pi/2 and only then enables Button11.
        // That lets the last F7 start the backward turn and clear SceneRotated.
        w.FireUntilStopped(w.form.Timer2);
        w.Press(Qt::Key_F7);
        QVERIFY(w.form.Timer3->isActive());
        QVERIFY(!w.form.State.SceneRotated);
    }

    void pagesOpenWithF1AndF2AndEscGoesBack_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("info");
        // `info` tells which picture the page shows: Image5 for F1 (Button8Click) and Image3 for
        // F2 (Button4Click).
        QTest::newRow("F1 Info") << int(Qt::Key_F1) << true;
        QTest::newRow("F2 Formeln") << int(Qt::Key_F2) << false;
    }
    void pagesOpenWithF1AndF2AndEscGoesBack() {
        QFETCH(int, key);
        QFETCH(bool, info);
        KeyWorld w;
        // Start comes first so that Timer4 runs. ShowPage stops it, and Esc clicks Button9, whose
        // ContinueRun hides the page and starts Timer4 again.
        w.Press(Qt::Key_F5);
        w.Press(QKeySequence(key));
        QVERIFY(w.form.Panel3->isVisible());
        QCOMPARE(w.form.Image5->isVisible(), info);
        QCOMPARE(w.form.Image3->isVisible(), !info);
        QVERIFY(!w.form.Timer4->isActive());
        w.Press(Qt::Key_Escape);
        QVERIFY(!w.form.Panel3->isVisible());
        QVERIFY(w.form.Timer4->isActive());
    }

    void ctrlQEnds() {
        KeyWorld w;
        // Button2Click stops Timer4 before closing the form.
        w.Press(QKeySequence(Qt::CTRL | Qt::Key_Q));
        QVERIFY(!w.form.isVisible());
        QVERIFY(!w.form.Timer4->isActive());
    }

    // Ctrl+S asks where to save, Ctrl+P opens the print preview; each dialog is closed again.
    void ctrlSExportsAndCtrlPPrints_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << QStringLiteral("QFileDialog");
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << QStringLiteral("QPrintPreviewDialog");
    }
    void ctrlSExportsAndCtrlPPrints() {
        QFETCH(int, key);
        QFETCH(QString, dialog);
        KeyWorld w;
        QString seen;
        // The dialogs are modal and run their own event loop inside Press. So the check is armed
        // beforehand, and its timer fires within that loop, records the modal widget's class name
        // and closes the dialog so Press can return. If no dialog opens, `seen` is still empty at
        // the comparison.
        QTimer::singleShot(200, [&seen] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen = QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
        w.Press(QKeySequence(Qt::CTRL | Qt::Key(key)));
        QCOMPARE(seen, dialog);
        QVERIFY(w.errors.isEmpty());
    }

    void f12ShowsAndHidesTheHelpLine() {
        KeyWorld w;
        QVERIFY(w.help->isHidden());
        w.Press(Qt::Key_F12);
        QVERIFY(w.help->isVisible());
        QVERIFY(w.help->text().contains(QStringLiteral("F5")));
        const QRect place = w.help->geometry();
        // The help line must lie inside these bounds of its parent's coordinates.
        QVERIFY(place.left() >= 1012 && place.right() < 1352 && place.bottom() < 712);
        w.Press(Qt::Key_F12);
        QVERIFY(w.help->isHidden());
    }

    void tooltipsNameTheKeys() {
        KeyWorld w;
        // HintCommand builds each tooltip as the button's text followed by its keys in
        // parentheses.
        QCOMPARE(w.form.Button1->toolTip(), QStringLiteral("Start (F5)"));
        QCOMPARE(w.form.Button7->toolTip(), QStringLiteral("Weiter (F6)"));
        QCOMPARE(w.form.Button9->toolTip(), QStringLiteral("Zurück (Esc)"));
        QCOMPARE(w.form.Button2->toolTip(), QStringLiteral("Ende (Strg+Q)"));
    }
};

// Runs every private slot as a test, feeding each _data slot's rows to the slot of the same name.
// The moc include is needed because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(ShortcutsTest)
#include "ShortcutsTest.moc"
