#pragma once

#include <array>

// Which of the window's run controls are shown and enabled, and how its timers run: plain data
// that the desk keeps as the window's handlers set them, so that a front end without the
// window's widgets shows the same buttons.
namespace doppelstern::report {

// By their designed names: Start, Stop, Weiter, Info, Formeln, Ende, Drehen, Zurückdrehen,
// the pages' Zurück, the panel of the pages, and the two pages on it.
enum class Control {
    Button1,
    Button3,
    Button7,
    Button8,
    Button4,
    Button2,
    Button10,
    Button11,
    Button9,
    Panel3,
    Image5,
    Image3
};
inline constexpr int ControlCount = 12;
// The designed name, "Button1" ...
const char* NameOf(Control control);

// `shown` is the control's own flag, as a widget's hidden flag: a control on Panel3 is seen only
// while the panel is shown too.
struct ControlState {
    bool shown = true;
    bool enabled = true;
    friend bool operator==(const ControlState&, const ControlState&) = default;
};

struct RunControls {
    // As the window's design and its creation leave them.
    RunControls();

    ControlState& operator[](Control control) { return states[static_cast<int>(control)]; }
    const ControlState& operator[](Control control) const {
        return states[static_cast<int>(control)];
    }
    // The two buttons on one place: one shown, the other hidden.
    void Show(Control shown, Control hidden);

    std::array<ControlState, ControlCount> states{};
    // The simulation's timer: 10 ms, 100 ms when "langsam" is checked.
    int tickInterval = 10;
    // Both turn timers.
    int turnInterval = 50;
    friend bool operator==(const RunControls&, const RunControls&) = default;
};

} // namespace doppelstern::report
