// What the page's canvases tell a screen reader: the window's descriptions of the chart and the
// scene, as texts the page translates, following the run, the turn and the sliders.

#include "PageApi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Session = std::unique_ptr<ds_session, decltype(&ds_destroy)>;

struct Views {
    std::string chart;
    std::string scene;
};

// The two lists of the JSON text, each as written; enough to look for a text in one of them.
Views Described(ds_session* s) {
    const char* json = ds_view_descriptions(s);
    EXPECT_NE(json, nullptr);
    const std::string text = json != nullptr ? json : "";
    const std::size_t scene = text.find(",\"scene\":[");
    EXPECT_TRUE(text.starts_with("{\"chart\":[")) << text;
    EXPECT_NE(scene, std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("]}")) << text;
    return {text.substr(0, scene), text.substr(scene)};
}

bool Has(const std::string& list, const std::string& part) {
    return list.find(part) != std::string::npos;
}

TEST(PageViews, ChartAndSceneFollowTheRunAndTheTurn) {
    Session session(ds_create(), &ds_destroy);
    ds_session* s = session.get();
    ASSERT_EQ(ds_appear(s), DS_OK);
    Views views = Described(s);
    // The first text of the chart whole: its template by which the page translates it, the
    // values in the window's German format, and the German text.
    EXPECT_TRUE(views.chart.starts_with(
        "{\"chart\":[{\"context\":\"Readings\","
        "\"id\":\"Radialgeschwindigkeit: K = %1, e = %2, i = %3°; \","
        "\"args\":[\"24,59\",\"0,00\",\"30\"],"
        "\"text\":\"Radialgeschwindigkeit: K = 24,59, e = 0,00, i = 30°; \"}"))
        << views.chart;
    EXPECT_TRUE(Has(views.chart, "die Simulation steht")) << views.chart;
    EXPECT_TRUE(Has(views.scene, "\"text\":\"Szene nicht gedreht\"")) << views.scene;
    EXPECT_TRUE(Has(views.scene, "die Simulation steht")) << views.scene;

    ASSERT_EQ(ds_start(s), DS_OK);
    ASSERT_EQ(ds_tick(s, 2), DS_OK);
    ASSERT_EQ(ds_running(s), 1);
    views = Described(s);
    EXPECT_TRUE(Has(views.chart, "die Simulation läuft")) << views.chart;
    EXPECT_TRUE(Has(views.scene, "die Simulation läuft")) << views.scene;

    ASSERT_EQ(ds_turn_forward(s), DS_OK);
    views = Described(s);
    EXPECT_TRUE(Has(views.scene, "\"text\":\"Szene um 90° gedreht\"")) << views.scene;
    EXPECT_FALSE(Has(views.scene, "nicht gedreht")) << views.scene;

    ASSERT_EQ(ds_stop(s), DS_OK);
    ASSERT_EQ(ds_set_slider(s, DS_INCLINATION, 90), DS_OK);
    views = Described(s);
    EXPECT_TRUE(Has(views.chart, "die Simulation steht")) << views.chart;
    EXPECT_TRUE(Has(views.chart, "i = 90°")) << views.chart;
    EXPECT_TRUE(Has(views.scene, "Inklination 90°")) << views.scene;
}

TEST(PageViews, NumbersTakeThePagesFormat) {
    Session session(ds_create(), &ds_destroy);
    ds_session* s = session.get();
    ASSERT_EQ(ds_set_number_format(s, ".", ","), DS_OK);
    ASSERT_EQ(ds_appear(s), DS_OK);
    EXPECT_TRUE(Has(Described(s).chart, "\"args\":[\"24.59\",\"0.00\",\"30\"]"));
}

// The page asks for the descriptions after every call, also after one that failed and before
// its error box reads the error: the error must still be there.
TEST(PageViews, AskingLeavesTheLastError) {
    Session session(ds_create(), &ds_destroy);
    ds_session* s = session.get();
    ASSERT_EQ(ds_appear(s), DS_OK);
    ASSERT_EQ(ds_set_slider(s, DS_INCLINATION, 9999), DS_BAD_ARGUMENT);
    const std::string id = ds_error_id(s);
    ASSERT_FALSE(id.empty());
    Described(s);
    EXPECT_EQ(ds_error_code(s), DS_BAD_ARGUMENT);
    EXPECT_EQ(ds_error_id(s), id);
    EXPECT_EQ(ds_slider(s, DS_INCLINATION), 30);
}

} // namespace
