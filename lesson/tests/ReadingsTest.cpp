#include "Readings.h"

#include <gtest/gtest.h>

namespace doppelstern {
namespace {

const PanelValue& Row(const std::vector<PanelValue>& rows, const std::string& name) {
    for (const PanelValue& row : rows) {
        if (row.name == name) {
            return row;
        }
    }
    throw std::out_of_range(name);
}

Lesson Plain() {
    return Lesson([](const std::vector<Observation>&) {
        return FitOutcome{std::nullopt, FitRefusal::NoSolution};
    });
}

TEST(Readings, EvaluationInTheModelsUnits) {
    const Lesson lesson = Plain();
    const EvaluationReading r = ReadEvaluation(SliderPositions{}, lesson, NumberFormat{",", "."});
    EXPECT_EQ(Filled(Row(r.rows, "K").value), "24,59");
    EXPECT_EQ(Filled(Row(r.rows, "inclination").value), "30°");
    EXPECT_EQ(Filled(Row(r.rows, "periastron_star").value), "0,1°");
    EXPECT_TRUE(Row(r.rows, "K").published.IsEmpty());
    EXPECT_FALSE(r.published);
    EXPECT_EQ(Filled(r.meaning), "Das Schwarze Loch hat mindestens 1,5 Sternmassen.");
    EXPECT_TRUE(r.changed.IsEmpty());
}

TEST(Readings, EvaluationOfAPublishedSystemBesideItsValues) {
    Lesson lesson = Plain();
    const SliderPositions sliders = *lesson.ChooseSystem(1, 3);
    EvaluationReading r = ReadEvaluation(sliders, lesson, NumberFormat::Plain());
    EXPECT_TRUE(r.published);
    EXPECT_EQ(Filled(Row(r.rows, "K").published), "66.70 km/s");
    EXPECT_EQ(Filled(Row(r.rows, "M_min").published), "M = 9.62 M☉");
    EXPECT_NE(Filled(Row(r.rows, "K").value).find(" km/s"), std::string::npos);
    EXPECT_NE(Filled(r.meaning).find("P = 185.59 d"), std::string::npos);
    lesson.SlidersMoved();
    r = ReadEvaluation(sliders, lesson, NumberFormat::Plain());
    EXPECT_EQ(Filled(r.changed),
              "System verändert: die Regler weichen von Gaia BH1 ab; M★ und P bleiben.");
}

TEST(Readings, MarkersWithoutAndWithUnits) {
    Lesson lesson = Plain();
    EXPECT_EQ(Filled(Row(ReadMarkers(lesson, NumberFormat::Plain()), "K_measured").value), "–");
    ChartSample a, b;
    a.periods = 0.1;
    a.velocity = 20;
    b.periods = 0.6;
    b.velocity = -10;
    lesson.Mark(a);
    lesson.Mark(b);
    auto rows = ReadMarkers(lesson, NumberFormat::Plain());
    EXPECT_EQ(Filled(Row(rows, "difference").value), "0.500 P, -30.00");
    EXPECT_EQ(Filled(Row(rows, "K_measured").value), "15.00");
    lesson.ChooseSystem(1, 3);
    rows = ReadMarkers(lesson, NumberFormat::Plain());
    const double kms = lesson.Units().KmsPerChartUnit();
    EXPECT_EQ(Filled(Row(rows, "K_measured").value), FormatFixed(15 * kms, 1, {}) + " km/s");
    EXPECT_NE(Filled(Row(rows, "marker_A").value).find("(18.56 d,"), std::string::npos);
}

TEST(Readings, SummaryLinesForScripts) {
    EXPECT_EQ(SummaryLines(SliderPositions{}, LessonUnits()).substr(0, 17), "K\t24.59482949\tcha");
    const std::string physical =
        SummaryLines(SliderPositions{}, LessonUnits(*FindRealSystem("Gaia BH1")));
    EXPECT_NE(physical.find("\nP\t185.59\td\n"), std::string::npos);
    EXPECT_NE(physical.find("\nM_star\t0.93\tM_sun\n"), std::string::npos);
}

} // namespace
} // namespace doppelstern
