/*
 * Gives the program its look: the design font at a pixel size, and the Fusion style with a style
 * sheet loaded from the resources by name.
 */
#include "Style.h"

#include "ErrorGuard.h"

#include <QApplication>
#include <QFile>
#include <QStyleFactory>

namespace doppelstern {

QFont DesignFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Spaces are removed from the name, so "Dark Grey" looks for ":/styles/DarkGrey.qss". Fusion is
// set in every case. An empty name or a missing sheet clears the application's style sheet,
// reports the name, and returns false.
bool ApplyStyle(const QString& name) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QString resource = name;
    resource.remove(QLatin1Char(' '));
    QFile sheet(QStringLiteral(":/styles/%1.qss").arg(resource));
    if (name.isEmpty() || !sheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qApp->setStyleSheet(QString());
        ErrorGuard::Report(QStringLiteral("Stil '%1' nicht gefunden").arg(name));
        return false;
    }
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}

} // namespace doppelstern
