#pragma once

#include "Instruments.h"
#include "Lesson.h"
#include "ObservationDesk.h"
#include "StatusLine.h"
#include "Unit1.h"

class QLabel;

namespace doppelstern {

// The program's window as it runs: the designed window, the lesson beside the simulation with
// its instruments and its observation desk in the new column, and the keyboard's shortcuts.
// main() makes one, and so does every test of the window.
class Program {
public:
    Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TForm1 form;
    Lesson lesson;
    Instruments instruments;
    // What just happened, where nothing else shows it.
    StatusLine* status;
    ObservationDesk desk;
    // F12's line that names the keys.
    QLabel* shortcutHelp;
};

} // namespace doppelstern
