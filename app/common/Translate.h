#pragma once

#include "Numbers.h"
#include "Text.h"

#include <QLocale>
#include <QString>

// The core's texts in the window's language: each template translated once, here, and then the
// core's values put in.
namespace doppelstern {

QString Translated(const Text& text);
QString Translated(const Texts& texts);

// How the window writes numbers: as the user's locale does when it is of the window's language,
// and otherwise as the language does at home, so that a German window never shows "5,381.38 d"
// (read as five days) because the system's locale is C or English.
QLocale ShownLocale();
NumberFormat ShownNumbers();

} // namespace doppelstern
