#pragma once

#include "Text.h"

// Texts that only the browser page shows, marked here so that the translation file keeps them
// beside the window's and the page takes both languages from it: the names of a scroll bar's
// arrows, which the page draws as buttons of their own, and the lines that say why the run
// stands.
namespace doppelstern {

inline constexpr const char* PageOnlyTexts[] = {
    DOPPELSTERN_TEXT("Design", "kleiner"),
    DOPPELSTERN_TEXT("Design", "größer"),
    DOPPELSTERN_TEXT("Design", "Die Simulation ist beendet. Die Seite kann geschlossen werden."),
    DOPPELSTERN_TEXT("Design", "Angehalten, solange die Seite verborgen ist."),
};

} // namespace doppelstern
