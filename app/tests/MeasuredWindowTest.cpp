// Published measurements in the window: imported or chosen, fitted with a Keplerian orbit, shown
// folded on the chart under the fitted curve and compared with the sliders' curve.

#include "FormWorld.h"

#include "Translate.h"

#include "BackgroundFit.h"
#include "ChartGeometry.h"
#include "Constants.h"
#include "EvaluationPanel.h"
#include "ImagePixels.h"
#include "Instruments.h"
#include "Language.h"
#include "MeasuredData.h"
#include "MeasuredFitText.h"
#include "ObservationDesk.h"
#include "ObservationsBox.h"
#include "Readings.h"
#include "StatusLine.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace doppelstern;

namespace {

// Gaia BH1's published orbit (El-Badry et al. 2023): K and f(M) with their uncertainties.
constexpr double PublishedK = 66.7, PublishedKError = 0.6;
constexpr double PublishedMassFunction = 4.08, PublishedMassFunctionError = 0.12;

struct MeasuredWindowWorld : testing::FormWorld {
    MeasuredWindowWorld() {
        form.resize(1366, 768);
        ShowAndActivate();
    }
    QComboBox& Choice() const { return *instruments.Panel()->SystemChoice(); }
    int MeasuredEntry() const {
        return Choice().findText(Translated(NameOf(BuiltInMeasurementSets()[0])));
    }
    // The data set chosen as the user chooses it, in the combo box.
    void ChooseTheMeasuredDataSet() {
        Choice().setCurrentIndex(MeasuredEntry());
        emit Choice().activated(MeasuredEntry());
    }
    QString StatusText() const { return form.findChild<StatusLine*>()->text(); }
};

QString Write(const QTemporaryDir& dir, const char* name, const QByteArray& text) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text);
    }
    return path;
}

// The number after `name = ` in the panel's fit, written in the shown language.
double FittedNumber(const QString& fit, const QString& name) {
    const QRegularExpression pattern(QRegularExpression::escape(name) +
                                     QStringLiteral(" = ([-0-9.,]*[0-9])"));
    const QRegularExpressionMatch match = pattern.match(fit);
    bool ok = false;
    const double value = ShownLocale().toDouble(match.captured(1), &ok);
    return ok ? value : std::nan("");
}

const QByteArray MeasuredHeader = "time_days,rv_kms,sigma_kms\n";

} // namespace

class MeasuredWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // "Importieren…" tells measurements from observations by the header and folds them on the
    // chosen system's period, one observation of the orbit's first period each.
    void aFileOfMeasurementsIsImported() {
        MeasuredWindowWorld w;
        w.instruments.ChooseSystem(1);
        const QTemporaryDir dir;
        const QString path = Write(dir, "gaia.csv",
                                   QByteArray(BuiltInMeasurementSets()[0].csv.data(),
                                              qsizetype(BuiltInMeasurementSets()[0].csv.size())));
        w.desk.ImportObservations(path);
        QVERIFY(w.errors.isEmpty());
        QVERIFY(w.lesson.Measurements());
        QCOMPARE(w.lesson.Measurements()->measurements.size(), std::size_t(41));
        QCOMPARE(w.lesson.Observations().size(), std::size_t(41));
        for (const Observation& o : w.lesson.Observations()) {
            QVERIFY(o.tick >= 1 && o.tick <= TicksPerPeriod);
            QVERIFY(o.sigma > 0);
        }
        // A file of the program's own observations afterwards takes their place.
        w.desk.ObserveNow();
        QVERIFY(!w.lesson.Measurements());
    }

    // A bad file says what the parser says, and the measurements shown stay as they were; without
    // a system there is no period to fold on.
    void aBadFileOfMeasurementsChangesNothing_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("system");
        QTest::addColumn<QString>("message");
        QTest::newRow("number") << MeasuredHeader + "2459800.5,12.5,0.3\n2459801.5,abc,0.3\n"
                                << true << "Zeile 3";
        QTest::newRow("sigma") << MeasuredHeader + "2459800.5,12.5,0\n" << true << "Zeile 2";
        QTest::newRow("fields") << MeasuredHeader + "2459800.5,12.5\n" << true << "Zeile 2";
        QTest::newRow("no system") << MeasuredHeader + "2459800.5,12.5,0.3\n2459801.5,13,0.3\n"
                                   << false << "System";
    }
    void aBadFileOfMeasurementsChangesNothing() {
        QFETCH(QByteArray, text);
        QFETCH(bool, system);
        QFETCH(QString, message);
        MeasuredWindowWorld w;
        if (system) {
            w.ChooseTheMeasuredDataSet();
        }
        const auto observations = w.lesson.Observations();
        const QTemporaryDir dir;
        const QString path = Write(dir, "bad.csv", text);
        ErrorGuard::Run([&] { w.desk.ImportObservations(path); });
        QCOMPARE(w.errors.size(), 1);
        QVERIFY2(w.errors.first().contains(message), qPrintable(w.errors.first()));
        QCOMPARE(w.lesson.Observations(), observations);
        QCOMPARE(w.lesson.Measurements().has_value(), system);
    }

    // The data set in the "System" box chooses Gaia BH1 as its own entry does, loads the 41
    // measurements and names their source.
    void choosingTheDataSetLoadsItWithItsSource() {
        MeasuredWindowWorld w;
        QVERIFY(w.MeasuredEntry() > int(RealSystems().size()));
        w.ChooseTheMeasuredDataSet();
        QVERIFY(w.errors.isEmpty());
        QCOMPARE(w.lesson.System()->name, std::string_view("Gaia BH1"));
        QCOMPARE(w.form.ScrollBar1->value(), 127);
        QCOMPARE(w.form.ScrollBar3->value(), 45);
        QVERIFY(w.lesson.Units().Physical());
        QCOMPARE(w.lesson.Measurements()->measurements.size(), std::size_t(41));
        QCOMPARE(w.lesson.Observations().size(), std::size_t(41));
        QCOMPARE(w.Choice().currentIndex(), w.MeasuredEntry());
        QVERIFY2(w.StatusText().contains(QStringLiteral("41 Messungen")) &&
                     w.StatusText().contains(QStringLiteral("El-Badry et al. (2023)")),
                 qPrintable(w.StatusText()));
        QVERIFY(w.Choice()
                    .itemData(w.MeasuredEntry(), Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("El-Badry et al. (2023)")));
        // Before the fit, the quality line already compares the sliders' curve with them.
        QVERIFY(w.Box().QualityLine->text().contains(QStringLiteral("km/s")));
        // Another system takes them away, and the box shows that system.
        w.instruments.ChooseSystem(2);
        QVERIFY(!w.lesson.Measurements());
        QVERIFY(w.lesson.Observations().empty());
        QCOMPARE(w.Choice().currentIndex(), 2);
    }

    // "Anpassen" fits the orbit with Gaia BH1's period and shows the published K and f(M) within
    // their uncertainties, with M min and what it means.
    void theFitShowsThePublishedOrbit_data() { testing::AddLanguageRows(); }
    void theFitShowsThePublishedOrbit() {
        QFETCH(bool, english);
        const LanguageScope language(english ? Language::English : Language::German);
        MeasuredWindowWorld w;
        w.ChooseTheMeasuredDataSet();
        w.Box().Fit->click();
        QVERIFY(w.errors.isEmpty());
        const QString fit = w.instruments.Panel()->ValueText(QStringLiteral("fit"));
        const double k = FittedNumber(fit, QStringLiteral("K"));
        QVERIFY2(std::abs(k - PublishedK) <= 2 * PublishedKError, qPrintable(fit));
        const double massFunction = FittedNumber(fit, QStringLiteral("f(M)"));
        QVERIFY2(std::abs(massFunction - PublishedMassFunction) <= 2 * PublishedMassFunctionError,
                 qPrintable(fit));
        QCOMPARE(FittedNumber(fit, QStringLiteral("P")),
                 std::round(FindRealSystem("Gaia BH1")->periodDays * 100) / 100);
        for (const char* name : {"e", "ω", "T_p", "γ", "M min"}) {
            QVERIFY2(!std::isnan(FittedNumber(fit, QString::fromUtf8(name))), name);
        }
        // Every value but the fixed period has its uncertainty.
        QVERIFY2(fit.count(QStringLiteral(" ± ")) == 7, qPrintable(fit));
        QVERIFY(
            fit.contains(Translated(MinimumMassMeaning(*w.lesson.MeasuredFit(), ShownNumbers()))));
        // The printout names the measurements and their source instead of a plan of
        // observations, and carries the fit's lines.
        const ReportContent report = w.desk.Report();
        QVERIFY2(report.observations.first().startsWith(QStringLiteral("41 ")) &&
                     report.observations.first().contains(QStringLiteral("El-Badry et al. (2023)")),
                 qPrintable(report.observations.first()));
        QCOMPARE(report.fit.join(QLatin1Char('\n')), fit);
    }

    // After the fit the chart shows the fitted orbit through the folded measurements: each lies
    // on the curve's pixels within its error bar.
    void theFoldedMeasurementsLieOnTheFittedCurve() {
        MeasuredWindowWorld w;
        w.ChooseTheMeasuredDataSet();
        w.desk.FitNow();
        QVERIFY(w.errors.isEmpty());
        const QImage curve = w.Overlay("ModelCurveMarks")->Image();
        const QImage points = w.Overlay("ObservationMarks")->Image();
        const double scale = w.form.State.PlotScale;
        int checked = 0;
        for (const Observation& o : w.lesson.Observations()) {
            const ChartPlace place = PlaceOnChart(
                Extended(o.periods) * TicksPerPeriod * PlotTimeStep, o.velocity, scale);
            // Smooth marks at a whole x lie on the edge between two columns, and the bar's ends
            // come to a pixel either way.
            const int column = int(std::lround(place.x));
            const double reach = ErrorBarReach(o.sigma, scale) + 1;
            QVERIFY(qAlpha(points.pixel(column, int(place.y))) > 0);
            bool onTheCurve = false;
            for (int x : {column - 1, column}) {
                for (int y = 0; y < curve.height(); ++y) {
                    onTheCurve |=
                        qAlpha(curve.pixel(x, y)) >= 128 && std::abs(y + 0.5 - place.y) <= reach;
                }
            }
            QVERIFY2(onTheCurve, qPrintable(QStringLiteral("tick %1").arg(o.tick)));
            ++checked;
        }
        QCOMPARE(checked, 41);
    }

    // Just after the fit, the quality line judges the fitted orbit: read between the ticks as the
    // measurements lie, its chi^2 is the fit's own, for N - 3 degrees of freedom instead of the
    // fit's N - 5.
    void theQualityLineJudgesTheFittedOrbit() {
        MeasuredWindowWorld w;
        w.ChooseTheMeasuredDataSet();
        w.desk.FitNow();
        const KeplerFitResult& fit = *w.lesson.MeasuredFit();
        const double n = double(w.lesson.Observations().size());
        const double expected = fit.chiSquarePerDegree * double(fit.degreesOfFreedom) / (n - 3);
        const double shown = FittedNumber(w.Box().QualityLine->text(), QStringLiteral("χ²/FG"));
        QVERIFY2(std::abs(shown - expected) <= 0.05 * expected + 0.01,
                 qPrintable(w.Box().QualityLine->text()));
    }

    // A file of many measurements is fitted behind the busy dialog, on folding as on "Anpassen".
    void manyMeasurementsAreFittedOffTheWindowsThread() {
        MeasuredWindowWorld w;
        w.instruments.ChooseSystem(1);
        QByteArray text = MeasuredHeader;
        const MeasurementSet gaia = Load(BuiltInMeasurementSets()[0]);
        for (int copy = 0; text.count('\n') <= int(ObservationsFittedOffThread); ++copy) {
            for (const Measurement& m : gaia.measurements) {
                // Each copy a few periods later: the same orbit, seen again.
                text += QByteArray::number(m.timeDays + copy * 3 * 185.59, 'f', 4) + ',' +
                        QByteArray::number(m.velocityKms, 'f', 3) + ',' +
                        QByteArray::number(m.sigmaKms, 'f', 3) + '\n';
            }
        }
        const QTemporaryDir dir;
        const QString path = Write(dir, "many.csv", text);
        int dialogs = 0;
        const auto watch = [&] {
            QTimer::singleShot(0, [&] {
                if (auto* busy = w.form.findChild<QProgressDialog*>(QStringLiteral("FitBusy"))) {
                    dialogs += busy->isVisible() ? 1 : 0;
                }
            });
        };
        watch();
        ErrorGuard::Run([&] { w.desk.ImportObservations(path); });
        watch();
        ErrorGuard::Run([&] { w.desk.FitNow(); });
        QVERIFY(w.errors.isEmpty());
        QCOMPARE(dialogs, 2);
        QVERIFY(w.lesson.Measurements()->measurements.size() > ObservationsFittedOffThread);
        QVERIFY(std::abs(w.lesson.MeasuredFit()->semiAmplitude.value - PublishedK) <
                2 * PublishedKError);
    }

    // A slider moved after the fit brings back the sliders' curve, and the quality line compares
    // it with the measurements as it does with observations.
    void theSlidersCurveReturnsWhenASliderMoves() {
        MeasuredWindowWorld w;
        w.ChooseTheMeasuredDataSet();
        w.desk.FitNow();
        const QImage fitted = w.Overlay("ModelCurveMarks")->Image();
        const QString fittedQuality = w.Box().QualityLine->text();
        w.form.ScrollBar3->setValue(w.form.ScrollBar3->value() + 10);
        QVERIFY(w.Overlay("ModelCurveMarks")->Image() != fitted);
        const QString quality = Translated(ReadQuality(
            Quality(w.lesson.Observations(), w.form.Sliders()), w.lesson.Units(), ShownNumbers()));
        QCOMPARE(w.Box().QualityLine->text(), quality);
        QVERIFY(quality != fittedQuality);
        QVERIFY(w.errors.isEmpty());
    }
};

QTEST_MAIN(MeasuredWindowTest)
#include "MeasuredWindowTest.moc"
