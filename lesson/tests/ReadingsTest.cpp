/*
 * Tests how a lesson's state and the slider positions become panel rows, script lines and chart
 * axes. ReadEvaluation fills a value column from the sliders and a published column from a chosen
 * system or a resolved task, and Beside tells which of the two it is. ReadMarkers turns the two
 * markers into a difference and a measured K. Each test sets up a lesson with a fit that always
 * refuses, so no fit result enters the readings.
 */
#include "Readings.h"
#include "ChartAxes.h"
#include "Evaluation.h"

#include <gtest/gtest.h>

namespace doppelstern {
namespace {

// Throws when no row carries the name, so a missing row fails the test instead of being read as
// empty.
const PanelValue& Row(const std::vector<PanelValue>& rows, const std::string& name) {
    for (const PanelValue& row : rows) {
        if (row.name == name) {
            return row;
        }
    }
    throw std::out_of_range(name);
}

Lesson Plain() {
    return Lesson([](const std::vector<Observation>&, const std::atomic<bool>*) {
        return FitOutcome{std::nullopt, FitRefusal::NoSolution};
    });
}

TEST(Readings, EvaluationInTheModelsUnits) {
    const Lesson lesson = Plain();
    // Without a chosen system, nothing stands beside the values and they carry no unit. The comma
    // is the decimal sign in the German format.
    const EvaluationReading r = ReadEvaluation(SliderPositions{}, lesson, NumberFormat{",", "."});
    EXPECT_EQ(Filled(Row(r.rows, "K").value), "24,59");
    EXPECT_EQ(Filled(Row(r.rows, "inclination").value), "30°");
    EXPECT_EQ(Filled(Row(r.rows, "periastron_star").value), "0°");
    EXPECT_TRUE(Row(r.rows, "K").published.IsEmpty());
    EXPECT_EQ(r.beside, EvaluationReading::Beside::Nothing);
    EXPECT_EQ(Filled(r.meaning), "Das Schwarze Loch hat mindestens 1,5 Sternmassen.");
    EXPECT_TRUE(r.changed.IsEmpty());
}

// The star's periastron is written as the box writes the slider's angle; a value that rounds to
// 360 degrees is 0.
TEST(Readings, ThePeriastronInWholeDegreesBelow360) {
    const Lesson lesson = Plain();
    // Reads the star's periastron row for one slider value, in plain format.
    const auto row = [&](std::int32_t periastron) {
        return Filled(Row(ReadEvaluation(SliderPositions{.periastron = periastron}, lesson,
                                         NumberFormat::Plain())
                              .rows,
                          "periastron_star")
                          .value);
    };
    EXPECT_EQ(row(314), "0°"); // 359.9 degrees
    // A slider value of 0 reads as 180°, so the row does not simply show the slider's number as an
    // angle.
    EXPECT_EQ(row(0), "180°");
    EXPECT_EQ(row(-92), "127°"); // 127.3 degrees
}

TEST(Readings, EvaluationOfAPublishedSystemBesideItsValues) {
    Lesson lesson = Plain();
    // ChooseSystem returns the sliders that match the chosen system, and these are read back
    // unchanged.
    const SliderPositions sliders = *lesson.ChooseSystem(1, 3);
    EvaluationReading r = ReadEvaluation(sliders, lesson, NumberFormat::Plain());
    EXPECT_EQ(r.beside, EvaluationReading::Beside::Published);
    EXPECT_EQ(Filled(Row(r.rows, "K").published), "66.70 km/s");
    // The minimum mass has no published value, while the black hole's mass has only a published
    // one.
    EXPECT_TRUE(Row(r.rows, "M_min").published.IsEmpty());
    EXPECT_EQ(Filled(Row(r.rows, "black_hole_mass").published), "9.62 M☉");
    EXPECT_TRUE(Row(r.rows, "black_hole_mass").value.IsEmpty());
    EXPECT_NE(Filled(Row(r.rows, "K").value).find(" km/s"), std::string::npos);
    EXPECT_NE(Filled(r.meaning).find("P = 185.59 d"), std::string::npos);
    // After the sliders move, the reading says that they no longer match the system.
    lesson.SlidersMoved();
    r = ReadEvaluation(sliders, lesson, NumberFormat::Plain());
    EXPECT_EQ(Filled(r.changed),
              "System verändert: die Regler weichen von Gaia BH1 ab; M★ und P bleiben.");
}

// A resolved task shows the hidden system's values beside the student's.
TEST(Readings, AResolvedTaskBesideTheSliders) {
    Lesson lesson = Plain();
    lesson.NewTask(4711);
    lesson.ResolveTask();
    const SliderPositions hidden = lesson.CurrentTask()->hidden;
    const EvaluationReading r = ReadEvaluation(SliderPositions{}, lesson, NumberFormat::Plain());
    EXPECT_EQ(r.beside, EvaluationReading::Beside::Hidden);
    EXPECT_EQ(Filled(Row(r.rows, "inclination").published),
              std::to_string(hidden.inclination) + "°");
    EXPECT_EQ(Filled(Row(r.rows, "K").value), "24.59");
    // The published column is the evaluation of the hidden sliders, written with two decimals.
    EXPECT_EQ(Filled(Row(r.rows, "K").published),
              FormatFixed(Evaluate(hidden).semiAmplitude, 2, NumberFormat::Plain()));
    EXPECT_FALSE(Row(r.rows, "M_min").published.IsEmpty());
    // New observations end the task, so the hidden values disappear from the reading.
    lesson.Observe(SliderPositions{});
    EXPECT_EQ(ReadEvaluation(SliderPositions{}, lesson, NumberFormat::Plain()).beside,
              EvaluationReading::Beside::Nothing);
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
    // The difference is 0.6 − 0.1 = 0.5 periods and −10 − 20 = −30 chart units. The measured K is
    // half of that span, 15.
    EXPECT_EQ(Filled(Row(rows, "difference").value), "0.500 P, -30.00");
    EXPECT_EQ(Filled(Row(rows, "K_measured").value), "15.00");
    lesson.ChooseSystem(1, 3);
    rows = ReadMarkers(lesson, NumberFormat::Plain());
    const double kms = lesson.Units().KmsPerChartUnit();
    // Once a system is chosen, the same K is converted to km/s and written with one decimal.
    EXPECT_EQ(Filled(Row(rows, "K_measured").value), FormatFixed(15 * kms, 1, {}) + " km/s");
    // Marker A at 0.1 periods of 185.59 d is 18.559 d, which rounds to 18.56 d.
    EXPECT_NE(Filled(Row(rows, "marker_A").value).find("\n(18.56 d,"), std::string::npos);
}

TEST(Readings, SummaryLinesForScripts) {
    // Default units give K in chart units with eight decimals.
    EXPECT_EQ(SummaryLines(SliderPositions{}, LessonUnits()).substr(0, 17), "K\t24.59482949\tcha");
    const std::string physical =
        SummaryLines(SliderPositions{}, LessonUnits(*FindRealSystem("Gaia BH1")));
    EXPECT_NE(physical.find("\nP\t185.59\td\n"), std::string::npos);
    EXPECT_NE(physical.find("\nM_star\t0.93\tM_sun\n"), std::string::npos);
}

} // namespace
} // namespace doppelstern

namespace doppelstern {
namespace {

// The axes' numbers sit where the chart puts those times and velocities.
TEST(ChartAxes, WholePeriodsAndRoundVelocitiesAtTheirPlaces) {
    const ChartAxes model = AxesOfTheChart(0, 1, LessonUnits(), NumberFormat::Plain());
    ASSERT_EQ(model.time.size(), 4u); // 0, 1, 2 and 3 periods of a sweep of 3.2
    EXPECT_EQ(model.time[1].label, "1");
    EXPECT_NEAR(model.time[1].pixel, 27 + 35 * 250 * 3.14159265358979 / 200, 1e-9);
    // Rows 0 to 202 above the axis hold 101 chart units at scale 1: steps of 20.
    EXPECT_EQ(model.velocity.front().label, "-100");
    EXPECT_EQ(model.velocity.back().label, "100");
    EXPECT_DOUBLE_EQ(model.velocity.back().pixel, 2);
    EXPECT_EQ(Filled(model.velocityTitle), "Radialgeschwindigkeit in Diagrammeinheiten");

    const LessonUnits gaia(*FindRealSystem("Gaia BH1"));
    // The sweep starts at 3.204 periods, so period 3 is already past and the first label is 4.
    const ChartAxes later = AxesOfTheChart(3.204, 3, gaia, NumberFormat{",", "."});
    EXPECT_EQ(later.time.front().label, "4");
    EXPECT_NE(Filled(later.timeTitle).find("185,59 d"), std::string::npos);
    for (const AxisTick& tick : later.velocity) {
        EXPECT_GE(tick.pixel, 0);
        EXPECT_LE(tick.pixel, 404);
    }
}

} // namespace
} // namespace doppelstern
