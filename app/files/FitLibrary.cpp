#include "FitLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <mutex>
#include <stdexcept>
#include <string>

namespace doppelstern {

namespace {

QString Translated(const char* text) {
    return QCoreApplication::translate("FitLibrary", text);
}

[[noreturn]] void Unavailable(const QString& why) {
    throw std::runtime_error(
        Translated(QT_TRANSLATE_NOOP("FitLibrary", "Die Anpassung ist nicht verfügbar: %1"))
            .arg(why)
            .toStdString());
}

} // namespace

FitEntry LoadFitModule(const QStringList& candidates) {
    QStringList problems;
    for (const QString& path : candidates) {
        if (!QFileInfo::exists(path)) {
            continue;
        }
        // Never unloaded: the program keeps the entry point for as long as it runs.
        QLibrary module(path);
        if (!module.load()) {
            problems << module.errorString();
            continue;
        }
        if (auto entry = reinterpret_cast<FitEntry>(module.resolve(DOPPELSTERN_FIT_ENTRY))) {
            return entry;
        }
        problems << module.errorString();
        module.unload();
    }
    if (problems.isEmpty()) {
        Unavailable(Translated(QT_TRANSLATE_NOOP("FitLibrary", "%1 fehlt"))
                        .arg(QStringLiteral(DOPPELSTERN_FIT_MODULE_NAME)));
    }
    Unavailable(problems.join(QStringLiteral("; ")));
}

QStringList FitModuleCandidates() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral(DOPPELSTERN_FIT_MODULE_NAME);
    return {program.absoluteFilePath(name), QDir::cleanPath(program.absoluteFilePath("../" + name)),
            QDir::cleanPath(program.absoluteFilePath(
                QStringLiteral(DOPPELSTERN_FIT_MODULE_FOLDER "/") + name))};
}

FitOutcome FitWithModule(const std::vector<Observation>& observations,
                         const std::atomic<bool>* cancelled) {
    // Loaded once; a module that could not be loaded is tried again on the next fit, so that
    // the message is shown every time instead of once.
    static std::mutex loading;
    static FitEntry entry = nullptr;
    const std::lock_guard<std::mutex> lock(loading);
    if (entry == nullptr) {
        entry = LoadFitModule(FitModuleCandidates());
    }
    FitOutcome outcome;
    std::string error;
    if (!entry(&observations, cancelled, &outcome, &error)) {
        throw std::runtime_error(error);
    }
    return outcome;
}

} // namespace doppelstern
