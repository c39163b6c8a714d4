#include "Translate.h"

#include <QCoreApplication>
#include <QLocale>

namespace doppelstern {

QString Translated(const Text& text) {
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

NumberFormat ShownNumbers() {
    const QLocale locale;
    NumberFormat format;
    format.decimal = locale.decimalPoint().toStdString();
    if (!(locale.numberOptions() & QLocale::OmitGroupSeparator)) {
        format.group = locale.groupSeparator().toStdString();
    }
    return format;
}

} // namespace doppelstern
