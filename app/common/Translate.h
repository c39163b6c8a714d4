#pragma once

#include "Numbers.h"
#include "Text.h"

#include <QString>

// The core's texts in the window's language: each template translated once, here, and then the
// core's values put in.
namespace doppelstern {

QString Translated(const Text& text);
QString Translated(const Texts& texts);

// How the window writes numbers: the separators of the user's locale.
NumberFormat ShownNumbers();

} // namespace doppelstern
