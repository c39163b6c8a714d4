#include "Program.h"

#include "FitLibrary.h"
#include "Shortcuts.h"

namespace doppelstern {

Program::Program()
    : lesson(FitWithModule), instruments(form, lesson), desk(form, instruments, lesson),
      shortcutHelp(InstallShortcuts(form, instruments, desk)) {}

} // namespace doppelstern
