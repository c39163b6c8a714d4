/*
 * Builds the window's parts in their declaration order, each from the ones before it: form,
 * lesson, instruments, status line, desk and shortcut help.
 */
#include "Program.h"

#include "FitLibrary.h"
#include "Shortcuts.h"

namespace doppelstern {

Program::Program()
    : lesson(FitWithModule), instruments(form, lesson), status(new StatusLine(&form)),
      desk(form, instruments, lesson, *status),
      shortcutHelp(InstallShortcuts(form, instruments, desk, *status)) {}

} // namespace doppelstern
