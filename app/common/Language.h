#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QTranslator;

// The language of the window and its messages: German by design, English when asked for, never
// guessed from the locale (numbers still follow the locale).
namespace doppelstern {

enum class Language { German, English };

// "de" or "en".
std::optional<Language> LanguageFromCode(const QString& code);
QStringList LanguageCodes();

// The language in use; set before the window is made.
Language CurrentLanguage();

// Installs the program's translation and Qt's own (its dialogs and buttons) for `language` for
// as long as it lives, and makes it the current language.
class LanguageScope {
public:
    explicit LanguageScope(Language language);
    ~LanguageScope();
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    Language previous_;
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qt_;
};

// The resource of a picture that carries text, in the current language: ":/pictures/NAME.png"
// for German, ":/pictures/NAME-en.png" for English.
QString LocalisedPicture(const char* name);

} // namespace doppelstern
