/*
 * Holds the window's design as one constant table of controls plus a separate keyboard focus
 * order, and hands both out read-only. Each entry gives its kind, its parent by name and a place
 * in the parent's pixels (left, top, width, height). Entries also carry caption, font, colours,
 * slider range, starting state and, for timers, an interval in milliseconds. Captions go through
 * DOPPELSTERN_TEXT with the context "Design" so they reach the translation file. All three
 * accessors return views of arrays with static storage that stay valid for the whole program.
 */
#include "DesignedControls.h"

#include "Text.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace doppelstern {

namespace {

using K = ControlKind;

// Colours shared by several entries. OptionGrey and SilverOutline are the fill and outline of the
// three option boxes in Panel1.
constexpr Rgb White = OpaqueRgb(255, 255, 255);
constexpr Rgb Black = OpaqueRgb(0, 0, 0);
constexpr Rgb OptionGrey = OpaqueRgb(170, 170, 170);
constexpr Rgb SilverOutline = OpaqueRgb(192, 192, 192);
// Alpha 0: the panel keeps the look's standard colour.
constexpr Rgb StandardColour = 0;

// Order matters: each parent comes before its children, and a later entry lies above an earlier
// one. So PaintBox1 and PaintBox2 lie over the background and axes pictures, and Image3 over
// Image5. Pairs that share a place take turns: Button7 and Button11 start hidden under Button3 and
// Button10. Panel3, which holds both pages, starts hidden over the left column. Panel1's alpha-0
// fill keeps the standard colour. TrackBar1's left of −5 puts it 5 pixels left of Panel6's edge.
// Timers have no place: two fire every 50 ms and one every 10 ms.
constexpr auto Controls = std::to_array<DesignedControl>({
    {.name = "Form1", .kind = K::Window, .parent = "", .place = {50, 0, 1127, 1227},
     .caption = DOPPELSTERN_TEXT("Design", "Radialgeschwindigkeiten in Doppelsternsystemen"), .fontPixels = 11,
     .fill = OpaqueRgb(93, 93, 93)},
    {.name = "Shape1", .kind = K::Shape, .parent = "Form1", .place = {0, 0, 1127, 1227},
     .fill = OpaqueRgb(79, 79, 79), .outline = Black},
    {.name = "Image6", .kind = K::Picture, .parent = "Form1", .place = {8, 8, 500, 680},
     .picture = "background"},
    {.name = "Image1", .kind = K::Picture, .parent = "Form1", .place = {516, 8, 488, 409},
     .picture = "axes", .localisedPicture = true},
    {.name = "PaintBox1", .kind = K::PaintBox, .parent = "Form1", .place = {8, 8, 500, 580}},
    {.name = "Image2", .kind = K::Picture, .parent = "Form1", .place = {8, 612, 500, 100},
     .picture = "telescope", .localisedPicture = true},
    {.name = "PaintBox2", .kind = K::PaintBox, .parent = "Form1", .place = {516, 8, 488, 409}},
    {.name = "Panel2", .kind = K::Panel, .parent = "Form1", .place = {516, 423, 330, 234},
     .fill = PanelSlate},
    {.name = "Panel5", .kind = K::Panel, .parent = "Form1", .place = {516, 663, 488, 49},
     .fill = PanelSlate},
    {.name = "Panel6", .kind = K::Panel, .parent = "Form1", .place = {552, 312, 25, 97},
     .fill = OpaqueRgb(195, 195, 195)},
    {.name = "Panel1", .kind = K::Panel, .parent = "Form1", .place = {852, 423, 152, 234},
     .fill = StandardColour},
    {.name = "Panel3", .kind = K::Panel, .parent = "Form1", .place = {10, 8, 500, 704},
     .fill = PanelSlate, .hidden = true},
    {.name = "Timer2", .kind = K::Timer, .parent = "Form1", .interval = 50},
    {.name = "Timer3", .kind = K::Timer, .parent = "Form1", .interval = 50},
    {.name = "Timer4", .kind = K::Timer, .parent = "Form1", .interval = 10},

    {.name = "Label1", .kind = K::Label, .parent = "Panel2", .place = {16, 8, 122, 16},
     .caption = DOPPELSTERN_TEXT("Design", "Inklinationswinkel"), .bold = true, .textColour = White},
    {.name = "Label2", .kind = K::Label, .parent = "Panel2", .place = {152, 8, 44, 16},
     .caption = DOPPELSTERN_TEXT("Design", "( Grad )"), .textColour = White},
    {.name = "Label3", .kind = K::Label, .parent = "Panel2", .place = {16, 64, 203, 16},
     .caption = DOPPELSTERN_TEXT("Design", "Massenverhältnis (SL / Stern)"), .bold = true, .textColour = White},
    {.name = "Label9", .kind = K::Label, .parent = "Panel2", .place = {16, 120, 162, 16},
     .caption = DOPPELSTERN_TEXT("Design", "Exzentrizität der Ellipse"), .bold = true, .textColour = White},
    {.name = "Label8", .kind = K::Label, .parent = "Panel2", .place = {16, 176, 251, 16},
     .caption = DOPPELSTERN_TEXT("Design", "Lage der Ellipse ( Periastronwinkel )"), .bold = true,
     .textColour = White},
    {.name = "ScrollBar2", .kind = K::ScrollBar, .parent = "Panel2", .place = {16, 86, 241, 12},
     .range = &MassRatioRange},
    {.name = "ScrollBar1", .kind = K::ScrollBar, .parent = "Panel2", .place = {16, 30, 241, 12},
     .range = &InclinationRange},
    {.name = "Edit1", .kind = K::Edit, .parent = "Panel2", .place = {271, 24, 41, 22},
     .bold = true},
    {.name = "Edit2", .kind = K::Edit, .parent = "Panel2", .place = {271, 82, 41, 22},
     .bold = true},
    {.name = "ScrollBar3", .kind = K::ScrollBar, .parent = "Panel2", .place = {17, 142, 240, 12},
     .range = &EccentricityRange},
    {.name = "Edit3", .kind = K::Edit, .parent = "Panel2", .place = {270, 136, 41, 22},
     .bold = true, .readOnly = true},
    {.name = "ScrollBar4", .kind = K::ScrollBar, .parent = "Panel2", .place = {16, 198, 241, 12},
     .range = &PeriastronRange},
    {.name = "Edit4", .kind = K::Edit, .parent = "Panel2", .place = {270, 192, 41, 22},
     .bold = true, .readOnly = true},
    {.name = "Button5", .kind = K::Button, .parent = "Panel2", .place = {206, 7, 51, 17},
     .caption = DOPPELSTERN_TEXT("Design", "edge on"), .fontPixels = 11},

    {.name = "Button1", .kind = K::Button, .parent = "Panel5", .place = {19, 12, 73, 25},
     .caption = DOPPELSTERN_TEXT("Design", "Start"), .bold = true},
    {.name = "Button7", .kind = K::Button, .parent = "Panel5", .place = {113, 12, 73, 25},
     .caption = DOPPELSTERN_TEXT("Design", "Weiter"), .bold = true, .hidden = true},
    {.name = "Button3", .kind = K::Button, .parent = "Panel5", .place = {113, 12, 73, 25},
     .caption = DOPPELSTERN_TEXT("Design", "Stop"), .bold = true},
    {.name = "Button8", .kind = K::Button, .parent = "Panel5", .place = {207, 12, 73, 25},
     .caption = DOPPELSTERN_TEXT("Design", "Info"), .bold = true},
    {.name = "Button4", .kind = K::Button, .parent = "Panel5", .place = {301, 12, 73, 25},
     .caption = DOPPELSTERN_TEXT("Design", "Formeln"), .bold = true},
    {.name = "Button2", .kind = K::Button, .parent = "Panel5", .place = {395, 12, 73, 25},
     .caption = DOPPELSTERN_TEXT("Design", "Ende"), .bold = true},

    {.name = "TrackBar1", .kind = K::TrackBar, .parent = "Panel6", .place = {-5, 3, 30, 94},
     .range = &ChartScaleRange},

    {.name = "Shape3", .kind = K::Shape, .parent = "Panel1", .place = {8, 85, 137, 81},
     .fill = OptionGrey, .outline = SilverOutline},
    {.name = "Shape4", .kind = K::Shape, .parent = "Panel1", .place = {8, 8, 137, 71},
     .fill = OptionGrey, .outline = SilverOutline},
    {.name = "Label6", .kind = K::Label, .parent = "Panel1", .place = {24, 14, 82, 16},
     .caption = DOPPELSTERN_TEXT("Design", "Bahnkurven"), .bold = true, .textColour = White},
    {.name = "Label5", .kind = K::Label, .parent = "Panel1", .place = {24, 91, 103, 32},
     .caption = DOPPELSTERN_TEXT("Design", "Szene um 90° um Hochachse"), .bold = true, .textColour = White,
     .wrapped = true},
    {.name = "Shape2", .kind = K::Shape, .parent = "Panel1", .place = {8, 172, 137, 54},
     .fill = OptionGrey, .outline = SilverOutline},
    {.name = "Label4", .kind = K::Label, .parent = "Panel1", .place = {24, 178, 73, 16},
     .caption = DOPPELSTERN_TEXT("Design", "Simulation"), .bold = true, .textColour = Black},
    {.name = "RadioButton1", .kind = K::RadioButton, .parent = "Panel1",
     .place = {26, 36, 73, 17}, .caption = DOPPELSTERN_TEXT("Design", "sichtbar"), .textColour = White,
     .checked = true},
    {.name = "RadioButton2", .kind = K::RadioButton, .parent = "Panel1",
     .place = {26, 57, 81, 17}, .caption = DOPPELSTERN_TEXT("Design", "unsichtbar"), .textColour = White},
    {.name = "Button11", .kind = K::Button, .parent = "Panel1", .place = {18, 131, 113, 22},
     .caption = DOPPELSTERN_TEXT("Design", "Zurückdrehen"), .bold = true, .hidden = true},
    {.name = "Button10", .kind = K::Button, .parent = "Panel1", .place = {18, 131, 113, 22},
     .caption = DOPPELSTERN_TEXT("Design", "Drehen"), .bold = true},
    {.name = "CheckBox1", .kind = K::CheckBox, .parent = "Panel1", .place = {26, 200, 94, 17},
     .caption = DOPPELSTERN_TEXT("Design", "langsam"), .textColour = Black},

    {.name = "Image5", .kind = K::Picture, .parent = "Panel3", .place = {6, 7, 488, 600},
     .picture = "info", .localisedPicture = true, .seldomSeen = true},
    {.name = "Label10", .kind = K::Label, .parent = "Panel3", .place = {341, 670, 145, 16},
     .caption = "Doppelstern · 2024", .textColour = White, .rightAligned = true},
    {.name = "Image3", .kind = K::Picture, .parent = "Panel3", .place = {6, 7, 488, 600},
     .picture = "formulas", .localisedPicture = true, .seldomSeen = true},
    {.name = "Button9", .kind = K::Button, .parent = "Panel3", .place = {192, 632, 129, 25},
     .caption = DOPPELSTERN_TEXT("Design", "Zurück"), .bold = true},
});

// Tab order follows this list, not table order or position. ScrollBar2 precedes ScrollBar1
// although it sits below it, Button9 on Panel3 comes between Button5 and Button1, and Button2
// precedes Button4. Every name has to match an entry of Controls, or looking it up with Designed
// throws.
constexpr auto FocusOrder = std::to_array<const char*>({
    "ScrollBar2", "ScrollBar1", "Edit1",    "Edit2",   "ScrollBar3",   "Edit3",
    "ScrollBar4", "Edit4",      "Button5",  "Button9", "Button1",      "Button7",
    "Button3",    "Button8",    "Button2",  "Button4", "TrackBar1",    "RadioButton1",
    "RadioButton2", "Button11", "Button10", "CheckBox1",
});

} // namespace

// The whole table in declaration order, as a view over static storage with no copy.
std::span<const DesignedControl> DesignedControls() {
    return Controls;
}

// A linear search comparing characters: the string_view comparison does not rely on the caller
// passing the table's own pointer. Since names are unique, the first match is the only one.
const DesignedControl& Designed(std::string_view name) {
    const auto found = std::find_if(Controls.begin(), Controls.end(),
                                    [name](const DesignedControl& c) { return c.name == name; });
    // Throws instead of returning a default entry, and the message includes the name that was not
    // found.
    if (found == Controls.end()) {
        throw std::out_of_range("no designed control " + std::string(name));
    }
    // The reference points into the static table, so it outlives any caller.
    return *found;
}

// Like DesignedControls, a view over static storage; the entries are string literals.
std::span<const char* const> DesignedFocusOrder() {
    return FocusOrder;
}

} // namespace doppelstern
