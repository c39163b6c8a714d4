// German by design, English when asked for: the window, its pictures, its messages and Qt's own
// dialogs speak the chosen language.

#include "FormWorld.h"

#include "EvaluationPanel.h"
#include "Instruments.h"
#include "Language.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

using namespace doppelstern;

// Each slot builds its own FormWorld, and any LanguageScope it opens lasts only for its block, so
// the tests do not leak a language into one another.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Codes are matched exactly and case-sensitively, so "EN" is rejected; without a scope the
    // current language is German.
    void codesAreDeAndEnOnly() {
        QCOMPARE(LanguageFromCode(QStringLiteral("de")), Language::German);
        QCOMPARE(LanguageFromCode(QStringLiteral("en")), Language::English);
        QVERIFY(!LanguageFromCode(QStringLiteral("fr")));
        QVERIFY(!LanguageFromCode(QStringLiteral("EN")));
        QCOMPARE(CurrentLanguage(), Language::German);
    }

    // The pictures that carry text come in the window's language.
    void picturesFollowTheLanguage() {
        // The German pictures are copied inside an inner block, so the German world is destroyed
        // before the English scope opens.
        QImage germanInfo, germanAxes;
        {
            testing::FormWorld world;
            germanInfo = world.form.Image5->Picture().copy();
            germanAxes = world.form.Image1->Picture().copy();
        }
        const LanguageScope english(Language::English);
        testing::FormWorld world;
        // The info picture keeps its size but differs in pixels, and the axes picture is the
        // English resource.
        QCOMPARE(world.form.Image5->Picture().size(), germanInfo.size());
        QVERIFY(world.form.Image5->Picture() != germanInfo);
        QVERIFY(world.form.Image1->Picture() != germanAxes);
        QCOMPARE(world.form.Image1->Picture(),
                 ResourcePicture(QStringLiteral(":/pictures/axes-en.png")));
        QCOMPARE(world.form.Button2->text(), QStringLiteral("Quit"));
    }

    void messagesAndPanelsAreTranslated() {
        const LanguageScope english(Language::English);
        testing::FormWorld world;
        // A German range error thrown through ErrorGuard reaches the recorder's list as the
        // English message.
        ErrorGuard::Run([] { throw std::range_error("Fehler bei Bereichsprüfung"); });
        QCOMPARE(world.errors, QStringList{QStringLiteral("Range check error.")});
        // Among the panel's labels there must be one whose caption is "Evaluation".
        const auto captions = world.instruments.Panel()->findChildren<QLabel*>();
        QVERIFY(std::any_of(captions.begin(), captions.end(), [](const QLabel* l) {
            return l->text() == QStringLiteral("Evaluation");
        }));
    }

    // Qt's own buttons and dialogs come from Debian's Qt translations.
    void qtsOwnDialogsSpeakTheLanguage() {
        {
            // The German box is checked in its own block, so its scope ends before the English one
            // begins.
            const LanguageScope german(Language::German);
            QDialogButtonBox box(QDialogButtonBox::Cancel);
            QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        }
        const LanguageScope english(Language::English);
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
