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

// The entry point `symbol` of the module in the first of `candidates` that can be loaded.
QFunctionPointer LoadEntry(const QStringList& candidates, const char* symbol) {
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
        if (const QFunctionPointer entry = module.resolve(symbol)) {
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

// Loaded once per entry point; a module that could not be loaded is tried again on the next fit,
// so that the message is shown every time instead of once.
template <typename Entry> Entry CachedEntry(Entry (*load)(const QStringList&)) {
    static std::mutex loading;
    static Entry entry = nullptr;
    const std::lock_guard<std::mutex> lock(loading);
    if (entry == nullptr) {
        entry = load(FitModuleCandidates());
    }
    return entry;
}

} // namespace

FitEntry LoadFitModule(const QStringList& candidates) {
    return reinterpret_cast<FitEntry>(LoadEntry(candidates, DOPPELSTERN_FIT_ENTRY));
}

KeplerFitEntry LoadKeplerFitModule(const QStringList& candidates) {
    return reinterpret_cast<KeplerFitEntry>(LoadEntry(candidates, DOPPELSTERN_KEPLER_FIT_ENTRY));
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
    FitOutcome outcome;
    std::string error;
    if (!CachedEntry(LoadFitModule)(&observations, cancelled, &outcome, &error)) {
        throw std::runtime_error(error);
    }
    return outcome;
}

KeplerFitOutcome KeplerFitWithModule(const MeasurementSet& data, const KeplerFitOptions& options,
                                     const std::atomic<bool>* cancelled) {
    KeplerFitOutcome outcome;
    std::string error;
    if (!CachedEntry(LoadKeplerFitModule)(&data, &options, cancelled, &outcome, &error)) {
        throw std::runtime_error(error);
    }
    return outcome;
}

} // namespace doppelstern
