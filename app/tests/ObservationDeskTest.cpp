// Observations, the fit, the unknown-system task, export, import and printing.

#include "FormWorld.h"

#include "Translate.h"

#include "BackgroundFit.h"
#include "Csv.h"
#include "DataFiles.h"
#include "Evaluation.h"
#include "EvaluationPanel.h"
#include "ImagePixels.h"
#include "Instruments.h"
#include "Language.h"
#include "ObservationDesk.h"
#include "ObservationsBox.h"
#include "TaskCode.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace doppelstern;

namespace {

// The window that every test uses, shown at a fixed 1366×768 size so that positions on the chart
// and the box's layout are the same on every run.
struct DeskWorld : testing::FormWorld {
    DeskWorld() {
        form.resize(1366, 768);
        ShowAndActivate();
    }
    // Counts the pixels that are exactly the premultiplied curve colour, so blended edge pixels of
    // other shades are not counted; 0 means no curve is drawn.
    int ModelCurvePixels() {
        return testing::CountImagePixels(Overlay("ModelCurveMarks")->Image(),
                                         qPremultiply(ModelCurveColour.rgba()));
    }
};

// Runs `answer` on the modal dialog of type Dialog once it is open: the dialog opens inside a
// call that returns only when it is closed, and on a busy machine not at once.
template <typename Dialog> void WhenOpen(std::function<void(Dialog*)> answer) {
    auto* poll = new QTimer(qApp); // gone with the application even if no dialog came
    // Polls every 20 ms until a modal widget of the wanted type is active; a modal of another type
    // is ignored and polling goes on.
    poll->setInterval(20);
    // Captures the timer and `answer` by value. The references inside `answer` stay valid because
    // the caller is blocked in the modal call until the dialog closes.
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            // Stops the timer before answering, so `answer` runs only once. deleteLater is used
            // because the timer is still inside its own timeout signal.
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start();
}

// Returns the path even when the file could not be opened, so a failed write shows up later as a
// missing or unchanged file.
QString Write(const QTemporaryDir& dir, const char* name, const QByteArray& text) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text);
    }
    return path;
}

} // namespace

class ObservationDeskTest : public QObject {
    Q_OBJECT

private slots:
    // Restores the system locale after every test, because csvRoundTripsInTheLocale switches to
    // German.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // File dialogs open in the user's documents, then where the last file went; a file written
    // says so in the status line.
    void fileDialogsRememberTheFolderAndSayWhatWasSaved() {
        // HOME is pointed at a fresh directory with a Documents folder, and the first dialog is
        // expected to open in that folder.
        const QTemporaryDir home, elsewhere;
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        // Puts HOME back on any exit, including the early return of a failing check.
        const auto restore = qScopeGuard([&] { qputenv("HOME", oldHome); });
        DeskWorld w;
        w.desk.ObserveNow();
        // Arms the answer before ExportWithDialog, because that call returns only after the dialog
        // closes. Returns the folder the dialog opened in, before it was changed.
        const auto saveThroughDialog = [&](const QString& folder, bool save) {
            QString opened;
            WhenOpen<QFileDialog>([&](QFileDialog* dialog) {
                opened = dialog->directory().absolutePath();
                dialog->setDirectory(folder);
                QMetaObject::invokeMethod(dialog, save ? "accept" : "reject");
            });
            w.desk.ExportWithDialog();
            return opened;
        };
        QCOMPARE(saveThroughDialog(elsewhere.path(), true),
                 QDir(home.path()).filePath(QStringLiteral("Documents")));
        // Only the folder was changed in the dialog, so the file carries the dialog's proposed
        // name.
        const QString written =
            QDir(elsewhere.path()).filePath(QStringLiteral("beobachtungen.csv"));
        QVERIFY(QFileInfo::exists(written));
        const QLabel* status = w.program.status;
        QVERIFY2(status->isVisible() && status->text().contains(written),
                 qPrintable(status->text()));
        // The second dialog opens where the first file went. Rejecting it writes nothing and
        // raises no error.
        QCOMPARE(saveThroughDialog(home.path(), false), QDir(elsewhere.path()).absolutePath());
        QVERIFY(w.errors.isEmpty());
    }

    // A code that does not load is offered again in the dialog, to be corrected.
    void aMistypedCodeStaysInTheDialog() {
        DeskWorld w;
        // Returns the text the dialog offered before `code` was typed over it.
        const auto typeCode = [&](const QString& code) {
            QString offered;
            WhenOpen<QInputDialog>([&](QInputDialog* dialog) {
                offered = dialog->textValue();
                dialog->setTextValue(code);
                dialog->accept();
            });
            w.form.findChild<QPushButton*>(QStringLiteral("LoadTask"))->click();
            return offered;
        };
        // Nothing is offered the first time. The mistyped code fails to load and raises one error.
        QCOMPARE(typeCode(QStringLiteral("ABCD-EFGH")), QString());
        QCOMPARE(w.errors.size(), 1);
        QCOMPARE(typeCode(QStringLiteral("ABCD")), QStringLiteral("ABCD-EFGH"));
        // NewTask puts a valid code into the TaskCode field; it is read from there for the next
        // call.
        w.desk.NewTask(5);
        const QString good = w.form.findChild<QLineEdit*>(QStringLiteral("TaskCode"))->text();
        w.desk.ClearObservations();
        // The dialog still offers the last failed code, "ABCD". The second error comes from that
        // failure; the valid code adds none.
        QCOMPARE(typeCode(good), QStringLiteral("ABCD"));
        QCOMPARE(w.errors.size(), 2);
        // A code that loaded is not offered again.
        QCOMPARE(typeCode(good), QString());
    }

    // After the chart restarts, the orbit runs on: the observations and the model curve are
    // drawn where the live curve of this sweep passes through the same phase.
    void laterSweepsShowTheObservationsUnderTheLiveCurve() {
        DeskWorld w;
        w.form.ScrollBar3->setValue(50);
        // With no scatter, each observation's velocity is exactly a model value, which makes the
        // exact == comparison against the samples meaningful.
        w.Box().Sigma->setValue(0);
        w.desk.ObserveNow();
        w.form.Button1->click();
        // Runs long enough that the chart has restarted and the samples come from a later sweep.
        w.Ticks(801 + 795);
        const auto& samples = w.form.Curve().Samples();
        QVERIFY(samples.size() > 700);
        const double scale = w.form.Simulation().PlotScale;
        const QImage dots = w.Overlay("ObservationMarks")->Image();
        const QRgb orange = qPremultiply(ObservationColour.rgba());
        // Each observation lies on the live curve at one of the places, a period apart, where
        // the curve passes through its phase.
        int checked = 0;
        for (const Observation& o : w.lesson.Observations()) {
            QStringList places;
            bool onCurve = false;
            for (const ChartSample& s : samples) {
                // Velocities are compared for exact equality, so every sample at the observation's
                // phase, in any sweep, is a candidate place.
                if (s.velocity == o.velocity) {
                    const QPoint place(ChartColumn(s.plotTime), ChartRow(s.velocity, scale));
                    // One place holding the exact observation colour is enough.
                    onCurve = onCurve || dots.pixel(place) == orange;
                    places << QStringLiteral("%1,%2").arg(place.x()).arg(place.y());
                }
            }
            // Observations with no sample of the same velocity are skipped rather than failed; at
            // least 15 must still be checked.
            if (places.isEmpty()) {
                continue;
            }
            ++checked;
            QVERIFY2(onCurve, qPrintable(QStringLiteral("tick %1 not at %2")
                                             .arg(o.tick)
                                             .arg(places.join(QLatin1Char(' ')))));
        }
        QVERIFY2(checked >= 15, qPrintable(QString::number(checked)));
        // The model curve, a smoothed line, passes within a pixel of the live curve's samples.
        const QImage curve = w.Overlay("ModelCurveMarks")->Image();
        // Checks every 25th sample from 25 to 675, all below the 700 samples asserted above.
        for (std::size_t k = 25; k < 700; k += 25) {
            const int x = ChartColumn(samples[k].plotTime);
            const int y = ChartRow(samples[k].velocity, scale);
            bool near = false;
            // One row above or below is allowed, and alpha above 100 accepts blended pixels of the
            // smoothed line.
            for (int dy = -1; dy <= 1; ++dy) {
                near = near || qAlpha(curve.pixel(x, y + dy)) > 100;
            }
            QVERIFY2(near, qPrintable(QStringLiteral("sample %1 at %2,%3").arg(k).arg(x).arg(y)));
        }
    }

    // Observations are data: a slider moved afterwards moves only the model curve and the
    // quality line.
    void observationsStayWhenASliderMoves() {
        DeskWorld w;
        w.Box().Sigma->setValue(0);
        w.desk.ObserveNow();
        const auto observations = w.lesson.Observations();
        // Without a scatter, the quality line shows no χ² value and an rms of 0.00 in the shown
        // locale.
        QCOMPARE(observations.size(), std::size_t(20));
        QVERIFY(w.Overlay("ObservationMarks")->isVisible());
        QVERIFY(w.Overlay("ModelCurveMarks")->isVisible());
        QCOMPARE(w.Box().QualityLine->text(),
                 QStringLiteral("χ²/FG = –, rms = %1").arg(ShownLocale().toString(0.0, 'f', 2)));
        const int curveBefore = w.ModelCurvePixels();
        QVERIFY(curveBefore > 100);
        // Moving a slider after observing changes the quality line but leaves the observations as
        // they were.
        w.form.ScrollBar3->setValue(40);
        QCOMPARE(w.lesson.Observations(), observations);
        QVERIFY(w.Box().QualityLine->text() != QStringLiteral("χ²/FG = –, rms = 0.00"));
        w.Box().HideModelCurve->setChecked(true);
        // Hiding the model curve leaves no curve pixels, while the observation marks stay visible.
        QCOMPARE(w.ModelCurvePixels(), 0);
        QVERIFY(w.Overlay("ObservationMarks")->isVisible());
        // Clearing hides both overlays.
        w.desk.ClearObservations();
        QVERIFY(w.lesson.Observations().empty());
        QVERIFY(!w.Overlay("ObservationMarks")->isVisible());
        QVERIFY(!w.Overlay("ModelCurveMarks")->isVisible());
        QVERIFY(w.errors.isEmpty());
    }

    // Noiseless observations fitted give back the sliders' K, e and omega.
    void fitGivesBackTheSliders() {
        DeskWorld w;
        // ScrollBar3 at 45 is checked below as eccentricity 0.45. No scatter lets the fit hit the
        // values within 1e-6.
        w.form.ScrollBar3->setValue(45);
        w.form.ScrollBar4->setValue(100);
        w.Box().Sigma->setValue(0);
        w.desk.ObserveNow();
        w.desk.FitNow();
        const Evaluation truth = Evaluate(w.form.Sliders());
        QVERIFY(w.lesson.LastFit());
        QVERIFY(std::abs(w.lesson.LastFit()->semiAmplitude - truth.semiAmplitude) < 1e-6);
        QVERIFY(std::abs(w.lesson.LastFit()->eccentricity - 0.45) < 1e-6);
        const QString shown = w.instruments.Panel()->ValueText(QStringLiteral("fit"));
        // K must appear with two decimals in the shown locale.
        QVERIFY2(shown.contains(ShownLocale().toString(truth.semiAmplitude, 'f', 2)),
                 qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("Anpassung an 20 Beobachtungen")));
    }

    void tooFewObservationsToFitSaySo() {
        DeskWorld w;
        // Three observations are below the minimum of four that the error message names. The
        // failed fit leaves no fit behind.
        w.Box().Count->setValue(3);
        w.desk.ObserveNow();
        ErrorGuard::Run([&] { w.desk.FitNow(); });
        QCOMPARE(w.errors.size(), 1);
        QVERIFY(w.errors.first().contains(QStringLiteral("mindestens 4")));
        QVERIFY(!w.lesson.LastFit());
    }

    // The scatter is the lesson's, in chart units: a system whose chart unit is several km/s
    // shows it converted, and observing takes it unchanged, whatever the box's own limits.
    void aTasksScatterKeepsItsUnitWithASystem() {
        DeskWorld w;
        w.instruments.ChooseSystem(3); // A0620-00: one chart unit is 7.62 km/s
        Task task = DrawTask(5, {});
        task.plan.sigma = 50;
        w.desk.LoadTask(QString::fromStdString(EncodeTask(task)));
        const double kms = w.lesson.Units().KmsPerChartUnit();
        // The box shows 50 chart units converted to km/s and rounded to 0.1: at 7.62 km/s per unit
        // that is 381.0.
        QCOMPARE(w.Box().Sigma->value(), std::round(50 * kms * 10) / 10);
        QCOMPARE(w.lesson.Observations().front().sigma, 50.0);
        w.desk.ObserveNow();
        // Observing again keeps exactly 50 chart units, not the rounded box value converted back.
        QCOMPARE(w.lesson.Observations().front().sigma, 50.0);
        // A scatter typed in km/s is taken in km/s.
        w.Box().Sigma->setValue(76.2);
        w.desk.ObserveNow();
        // A scatter typed in km/s is divided by the unit: 76.2 / 7.62 gives 10 chart units.
        QVERIFY(std::abs(w.lesson.Observations().front().sigma - 76.2 / kms) < 1e-12);
        QVERIFY(w.errors.isEmpty());
    }

    // A task leaves the student's sliders alone; its code makes the same task elsewhere, and a
    // mistyped code changes nothing.
    void aTaskTravelsByItsCode() {
        DeskWorld teacher;
        const SliderPositions before = teacher.form.Sliders();
        // Making a task leaves the student's sliders as they were.
        teacher.desk.NewTask(4711);
        QCOMPARE(teacher.form.Sliders().massRatio, before.massRatio);
        QCOMPARE(teacher.form.Sliders().eccentricity, before.eccentricity);
        const QString code = teacher.Box().TaskCode->text();
        QCOMPARE(code.size(), 24);
        QVERIFY(teacher.Box().Resolve->isEnabled());

        DeskWorld student;
        // A code typed in lower case loads the same task.
        student.desk.LoadTask(code.toLower());
        QCOMPARE(student.lesson.Observations(), teacher.lesson.Observations());
        const auto observations = student.lesson.Observations();
        QString typo = code;
        // Changes one character, swapping '7' and '8', so the code differs from the valid one in a
        // single place.
        typo[3] = typo[3] == QLatin1Char('7') ? QLatin1Char('8') : QLatin1Char('7');
        ErrorGuard::Run([&] { student.desk.LoadTask(typo); });
        QCOMPARE(student.errors.size(), 1);
        QVERIFY(student.errors.first().contains(QStringLiteral("vertippt")));
        QCOMPARE(student.lesson.Observations(), observations);
        // After the failed load, the field still shows the last valid code.
        QCOMPARE(student.Box().TaskCode->text(), code);

        // Resolving shows the hidden values beside the shown rows: "verborgen" as the heading, and
        // the hidden inclination with a degree sign in the first row.
        student.desk.ResolveTask();
        const auto rows = student.instruments.Panel()->ShownRows();
        QCOMPARE(student.instruments.Panel()->BesideHeading(), QStringLiteral("verborgen"));
        QCOMPARE(rows.front().beside,
                 QStringLiteral("%1°").arg(student.lesson.CurrentTask()->hidden.inclination));
    }

    // CSV in the user's locale goes out and comes back unchanged; '.' and ',' on request.
    void csvRoundTripsInTheLocale() {
        // In the German locale ',' is the decimal sign, so the header uses ';' as the separator
        // and the numbers contain commas.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        DeskWorld w;
        w.desk.ObserveNow();
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("beobachtungen.csv"));
        w.desk.ExportObservationsCsv(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.startsWith(
            QStringLiteral("tick;time_periods;velocity_chart_units;sigma_chart_units\n")));
        QVERIFY(text.contains(QLatin1Char(',')));
        const auto observations = w.lesson.Observations();
        w.desk.ClearObservations();
        w.desk.ImportObservations(path);
        QCOMPARE(w.lesson.Observations(), observations);
        // Explicit '.' and ',' separators round-trip just as the locale's do.
        QCOMPARE(ParseObservationsCsv(ObservationsCsv(observations, LessonUnits(), {'.', ','}))
                     .observations,
                 observations);
    }

    void csvWithASystemCarriesPhysicalUnits() {
        DeskWorld w;
        w.instruments.ChooseSystem(1);
        w.desk.ObserveNow();
        const QString text = QString::fromStdString(
            ObservationsCsv(w.lesson.Observations(), w.lesson.Units(), {'.', ','}));
        // With a chosen system, the header ends in the physical columns: days and km/s.
        QVERIFY(text.section(QLatin1Char('\n'), 0, 0)
                    .endsWith(QStringLiteral(",time_days,velocity_km_s,sigma_km_s")));
    }

    // A malformed file names its first bad line, and nothing is imported.
    void malformedImportsChangeNothing_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        const QByteArray header = "tick,time_periods,velocity_chart_units,sigma_chart_units\n";
        QTest::newRow("number") << header + "1,0.004,3.5,2\n2,0.008,abc,2\n"
                                << "Zeile 3";
        QTest::newRow("fields") << header + "1,0.004,3.5\n"
                                << "Zeile 2";
        QTest::newRow("tick") << header + "1,0.004,3.5,2\n900,3.6,1,2\n"
                              << "Zeile 3";
        QTest::newRow("sigma") << header + "5,0.02,1,-2\n"
                               << "Zeile 2";
        QTest::newRow("header") << QByteArray("a,b,c\n1,2,3\n") << "Zeile 1";
        QTest::newRow("empty") << QByteArray() << "leer";
    }
    void malformedImportsChangeNothing() {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        DeskWorld w;
        w.desk.ObserveNow();
        const auto observations = w.lesson.Observations();
        const QTemporaryDir dir;
        const QString path = Write(dir, "bad.csv", text);
        ErrorGuard::Run([&] { w.desk.ImportObservations(path); });
        QCOMPARE(w.errors.size(), 1);
        QVERIFY2(w.errors.first().contains(message), qPrintable(w.errors.first()));
        QCOMPARE(w.lesson.Observations(), observations);
    }

    // A file too large to be a table of the lesson is refused before it is read, with the limits.
    void anOversizedFileIsRefusedBeforeItIsRead() {
        DeskWorld w;
        w.desk.ObserveNow();
        const auto observations = w.lesson.Observations();
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.csv"));
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // Resizing makes the file one byte over MaxTableBytes without writing any rows. The
        // message names both limits, 10 MB and 100000 lines.
        QVERIFY(huge.resize(qint64(MaxTableBytes) + 1));
        huge.close();
        ErrorGuard::Run([&] { w.desk.ImportObservations(path); });
        QCOMPARE(w.errors.size(), 1);
        QVERIFY2(w.errors.first().contains(QStringLiteral("10 MB")) &&
                     w.errors.first().contains(QStringLiteral("100000 Zeilen")),
                 qPrintable(w.errors.first()));
        QCOMPARE(w.lesson.Observations(), observations);
    }

    // Many observations are fitted off the window's thread behind a busy dialog that can cancel
    // the fit; a cancelled fit leaves the fit that was there.
    void aLargeFitRunsBehindABusyDialogThatCancels_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("to the end") << false;
        QTest::newRow("cancelled") << true;
    }
    void aLargeFitRunsBehindABusyDialogThatCancels() {
        QFETCH(bool, cancel);
        DeskWorld w;
        std::vector<Observation> many;
        // Two runs of Observe that differ only in the last field, round + 1, each copied three
        // times: six times one run's observations, more than ObservationsFittedOffThread.
        for (int round = 0; round < 2; ++round) {
            const auto made = Observe(SliderPositions{60, 120, 45, 100, 3},
                                      {500, 3, 2, std::uint32_t(round + 1)});
            for (int copy = 0; copy < 3; ++copy) {
                many.insert(many.end(), made.begin(), made.end());
            }
        }
        QVERIFY(many.size() > ObservationsFittedOffThread);
        // The observations go into the lesson directly, without a file.
        w.lesson.ImportObservations(many);
        bool sawTheDialog = false;
        // A zero timer fires only once an event loop runs. That happens inside FitNow while the
        // busy dialog is up, so sawTheDialog stays false if the fit ran without that dialog.
        QTimer::singleShot(0, [&] {
            if (auto* busy = w.form.findChild<QProgressDialog*>(QStringLiteral("FitBusy"))) {
                sawTheDialog = busy->isVisible();
                if (cancel) {
                    // The dialog's first push button is taken as its cancel button.
                    busy->findChild<QPushButton*>()->click();
                }
            }
        });
        ErrorGuard::Run([&] { w.desk.FitNow(); });
        QVERIFY(sawTheDialog);
        QVERIFY(w.errors.isEmpty());
        // A cancelled fit leaves what was there before, which here is no fit at all.
        QCOMPARE(w.lesson.LastFit().has_value(), !cancel);
        if (!cancel) {
            // The observations carry a scatter, so the eccentricity only has to be within 0.05 of
            // 0.45.
            QVERIFY(std::abs(w.lesson.LastFit()->eccentricity - 0.45) < 0.05);
        }
    }

    // A file that cannot be written leaves nothing behind and says why, in one box.
    void aFailedWriteLeavesNoFile() {
        DeskWorld w;
        w.desk.ObserveNow();
        const QTemporaryDir dir;
        // The folders in the path do not exist, so the write fails. The error names the path, and
        // no file is left behind.
        const QString path = dir.filePath(QStringLiteral("missing/folder/beobachtungen.csv"));
        ErrorGuard::Run([&] { w.desk.ExportObservationsCsv(path); });
        QCOMPARE(w.errors.size(), 1);
        QVERIFY(w.errors.first().contains(path));
        QVERIFY(!QFile::exists(path));
        const QString kept = Write(dir, "kept.png", "old");
        QVERIFY(QFile::exists(kept));
    }

    void picturesAreWrittenAsPng() {
        DeskWorld w;
        w.form.Button1->click();
        w.Ticks(100);
        const QTemporaryDir dir;
        w.desk.ExportChartPng(dir.filePath(QStringLiteral("chart.png")));
        w.desk.ExportScenePng(dir.filePath(QStringLiteral("scene.png")));
        w.desk.ExportWindowPng(dir.filePath(QStringLiteral("window.png")));
        // Chart and scene pictures have fixed sizes; the window picture is exactly the form's
        // size.
        QCOMPARE(QImage(dir.filePath(QStringLiteral("chart.png"))).size(), QSize(488, 409));
        QCOMPARE(QImage(dir.filePath(QStringLiteral("scene.png"))).size(), QSize(500, 580));
        QCOMPARE(QImage(dir.filePath(QStringLiteral("window.png"))).size(), w.form.size());
    }

    // The printed page holds the chart and the evaluation; a PDF of it is a real file.
    void theReportPrintsTheChartAndTheValues() {
        DeskWorld w;
        w.form.Button1->click();
        w.Ticks(200);
        w.desk.ObserveNow();
        // A white page with a 40-pixel margin on each side, painted like a printed report.
        QImage page(800, 1100, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            w.desk.PaintReport(painter, page.rect().adjusted(40, 40, -40, -40));
        }
        // The chart in the upper half, the values as text in the lower.
        const auto ink = [&](int top, int bottom) {
            int count = 0;
            for (int y = top; y < bottom; ++y) {
                for (int x = 0; x < page.width(); ++x) {
                    count += qGray(page.pixel(x, y)) < 128;
                }
            }
            return count;
        };
        // The upper half needs more than 3000 dark pixels for the chart, the lower half more than
        // 300 for the text.
        QVERIFY2(ink(0, 550) > 3000, qPrintable(QString::number(ink(0, 550))));
        QVERIFY2(ink(600, 1100) > 300, qPrintable(QString::number(ink(600, 1100))));
        if (qEnvironmentVariableIsSet("DOPPELSTERN_SAVE_REPORT")) {
            page.save(qEnvironmentVariable("DOPPELSTERN_SAVE_REPORT"));
        }
        const QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        {
            QPdfWriter writer(pdf);
            QPainter painter(&writer);
            w.desk.PaintReport(painter, painter.viewport());
        }
        QVERIFY(QFileInfo(pdf).size() > 2000);
    }

    // The printed page reads on paper: its words are about 10 pt high, whatever the printer's
    // resolution, and it holds the system, the observations' plan, the markers, the fit, a line
    // for the student's name and the chart's axes with numbers, in both languages.
    void thePrintedPageReadsOnPaper_data() { testing::AddLanguageRows(); }
    void thePrintedPageReadsOnPaper() {
        QFETCH(bool, english);
        const LanguageScope language(english ? Language::English : Language::German);
        DeskWorld w;
        w.instruments.ChooseSystem(1);
        w.form.Button1->click();
        w.Ticks(300);
        w.form.Button3->click();
        w.desk.ObserveNow();
        w.desk.FitNow();
        const auto& samples = w.form.Curve().Samples();
        w.instruments.ClickChart(
            QPoint(ChartColumn(samples[40].plotTime),
                   ChartRow(samples[40].velocity, w.form.Simulation().PlotScale)));
        const QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        {
            QPdfWriter writer(pdf);
            // At 1200 dpi the text must still come out at about 10 pt, which shows that the size
            // does not follow the printer's resolution.
            writer.setResolution(1200);
            QPainter painter(&writer);
            w.desk.PaintReport(painter, painter.viewport());
        }
        QProcess text;
        // pdftotext -bbox writes each word with its bounding box in points. The pattern captures
        // yMin, yMax and the word.
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-bbox"), pdf, dir.filePath(QStringLiteral("words.html"))});
        QVERIFY(text.waitForFinished(20000) && text.exitCode() == 0);
        QFile words(dir.filePath(QStringLiteral("words.html")));
        QVERIFY(words.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(words.readAll());
        static const QRegularExpression word(
            QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)<"));
        std::vector<double> heights;
        QStringList seen;
        for (auto match = word.globalMatch(html); match.hasNext();) {
            const auto found = match.next();
            heights.push_back(found.captured(2).toDouble() - found.captured(1).toDouble());
            seen << found.captured(3);
        }
        QVERIFY(heights.size() > 100);
        std::sort(heights.begin(), heights.end());
        // The median is taken from the sorted heights at index n / 2. It must lie between 9 and 14
        // pt, and the smallest word must be at least 7 pt high.
        const double median = heights[heights.size() / 2];
        QVERIFY2(median >= 9 && median <= 14, qPrintable(QString::number(median)));
        QVERIFY2(heights.front() >= 7, qPrintable(QString::number(heights.front())));
        const QString all = seen.join(QLatin1Char(' '));
        for (const QString& expected :
             {QStringLiteral("Gaia"), QStringLiteral("N"), QStringLiteral("σ"), QStringLiteral("K"),
              QStringLiteral("f(M)"), QStringLiteral("±"), QStringLiteral("Name:"),
              QStringLiteral("A:"), QStringLiteral("2"),
              english ? QStringLiteral("seed") : QStringLiteral("Startwert"),
              english ? QStringLiteral("Evaluation") : QStringLiteral("Auswertung")}) {
            // Each expected word must appear as a whole word as pdftotext split them, not as part
            // of a longer one.
            QVERIFY2(seen.contains(expected), qPrintable(expected + QStringLiteral(" in: ") + all));
        }
        if (qEnvironmentVariableIsSet("DOPPELSTERN_SAVE_REPORT")) {
            QFile::copy(pdf, qEnvironmentVariable("DOPPELSTERN_SAVE_REPORT") +
                                 QString::fromLatin1(QTest::currentDataTag()) +
                                 QStringLiteral(".pdf"));
        }
    }

    // The print preview opens large enough to read the page.
    void thePreviewIsLargeEnoughToRead() {
        DeskWorld w;
        QSize size;
        double zoom = 0;
        // PrintWithPreview blocks in the modal preview, so the timer reads it from inside. If no
        // preview is active after 200 ms, the size stays empty and the check fails.
        QTimer::singleShot(200, [&] {
            if (auto* preview =
                    qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
                size = preview->size();
                zoom = preview->findChild<QPrintPreviewWidget*>()->zoomFactor();
                preview->close();
            }
        });
        w.desk.PrintWithPreview();
        const QRect screen = w.form.screen()->availableGeometry();
        // The preview must be at least 80% of the screen's available height and at least 600
        // pixels wide, at a zoom of 0.5 or more.
        QVERIFY2(size.height() >= screen.height() * 8 / 10 && size.width() >= 600,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        QVERIFY2(zoom >= 0.5, qPrintable(QString::number(zoom)));
    }

    void theBoxFitsItsColumn_data() { testing::AddLanguageRows(); }
    void theBoxFitsItsColumn() {
        QFETCH(bool, english);
        const LanguageScope language(english ? Language::English : Language::German);
        DeskWorld w;
        // A task is made and the events processed so the box shows its task widgets and has its
        // final layout before it is measured.
        w.desk.NewTask(1);
        QApplication::processEvents();
        const QRect place = w.Box().geometry();
        QVERIFY(place.left() >= 1012 && place.right() < 1352);
        QVERIFY(place.top() >= w.instruments.Panel()->geometry().bottom());
        QVERIFY(place.bottom() < 663);
        for (const QLabel* label : w.Box().findChildren<QLabel*>()) {
            if (label->isVisible()) {
                // Every visible label must show its whole text in the current language.
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->text()));
            }
        }
        // Buttons, the export menu's among them, hold their captions with room to spare; the
        // menu's arrow is part of its caption.
        for (const QAbstractButton* button : w.Box().findChildren<QAbstractButton*>()) {
            // Check boxes are skipped; every other button needs 8 pixels to spare beyond its
            // caption's width.
            if (qobject_cast<const QCheckBox*>(button) == nullptr) {
                QVERIFY2(
                    button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
                    qPrintable(QStringLiteral("%1: %2 in %3")
                                   .arg(button->text())
                                   .arg(button->fontMetrics().horizontalAdvance(button->text()))
                                   .arg(button->width())));
            }
        }
    }
};

QTEST_MAIN(ObservationDeskTest)
#include "ObservationDeskTest.moc"
