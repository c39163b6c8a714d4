#pragma once

#include "Colour.h"
#include "Geometry.h"
#include "Sliders.h"

#include <span>
#include <string_view>

// The designed window as data: every control with its kind, its parent, its place and size, its
// caption, font and colours, its range and how it starts. The desktop window and the browser
// page lay out the same controls from this one table; captions are German, the window's source
// language, and each front end translates them.
namespace doppelstern {

enum class ControlKind {
    Window,
    Shape, // a filled rectangle with a one-pixel outline
    Picture,
    PaintBox,
    Panel,
    Label,
    ScrollBar, // horizontal
    Edit,
    Button,
    TrackBar, // vertical, 1 at the top
    RadioButton,
    CheckBox,
    Timer,
};

struct DesignedControl {
    const char* name;
    ControlKind kind;
    const char* parent; // "" for the window itself
    Rect place{};       // in the parent's pixels; empty for timers
    const char* caption = "";
    int fontPixels = 13;
    bool bold = false;
    Rgb textColour = OpaqueRgb(0, 0, 0);
    Rgb fill = OpaqueRgb(0, 0, 0); // shapes and panels; a panel of alpha 0 keeps the standard look
    Rgb outline = OpaqueRgb(0, 0, 0); // shapes
    const SliderRange* range = nullptr;
    bool hidden = false;
    bool readOnly = false;
    bool wrapped = false;          // labels on several lines
    bool rightAligned = false;     // labels
    bool checked = false;          // radio buttons and check boxes
    const char* picture = "";      // the picture's name; see LocalisedPicture
    bool localisedPicture = false; // pictures that carry text come in the window's language
    bool seldomSeen = false;       // pictures decoded only while shown, like the pages
    int interval = 0;              // timers, milliseconds
    // What a screen reader says for a control whose caption alone does not say it; German, in
    // the context ScreenReaderContext. Empty for a control that its caption names.
    const char* accessibleName = "";
    const char* accessibleDescription = "";
};

// The translation context of the accessible names and descriptions: the window's own class,
// where they were first written.
inline constexpr const char* ScreenReaderContext = "doppelstern::TForm1";

// In the window's stacking order: among the plain elements a later one lies above an earlier one.
std::span<const DesignedControl> DesignedControls();
// By name; throws std::out_of_range for a name not in the design.
const DesignedControl& Designed(std::string_view name);
// The designed keyboard focus order.
std::span<const char* const> DesignedFocusOrder();

inline constexpr Rgb PanelSlate = OpaqueRgb(65, 65, 65);

} // namespace doppelstern
