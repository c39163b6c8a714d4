// The marks that the page draws itself over the chart and the scene come from the same functions
// as the window's instruments: the observations folded on the sweep shown, the model curve beside
// them, the markers and their rings, the cursor's readout. Each is held against those functions
// driven directly, and against what the marks are for: a noiseless observation lies on the curve.

#include "PageApi.h"

#include "ChartGeometry.h"
#include "Constants.h"
#include "Desk.h"
#include "Lesson.h"
#include "MarkPlaces.h"
#include "PageSession.h"
#include "PanelJson.h"
#include "StarRings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace doppelstern;

namespace {

using Session = std::unique_ptr<ds_session, decltype(&ds_destroy)>;

Session NewSession() {
    return Session(ds_create(), &ds_destroy);
}

// The items of one of the page's arrays, `width` numbers each, after the count.
std::vector<std::vector<double>> Items(const double* numbers, int width, int skip = 0) {
    std::vector<std::vector<double>> items;
    const int count = static_cast<int>(numbers[0]);
    const double* item = numbers + 1 + skip;
    for (int k = 0; k < count; ++k, item += width) {
        items.emplace_back(item, item + width);
    }
    return items;
}

// Where the drawn curve of the current sweep passes column x: the row of the sample nearest in
// time, between the two samples around it.
double CurveRowAt(const VelocityChart& chart, double plotScale, double x) {
    const ChartPlace* before = nullptr;
    std::vector<ChartPlace> places;
    for (const ChartSample& s : chart.Samples()) {
        places.push_back(PlaceOnChart(s.plotTime, s.velocity, plotScale));
    }
    for (std::size_t k = 0; k + 1 < places.size(); ++k) {
        if (places[k].x <= x && x <= places[k + 1].x) {
            before = &places[k];
            const double f = (x - before->x) / (places[k + 1].x - before->x);
            return before->y + f * (places[k + 1].y - before->y);
        }
    }
    return std::nan("");
}

// A session and a desk with the lesson beside it, driven alike: the sliders as they start, a
// run of `ticks`, and observations taken with `sigma` after `observeAfter` ticks.
struct PageAndDesk {
    Session page = NewSession();
    report::Desk desk{SliderPositions{}, page::WindowBackground()};

    void Ticks(int count) {
        ASSERT_EQ(ds_tick(page.get(), count), DS_OK);
        for (int k = 0; k < count && desk.Running(); ++k) {
            desk.Tick();
        }
    }
    void Begin() {
        ASSERT_EQ(ds_appear(page.get()), DS_OK);
        ASSERT_EQ(ds_start(page.get()), DS_OK);
        desk.Appear();
        desk.Start();
    }
};

// A lesson of its own beside the page's, with the observations the page has.
Lesson LessonWithTheObservationsOf(ds_session* s) {
    Lesson lesson([](const std::vector<Observation>&, const std::atomic<bool>*) -> FitOutcome {
        throw std::logic_error("no fit here");
    });
    const double* numbers = ds_observations(s);
    std::vector<Observation> observations;
    for (int k = 0; k < ds_observation_count(s); ++k) {
        const double* o = numbers + 4 * k;
        observations.push_back({static_cast<std::int32_t>(o[0]), o[1], o[2], o[3]});
    }
    lesson.ImportObservations(std::move(observations));
    return lesson;
}

} // namespace

// Observations without scatter lie on the live curve, on the first sweep and, folded on the
// period, on a later one, which begins elsewhere in the orbit.
TEST(PageMarks, NoiselessObservationsLieOnTheSweepShown) {
    for (const int ticks : {700, 1500}) {
        SCOPED_TRACE(ticks);
        PageAndDesk run;
        run.Begin();
        ASSERT_EQ(ds_set_plan(run.page.get(), 40, 2.5, 0, "11"), DS_OK);
        ASSERT_EQ(ds_observe(run.page.get()), DS_OK);
        run.Ticks(ticks);
        const double scale = run.desk.State().PlotScale;
        const auto marks = Items(ds_observation_marks(run.page.get()), 4);
        ASSERT_EQ(marks.size(), 40u);
        int onTheCurve = 0;
        for (const auto& m : marks) {
            EXPECT_EQ(m[2], m[1]); // no scatter, no bar
            EXPECT_EQ(m[3], m[1]);
            const double row = CurveRowAt(run.desk.Chart(), scale, m[0]);
            if (!std::isnan(row)) {
                EXPECT_NEAR(m[1], row, 0.5) << "at x = " << m[0];
                ++onTheCurve;
            }
        }
        // The curve drawn so far reaches a good part of them.
        EXPECT_GE(onTheCurve, 10);
    }
}

// The marks are the lesson's functions' places: observations folded on the sweep's phase with
// their error bars, the curve beside them, hidden when the box says so.
TEST(PageMarks, ObservationsAndTheirCurveAreTheLessonsPlaces) {
    PageAndDesk run;
    run.Begin();
    ASSERT_EQ(ds_set_plan(run.page.get(), 25, 2, 1.5, "3"), DS_OK);
    ASSERT_EQ(ds_observe(run.page.get()), DS_OK);
    run.Ticks(1000);
    ASSERT_EQ(ds_set_slider(run.page.get(), DS_CHART_SCALE, 2), DS_OK);
    run.desk.SetChartScale(2);

    ObservationPlan plan;
    plan.spanPeriods = 2;
    Lesson lesson = LessonWithTheObservationsOf(run.page.get());
    lesson.SetPlan(plan);
    const SweepPhase phase = PhaseOfChart(run.desk.Sliders(), run.desk.SweepAnomaly());
    EXPECT_NE(phase.ticks, 0); // the second sweep
    const double scale = run.desk.State().PlotScale;
    const auto expected = ObservationsOnChart(lesson.Observations(), phase);
    const auto marks = Items(ds_observation_marks(run.page.get()), 4);
    ASSERT_EQ(marks.size(), expected.size());
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const ChartPlace place = PlaceOnChart(expected[k].plotTime, expected[k].velocity, scale);
        const double reach = ErrorBarReach(expected[k].sigma, scale);
        EXPECT_EQ(marks[k],
                  (std::vector<double>{place.x, place.y, place.y - reach, place.y + reach}));
        EXPECT_GT(reach, 0);
    }

    const CurveBesideObservations beside =
        CompareWithObservations(lesson, run.desk.Sliders(), phase, true, false);
    const double* curve = ds_model_curve(run.page.get());
    ASSERT_EQ(curve[0], double(beside.shown.size()));
    EXPECT_EQ(curve[1], 0); // the sliders' model curve
    ASSERT_GE(beside.shown.size(), std::size_t(TicksInSpan(2)));
    for (std::size_t k = 0; k < beside.shown.size(); ++k) {
        const ChartPlace place =
            PlaceOnChart(beside.shown[k].plotTime, beside.shown[k].velocity, scale);
        EXPECT_EQ(curve[2 + 2 * k], place.x);
        EXPECT_EQ(curve[3 + 2 * k], place.y);
    }
    ASSERT_EQ(ds_set_model_curve_hidden(run.page.get(), 1), DS_OK);
    EXPECT_EQ(ds_model_curve(run.page.get())[0], 0);
    ASSERT_EQ(ds_clear_observations(run.page.get()), DS_OK);
    ASSERT_EQ(ds_set_model_curve_hidden(run.page.get(), 0), DS_OK);
    EXPECT_EQ(ds_model_curve(run.page.get())[0], 0);
    EXPECT_EQ(ds_observation_marks(run.page.get())[0], 0);
}

// After "Anpassen" on shown measurements the curve beside them is the fit, until a slider moves.
TEST(PageMarks, TheFittedCurveStandsUntilASliderMoves) {
    const Session page = NewSession();
    ds_session* s = page.get();
    ASSERT_EQ(ds_choose_system(s, ds_choice_count() - 1), DS_OK) << ds_error_text(s);
    ASSERT_GT(ds_observation_count(s), 0);
    const double* before = ds_model_curve(s);
    EXPECT_EQ(before[1], 0);
    const std::vector<double> model(before, before + 2 + 2 * std::size_t(before[0]));
    ASSERT_EQ(ds_fit(s), DS_OK) << ds_error_text(s);
    const double* fitted = ds_model_curve(s);
    EXPECT_EQ(fitted[1], 1);
    EXPECT_NE(std::vector<double>(fitted + 2, fitted + 2 + 2 * std::size_t(fitted[0])),
              std::vector<double>(model.begin() + 2, model.end()));
    ASSERT_EQ(ds_set_slider(s, DS_CHART_SCALE, 3), DS_OK);
    EXPECT_EQ(ds_model_curve(s)[1], 1);
    ASSERT_EQ(ds_set_slider(s, DS_ECCENTRICITY, 40), DS_OK);
    EXPECT_EQ(ds_model_curve(s)[1], 0);
}

// Clicks set A, then B, then move the nearer, each on the nearest sample; each marker has its
// pixel on the chart and its ring where the star was, in the view as it is now.
TEST(PageMarks, ClicksSetMarkersOnTheNearestSamples) {
    PageAndDesk run;
    run.Begin();
    run.Ticks(300);
    ds_session* s = run.page.get();
    EXPECT_EQ(ds_markers(s)[0], 0);
    const double scale = run.desk.State().PlotScale;
    const auto& samples = run.desk.Chart().Samples();
    const auto placeOf = [&](std::size_t k) {
        return PlaceOnChart(samples[k].plotTime, samples[k].velocity, scale);
    };
    struct Click {
        std::size_t sample; // clicked a little off this sample
        std::size_t a, b;   // the markers' samples after it
        int count;
    };
    for (const Click c : {Click{40, 40, 0, 1}, Click{200, 40, 200, 2}, Click{60, 60, 200, 2},
                          Click{190, 60, 190, 2}}) {
        SCOPED_TRACE(c.sample);
        const ChartPlace p = placeOf(c.sample);
        ASSERT_EQ(ds_click_chart(s, p.x + 0.3, p.y - 0.2), DS_OK);
        const auto markers = Items(ds_markers(s), 6);
        ASSERT_EQ(int(markers.size()), c.count);
        for (std::size_t m = 0; m < markers.size(); ++m) {
            const ChartSample& sample = samples[m == 0 ? c.a : c.b];
            const ViewTransform view(run.desk.State().Inclination, run.desk.State().ViewAngle);
            const ScreenPoint ring =
                RingCentres({{sample.starX, sample.starY, sample.bodyZ}}, view).front();
            EXPECT_EQ(markers[m],
                      (std::vector<double>{double(m), double(ChartColumn(sample.plotTime)),
                                           double(ChartRow(sample.velocity, scale)), double(ring.x),
                                           double(ring.y),
                                           double(RingRadius(run.desk.State().StarRadius))}));
        }
    }
    ASSERT_EQ(ds_clear_markers(s), DS_OK);
    EXPECT_EQ(ds_markers(s)[0], 0);
}

// Markers sit on a curve; when it is erased (Start, a new chart scale) they go with it, and a
// chart without samples takes no marker.
TEST(PageMarks, MarkersGoWithAnErasedCurve) {
    const std::function<int(ds_session*)> erasers[] = {
        ds_start, [](ds_session* s) { return ds_set_slider(s, DS_CHART_SCALE, 1); }};
    for (const auto& erase : erasers) {
        PageAndDesk run;
        run.Begin();
        run.Ticks(100);
        ds_session* s = run.page.get();
        ASSERT_EQ(ds_click_chart(s, 100, 150), DS_OK);
        ASSERT_EQ(ds_markers(s)[0], 1);
        ASSERT_EQ(ds_stop(s), DS_OK);
        EXPECT_EQ(ds_markers(s)[0], 1);
        ASSERT_EQ(erase(s), DS_OK);
        EXPECT_EQ(ds_markers(s)[0], 0);
    }
    const Session fresh = NewSession();
    ASSERT_EQ(ds_click_chart(fresh.get(), 100, 150), DS_OK);
    EXPECT_EQ(ds_markers(fresh.get())[0], 0);
}

// The sweep's anomaly is what moves the curve and the observations on the chart after ticks: it
// stands while a sweep runs, changes with the next, and with it their places change.
TEST(PageMarks, TheSweepsAnomalyChangesWithThePlacesOfCurveAndObservations) {
    const Session fresh = NewSession();
    EXPECT_TRUE(std::isnan(ds_sweep_anomaly(fresh.get())));
    PageAndDesk run;
    run.Begin();
    ds_session* s = run.page.get();
    ASSERT_EQ(ds_observe(s), DS_OK);
    const auto places = [s] {
        return std::pair(Items(ds_model_curve(s), 2, 1), Items(ds_observation_marks(s), 4));
    };
    const double first = ds_sweep_anomaly(s);
    const auto shown = places();
    EXPECT_FALSE(std::isnan(first));
    run.Ticks(TicksPerSweep);
    EXPECT_EQ(ds_sweep_anomaly(s), first);
    EXPECT_EQ(places(), shown);
    run.Ticks(1);
    EXPECT_NE(ds_sweep_anomaly(s), first);
    EXPECT_NE(places(), shown);
}

// The cursor's readout is the lesson's, in the session's number format, with the nearest
// sample's line once there are samples.
TEST(PageMarks, PointerReadoutIsTheWindowsCursorText) {
    PageAndDesk run;
    ASSERT_EQ(ds_set_number_format(run.page.get(), ".", ","), DS_OK);
    const auto readout = [&](double x, double y) {
        std::string json = "[";
        const PointerReading reading =
            ReadChartPointer(run.desk.Chart(), run.desk.State().PlotScale, x, y);
        for (const Text& line : PointerReadout(reading, LessonUnits{}, NumberFormat{".", ","})) {
            json += (json.size() > 1 ? "," : "") + page::JsonOf(line);
        }
        return json + "]";
    };
    const std::string before = ds_pointer_readout(run.page.get(), 120, 80);
    EXPECT_EQ(before, readout(120, 80));
    EXPECT_EQ(before.find("Kurve"), std::string::npos);
    EXPECT_EQ(ds_pointer_values(run.page.get(), 120, 80)[0], 2);
    run.Begin();
    run.Ticks(250);
    for (const auto& [x, y] : {std::pair(120.0, 80.0), std::pair(30.0, 300.0)}) {
        const std::string shown = ds_pointer_readout(run.page.get(), x, y);
        EXPECT_EQ(shown, readout(x, y));
        EXPECT_NE(shown.find("Zeiger"), std::string::npos);
        EXPECT_NE(shown.find("Kurve"), std::string::npos);
    }
}

// The readout's numbers: the pointer's column and row read back as its moment and velocity,
// and the nearest sample as the chart has it.
TEST(PageMarks, PointerValuesAreThePointersMomentAndTheNearestSample) {
    PageAndDesk run;
    run.Begin();
    run.Ticks(900); // into the second sweep
    ds_session* s = run.page.get();
    const double scale = run.desk.State().PlotScale;
    for (const auto& [x, y] : {std::pair(ChartOrigin.x + 0.0, ChartOrigin.y + 0.0),
                               std::pair(200.0, 120.0), std::pair(480.0, 400.0)}) {
        const double* values = ds_pointer_values(s, x, y);
        ASSERT_EQ(values[0], 6);
        // The sweep's left edge, in periods since Start, and the time axis.
        EXPECT_DOUBLE_EQ(values[1],
                         run.desk.Chart().SweepStart() + PeriodsOfPlotTime(PlotTimeAtColumn(x)));
        EXPECT_DOUBLE_EQ(values[2], VelocityAtRow(y, scale));
        const auto nearest = NearestSample(run.desk.Chart().Samples(), x, y, scale);
        ASSERT_TRUE(nearest);
        const ChartPlace place = PlaceOnChart(nearest->plotTime, nearest->velocity, scale);
        EXPECT_EQ(std::vector<double>(values + 3, values + 7),
                  (std::vector<double>{nearest->periods, nearest->velocity, place.x, place.y}));
    }
    // At the origin the pointer reads the sweep's start and no velocity.
    EXPECT_DOUBLE_EQ(ds_pointer_values(s, ChartOrigin.x, ChartOrigin.y)[2], 0);
    EXPECT_GT(ds_pointer_values(s, ChartOrigin.x, ChartOrigin.y)[1], 0.9);
}
