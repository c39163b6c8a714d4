#include "DesignedControls.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace doppelstern {
namespace {

// A front end makes the controls in the table's order: every parent must come before its
// children, and names are unique.
TEST(DesignedControls, ParentsComeFirstAndNamesAreUnique) {
    std::set<std::string> made;
    for (const DesignedControl& control : DesignedControls()) {
        if (control.kind != ControlKind::Window) {
            EXPECT_TRUE(made.count(control.parent)) << control.name;
        }
        EXPECT_TRUE(made.insert(control.name).second) << control.name;
    }
    EXPECT_EQ(Designed("Form1").kind, ControlKind::Window);
    EXPECT_THROW(Designed("Button12"), std::out_of_range);
}

// Only controls that share a place by design overlap within a parent: the two run buttons
// Stop and Weiter, the two turn buttons and the two pages.
TEST(DesignedControls, OnlyThePairsThatTakeTurnsShareAPlace) {
    const std::set<std::pair<std::string, std::string>> sharing{
        {"Button7", "Button3"}, {"Button11", "Button10"}, {"Image5", "Image3"}};
    const auto controls = DesignedControls();
    for (std::size_t a = 0; a < controls.size(); ++a) {
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            const DesignedControl& p = controls[a];
            const DesignedControl& q = controls[b];
            const bool active = p.kind == ControlKind::Button || p.kind == ControlKind::ScrollBar ||
                                p.kind == ControlKind::Edit;
            if (!active || std::string(p.parent) != q.parent || !p.place.Intersects(q.place)) {
                continue;
            }
            EXPECT_TRUE(sharing.count({p.name, q.name})) << p.name << " / " << q.name;
        }
    }
}

TEST(DesignedControls, SlidersTakeTheModelsRangesAndTheFocusOrderNamesControls) {
    EXPECT_EQ(Designed("ScrollBar1").range, &InclinationRange);
    EXPECT_EQ(Designed("ScrollBar2").range->largeStep, 10);
    EXPECT_EQ(Designed("TrackBar1").range->start, 3);
    EXPECT_EQ(DesignedFocusOrder().size(), 22u);
    for (const char* name : DesignedFocusOrder()) {
        const ControlKind kind = Designed(name).kind;
        EXPECT_TRUE(kind != ControlKind::Label && kind != ControlKind::Picture &&
                    kind != ControlKind::Panel && kind != ControlKind::Shape)
            << name;
    }
}

// A slider, a value box or a picture has no caption to speak for it: the table names each, and a
// description only ever adds to a name.
TEST(DesignedControls, WhatHasNoCaptionHasAnAccessibleName) {
    int named = 0;
    for (const DesignedControl& c : DesignedControls()) {
        const bool silent = c.kind == ControlKind::ScrollBar || c.kind == ControlKind::TrackBar ||
                            c.kind == ControlKind::Edit || c.kind == ControlKind::PaintBox;
        if (silent) {
            EXPECT_STRNE(c.accessibleName, "") << c.name;
        }
        if (*c.accessibleDescription != '\0') {
            EXPECT_STRNE(c.accessibleName, "") << c.name;
        }
        named += *c.accessibleName != '\0' ? 1 : 0;
    }
    EXPECT_EQ(named, 17);
    EXPECT_STREQ(Designed("ScrollBar3").accessibleDescription, "von 0 bis 0,9");
    EXPECT_STREQ(Designed("Button1").accessibleName, "");
}

} // namespace
} // namespace doppelstern
