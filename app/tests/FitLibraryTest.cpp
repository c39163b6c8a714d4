// The fit module: found where the program looks for it, loaded only when a fit is asked for,
// fitting exactly as the fit library linked in, and a clear message when it cannot be loaded.

#include "FitLibrary.h"

#include "Kepler.h"
#include "KeplerFit.h"
#include "Observations.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using namespace doppelstern;

namespace {

QString FailureOf(const QStringList& candidates) {
    try {
        LoadFitModule(candidates);
    } catch (const std::runtime_error& error) {
        return QString::fromStdString(error.what());
    }
    return QString();
}

// In the build tree the module lies beside the program, one folder above the tests.
QString BuildTreeModule() {
    return FitModuleCandidates().at(1);
}

} // namespace

class FitLibraryTest : public QObject {
    Q_OBJECT

private slots:
    // Beside the program, one folder up and in the installed library folder.
    void candidatesAreRelativeToTheProgram() {
        const QStringList candidates = FitModuleCandidates();
        QCOMPARE(candidates.size(), 3);
        const QString here = QCoreApplication::applicationDirPath();
        QVERIFY(candidates[0].startsWith(here + QLatin1Char('/')));
        QVERIFY(QFileInfo::exists(BuildTreeModule()));
        QVERIFY2(candidates[2].contains(QStringLiteral("/lib")), qPrintable(candidates[2]));
        for (const QString& path : candidates) {
            QVERIFY(QFileInfo(path).isAbsolute());
            QVERIFY(path.endsWith(QStringLiteral("/libdoppelstern-fit.so")));
        }
    }

    void aMissingModuleIsNamed() {
        const QString failure = FailureOf({QStringLiteral("/nonexistent/libdoppelstern-fit.so")});
        QCOMPARE(failure, QStringLiteral("Die Anpassung ist nicht verfügbar: "
                                         "libdoppelstern-fit.so fehlt"));
    }

    // A damaged file is reported with the loader's reason, and a later good candidate is still
    // taken.
    void aFileThatIsNoModuleIsReportedAndPassedOver() {
        QTemporaryDir dir;
        const QString bogus = dir.filePath(QStringLiteral("libdoppelstern-fit.so"));
        QFile file(bogus);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a library\n");
        file.close();
        const QString failure = FailureOf({bogus});
        QVERIFY2(failure.startsWith(QStringLiteral("Die Anpassung ist nicht verfügbar: ")),
                 qPrintable(failure));
        QVERIFY2(failure.contains(bogus), qPrintable(failure));
        QVERIFY(LoadFitModule({bogus, BuildTreeModule()}) != nullptr);
    }

    // The module's fit is the library's fit, value for value.
    void theModuleFitsAsTheLibraryDoes() {
        SliderPositions sliders;
        sliders.eccentricity = 60;
        sliders.periastron = 110;
        const auto observations = Observe(sliders, {30, 2, 3, 7});
        const auto direct = FitObservations(observations).result;
        const auto loaded = FitWithModule(observations).result;
        QVERIFY(direct && loaded);
        QCOMPARE(loaded->semiAmplitude, direct->semiAmplitude);
        QCOMPARE(loaded->eccentricity, direct->eccentricity);
        QCOMPARE(loaded->periastron, direct->periastron);
        QCOMPARE(loaded->eccentricityError, direct->eccentricityError);
        QCOMPARE(loaded->minimumMass, direct->minimumMass);
        QVERIFY(FitWithModule({}).refusal == FitRefusal::TooFewMoments);
    }

    // So is its Keplerian fit of measurements, and what it refuses comes back as such.
    void theModuleFitsMeasurementsAsTheLibraryDoes() {
        const KeplerOrbit orbit{12, 30, 0.4, 2, 2459001, 5};
        MeasurementSet data;
        for (int k = 0; k < 20; ++k) {
            const double t = 2459000 + 1.3 * k;
            data.measurements.push_back({t, KeplerVelocity(orbit, t) + (k % 3 - 1) * 0.5, 0.5, 0});
        }
        const KeplerFitOptions options{12, true, 1.0};
        const auto direct = FitKeplerOrbit(data, options).result;
        const auto loaded = KeplerFitWithModule(data, options).result;
        QVERIFY(direct && loaded);
        QCOMPARE(loaded->period.value, direct->period.value);
        QCOMPARE(loaded->semiAmplitude.error, direct->semiAmplitude.error);
        QCOMPARE(loaded->periastronTime.value, direct->periastronTime.value);
        QCOMPARE(loaded->minimumMass->value, direct->minimumMass->value);
        data.measurements.resize(5);
        QVERIFY(KeplerFitWithModule(data, options).refusal == FitRefusal::TooFewMoments);
        // What the fit throws crosses the module's edge as an exception of the caller's.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, KeplerFitWithModule(data, {0, false, {}}));
    }
};

QTEST_GUILESS_MAIN(FitLibraryTest)
#include "FitLibraryTest.moc"
