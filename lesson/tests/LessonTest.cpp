#include "Lesson.h"
#include "Constants.h"
#include "KeplerFit.h"
#include "MeasuredData.h"
#include "Text.h"

#include <gtest/gtest.h>

namespace doppelstern {
namespace {

Lesson WithoutFit() {
    return Lesson([](const std::vector<Observation>&, const std::atomic<bool>*) {
        return FitOutcome{std::nullopt, FitRefusal::NoSolution};
    });
}

std::string Refusal(const std::function<void()>& action) {
    try {
        action();
    } catch (const TextError& error) {
        return Filled(error.GetText());
    }
    return "done";
}

ChartSample At(int tick) {
    ChartSample s;
    s.plotTime = Extended(tick) * PlotTimeStep;
    s.velocity = tick;
    return s;
}

// Measurements are folded on a system's period, so they need one, and a fit that went through;
// a refusal leaves the observations as they were. Another system takes them away.
TEST(Lesson, MeasurementsComeWithTheirSystemAndAFit) {
    Lesson lesson = WithoutFit();
    lesson.Observe(SliderPositions{60, 120, 45, 100, 3});
    const auto observed = lesson.Observations();
    const MeasurementSet gaia = Load(BuiltInMeasurementSets()[0]);
    const KeplerFitOutcome refused{std::nullopt, FitRefusal::NoSolution};
    EXPECT_NE(Refusal([&] { lesson.ShowMeasurements(gaia, refused); }).find("System"),
              std::string::npos);
    lesson.ChooseSystem(1, 3);
    lesson.Observe(SliderPositions{60, 120, 45, 100, 3});
    EXPECT_EQ(Refusal([&] { lesson.ShowMeasurements(gaia, refused); }),
              "Die Anpassung ist nicht gelungen");
    EXPECT_FALSE(lesson.Measurements());
    EXPECT_EQ(lesson.Observations(), observed);

    const KeplerFitOutcome fit = FitKeplerOrbit(gaia, lesson.MeasuredFitOptions());
    EXPECT_EQ(lesson.MeasuredFitOptions().periodDays, lesson.System()->periodDays);
    lesson.ShowMeasurements(gaia, fit, 0);
    EXPECT_EQ(lesson.Observations().size(), gaia.measurements.size());
    EXPECT_EQ(lesson.BuiltInMeasurements(), 0u);
    // Shown, not yet fitted for the student.
    EXPECT_FALSE(lesson.MeasuredFit());
    lesson.TakeMeasuredFit(fit);
    ASSERT_TRUE(lesson.MeasuredFit());
    EXPECT_NEAR(lesson.MeasuredFit()->semiAmplitude.value, 66.7, 1.2);

    lesson.ChooseSystem(2, 3);
    EXPECT_FALSE(lesson.Measurements());
    EXPECT_FALSE(lesson.MeasuredFit());
    EXPECT_FALSE(lesson.BuiltInMeasurements());
    EXPECT_TRUE(lesson.Observations().empty());
    EXPECT_EQ(Refusal([&] { lesson.TakeMeasuredFit(fit); }), "Es gibt keine Messungen anzupassen");
}

TEST(Lesson, MarkersTakeAThenBThenTheNearerMoves) {
    Lesson lesson = WithoutFit();
    lesson.Mark(At(20));
    lesson.Mark(At(200));
    lesson.Mark(At(180));
    EXPECT_EQ(lesson.MarkerA()->velocity, 20);
    EXPECT_EQ(lesson.MarkerB()->velocity, 180);
    lesson.Mark(At(40));
    EXPECT_EQ(lesson.MarkerA()->velocity, 40);
    EXPECT_DOUBLE_EQ(MeasuredSemiAmplitude(*lesson.MarkerA(), *lesson.MarkerB()), 70);
    lesson.ClearMarkers();
    EXPECT_FALSE(lesson.MarkerA() || lesson.MarkerB());
}

// The scatter of a plan is lesson data in chart units: choosing a system, whose units make a
// chart unit several km/s, leaves it as it was, and the limit is that of a task code.
TEST(Lesson, ThePlansScatterIsKeptInChartUnits) {
    Lesson lesson = WithoutFit();
    ObservationPlan plan;
    plan.sigma = 50;
    lesson.SetPlan(plan);
    lesson.ChooseSystem(3, 3); // A0620-00: one chart unit is about 7.62 km/s
    EXPECT_EQ(lesson.Plan().sigma, 50);
    EXPECT_NEAR(lesson.Units().Velocity(lesson.Plan().sigma), 381.05, 0.01);
    lesson.Observe(SliderPositions{});
    EXPECT_EQ(lesson.Observations().front().sigma, 50);
    plan.sigma = 102.4;
    EXPECT_EQ(Refusal([&] { lesson.SetPlan(plan); }),
              "Die Streuung liegt nicht zwischen 0 und 102.3 Diagrammeinheiten");
    EXPECT_EQ(lesson.Plan().sigma, 50);
}

TEST(Lesson, RefusesPlansOutsideTheirRanges) {
    Lesson lesson = WithoutFit();
    EXPECT_NE(Refusal([&] {
                  lesson.SetPlan({2, 3, 2, 1});
              }).find("zwischen 3 und 500"),
              std::string::npos);
    EXPECT_NE(Refusal([&] {
                  lesson.SetPlan({20, 4, 2, 1});
              }).find("Zeitspanne"),
              std::string::npos);
    EXPECT_EQ(Refusal([&] {
                  lesson.SetPlan({60, 0.2, 2, 1});
              }),
              "In 0.2 Perioden gibt es nur 50 Zeitpunkte für 60 Beobachtungen");
}

TEST(Lesson, SeedsAreWholeNumbersThatFitIn32Bits) {
    EXPECT_EQ(Lesson::SeedFromText("4294967295"), 4294967295u);
    EXPECT_EQ(Lesson::SeedFromText("007"), 7u);
    EXPECT_EQ(Refusal([] { Lesson::SeedFromText("9999999999"); }),
              "Der Startwert 9999999999 ist größer als 4294967295");
    EXPECT_EQ(Refusal([] { Lesson::SeedFromText("123456789012345678901234"); }),
              "Der Startwert 123456789012345678901234 ist größer als 4294967295");
    EXPECT_EQ(Refusal([] { Lesson::SeedFromText("1.5"); }),
              "Der Startwert \"1.5\" ist keine ganze Zahl ab 0");
    EXPECT_EQ(Refusal([] { Lesson::SeedFromText("-3"); }),
              "Der Startwert \"-3\" ist keine ganze Zahl ab 0");
}

TEST(Lesson, AFitNeedsFourObservationsAndSaysWhenItFails) {
    Lesson lesson = WithoutFit();
    lesson.SetPlan({3, 1, 1, 1});
    lesson.Observe(SliderPositions{});
    EXPECT_EQ(Refusal([&] { lesson.Fit(); }),
              "Für eine Anpassung braucht es mindestens 4 Beobachtungen");
    lesson.SetPlan({10, 1, 1, 1});
    lesson.Observe(SliderPositions{});
    EXPECT_EQ(Refusal([&] { lesson.Fit(); }), "Die Anpassung ist nicht gelungen");
    EXPECT_FALSE(lesson.LastFit());
}

// A fit with the program's own fit: five rows of one moment fix nothing, and a flat curve (the
// orbit seen face-on by the telescope) leaves e and omega open; neither is a result with
// uncertainties of zero.
TEST(Lesson, RefusesFitsThatTheObservationsDoNotDetermine) {
    Lesson lesson(FitObservations);
    const Observation row{120, 0.48, 18.58, 2};
    lesson.ImportObservations({row, row, row, row, row});
    EXPECT_EQ(Refusal([&] { lesson.Fit(); }),
              "Für eine Anpassung braucht es Beobachtungen zu mindestens 4 verschiedenen "
              "Zeitpunkten");
    lesson.SetPlan({20, 3, 0, 3});
    lesson.Observe(SliderPositions{.inclination = 0});
    EXPECT_NE(Refusal([&] { lesson.Fit(); }).find("nicht fest"), std::string::npos);
    EXPECT_FALSE(lesson.LastFit());
    lesson.Observe(SliderPositions{});
    EXPECT_EQ(Refusal([&] { lesson.Fit(); }), "done");
    EXPECT_GT(lesson.LastFit()->semiAmplitudeError, 0);
}

// A task's code makes the same task in another lesson; a mistyped one changes nothing.
TEST(Lesson, ATaskTravelsByItsCode) {
    Lesson teacher = WithoutFit();
    teacher.NewTask(4711);
    const std::string code = teacher.TaskCode();
    ASSERT_EQ(code.size(), 24u);
    Lesson student = WithoutFit();
    student.LoadTask(code);
    EXPECT_EQ(student.Observations(), teacher.Observations());
    EXPECT_EQ(student.Plan().seed, teacher.Plan().seed);
    std::string typo = code;
    typo[3] = typo[3] == '7' ? '8' : '7';
    const auto before = student.Observations();
    EXPECT_NE(Refusal([&] { student.LoadTask(typo); }).find("vertippt"), std::string::npos);
    EXPECT_EQ(student.Observations(), before);
    EXPECT_EQ(student.TaskCode(), code);
    student.Observe(SliderPositions{});
    EXPECT_FALSE(student.CurrentTask()) << "new observations end the task";
}

// A task made while the plan has no scatter still has some, and carries it in its code.
TEST(Lesson, ATaskIsNeverNoiseless) {
    Lesson teacher = WithoutFit();
    teacher.SetPlan({20, 3, 0, 3});
    teacher.NewTask(99);
    EXPECT_EQ(teacher.Plan().sigma, Lesson::DefaultTaskSigma);
    for (const Observation& o : teacher.Observations()) {
        ASSERT_EQ(o.sigma, Lesson::DefaultTaskSigma);
    }
    Lesson student = WithoutFit();
    student.LoadTask(teacher.TaskCode());
    EXPECT_EQ(student.Plan().sigma, Lesson::DefaultTaskSigma);
    EXPECT_EQ(student.Observations(), teacher.Observations());

    teacher.SetPlan({20, 3, 0.5, 3});
    teacher.NewTask(99);
    EXPECT_EQ(teacher.Plan().sigma, 0.5) << "a chosen scatter stays";
}

} // namespace
} // namespace doppelstern
