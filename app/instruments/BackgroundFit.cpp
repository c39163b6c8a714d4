#include "BackgroundFit.h"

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
struct Finished {
    FitOutcome outcome;
    std::string error;
};

} // namespace

std::optional<FitOutcome> FitOffThread(QWidget* parent, const Lesson::Fitter& fit,
                                       std::vector<Observation> observations) {
    std::atomic<bool> cancelled{false};
    QProgressDialog busy(QCoreApplication::translate("BackgroundFit", "Die Anpassung läuft …"),
                         QCoreApplication::translate("BackgroundFit", "Abbrechen"), 0, 0, parent);
    busy.setObjectName(QStringLiteral("FitBusy"));
    busy.setWindowTitle(QCoreApplication::translate("BackgroundFit", "Anpassen"));
    busy.setWindowModality(Qt::WindowModal);
    busy.setMinimumDuration(0);
    busy.setAutoReset(false);
    busy.setAutoClose(false);
    QFutureWatcher<Finished> watcher;
    QObject::connect(&watcher, &QFutureWatcher<Finished>::finished, &busy,
                     &QProgressDialog::accept);
    QObject::connect(&busy, &QProgressDialog::canceled, &busy, [&cancelled] { cancelled = true; });
    watcher.setFuture(QtConcurrent::run([&fit, &cancelled, data = std::move(observations)] {
        Finished finished;
        try {
            finished.outcome = fit(data, &cancelled);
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
    const Finished finished = watcher.result();
    if (!finished.error.empty()) {
        throw std::runtime_error(finished.error);
    }
    return finished.outcome;
}

} // namespace doppelstern
