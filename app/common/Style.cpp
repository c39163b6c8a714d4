/*
 * Gives the window its look: the Fusion style under a style sheet from the resources, plus helpers
 * that paint slate panels and white captions in the design's font.
 */
#include "Style.h"

#include "ErrorGuard.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QStyleFactory>

namespace doppelstern {

void MakeSlatePanel(QFrame* panel) {
    panel->setFrameShape(QFrame::NoFrame);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    // The colour goes into the palette's Window role, and autoFillBackground makes Qt fill the
    // panel with it.
    palette.setColor(QPalette::Window, QColor(65, 65, 65));
    panel->setPalette(palette);
}

QLabel* WhiteCaption(QWidget* parent, const QString& text, bool bold, int pixels) {
    auto* label = new QLabel(text, parent);
    label->setFont(DesignFont(pixels, bold));
    label->setStyleSheet(WhiteTextStyle);
    return label;
}

QFont DesignFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

bool ApplyStyle(const QString& name) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QString resource = name;
    // Spaces are dropped to find the resource, so "Aqua Light Slate" is looked up as
    // ":/styles/AquaLightSlate.qss".
    resource.remove(QLatin1Char(' '));
    QFile sheet(QStringLiteral(":/styles/%1.qss").arg(resource));
    if (name.isEmpty() || !sheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Fusion stays set; only the sheet is cleared, so a bad name does not leave the previous
        // sheet in place.
        qApp->setStyleSheet(QString());
        ErrorGuard::Report(QStringLiteral("Stil '%1' nicht gefunden").arg(name));
        return false;
    }
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}

} // namespace doppelstern
