/*
 * Turns the designed window into one JSON object for the browser page. WriteDesignJson writes the
 * page size, the instrument column, one object per control and the focus order as an array of
 * names. It writes straight to the stream and builds each control's object with WriteControl. The
 * small helpers return finished JSON fragments: a rectangle, a slider range or null, a boolean, or
 * a fill. HexColour and KindName are public because colours and control kinds become text here.
 * Nothing is shared between calls, so the output depends only on the spans passed in.
 */
#include "ControlsJson.h"

#include <cstdio>

namespace doppelstern {

namespace {

// Keys come out in a fixed order (left, top, width, height), so the page can read the rectangle of
// a control and of the instrument column the same way.
std::string PlaceJson(const Rect& r) {
    return "{\"left\":" + std::to_string(r.left) + ",\"top\":" + std::to_string(r.top) +
           ",\"width\":" + std::to_string(r.width) + ",\"height\":" + std::to_string(r.height) +
           "}";
}

// Controls without a slider range carry a null pointer, and the page gets a JSON null for them
// rather than an object with made-up numbers.
std::string RangeJson(const SliderRange* range) {
    if (range == nullptr) {
        return "null";
    }
    return "{\"min\":" + std::to_string(range->minimum) +
           ",\"max\":" + std::to_string(range->maximum) +
           ",\"start\":" + std::to_string(range->start) +
           ",\"largeStep\":" + std::to_string(range->largeStep) + "}";
}

const char* Bool(bool value) {
    return value ? "true" : "false";
}

// A fill of alpha 0 means the look's standard colour: null, so that the page does not paint it.
std::string FillJson(Rgb fill) {
    return AlphaOf(fill) == 0 ? "null" : JsonString(HexColour(fill));
}

// Every field is written for every control in one fixed order. The object stays open until the two
// optional accessibility keys have had their chance, and the closing brace is written only after
// them.
void WriteControl(std::ostream& out, const DesignedControl& c) {
    out << "{\"name\":" << JsonString(c.name) << ",\"kind\":" << JsonString(KindName(c.kind))
        << ",\"parent\":" << JsonString(c.parent) << ",\"place\":" << PlaceJson(c.place)
        << ",\"caption\":" << JsonString(c.caption) << ",\"fontPixels\":" << c.fontPixels
        << ",\"bold\":" << Bool(c.bold) << ",\"textColour\":" << JsonString(HexColour(c.textColour))
        << ",\"fill\":" << FillJson(c.fill) << ",\"outline\":" << JsonString(HexColour(c.outline))
        << ",\"range\":" << RangeJson(c.range) << ",\"hidden\":" << Bool(c.hidden)
        << ",\"readOnly\":" << Bool(c.readOnly) << ",\"wrapped\":" << Bool(c.wrapped)
        << ",\"rightAligned\":" << Bool(c.rightAligned) << ",\"checked\":" << Bool(c.checked)
        << ",\"picture\":" << JsonString(c.picture)
        << ",\"localisedPicture\":" << Bool(c.localisedPicture)
        << ",\"seldomSeen\":" << Bool(c.seldomSeen) << ",\"interval\":" << c.interval;
    // Only where the table has them: most controls are named by their captions.
    if (*c.accessibleName != '\0') {
        out << ",\"accessibleName\":" << JsonString(c.accessibleName);
    }
    // Both checks dereference the pointer, so the table must give each control a string here; an
    // empty string leaves the key out entirely instead of writing an empty value.
    if (*c.accessibleDescription != '\0') {
        out << ",\"accessibleDescription\":" << JsonString(c.accessibleDescription);
    }
    out << "}";
}

} // namespace

std::string HexColour(Rgb colour) {
    // Room for exactly '#', six hex digits and the terminating null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(colour), GreenOf(colour),
                  BlueOf(colour));
    return text;
}

// Each name matches its enumerator's spelling, so the page can switch on the same words the C++
// table uses.
std::string_view KindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Window:
        return "Window";
    case ControlKind::Shape:
        return "Shape";
    case ControlKind::Picture:
        return "Picture";
    case ControlKind::PaintBox:
        return "PaintBox";
    case ControlKind::Panel:
        return "Panel";
    case ControlKind::Label:
        return "Label";
    case ControlKind::ScrollBar:
        return "ScrollBar";
    case ControlKind::Edit:
        return "Edit";
    case ControlKind::Button:
        return "Button";
    case ControlKind::TrackBar:
        return "TrackBar";
    case ControlKind::RadioButton:
        return "RadioButton";
    case ControlKind::CheckBox:
        return "CheckBox";
    case ControlKind::Timer:
        return "Timer";
    }
    // Reached only for a value that is none of the listed enumerators; such a control is written
    // with an empty kind.
    return "";
}

void WriteDesignJson(std::ostream& out, std::span<const DesignedControl> controls,
                     std::span<const char* const> focusOrder) {
    const Rect& c = InstrumentColumn;
    // The page reaches from the origin to the far corner of the instrument column plus the margin:
    // with the column at {1012, 8, 340, 704} and a margin of 8, that gives a width of 1012 + 340 +
    // 8 = 1360 and a height of 8 + 704 + 8 = 720.
    out << "{\"page\":{\"width\":" << c.left + c.width + PageMargin
        << ",\"height\":" << c.top + c.height + PageMargin << "},\n\"column\":" << PlaceJson(c)
        << ",\n\"controls\":[";
    // The first control is preceded only by a line break and each later one by ",\n", so the array
    // never gets a trailing comma and each control starts on its own line.
    const char* separator = "\n";
    for (const DesignedControl& control : controls) {
        out << separator;
        WriteControl(out, control);
        separator = ",\n";
    }
    out << "],\n\"focusOrder\":[";
    // The focus order is written on a single line, with commas but no line breaks between the
    // names.
    separator = "";
    for (const char* name : focusOrder) {
        out << separator << JsonString(name);
        separator = ",";
    }
    out << "]}\n";
}

} // namespace doppelstern
