#include "BackgroundFit.h"

#include "FitLibrary.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <stdexcept>
#include <string>

namespace doppelstern {

namespace {

// What the thread hands back: no exception crosses it.
template <typename Outcome> struct Finished {
    Outcome outcome;
    std::string error;
};

// Runs `fit(cancelled)` on a thread of its own behind the busy dialog.
template <typename Outcome, typename Fit>
std::optional<Outcome> RunOffThread(QWidget* parent, Fit fit) {
    std::atomic<bool> cancelled{false};
    QProgressDialog busy(QCoreApplication::translate("BackgroundFit", "Die Anpassung läuft …"),
                         QCoreApplication::translate("BackgroundFit", "Abbrechen"), 0, 0, parent);
    busy.setObjectName(QStringLiteral("FitBusy"));
    busy.setWindowTitle(QCoreApplication::translate("BackgroundFit", "Anpassen"));
    busy.setWindowModality(Qt::WindowModal);
    busy.setMinimumDuration(0);
    busy.setAutoReset(false);
    busy.setAutoClose(false);
    QFutureWatcher<Finished<Outcome>> watcher;
    QObject::connect(&watcher, &QFutureWatcher<Finished<Outcome>>::finished, &busy,
                     &QProgressDialog::accept);
    QObject::connect(&busy, &QProgressDialog::canceled, &busy, [&cancelled] { cancelled = true; });
    watcher.setFuture(QtConcurrent::run([&fit, &cancelled] {
        Finished<Outcome> finished;
        try {
            finished.outcome = fit(&cancelled);
        } catch (const std::exception& error) {
            finished.error = error.what();
        }
        return finished;
    }));
    busy.exec();
    // The dialog ends early only when it was cancelled, by its button or by Esc. A cancelled fit
    // stops at its next starting point; what it works on must outlive it.
    if (busy.wasCanceled() || !watcher.isFinished()) {
        cancelled = true;
    }
    watcher.waitForFinished();
    if (cancelled) {
        return std::nullopt;
    }
    const Finished<Outcome> finished = watcher.result();
    if (!finished.error.empty()) {
        throw std::runtime_error(finished.error);
    }
    return finished.outcome;
}

} // namespace

std::optional<FitOutcome> FitOffThread(QWidget* parent, const Lesson::Fitter& fit,
                                       std::vector<Observation> observations) {
    return RunOffThread<FitOutcome>(
        parent, [&fit, data = std::move(observations)](const std::atomic<bool>* cancelled) {
            return fit(data, cancelled);
        });
}

std::optional<KeplerFitOutcome> KeplerFitOffThread(QWidget* parent, MeasurementSet data,
                                                   const KeplerFitOptions& options) {
    return RunOffThread<KeplerFitOutcome>(
        parent, [&options, data = std::move(data)](const std::atomic<bool>* cancelled) {
            return KeplerFitWithModule(data, options, cancelled);
        });
}

} // namespace doppelstern
