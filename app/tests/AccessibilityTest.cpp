// Screen readers: every control has a name, the value boxes and sliders expose their values, the
// chart and the scene say what they show.

#include "FormWorld.h"

#include "Translate.h"

#include "EvaluationPanel.h"
#include "Instruments.h"
#include "ObservationDesk.h"
#include "ObservationsBox.h"
#include "Shortcuts.h"
#include "Style.h"

#include <cmath>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace doppelstern;

namespace {

struct ReaderWorld : testing::FormWorld {
    ReaderWorld() { ShowAndActivate(); }
    static QString Say(QWidget* widget, QAccessible::Text what) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face == nullptr ? QString() : face->text(what);
    }
};

bool IsControl(QWidget* w) {
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) ||
           qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w);
}

} // namespace

// The largest change of one pixel's colour between two pictures of a control, as the distance
// of the two colours in RGB (0 to 441).
int LargestColourChange(const QImage& before, const QImage& after) {
    double largest = 0;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y) {
        for (int x = 0; x < std::min(before.width(), after.width()); ++x) {
            const QColor a = before.pixelColor(x, y), b = after.pixelColor(x, y);
            largest = std::max(
                largest, std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue()));
        }
    }
    return int(largest);
}

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(ApplyStyle(DefaultStyleName)); }

    // The focus is visible on every kind of control: its picture changes when it takes the focus.
    void focusIsVisibleOnEveryControl() {
        ReaderWorld w;
        w.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QStringList kinds;
        for (QWidget* control : w.form.findChildren<QWidget*>()) {
            if (!IsControl(control) || control->objectName().isEmpty() || !control->isVisible() ||
                control->focusPolicy() == Qt::NoFocus || !control->isEnabled()) {
                continue;
            }
            const QString kind = QString::fromLatin1(control->metaObject()->className());
            if (kinds.contains(kind)) {
                continue; // one of each kind
            }
            kinds << kind;
            w.form.Button1->setFocus(Qt::TabFocusReason);
            const QImage before = control->grab().toImage();
            control->setFocus(Qt::TabFocusReason);
            QVERIFY(control->hasFocus());
            const QImage after = control->grab().toImage();
            if (control == w.form.Button1) {
                continue;
            }
            // Not merely different: a mark that stands out, on the slate panels as on white.
            QVERIFY2(LargestColourChange(before, after) >= 150,
                     qPrintable(kind + QStringLiteral(" ") +
                                QString::number(LargestColourChange(before, after))));
        }
        QVERIFY2(kinds.size() >= 8, qPrintable(kinds.join(QLatin1Char(' '))));
    }

    // Within the observations box Tab goes row by row, left to right, as the eye reads it.
    void theObservationsBoxIsTabbedAsItIsRead() {
        ReaderWorld w;
        const QStringList expected{QStringLiteral("Count"),    QStringLiteral("Span"),
                                   QStringLiteral("Sigma"),    QStringLiteral("Seed"),
                                   QStringLiteral("Reroll"),   QStringLiteral("Observe"),
                                   QStringLiteral("Fit"),      QStringLiteral("Clear"),
                                   QStringLiteral("Export"),   QStringLiteral("HideModelCurve"),
                                   QStringLiteral("NewTask"),  QStringLiteral("Resolve"),
                                   QStringLiteral("TaskCode"), QStringLiteral("LoadTask"),
                                   QStringLiteral("Import"),   QStringLiteral("Print")};
        QStringList seen;
        QWidget* at = w.Box().findChild<QWidget*>(QStringLiteral("Count"));
        while (at != nullptr && w.Box().isAncestorOf(at) && seen.size() < 40) {
            if (at->focusPolicy() != Qt::NoFocus && !at->objectName().isEmpty() &&
                at->parentWidget() == &w.Box()) {
                seen << at->objectName();
            }
            at = at->nextInFocusChain();
        }
        QCOMPARE(seen, expected);
    }

    // The designed tab order stays; the new column follows its last control.
    void theNewControlsFollowTheDesignedTabOrder() {
        ReaderWorld w;
        QCOMPARE(w.form.ScrollBar2->nextInFocusChain(), w.form.ScrollBar1);
        QWidget* after = w.form.CheckBox1->nextInFocusChain();
        while (after != nullptr && after->focusPolicy() == Qt::NoFocus) {
            after = after->nextInFocusChain();
        }
        QVERIFY(after != nullptr);
        QVERIFY2(w.instruments.Panel()->isAncestorOf(after) || w.Box().isAncestorOf(after),
                 qPrintable(after->objectName()));
    }

    void everyControlHasAName() {
        ReaderWorld w;
        int controls = 0;
        for (QWidget* widget : w.form.findChildren<QWidget*>()) {
            if (!IsControl(widget) || widget->parent() == nullptr ||
                qobject_cast<QLineEdit*>(widget->parent())) {
                continue; // the line edit inside a spin box speaks for it
            }
            if (qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) ||
                (widget->objectName().isEmpty() && qobject_cast<QScrollBar*>(widget))) {
                continue; // Qt's own parts: a spin box's editor, a list's scroll bar
            }
            ++controls;
            QVERIFY2(!ReaderWorld::Say(widget, QAccessible::Name).isEmpty(),
                     qPrintable(widget->objectName() + QStringLiteral(" ") +
                                widget->metaObject()->className()));
        }
        // The loop really visited the window: its 23 designed controls and the new column's.
        QVERIFY(controls > 30);
    }

    void valuesAreExposed() {
        ReaderWorld w;
        QCOMPARE(ReaderWorld::Say(w.form.Edit1, QAccessible::Value), QStringLiteral("30"));
        QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(w.form.ScrollBar1);
        QVERIFY(slider && slider->valueInterface());
        QCOMPARE(slider->valueInterface()->currentValue().toInt(), 30);
        QCOMPARE(ReaderWorld::Say(w.form.ScrollBar1, QAccessible::Name),
                 QStringLiteral("Inklinationswinkel"));
        w.form.ScrollBar1->setValue(60);
        QCOMPARE(ReaderWorld::Say(w.form.Edit1, QAccessible::Value), QStringLiteral("60"));
        QCOMPARE(slider->valueInterface()->currentValue().toInt(), 60);
        const QLabel* k = w.instruments.Panel()->findChild<QLabel*>(QStringLiteral("K"));
        QVERIFY(k);
        QCOMPARE(ReaderWorld::Say(const_cast<QLabel*>(k), QAccessible::Name),
                 QStringLiteral("K: ") + k->text());
    }

    // The chart and the scene describe what they show, and follow the run and the sliders.
    void chartAndSceneDescribeThemselves() {
        ReaderWorld w;
        const auto chart = [&] {
            return ReaderWorld::Say(w.form.PaintBox2, QAccessible::Description);
        };
        const auto scene = [&] {
            return ReaderWorld::Say(w.form.PaintBox1, QAccessible::Description);
        };
        QVERIFY2(
            chart().contains(QStringLiteral("K = %1").arg(ShownLocale().toString(24.59, 'f', 2))),
            qPrintable(chart()));
        QVERIFY2(chart().contains(QStringLiteral("steht")), qPrintable(chart()));
        w.form.Button1->click();
        w.Ticks(2);
        QVERIFY2(chart().contains(QStringLiteral("läuft")), qPrintable(chart()));
        QVERIFY(scene().contains(QStringLiteral("läuft")));
        w.form.Button3->click();
        QVERIFY(chart().contains(QStringLiteral("steht")));
        w.form.Button7->click();
        w.form.ScrollBar1->setValue(90);
        QVERIFY(chart().contains(QStringLiteral("i = 90°")));
        QVERIFY(scene().contains(QStringLiteral("Inklination 90°")));
        w.form.Button10->click();
        w.Ticks(1);
        QVERIFY2(scene().contains(QStringLiteral("gedreht")) &&
                     !scene().contains(QStringLiteral("nicht gedreht")),
                 qPrintable(scene()));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
