/*
 * Puts the core's texts into the window's language and picks the locale that numbers are written
 * in to match.
 */
#include "Translate.h"

#include "Language.h"
#include <QCoreApplication>

#include <QLocale>

namespace doppelstern {

QString Translated(const Text& text) {
    // The template is translated before the values are filled in, so the lookup key never contains
    // the values.
    const QString pattern = QCoreApplication::translate(text.context, text.source);
    return QString::fromStdString(Filled(pattern.toStdString(), text.args));
}

QString Translated(const Texts& texts) {
    QString joined;
    for (const Text& text : texts) {
        joined += Translated(text);
    }
    return joined;
}

QLocale ShownLocale() {
    const QLocale user;
    const QLocale::Language wanted =
        CurrentLanguage() == Language::English ? QLocale::English : QLocale::German;
    // A German (Austria) user locale under a German window is kept; a C or English locale under a
    // German window gives German (Germany), with a comma as the decimal point.
    if (user.language() == wanted) {
        return user;
    }
    return wanted == QLocale::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                      : QLocale(QLocale::German, QLocale::Germany);
}

NumberFormat ShownNumbers() {
    const QLocale locale = ShownLocale();
    NumberFormat format;
    format.decimal = locale.decimalPoint().toStdString();
    // When the locale omits grouping, the group separator is left at its default.
    if (!(locale.numberOptions() & QLocale::OmitGroupSeparator)) {
        format.group = locale.groupSeparator().toStdString();
    }
    return format;
}

} // namespace doppelstern
