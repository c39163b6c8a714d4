#pragma once

#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace doppelstern {

inline const QString DefaultStyleName = QStringLiteral("Aqua Light Slate");

// Applies the named look, a style sheet carried in the resources on the Fusion style. A name
// that is not found is reported through the error guard ("Stil 'NAME' nicht gefunden") and the
// program goes on with the plain Fusion look. Returns whether the style was applied.
bool ApplyStyle(const QString& name);

// The design's font, Liberation Sans standing in for "MS Sans Serif", at a pixel height.
QFont DesignFont(int pixels, bool bold);

// The slate panels' look: white text on the panel, and for the new column a slate panel with
// white captions, like the designed panels.
inline const QString WhiteTextStyle = QStringLiteral("color: white; background: transparent;");
void MakeSlatePanel(QFrame* panel);
QLabel* WhiteCaption(QWidget* parent, const QString& text, bool bold = false, int pixels = 12);

} // namespace doppelstern
