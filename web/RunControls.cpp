/*
 * Maps each run control to its designed widget name and builds the controls' first state from the
 * window's design. Both NameOf and the constructor index Names by the enum's value, so Names must
 * list the names in the enum's order.
 */
#include "RunControls.h"

#include "DesignedControls.h"

namespace doppelstern::report {

namespace {

constexpr const char* Names[ControlCount] = {"Button1", "Button3", "Button7",  "Button8",
                                             "Button4", "Button2", "Button10", "Button11",
                                             "Button9", "Panel3",  "Image5",   "Image3"};

} // namespace

const char* NameOf(Control control) {
    return Names[static_cast<int>(control)];
}

// The member initializers replace the header's default intervals with the design's timers, and
// each control's shown flag is taken from its designed hidden flag.
RunControls::RunControls()
    : tickInterval(Designed("Timer4").interval), turnInterval(Designed("Timer2").interval) {
    for (int k = 0; k < ControlCount; ++k) {
        states[std::size_t(k)].shown = !Designed(Names[k]).hidden;
    }
    // The window's creation: there is nothing to turn before the first Start.
    (*this)[Control::Button10].enabled = false;
}

void RunControls::Show(Control shown, Control hidden) {
    (*this)[shown].shown = true;
    (*this)[hidden].shown = false;
}

} // namespace doppelstern::report
