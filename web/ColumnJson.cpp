#include "ColumnJson.h"

#include "Json.h"
#include "MeasuredView.h"
#include "PanelJson.h"
#include "Readings.h"

namespace doppelstern::page {

namespace {

const char* Bool(bool value) {
    return value ? "true" : "false";
}

} // namespace

std::string MarkerPanelJson(const PageSession& session) {
    const Lesson& lesson = session.Lessons();
    std::string rows = "[";
    for (const PanelValue& row : ReadMarkers(lesson, session.Numbers())) {
        if (rows.size() > 1) {
            rows += ',';
        }
        rows += "{\"name\":" + JsonString(row.name) + ",\"value\":" + JsonOf(row.value) + "}";
    }
    rows += ']';
    // The markers' rows give their room to the longer fit of measurements; the help on setting
    // markers is shown only while nothing else needs its room.
    const bool rowsShown = !lesson.MeasuredFit();
    const bool helpShown =
        !(lesson.MarkerA() && lesson.MarkerB()) && !lesson.LastFit() && !lesson.MeasuredFit();
    return "{\"rows\":" + rows + ",\"rowsShown\":" + Bool(rowsShown) +
           ",\"helpShown\":" + Bool(helpShown) + "}";
}

std::string MeasurementsSource(const PageSession& session) {
    const auto& measured = session.Lessons().Measurements();
    return measured ? CitedSource(*measured) : std::string();
}

} // namespace doppelstern::page
