#pragma once

class QLabel;

namespace doppelstern {

class Instruments;
class ObservationDesk;
class StatusLine;
class TForm1;

// Every function of the window from the keyboard: F5 Start, F6 Stop and Weiter, F7 Drehen and
// Zurückdrehen, F1 Info, F2 Formeln, Esc Zurück while a page is shown (otherwise it clears the
// chart's markers), Ctrl+Q Ende, Ctrl+S export, Ctrl+P print, and F12 for a help line that names
// them. A shortcut clicks its button, so it runs the button's own handler, also while the button is
// hidden, and does nothing while the button is disabled. Returns the help line, hidden at first.
QLabel* InstallShortcuts(TForm1& form, Instruments& instruments, ObservationDesk& desk,
                         StatusLine& status);

} // namespace doppelstern
