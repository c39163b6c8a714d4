/*
 * Holds the program's current language in one file-level variable and swaps Qt translators in and
 * out through a scope object. A LanguageScope saves the language it replaces and installs
 * translators for the new one. When the scope is destroyed it removes those translators and
 * restores the saved language, so nested scopes must end in the reverse order of their making.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace doppelstern {

namespace {

Language current = Language::German;

QString Code(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("de");
}

} // namespace

std::optional<Language> LanguageFromCode(const QString& code) {
    if (code == QLatin1String("de")) {
        return Language::German;
    }
    if (code == QLatin1String("en")) {
        return Language::English;
    }
    return std::nullopt;
}

QStringList LanguageCodes() {
    return {QStringLiteral("de"), QStringLiteral("en")};
}

Language CurrentLanguage() {
    return current;
}

LanguageScope::LanguageScope(Language language) : previous_(current) {
    current = language;
    // German is the source language: only English needs the program's own translation.
    if (language == Language::English) {
        program_ = std::make_unique<QTranslator>();
        if (program_->load(QStringLiteral(":/i18n/doppelstern_en.qm"))) {
            QCoreApplication::installTranslator(program_.get());
        }
    }
    // Qt's file and print dialogs and its standard buttons, from Debian's translations.
    qt_ = std::make_unique<QTranslator>();
    // Loads qtbase_de or qtbase_en from Qt's translation folder; if that fails, nothing is
    // installed and Qt's own strings stay untranslated.
    if (qt_->load(QStringLiteral("qtbase_") + Code(language),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt_.get());
    }
}

LanguageScope::~LanguageScope() {
    // Both pointers are checked because program_ is only made for English.
    for (const auto& translator : {program_.get(), qt_.get()}) {
        if (translator != nullptr) {
            QCoreApplication::removeTranslator(translator);
        }
    }
    current = previous_;
}

// For example, "legend" becomes ":/pictures/legend-en.png" in English and ":/pictures/legend.png"
// in German.
QString LocalisedPicture(const char* name) {
    return QStringLiteral(":/pictures/%1%2.png")
        .arg(QString::fromLatin1(name),
             current == Language::English ? QStringLiteral("-en") : QString());
}

} // namespace doppelstern
