// The measuring instruments beside the designed window: the evaluation panel, the chart's
// cursor and markers, the scene's rings and the real systems.

#include "FormWorld.h"

#include "Evaluation.h"
#include "EvaluationPanel.h"
#include "Instruments.h"
#include "Language.h"
#include "ObservationDesk.h"
#include "Projection.h"
#include "Scene.h"
#include "Shortcuts.h"
#include "Systems.h"
#include "Translate.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace doppelstern;

namespace {

// A started window with its instruments and `ticks` ticks run.
struct MeasuredWorld : testing::FormWorld {
    explicit MeasuredWorld(int ticks = 250) {
        form.resize(1366, 768);
        ShowAndActivate();
        form.Button1->click();
        Ticks(ticks);
    }

    // A real click of the mouse on the chart, at the column of a sample.
    void ClickAtSample(const ChartSample& sample, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(
            form.Image1, button, {},
            QPoint(ChartColumn(sample.plotTime), ChartRow(sample.velocity, form.State.PlotScale)));
    }
    const ChartSample& Highest() const {
        const auto& s = form.Chart.Samples();
        return *std::max_element(s.begin(), s.end(),
                                 [](auto& a, auto& b) { return a.velocity < b.velocity; });
    }
    const ChartSample& Lowest() const {
        const auto& s = form.Chart.Samples();
        return *std::min_element(s.begin(), s.end(),
                                 [](auto& a, auto& b) { return a.velocity < b.velocity; });
    }
    QString Value(const char* name) const {
        return instruments.Panel()->ValueText(QString::fromLatin1(name));
    }
};

// A click is as fine as a pixel, and a tick moves the curve on by 0.55 pixels: the marker lands
// on the clicked sample or its neighbour.
bool AtOrBeside(const std::optional<ChartSample>& marker, const ChartSample& sample) {
    return marker && std::abs(marker->periods - sample.periods) < 0.0041;
}

QString Number(double value, int decimals) {
    return ShownLocale().toString(value, 'f', decimals);
}

} // namespace

class InstrumentsTest : public QObject {
    Q_OBJECT

private slots:
    // Markers on the highest and lowest point of a turn measure K as the formula gives it.
    void markersOnTheExtremesMeasureK_data() {
        QTest::addColumn<int>("eccentricity");
        QTest::addColumn<int>("periastron");
        QTest::newRow("circle") << 0 << -314;
        QTest::newRow("ellipse") << 40 << 100;
    }
    void markersOnTheExtremesMeasureK() {
        QFETCH(int, eccentricity);
        QFETCH(int, periastron);
        MeasuredWorld w(0);
        w.form.ScrollBar3->setValue(eccentricity);
        w.form.ScrollBar4->setValue(periastron);
        w.form.Button1->click();
        w.Ticks(260);
        const ChartSample high = w.Highest(), low = w.Lowest();
        w.ClickAtSample(high);
        w.ClickAtSample(low);
        const auto a = w.lesson.MarkerA(), b = w.lesson.MarkerB();
        QVERIFY(a && b);
        QVERIFY(AtOrBeside(a, high));
        QVERIFY(AtOrBeside(b, low));
        const double measured = (a->velocity - b->velocity) / 2;
        QCOMPARE(w.Value("K_measured"), Number(measured, 2));
        const double formula = Evaluate(w.form.Sliders()).semiAmplitude;
        QVERIFY2(std::abs(measured - formula) < formula * 0.005,
                 qPrintable(QStringLiteral("%1 vs %2").arg(measured).arg(formula)));
        QCOMPARE(w.Value("difference"), QStringLiteral("%1 P, %2")
                                            .arg(Number(b->periods - a->periods, 3),
                                                 Number(b->velocity - a->velocity, 2)));
        QVERIFY(w.errors.isEmpty());
    }

    // The marks lie above the pixels: the scene raster and the curve stay exactly as they were.
    void marksNeverTouchTheSceneOrTheCurve() {
        MeasuredWorld w;
        const PixelBuffer scene = w.form.SceneBitmap->SceneBitmap().Pixels();
        const PixelBuffer curve = w.form.Chart.Surface().Pixels();
        w.ClickAtSample(w.Highest());
        w.ClickAtSample(w.Lowest());
        QTest::mouseMove(w.form.Image1, QPoint(200, 100));
        QVERIFY(w.Overlay("MarkerMarks")->isVisible());
        QVERIFY(w.Overlay("CursorMarks")->isVisible());
        QVERIFY(w.Overlay("SceneRings")->isVisible());
        QVERIFY(w.form.SceneBitmap->SceneBitmap().Pixels() == scene);
        QVERIFY(w.form.Chart.Surface().Pixels() == curve);
        // Marker A's ring lies around the star's recorded place, projected with this view.
        const ChartSample a = *w.lesson.MarkerA();
        const ScreenPoint centre =
            ViewPoint(ViewTransform(w.form.State.Inclination, w.form.State.ViewAngle), a.starX,
                      a.starY, a.bodyZ);
        const QImage& rings = w.Overlay("SceneRings")->Image();
        const int radius = w.form.State.StarRadius + 5;
        for (const QPoint& onRing :
             {QPoint(centre.x + radius, centre.y), QPoint(centre.x - radius, centre.y),
              QPoint(centre.x, centre.y + radius)}) {
            const QRgb pixel = rings.pixel(onRing);
            QVERIFY2(
                qAlpha(pixel) > 128 && qBlue(pixel) > qRed(pixel),
                qPrintable(
                    QStringLiteral("%1,%2: %3").arg(onRing.x()).arg(onRing.y()).arg(pixel, 8, 16)));
        }
        QCOMPARE(qAlpha(rings.pixel(centre.x, centre.y)), 0);
        // Above the views, below every panel and the pages.
        const auto order = w.form.children();
        QVERIFY(order.indexOf(w.Overlay("SceneRings")) > order.indexOf(w.form.PaintBox1));
        QVERIFY(order.indexOf(w.Overlay("SceneRings")) < order.indexOf(w.form.Panel3));
        for (const PictureOverlay* layer : w.instruments.ChartOverlays()) {
            QVERIFY(order.indexOf(layer) > order.indexOf(w.form.PaintBox2));
            QVERIFY(order.indexOf(layer) < order.indexOf(w.form.Panel2));
            QVERIFY(order.indexOf(layer) < order.indexOf(w.form.Panel3));
        }
    }

    void aThirdClickMovesTheNearerMarker() {
        MeasuredWorld w;
        const auto& s = w.form.Chart.Samples();
        w.ClickAtSample(s[20]);
        w.ClickAtSample(s[200]);
        w.ClickAtSample(s[180]);
        QVERIFY(AtOrBeside(w.lesson.MarkerA(), s[20]));
        QVERIFY(AtOrBeside(w.lesson.MarkerB(), s[180]));
        w.ClickAtSample(s[40]);
        QVERIFY(AtOrBeside(w.lesson.MarkerA(), s[40]));
        QVERIFY(AtOrBeside(w.lesson.MarkerB(), s[180]));
    }

    void rightClickEscapeStartAndScaleClearTheMarkers_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("right click") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("Start") << 2;
        QTest::newRow("chart scale") << 3;
        QTest::newRow("new sweep") << 4;
    }
    void rightClickEscapeStartAndScaleClearTheMarkers() {
        QFETCH(int, way);
        MeasuredWorld w;
        w.ClickAtSample(w.Highest());
        w.ClickAtSample(w.Lowest());
        QVERIFY(w.Overlay("SceneRings")->isVisible());
        switch (way) {
        case 0:
            w.ClickAtSample(w.Highest(), Qt::RightButton);
            break;
        case 1:
            QTest::keyClick(&w.form, Qt::Key_Escape);
            break;
        case 2:
            w.form.Button1->click();
            w.Ticks(1);
            break;
        case 3:
            w.form.TrackBar1->setValue(1);
            break;
        case 4:
            w.Ticks(560);
            break;
        }
        QVERIFY(!w.lesson.MarkerA());
        QVERIFY(!w.lesson.MarkerB());
        QVERIFY(!w.Overlay("SceneRings")->isVisible());
        QCOMPARE(w.Value("K_measured"), QStringLiteral("–"));
    }

    // The cursor reads the pointer's time and velocity and the nearest sample's; it goes with
    // the pointer.
    void cursorFollowsThePointerAndLeavesNothing() {
        MeasuredWorld w;
        const ChartSample& sample = w.form.Chart.Samples()[100];
        QTest::mouseMove(w.form.Image1, QPoint(ChartColumn(sample.plotTime), 150));
        QVERIFY(w.Overlay("CursorMarks")->isVisible());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w.form.Image1, &leave);
        QVERIFY(!w.Overlay("CursorMarks")->isVisible());
        QVERIFY(w.Overlay("CursorMarks")->IsEmpty());
    }

    // Numbers are written as the window's language writes them, unless the user's locale is of
    // that language: then as the locale writes them (Swiss German has a decimal point).
    void numbersFollowTheLanguage_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("semiAmplitude");
        QTest::newRow("German, C locale")
            << false << QStringLiteral("C") << QStringLiteral("24,59");
        QTest::newRow("German, US locale")
            << false << QStringLiteral("en_US") << QStringLiteral("24,59");
        QTest::newRow("German, Swiss locale")
            << false << QStringLiteral("de_CH") << QStringLiteral("24.59");
        QTest::newRow("English, C locale")
            << true << QStringLiteral("C") << QStringLiteral("24.59");
        QTest::newRow("English, German locale")
            << true << QStringLiteral("de_DE") << QStringLiteral("24.59");
    }
    void numbersFollowTheLanguage() {
        QFETCH(bool, english);
        QFETCH(QString, locale);
        QFETCH(QString, semiAmplitude);
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
        const LanguageScope language(english ? Language::English : Language::German);
        MeasuredWorld w(0);
        QCOMPARE(w.Value("K"), semiAmplitude);
    }

    // The panel follows every slider at once, with the formula's numbers.
    void panelFollowsTheSliders() {
        MeasuredWorld w(0);
        w.form.ScrollBar3->setValue(50);
        w.form.ScrollBar1->setValue(60);
        w.form.ScrollBar2->setValue(150);
        const Evaluation e = Evaluate(w.form.Sliders());
        QCOMPARE(w.Value("K"), Number(e.semiAmplitude, 2));
        QCOMPARE(w.Value("eccentricity"), Number(0.5, 2));
        QCOMPARE(w.Value("f_M"), Number(e.massFunction, 3));
        QCOMPARE(w.Value("M_min"), Number(e.minimumMass, 2));
        QCOMPARE(w.Value("inclination"), QStringLiteral("60°"));
    }

    // A system moves the sliders through their handlers and switches to physical units; a
    // slider moved afterwards keeps them and says the system was changed.
    void aSystemSetsTheSlidersAndItsUnits() {
        MeasuredWorld w(0);
        const auto system = FindRealSystem("Gaia BH1");
        QVERIFY(system);
        w.instruments.ChooseSystem(1);
        QCOMPARE(w.form.ScrollBar1->value(), 127);
        QCOMPARE(w.form.ScrollBar2->value(), 103);
        QCOMPARE(w.form.ScrollBar3->value(), 45);
        QCOMPARE(w.form.ScrollBar4->value(), -292);
        QCOMPARE(w.form.Edit1->text(), QStringLiteral("127"));
        QCOMPARE(w.instruments.Panel()->SystemChoice()->currentText(), QStringLiteral("Gaia BH1"));
        const double kms = Evaluate(w.form.Sliders()).semiAmplitude *
                           PhysicalScale{system->starMass, system->periodDays}.KmsPerChartUnit();
        QCOMPARE(w.Value("K"), Number(kms, 1) + QStringLiteral(" km/s"));
        QVERIFY(!w.lesson.SystemChanged());

        w.form.ScrollBar3->setValue(20);
        QVERIFY(w.lesson.SystemChanged());
        QCOMPARE(w.lesson.System()->name, system->name);
        QVERIFY(w.Value("K").endsWith(QStringLiteral(" km/s")));

        w.instruments.ChooseSystem(0);
        QVERIFY(!w.lesson.System());
        QVERIFY(!w.Value("K").contains(QStringLiteral("km/s")));
        QVERIFY(w.errors.isEmpty());
    }

    // The column stays right of the designed controls and inside a 1366 x 768 screen's reach,
    // and none of its labels clips its text, with the longest texts each row can hold: a changed
    // system, the largest velocities, the longest periods and markers after a thousand periods,
    // in both languages.
    void panelFitsItsColumn_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("system");
        // Or the fit of Gaia BH1's measurements, whose lines are the panel's longest.
        QTest::addColumn<bool>("measured");
        QTest::newRow("Deutsch, Gaia BH2") << false << 2 << false;
        QTest::newRow("Deutsch, A0620-00") << false << 3 << false;
        QTest::newRow("English, Gaia BH2") << true << 2 << false;
        QTest::newRow("English, A0620-00") << true << 3 << false;
        QTest::newRow("Deutsch, Gaia BH1 gemessen") << false << 1 << true;
        QTest::newRow("English, Gaia BH1 measured") << true << 1 << true;
    }
    void panelFitsItsColumn() {
        QFETCH(bool, english);
        QFETCH(int, system);
        QFETCH(bool, measured);
        const LanguageScope language(english ? Language::English : Language::German);
        MeasuredWorld w(0);
        w.instruments.ChooseSystem(system);
        if (measured) {
            // The measurements fitted, then the sliders moved off the system, for the note
            // that says so.
            w.desk.ChooseMeasurements(0);
            w.desk.FitNow();
            QVERIFY(w.lesson.MeasuredFit());
            w.form.ScrollBar2->setValue(330);
        } else {
            w.form.ScrollBar1->setValue(90);
            w.form.ScrollBar2->setValue(330);
            w.form.ScrollBar3->setValue(90);
            // A resolved task fitted, for the lines of the fit and the hidden values beside.
            w.desk.NewTask(1);
            w.desk.FitNow();
            w.desk.ResolveTask();
        }
        ChartSample high, low;
        high.periods = 999.996;
        high.velocity = 411.35;
        low.periods = 998.123;
        low.velocity = -411.35;
        w.lesson.Mark(high);
        w.lesson.Mark(low);
        w.instruments.ShowEvaluation();
        QApplication::processEvents();
        if (qEnvironmentVariableIsSet("DOPPELSTERN_SAVE_PANEL")) {
            w.instruments.Panel()->grab().save(qEnvironmentVariable("DOPPELSTERN_SAVE_PANEL") +
                                               QString::fromLatin1(QTest::currentDataTag()) +
                                               QStringLiteral(".png"));
        }
        const QRect place = w.instruments.Panel()->geometry();
        QVERIFY(place.left() >= 1012 && place.right() < 1352);
        QVERIFY(place.top() >= 8 && place.bottom() < 712);
        for (const QLabel* label : w.instruments.Panel()->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->wordWrap()) {
                continue;
            }
            for (const QString& line : label->text().split(QLatin1Char('\n'))) {
                QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->width(),
                         qPrintable(line));
            }
            QVERIFY2(label->fontMetrics().lineSpacing() * label->text().count(QLatin1Char('\n')) +
                             label->fontMetrics().height() <=
                         label->height(),
                     qPrintable(label->text()));
        }
        for (const QLabel* label : w.instruments.Panel()->findChildren<QLabel*>()) {
            if (label->isVisible() && label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(label->text()));
            }
        }
        QVERIFY(w.errors.isEmpty());
    }
};

QTEST_MAIN(InstrumentsTest)
#include "InstrumentsTest.moc"
