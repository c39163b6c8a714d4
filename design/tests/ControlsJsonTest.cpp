/*
 * Checks the JSON that carries the design table to the browser page: string escaping, colour form,
 * the exact text WriteDesignJson produces, and the names KindName gives each kind. The write test
 * pins every field name and its order, the fixed page and column objects at the top, and one
 * control per line. The accessible-text test relies on that line layout to cut out single
 * controls.
 */
#include "ControlsJson.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>

namespace doppelstern {
namespace {

TEST(ControlsJson, StringsEscapeWhatJsonForbidsAndKeepUtf8) {
    const std::array<std::pair<std::string_view, std::string>, 5> cases{{
        {"Start", "\"Start\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\b", "\"a\\\\b\""},
        {"line\nnext\ttab", "\"line\\u000anext\\u0009tab\""},
        {"Zurückdrehen · 90°", "\"Zurückdrehen · 90°\""},
    }};
    for (const auto& [text, json] : cases) {
        EXPECT_EQ(JsonString(text), json) << text;
    }
}

// The first Argb argument is alpha and is dropped whatever its value. Each channel becomes two
// lower-case digits, as 171 becomes ab.
TEST(ControlsJson, ColoursAreSixHexDigitsWithoutTheAlpha) {
    EXPECT_EQ(HexColour(OpaqueRgb(65, 65, 65)), "#414141");
    EXPECT_EQ(HexColour(Argb(0, 1, 171, 255)), "#01abff");
    EXPECT_EQ(HexColour(Argb(128, 255, 0, 16)), "#ff0010");
}

// A small design with one control of each sort of field: the page reads exactly these names.
TEST(ControlsJson, WritesEveryFieldOfEveryControlAndTheFocusOrder) {
    // The four values come out as min, max, start and largeStep, in that order.
    static constexpr SliderRange Range{-3, 7, 2, 5};
    // Form1 sets only caption, font and fill, and Panel1 an alpha-0 fill and hidden. ScrollBar1
    // sets most of the rest, so each field appears both at its default and changed.
    const std::array<DesignedControl, 3> controls{{
        {.name = "Form1",
         .kind = ControlKind::Window,
         .parent = "",
         .place = {50, 0, 300, 200},
         .caption = "Fenster",
         .fontPixels = 11,
         .fill = OpaqueRgb(93, 93, 93)},
        {.name = "Panel1",
         .kind = ControlKind::Panel,
         .parent = "Form1",
         .place = {8, 9, 100, 50},
         .fill = 0,
         .hidden = true},
        {.name = "ScrollBar1",
         .kind = ControlKind::ScrollBar,
         .parent = "Panel1",
         .place = {-5, 3, 30, 12},
         .bold = true,
         .textColour = OpaqueRgb(255, 255, 255),
         .range = &Range,
         .readOnly = true,
         .wrapped = true,
         .rightAligned = true,
         .checked = true,
         .picture = "axes",
         .localisedPicture = true,
         .seldomSeen = true,
         .interval = 10},
    }};
    // The names are written as given; Panel1 is written even though it is a panel.
    const std::array<const char*, 2> focus{"ScrollBar1", "Panel1"};
    std::ostringstream out;
    WriteDesignJson(out, controls, focus);
    // The shared tail of Form1's object: every field from outline on at its default.
    const std::string rest =
        ",\"outline\":\"#000000\",\"range\":null,\"hidden\":false,\"readOnly\":false,"
        "\"wrapped\":false,\"rightAligned\":false,\"checked\":false,\"picture\":\"\","
        "\"localisedPicture\":false,\"seldomSeen\":false,\"interval\":0}";
    // page and column are constants independent of the controls' places. Panel1's alpha-0 fill
    // becomes null, while ScrollBar1's default opaque black stays #000000. A null range pointer
    // becomes null. Controls are separated by a comma and newline, and the array closes on the
    // last control's line.
    EXPECT_EQ(out.str(),
              "{\"page\":{\"width\":1360,\"height\":720},\n"
              "\"column\":{\"left\":1012,\"top\":8,\"width\":340,\"height\":704},\n"
              "\"controls\":[\n"
              "{\"name\":\"Form1\",\"kind\":\"Window\",\"parent\":\"\","
              "\"place\":{\"left\":50,\"top\":0,\"width\":300,\"height\":200},"
              "\"caption\":\"Fenster\",\"fontPixels\":11,\"bold\":false,"
              "\"textColour\":\"#000000\",\"fill\":\"#5d5d5d\"" +
                  rest +
                  ",\n"
                  "{\"name\":\"Panel1\",\"kind\":\"Panel\",\"parent\":\"Form1\","
                  "\"place\":{\"left\":8,\"top\":9,\"width\":100,\"height\":50},"
                  "\"caption\":\"\",\"fontPixels\":13,\"bold\":false,"
                  "\"textColour\":\"#000000\",\"fill\":null,\"outline\":\"#000000\","
                  "\"range\":null,\"hidden\":true,\"readOnly\":false,\"wrapped\":false,"
                  "\"rightAligned\":false,\"checked\":false,\"picture\":\"\","
                  "\"localisedPicture\":false,\"seldomSeen\":false,\"interval\":0},\n"
                  "{\"name\":\"ScrollBar1\",\"kind\":\"ScrollBar\",\"parent\":\"Panel1\","
                  "\"place\":{\"left\":-5,\"top\":3,\"width\":30,\"height\":12},"
                  "\"caption\":\"\",\"fontPixels\":13,\"bold\":true,"
                  "\"textColour\":\"#ffffff\",\"fill\":\"#000000\",\"outline\":\"#000000\","
                  "\"range\":{\"min\":-3,\"max\":7,\"start\":2,\"largeStep\":5},"
                  "\"hidden\":false,\"readOnly\":true,\"wrapped\":true,\"rightAligned\":true,"
                  "\"checked\":true,\"picture\":\"axes\",\"localisedPicture\":true,"
                  "\"seldomSeen\":true,\"interval\":10}],\n"
                  "\"focusOrder\":[\"ScrollBar1\",\"Panel1\"]}\n");
}

// The screen readers' texts follow the other fields, each only where the table has one, so
// that a control named by its caption carries neither.
TEST(ControlsJson, WritesAccessibleTextsOnlyWhereTheTableHasThem) {
    // Accessible texts follow interval and use the same escaping as every other string.
    const std::array<DesignedControl, 3> controls{{
        {.name = "ScrollBar1",
         .kind = ControlKind::ScrollBar,
         .parent = "Form1",
         .accessibleName = "Winkel \"i\"",
         .accessibleDescription = "von 0 bis 360"},
        {.name = "Edit1", .kind = ControlKind::Edit, .parent = "Form1", .accessibleName = "Wert"},
        {.name = "Button1", .kind = ControlKind::Button, .parent = "Form1", .caption = "Start"},
    }};
    std::ostringstream out;
    // An empty focus order is accepted.
    WriteDesignJson(out, controls, {});
    const std::string json = out.str();
    // Cuts one control's line from its opening brace up to the newline, so the piece keeps the
    // trailing comma, or "]," for the last control.
    const auto control = [&](std::string_view name) {
        const std::size_t at = json.find("{\"name\":\"" + std::string(name) + "\"");
        return json.substr(at, json.find('\n', at) - at);
    };
    EXPECT_TRUE(control("ScrollBar1")
                    .ends_with(",\"interval\":0,\"accessibleName\":\"Winkel \\\"i\\\"\","
                               "\"accessibleDescription\":\"von 0 bis 360\"},"))
        << control("ScrollBar1");
    EXPECT_TRUE(control("Edit1").ends_with(",\"interval\":0,\"accessibleName\":\"Wert\"},"))
        << control("Edit1");
    // Button1 has only a caption, so neither accessible key appears in its object.
    EXPECT_EQ(control("Button1").find("accessible"), std::string::npos) << control("Button1");
}

TEST(ControlsJson, EveryKindHasItsOwnName) {
    // Lists all thirteen ControlKind enumerators. A duplicate name makes the set insertion return
    // false and fails the check.
    const std::array kinds{ControlKind::Window,    ControlKind::Shape,       ControlKind::Picture,
                           ControlKind::PaintBox,  ControlKind::Panel,       ControlKind::Label,
                           ControlKind::ScrollBar, ControlKind::Edit,        ControlKind::Button,
                           ControlKind::TrackBar,  ControlKind::RadioButton, ControlKind::CheckBox,
                           ControlKind::Timer};
    std::set<std::string_view> names;
    for (const ControlKind kind : kinds) {
        EXPECT_FALSE(KindName(kind).empty());
        EXPECT_TRUE(names.insert(KindName(kind)).second) << KindName(kind);
    }
}

} // namespace
} // namespace doppelstern
