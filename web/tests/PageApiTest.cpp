/*
 * Tests the C page interface, the ds_ functions on a ds_session, against the core it wraps. A Desk
 * driven through the same steps must give scene and chart pictures equal byte for byte, and a
 * greyed or hidden button must change nothing. Sliders, ticks and turns must change their pictures
 * and report the rectangles that changed. Task codes and CSV tables must carry their data, and bad
 * input must be refused without a change. The panel JSON must carry the lesson's texts. Pictures
 * are compared through BytesOf, which drops the row padding, so that the page's stride does not
 * matter.
 */
#include "PageApi.h"

#include "ChartPicture.h"
#include "Constants.h"
#include "DesignedControls.h"
#include "Desk.h"
#include "Evaluation.h"
#include "Fit.h"
#include "Lesson.h"
#include "MeasuredData.h"
#include "MeasuredView.h"
#include "Orbit.h"
#include "PageSession.h"
#include "PanelJson.h"
#include "Readings.h"
#include "Report.h"
#include "TaskCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace doppelstern;

namespace {

using Session = std::unique_ptr<ds_session, decltype(&ds_destroy)>;

// Each test makes its own sessions, and ds_destroy runs when the pointer leaves scope, so tests
// share no session state.
Session NewSession() {
    return Session(ds_create(), &ds_destroy);
}

// The rows of a picture as the page reads them out of memory, without the padding.
std::vector<std::uint8_t> BytesOf(ds_session* s, int picture) {
    const std::uint8_t* pixels = ds_picture_pixels(s, picture);
    // Rows lie stride bytes apart in memory, but only width times bytes per pixel of each row are
    // pixels. The rest is skipped, so the result can be compared with the PixelBuffer overload.
    const auto row = std::size_t(ds_picture_width(s, picture)) *
                     std::size_t(ds_picture_bytes_per_pixel(s, picture));
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < ds_picture_height(s, picture); ++y) {
        const std::uint8_t* start =
            pixels + std::size_t(y) * std::size_t(ds_picture_stride(s, picture));
        bytes.insert(bytes.end(), start, start + row);
    }
    return bytes;
}

// Gives the same padding-free layout for a core picture, so the two overloads compare equal
// exactly when the pixels do.
std::vector<std::uint8_t> BytesOf(const PixelBuffer& picture) {
    const auto row = std::size_t(picture.Width()) * std::size_t(picture.BytesPerPixel());
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < picture.Height(); ++y) {
        bytes.insert(bytes.end(), picture.Row(y), picture.Row(y) + row);
    }
    return bytes;
}

// The tests expect ds_picture_hash to equal this FNV-1a hash of the padding-free bytes, written
// with Hex.
std::string HashOf(const std::vector<std::uint8_t>& bytes) {
    report::Fnv64 hash;
    hash.Add(bytes.data(), bytes.size());
    return report::Hex(hash.Value());
}

std::string SceneHash(ds_session* s) {
    return ds_picture_hash(s, DS_SCENE);
}

// Observations come as one flat array of four doubles each: tick, time in periods, velocity and
// sigma, as the CSV test's column comments read them.
std::vector<double> ObservationsOf(ds_session* s) {
    const double* numbers = ds_observations(s);
    return std::vector<double>(numbers, numbers + 4 * ds_observation_count(s));
}

// The change list is a count followed by four integers for each rectangle: x, y, width, height.
// The tests call this to read the count, and also to empty the pending changes before a step whose
// own changes they check.
int Changes(ds_session* s, int picture) {
    return ds_picture_changes(s, picture)[0];
}

// A lesson whose fit runs FitObservations. Tests use it to get the lesson's own answer and compare
// it with what the page says.
Lesson FittingLesson() {
    return Lesson(
        [](const std::vector<Observation>& observations, const std::atomic<bool>* cancelled) {
            return FitObservations(observations, cancelled);
        });
}

// One step of the window, as the page calls it and as the desk takes it.
struct Step {
    const char* name;
    // A page step made of two calls joins their statuses with | and compares the result once with
    // DS_OK.
    std::function<int(ds_session*)> page;
    std::function<void(report::Desk&)> desk;
};

int Ticks(ds_session* s, int count) {
    return ds_tick(s, count);
}

// The desk's loop stops once the desk is not running. The page does the same, since its ticks
// leave a stopped scene as it was.
void Ticks(report::Desk& desk, int count) {
    for (int i = 0; i < count && desk.Running(); ++i) {
        desk.Tick();
    }
}

// The steps run in order on one page and one desk, so each step starts from the state the earlier
// ones left. Reordering the steps changes what every later comparison checks.
const Step WindowSteps[] = {
    {"appear", ds_appear, [](report::Desk& d) { d.Appear(); }},
    {"start and 40 ticks", [](ds_session* s) { return ds_start(s) | Ticks(s, 40); },
     [](report::Desk& d) {
         // Start and forty ticks form one step, so the first comparison after Start already sees a
         // moving scene and a curve.
         d.Start();
         Ticks(d, 40);
     }},
    {"inclination 45", [](ds_session* s) { return ds_set_slider(s, DS_INCLINATION, 45); },
     [](report::Desk& d) { d.SetInclination(45); }},
    {"mass ratio 150", [](ds_session* s) { return ds_set_slider(s, DS_MASS_RATIO, 150); },
     [](report::Desk& d) { d.SetMassRatio(150); }},
    {"eccentricity 60", [](ds_session* s) { return ds_set_slider(s, DS_ECCENTRICITY, 60); },
     [](report::Desk& d) { d.SetEccentricity(60); }},
    {"periastron 100", [](ds_session* s) { return ds_set_slider(s, DS_PERIASTRON, 100); },
     [](report::Desk& d) { d.SetPeriastron(100); }},
    {"25 ticks", [](ds_session* s) { return Ticks(s, 25); }, [](report::Desk& d) { Ticks(d, 25); }},
    {"chart scale 5", [](ds_session* s) { return ds_set_slider(s, DS_CHART_SCALE, 5); },
     [](report::Desk& d) { d.SetChartScale(5); }},
    {"orbits hidden", [](ds_session* s) { return ds_set_orbits_visible(s, 0); },
     [](report::Desk& d) { d.SetOrbitsVisible(false); }},
    {"turned forward", ds_turn_forward, [](report::Desk& d) { d.TurnForward(); }},
    {"stopped", ds_stop, [](report::Desk& d) { d.Stop(); }},
    {"10 ticks while stopped", [](ds_session* s) { return Ticks(s, 10); },
     [](report::Desk& d) { Ticks(d, 10); }},
    {"continued and 15 ticks", [](ds_session* s) { return ds_continue(s) | Ticks(s, 15); },
     [](report::Desk& d) {
         // Continue after the stop. The ten ticks before it changed neither side, because neither
         // was running.
         d.Continue();
         Ticks(d, 15);
     }},
    {"turned back", ds_turn_back, [](report::Desk& d) { d.TurnBack(); }},
    {"edge on", ds_edge_on, [](report::Desk& d) { d.SetInclination(90); }},
    {"orbits shown and 5 ticks",
     [](ds_session* s) { return ds_set_orbits_visible(s, 1) | Ticks(s, 5); },
     [](report::Desk& d) {
         d.SetOrbitsVisible(true);
         Ticks(d, 5);
     }},
};

} // namespace

// From its first picture on, the page shows what the window's steps give on the window's
// background, pixel for pixel, in the scene and on the chart.
TEST(PageApi, ShowsWhatTheWindowsStepsGive) {
    const Session page = NewSession();
    // The desk uses the page's window background, so both draw the same ground. The first
    // comparison, made before any step, checks the picture a new session shows.
    report::Desk desk(SliderPositions{}, page::WindowBackground());
    EXPECT_EQ(BytesOf(page.get(), DS_SCENE), BytesOf(desk.Pictures().SceneBitmap().Pixels()));
    for (const Step& step : WindowSteps) {
        SCOPED_TRACE(step.name);
        // ASSERT ends the test at the first refused step, because every later comparison would
        // then start from different states. The error text gives the reason.
        ASSERT_EQ(step.page(page.get()), DS_OK) << ds_error_text(page.get());
        step.desk(desk);
        const auto scene = BytesOf(desk.Pictures().SceneBitmap().Pixels());
        const auto chart = BytesOf(desk.Chart().Surface().Pixels());
        EXPECT_EQ(BytesOf(page.get(), DS_SCENE), scene);
        EXPECT_EQ(BytesOf(page.get(), DS_CHART), chart);
        EXPECT_EQ(ds_picture_hash(page.get(), DS_SCENE), HashOf(scene));
        EXPECT_EQ(ds_picture_hash(page.get(), DS_CHART), HashOf(chart));
        // The page's running and rotated flags are the desk's Running() and its state's
        // SceneRotated, read after the same step.
        EXPECT_EQ(ds_running(page.get()), desk.Running() ? 1 : 0);
        EXPECT_EQ(ds_rotated(page.get()), desk.State().SceneRotated ? 1 : 0);
    }
}

// A caller cannot go where the window's user cannot: the function of a greyed or hidden run
// button changes nothing.
TEST(PageApi, DisabledRunButtonsDoNothing) {
    struct Press {
        const char* name;
        int control;
        int (*press)(ds_session*);
    };
    // Drehen and Zurückdrehen each appear twice, once for the whole turn and once for the turn in
    // steps, and both presses are tied to the same control.
    const Press presses[] = {
        {"Start", DS_BUTTON1, ds_start},
        {"Stop", DS_BUTTON3, ds_stop},
        {"Weiter", DS_BUTTON7, ds_continue},
        {"Info", DS_BUTTON8, ds_show_info},
        {"Formeln", DS_BUTTON4, ds_show_formulas},
        {"Zurück", DS_BUTTON9, ds_back},
        {"Drehen", DS_BUTTON10, ds_turn_forward},
        {"Zurückdrehen", DS_BUTTON11, ds_turn_back},
        {"Drehen in Schritten", DS_BUTTON10, ds_begin_turn_forward},
        {"Zurückdrehen in Schritten", DS_BUTTON11, ds_begin_turn_back},
    };
    // Before Start the turn is greyed; on the info page the run buttons are; a turned scene
    // greys Drehen.
    const std::function<void(ds_session*)> states[] = {
        [](ds_session* s) { ds_appear(s); },
        [](ds_session* s) { ds_appear(s), ds_start(s), ds_tick(s, 20), ds_show_info(s); },
        [](ds_session* s) { ds_appear(s), ds_start(s), ds_tick(s, 20), ds_turn_forward(s); },
    };
    // Counts the presses that found their button greyed or hidden, so the check at the end can
    // tell whether the states reached any greyed button at all.
    int greyedPresses = 0;
    for (const auto& reach : states) {
        for (const Press& press : presses) {
            // A fresh session for every state and press, so a press that wrongly acted cannot
            // change the state the next press starts from.
            const Session page = NewSession();
            ds_session* s = page.get();
            reach(s);
            // Button9 lies on Panel3, so it is seen only while the panel is shown too. Every other
            // control is judged by its own shown flag.
            const bool seen = ds_control_shown(s, press.control) &&
                              (press.control != DS_BUTTON9 || ds_control_shown(s, DS_PANEL3));
            // A seen and enabled button is meant to act, so it is left to the other tests.
            if (seen && ds_control_enabled(s, press.control)) {
                continue;
            }
            SCOPED_TRACE(press.name);
            ++greyedPresses;
            const std::string scene = ds_picture_hash(s, DS_SCENE);
            const std::string chart = ds_picture_hash(s, DS_CHART);
            // Everything a press could change is recorded first: both picture hashes, the two
            // flags, and each control's pair packed as 2 × shown + enabled. For example, a shown
            // but greyed control gives 2, and a hidden but enabled one gives 1.
            const int running = ds_running(s), rotated = ds_rotated(s);
            std::vector<int> controls;
            for (int c = 0; c < report::ControlCount; ++c) {
                controls.push_back(ds_control_shown(s, c) * 2 + ds_control_enabled(s, c));
            }
            // A greyed press is not an error: it returns DS_OK, does nothing, and starts no turn.
            EXPECT_EQ(press.press(s), DS_OK);
            EXPECT_EQ(ds_turning(s), 0);
            // Five ticks give a run or turn that was started by mistake the time to show itself
            // before the checks.
            ds_tick(s, 5);
            EXPECT_EQ(ds_running(s), running);
            EXPECT_EQ(ds_rotated(s), rotated);
            // While the scene runs, the ticks alone move the pictures, so the hashes are compared
            // only when the state was stopped.
            if (!running) {
                EXPECT_EQ(ds_picture_hash(s, DS_SCENE), scene);
                EXPECT_EQ(ds_picture_hash(s, DS_CHART), chart);
            }
            for (int c = 0; c < report::ControlCount; ++c) {
                EXPECT_EQ(ds_control_shown(s, c) * 2 + ds_control_enabled(s, c), controls[c])
                    << report::NameOf(static_cast<report::Control>(c));
            }
        }
    }
    // Each state greys or hides some buttons, or the table above tests nothing.
    EXPECT_GE(greyedPresses, 3);
}

// The scene is 32-bit and the chart 8-bit. Each stride may be longer than a row's pixels, which is
// why the other tests strip the padding.
TEST(PageApi, PicturesHaveTheirDocumentedShape) {
    const Session page = NewSession();
    ds_session* s = page.get();
    EXPECT_EQ(ds_picture_width(s, DS_SCENE), SceneBitmapWidth);
    EXPECT_EQ(ds_picture_height(s, DS_SCENE), SceneBitmapHeight);
    EXPECT_EQ(ds_picture_bytes_per_pixel(s, DS_SCENE), 4);
    EXPECT_GE(ds_picture_stride(s, DS_SCENE), 4 * SceneBitmapWidth);
    EXPECT_EQ(ds_picture_bytes_per_pixel(s, DS_CHART), 1);
    EXPECT_GE(ds_picture_stride(s, DS_CHART), ds_picture_width(s, DS_CHART));
    // The scene's words are 0xAARRGGBB in the machine's order: a grey background pixel reads as
    // B, G, R, A in memory.
    const std::uint8_t* corner = ds_picture_pixels(s, DS_SCENE);
    EXPECT_EQ(corner[0], corner[1]);
    EXPECT_EQ(corner[1], corner[2]);
    EXPECT_EQ(corner[3], 0xff);
    // Id 7 names no picture. Both the pixel call and the hash call return null, and the session's
    // error becomes DS_BAD_ARGUMENT.
    EXPECT_EQ(ds_picture_pixels(s, 7), nullptr);
    EXPECT_EQ(ds_picture_hash(s, 7), nullptr);
    EXPECT_EQ(ds_error_code(s), DS_BAD_ARGUMENT);
}

struct SliderMove {
    int slider;
    int position;
    int picture; // the picture it changes
};

// Each slider changes its picture; a position the slider already has changes nothing, and one
// outside its range is refused without a change.
TEST(PageApi, SlidersChangeTheirPicture) {
    for (const SliderMove move :
         {SliderMove{DS_INCLINATION, 70, DS_SCENE}, SliderMove{DS_MASS_RATIO, 200, DS_SCENE},
          SliderMove{DS_ECCENTRICITY, 50, DS_SCENE}, SliderMove{DS_PERIASTRON, 0, DS_SCENE},
          SliderMove{DS_CHART_SCALE, 1, DS_CHART}}) {
        SCOPED_TRACE(move.slider);
        const Session page = NewSession();
        ds_session* s = page.get();
        // The page is started and ticked first, so that the pictures have bodies and a curve for
        // the slider to move.
        ASSERT_EQ(ds_appear(s) | ds_start(s) | ds_tick(s, 30), DS_OK);
        const std::string before = ds_picture_hash(s, move.picture);
        ASSERT_EQ(ds_set_slider(s, move.slider, move.position), DS_OK);
        EXPECT_EQ(ds_slider(s, move.slider), move.position);
        EXPECT_NE(ds_picture_hash(s, move.picture), before);

        // Reading both change lists empties what the first move left, so the count after the
        // repeated move shows only what that move caused.
        Changes(s, DS_SCENE);
        Changes(s, DS_CHART);
        const std::string moved = ds_picture_hash(s, move.picture);
        ASSERT_EQ(ds_set_slider(s, move.slider, move.position), DS_OK);
        EXPECT_EQ(Changes(s, DS_SCENE), 0);
        EXPECT_EQ(ds_picture_hash(s, move.picture), moved);

        // One step past each end of the range, the minimum − 1 and the maximum + 1, is refused. It
        // leaves the position and the picture as the first move set them.
        for (const int outside :
             {ds_slider_minimum(move.slider) - 1, ds_slider_maximum(move.slider) + 1}) {
            EXPECT_EQ(ds_set_slider(s, move.slider, outside), DS_BAD_ARGUMENT);
            EXPECT_EQ(ds_slider(s, move.slider), move.position);
            EXPECT_EQ(ds_picture_hash(s, move.picture), moved);
        }
    }
    const Session page = NewSession();
    // Slider id 5 is refused as a bad argument, with an error text that is not empty.
    EXPECT_EQ(ds_set_slider(page.get(), 5, 1), DS_BAD_ARGUMENT);
    EXPECT_STRNE(ds_error_text(page.get()), "");
}

TEST(PageApi, SlidersStartWhereTheWindowsDo) {
    const Session page = NewSession();
    // SliderPositions' defaults are taken as the window's first positions. The page's range bounds
    // must equal the core's ranges.
    const SliderPositions start;
    EXPECT_EQ(ds_slider(page.get(), DS_INCLINATION), start.inclination);
    EXPECT_EQ(ds_slider(page.get(), DS_MASS_RATIO), start.massRatio);
    EXPECT_EQ(ds_slider(page.get(), DS_ECCENTRICITY), start.eccentricity);
    EXPECT_EQ(ds_slider(page.get(), DS_PERIASTRON), start.periastron);
    EXPECT_EQ(ds_slider(page.get(), DS_CHART_SCALE), start.chartScale);
    EXPECT_EQ(ds_slider_minimum(DS_PERIASTRON), PeriastronRange.minimum);
    EXPECT_EQ(ds_slider_maximum(DS_MASS_RATIO), MassRatioRange.maximum);
}

// The first picture's tick stops itself; after Start the ticks move the bodies and the curve,
// and each says where.
TEST(PageApi, TicksAdvanceOnlyWhileRunning) {
    const Session page = NewSession();
    ds_session* s = page.get();
    ASSERT_EQ(ds_appear(s), DS_OK);
    EXPECT_EQ(ds_running(s), 0);
    // Empties the changes that appear left, so the zero after the ticks comes from the ticks
    // alone.
    Changes(s, DS_SCENE);
    const std::string still = SceneHash(s);
    // After appear the page is not running, so five ticks change neither the scene's hash nor its
    // change list.
    ASSERT_EQ(ds_tick(s, 5), DS_OK);
    EXPECT_EQ(SceneHash(s), still);
    EXPECT_EQ(Changes(s, DS_SCENE), 0);

    ASSERT_EQ(ds_start(s), DS_OK);
    EXPECT_EQ(ds_running(s), 1);
    // The chart's change list is emptied after Start, so that each round's count is that round's
    // own.
    Changes(s, DS_CHART);
    std::string last = SceneHash(s);
    // The length of the curve's CSV text stands for the number of points; the text grows each
    // round as the running curve gains points.
    std::size_t curve = std::strlen(ds_curve_csv(s, 1));
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(ds_tick(s, 8), DS_OK);
        EXPECT_NE(SceneHash(s), last);
        last = SceneHash(s);
        // Every changed rectangle must lie inside the scene bitmap. For example, with x = 10 and
        // width = 5, the right edge 15 must not pass SceneBitmapWidth.
        const std::int32_t* changed = ds_picture_changes(s, DS_SCENE);
        ASSERT_GT(changed[0], 0);
        for (int i = 0; i < changed[0]; ++i) {
            const std::int32_t* r = changed + 1 + 4 * i;
            EXPECT_GE(r[0], 0);
            EXPECT_GE(r[1], 0);
            EXPECT_LE(r[0] + r[2], SceneBitmapWidth);
            EXPECT_LE(r[1] + r[3], SceneBitmapHeight);
        }
        // After each round of eight ticks the chart reports exactly one changed box.
        EXPECT_EQ(Changes(s, DS_CHART), 1);
        const std::size_t longer = std::strlen(ds_curve_csv(s, 1));
        EXPECT_GT(longer, curve);
        curve = longer;
    }
    // The slow setting only lengthens the tick timer, from 10 ms to 100 ms.
    EXPECT_EQ(ds_tick_milliseconds(s), 10);
    ASSERT_EQ(ds_set_slow(s, 1), DS_OK);
    EXPECT_EQ(ds_tick_milliseconds(s), 100);
}

TEST(PageApi, TurnsTakeTheWindowsSteps) {
    const Session page = NewSession();
    report::Desk desk(SliderPositions{}, page::WindowBackground());
    // The page and the desk both appear and start before any turn, since Drehen is greyed until
    // Start.
    ASSERT_EQ(ds_appear(page.get()) | ds_start(page.get()), DS_OK);
    desk.Appear();
    desk.Start();
    ASSERT_EQ(ds_turn_forward(page.get()), DS_OK);
    // A whole turn reports its step count through ds_turn_steps, which must equal the count the
    // desk's own turn returns. The rotated flag follows each turn.
    EXPECT_EQ(ds_turn_steps(page.get()), desk.TurnForward());
    EXPECT_EQ(ds_rotated(page.get()), 1);
    ASSERT_EQ(ds_turn_back(page.get()), DS_OK);
    EXPECT_EQ(ds_turn_steps(page.get()), desk.TurnBack());
    EXPECT_EQ(ds_rotated(page.get()), 0);
}

// A page animates a turn from its own timer, five ticks to a turn step as the window's timers
// run; the view ends where the window's would, and a new turn ends the one under way.
TEST(PageApi, TurnInTimerStepsEndsAsTheWindowsTurn) {
    const Session page = NewSession();
    ds_session* s = page.get();
    report::Desk desk(SliderPositions{}, page::WindowBackground());
    ASSERT_EQ(ds_appear(s) | ds_start(s), DS_OK);
    desk.Appear();
    desk.Start();
    EXPECT_EQ(ds_turn_step(s), 0) << "a step without a turn";
    ASSERT_EQ(ds_begin_turn_forward(s), DS_OK);
    desk.BeginTurnForward();
    // ds_turning gives 1 while a forward turn is under way. The check at the end shows 2 for a
    // backward turn.
    EXPECT_EQ(ds_turning(s), 1);
    int steps = 0;
    // One turn step, then five ticks, on both sides, as a 50 ms turn timer and a 10 ms tick timer
    // would interleave. The loop counts the steps until the page's step returns 0 and the desk's
    // TurnStep returns false.
    for (bool turning = true; turning; ++steps) {
        turning = ds_turn_step(s) != 0;
        EXPECT_EQ(turning, desk.TurnStep());
        ASSERT_EQ(ds_tick(s, 5), DS_OK);
        ASSERT_EQ(ds_running(s), 1);
        for (int k = 0; k < 5; ++k) {
            desk.Tick();
        }
        ASSERT_LT(steps, 1000) << "the turn never ends";
    }
    // More than one step shows the turn was animated rather than done at once, and the scene must
    // end exactly where the desk's does.
    EXPECT_GT(steps, 1);
    EXPECT_EQ(ds_turning(s), 0);
    EXPECT_EQ(ds_rotated(s), 1);
    EXPECT_EQ(BytesOf(s, DS_SCENE), BytesOf(desk.Pictures().SceneBitmap().Pixels()));

    ASSERT_EQ(ds_begin_turn_back(s), DS_OK);
    // The first step of the backward turn returns 1, so the turn is under way when Drehen is
    // pressed.
    ASSERT_EQ(ds_turn_step(s), 1);
    // Drehen is greyed while the scene turns back, so pressing it leaves the turn going on.
    ASSERT_EQ(ds_control_enabled(s, DS_BUTTON10), 0);
    ASSERT_EQ(ds_begin_turn_forward(s), DS_OK);
    EXPECT_EQ(ds_turning(s), 2) << "the backward turn goes on";
}

// A code that does not decode is refused with the core's reason and changes nothing.
TEST(PageApi, BadTaskCodeIsRefusedAndChangesNothing) {
    const Session page = NewSession();
    ds_session* s = page.get();
    // A seed text makes a new task. Its code and observations are kept to check that no refusal
    // changes them.
    ASSERT_EQ(ds_new_task(s, "123"), DS_OK);
    const std::string code = ds_task_code(s);
    ASSERT_FALSE(code.empty());
    const std::vector<double> observations = ObservationsOf(s);
    ASSERT_FALSE(observations.empty());
    for (const char* bad : {"", "ABCD", "0000-0000-0000-0000-0000", "UUUU-UUUU-UUUU-UUUU-UUUU"}) {
        SCOPED_TRACE(bad);
        // The core's own DecodeTask gives the expected refusal. The page must pass on its context,
        // id, arguments and filled text unchanged.
        const DecodedTask decoded = DecodeTask(bad);
        ASSERT_FALSE(decoded.task.has_value());
        EXPECT_EQ(ds_load_task(s, bad), DS_REFUSED);
        EXPECT_EQ(ds_error_code(s), DS_REFUSED);
        EXPECT_STREQ(ds_error_context(s), decoded.message.context);
        EXPECT_STREQ(ds_error_id(s), decoded.message.source);
        ASSERT_EQ(ds_error_arg_count(s), static_cast<int>(decoded.message.args.size()));
        for (std::size_t i = 0; i < decoded.message.args.size(); ++i) {
            EXPECT_EQ(ds_error_arg(s, static_cast<int>(i)), decoded.message.args[i]);
        }
        EXPECT_EQ(ds_error_text(s), Filled(decoded.message));
        EXPECT_EQ(ds_task_code(s), code);
        EXPECT_EQ(ObservationsOf(s), observations);
    }
    // A null code is refused like a bad one, not reported as a bad argument.
    EXPECT_EQ(ds_load_task(s, nullptr), DS_REFUSED);
    // The next call that succeeds clears the error.
    EXPECT_EQ(ds_load_task(s, code.c_str()), DS_OK);
    EXPECT_EQ(ds_error_code(s), DS_OK);
    // The error id returns to empty along with the error code.
    EXPECT_STREQ(ds_error_id(s), "");
}

// Another session that loads the code has the same observations; resolving shows the hidden
// values beside the student's.
TEST(PageApi, TaskCodeCarriesTheTask) {
    const Session teacher = NewSession();
    const Session student = NewSession();
    ASSERT_EQ(ds_new_task(teacher.get(), "4294967295"), DS_OK);
    // The student session loads the teacher's code and must get equal observations and an equal
    // code back.
    ASSERT_EQ(ds_load_task(student.get(), ds_task_code(teacher.get())), DS_OK);
    EXPECT_EQ(ObservationsOf(student.get()), ObservationsOf(teacher.get()));
    EXPECT_STREQ(ds_task_code(student.get()), ds_task_code(teacher.get()));
    const std::string hidden = ds_panel(student.get());
    ASSERT_EQ(ds_resolve_task(student.get()), DS_OK);
    const std::string resolved = ds_panel(student.get());
    // The panel JSON is searched as text: taskResolved true and the hidden values beside the
    // student's appear only after ds_resolve_task.
    EXPECT_NE(resolved.find("\"taskResolved\":true"), std::string::npos);
    EXPECT_NE(resolved.find("\"beside\":\"hidden\""), std::string::npos);
    EXPECT_EQ(hidden.find("\"beside\":\"hidden\""), std::string::npos);
    // A negative seed text is refused for a new task.
    EXPECT_EQ(ds_new_task(student.get(), "-1"), DS_REFUSED);
}

struct CsvCase {
    int choice;       // 0 the model, 1 a published system with days and km/s
    int decimalPoint; // '.' and ',', or ',' and ';'
};

// Observations written out and read back in another session are the same observations.
TEST(PageApi, CsvRoundTripsTheObservations) {
    // Each choice is written with both decimal settings and read into a fresh session, so nothing
    // but the CSV text carries the data.
    for (const CsvCase c : {CsvCase{0, 1}, CsvCase{0, 0}, CsvCase{1, 1}, CsvCase{1, 0}}) {
        SCOPED_TRACE(c.choice * 10 + c.decimalPoint);
        const Session out = NewSession();
        ASSERT_EQ(ds_choose_system(out.get(), c.choice), DS_OK);
        ASSERT_EQ(ds_set_plan(out.get(), 40, 2.5, 1.5, "7"), DS_OK);
        ASSERT_EQ(ds_observe(out.get()), DS_OK);
        const std::string csv = ds_observations_csv(out.get(), c.decimalPoint);
        // The field separator follows the decimal setting: a comma when the point is the decimal,
        // a semicolon when the comma is. Finding it shows that the setting took effect.
        EXPECT_NE(csv.find(c.decimalPoint ? ',' : ';'), std::string::npos);

        const Session in = NewSession();
        ASSERT_EQ(ds_import_csv(in.get(), csv.c_str()), DS_OK) << ds_error_text(in.get());
        const std::vector<double> sent = ObservationsOf(out.get());
        const std::vector<double> read = ObservationsOf(in.get());
        ASSERT_EQ(read.size(), sent.size());
        // The forty observations of the plan all come back.
        ASSERT_EQ(ds_observation_count(in.get()), 40);
        for (std::size_t i = 0; i < sent.size(); i += 4) {
            EXPECT_EQ(read[i], sent[i]);                 // tick
            EXPECT_NEAR(read[i + 1], sent[i + 1], 1e-9); // periods, ten digits
            EXPECT_EQ(read[i + 2], sent[i + 2]);         // velocity
            EXPECT_EQ(read[i + 3], sent[i + 3]);         // sigma
        }
    }
}

TEST(PageApi, BadCsvIsRefusedAndChangesNothing) {
    const Session page = NewSession();
    ds_session* s = page.get();
    ASSERT_EQ(ds_set_plan(s, 10, 1, 1, "3") | ds_observe(s), DS_OK);
    const std::vector<double> observations = ObservationsOf(s);
    // An empty text, a row whose velocity is not a number, and a row with a negative sigma are
    // each refused. Each refusal has an error id, and the observations stay as they were.
    for (const char* bad :
         {"", "tick,time_periods,velocity_chart_units,sigma_chart_units\n1,0.004,x,3\n",
          "tick,time_periods,velocity_chart_units,sigma_chart_units\n5,0.00625,1,-1\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ds_import_csv(s, bad), DS_REFUSED);
        EXPECT_STRNE(ds_error_id(s), "");
        EXPECT_EQ(ObservationsOf(s), observations);
    }
}

// The page learns from the core which kind of table it took, and whether a file may be read at
// all, rather than knowing the core's rules itself.
TEST(PageApi, SaysWhetherItShowsMeasurementsAndWhichTablesItReads) {
    const Session page = NewSession();
    ds_session* s = page.get();
    // Measurements count as shown only for a table with published columns or for a built-in set.
    // The program's own observations, even read back in, count as observations.
    EXPECT_EQ(ds_measurements_shown(s), 0);
    ASSERT_EQ(ds_set_plan(s, 10, 1, 1, "3") | ds_observe(s), DS_OK);
    const std::string own = ds_observations_csv(s, 1);
    EXPECT_EQ(ds_measurements_shown(s), 0) << "the program's own observations";
    ASSERT_EQ(ds_choose_system(s, 1), DS_OK);
    // A table in days and km/s, read after choosing a published system.
    ASSERT_EQ(ds_import_csv(s, "time_days,rv_kms,sigma_kms\n0,10,1\n5,20,1\n9,-3,1\n21,4,1\n30,8,"
                               "1\n44,-6,1\n57,12,1\n"),
              DS_OK)
        << ds_error_text(s);
    EXPECT_EQ(ds_measurements_shown(s), 1) << "published measurements";
    ASSERT_EQ(ds_import_csv(s, own.c_str()), DS_OK) << ds_error_text(s);
    EXPECT_EQ(ds_measurements_shown(s), 0) << "observations again";
    // The last choice is a built-in set of measurements, which shows measurements without any
    // import.
    ASSERT_EQ(ds_choose_system(s, page::PageSession::ChoiceCount() - 1), DS_OK);
    EXPECT_EQ(ds_measurements_shown(s), 1) << "built-in measurements";

    struct SizeCase {
        double bytes;
        int status;
    };
    // Sizes up to 10,000,000 bytes pass and one byte more is refused. A negative size is a bad
    // argument rather than a refusal.
    for (const SizeCase c :
         {SizeCase{0, DS_OK}, SizeCase{10'000'000, DS_OK}, SizeCase{10'000'001, DS_REFUSED},
          SizeCase{1e30, DS_REFUSED}, SizeCase{-1, DS_BAD_ARGUMENT}}) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(ds_check_table_size(s, c.bytes), c.status);
    }
    ASSERT_EQ(ds_check_table_size(s, 2e7), DS_REFUSED);
    // A size refusal carries the context "Csv", which the page can use to place the message.
    EXPECT_STREQ(ds_error_context(s), "Csv");
}

// Noiseless observations give back the K, e and omega of the sliders that made them.
TEST(PageApi, FitOfNoiselessObservationsGivesBackTheSliders) {
    for (const SliderPositions sliders :
         {SliderPositions{60, 120, 45, 100, 3}, SliderPositions{127, 103, 45, -292, 3},
          SliderPositions{250, 40, 20, -50, 3}}) {
        const Session page = NewSession();
        ds_session* s = page.get();
        ASSERT_EQ(ds_set_slider(s, DS_INCLINATION, sliders.inclination) |
                      ds_set_slider(s, DS_MASS_RATIO, sliders.massRatio) |
                      ds_set_slider(s, DS_ECCENTRICITY, sliders.eccentricity) |
                      ds_set_slider(s, DS_PERIASTRON, sliders.periastron),
                  DS_OK);
        // Before any fit, has_fit reads 0 and every fit value reads NaN.
        EXPECT_EQ(ds_has_fit(s), 0);
        EXPECT_TRUE(std::isnan(ds_fit_value(s, DS_FIT_K)));
        // A sigma of zero makes the observations noiseless, so the fit must give back the model's
        // values to about a millionth.
        ASSERT_EQ(ds_set_plan(s, 25, 3, 0, "17") | ds_observe(s), DS_OK);
        ASSERT_EQ(ds_fit(s), DS_OK) << ds_error_text(s);
        ASSERT_EQ(ds_has_fit(s), 1);
        const Evaluation truth = Evaluate(sliders);
        EXPECT_NEAR(ds_fit_value(s, DS_FIT_K), truth.semiAmplitude, 1e-6 * truth.semiAmplitude);
        EXPECT_NEAR(ds_fit_value(s, DS_FIT_E), truth.eccentricity, 1e-6);
        // Omega is compared modulo a full turn. For example, remainder by 2π maps a difference of
        // 2π − 1e-7 to about −1e-7, which passes.
        EXPECT_LT(std::abs(std::remainder(ds_fit_value(s, DS_FIT_OMEGA) - truth.periastron,
                                          2 * static_cast<double>(Pi))),
                  1e-5);
        EXPECT_NEAR(ds_fit_value(s, DS_FIT_M_MIN), truth.minimumMass, 1e-5 * truth.minimumMass);
        // An unknown value id such as 99 stays NaN even after a fit.
        EXPECT_TRUE(std::isnan(ds_fit_value(s, 99)));
    }
}

TEST(PageApi, FitWithoutObservationsIsRefused) {
    const Session page = NewSession();
    EXPECT_EQ(ds_fit(page.get()), DS_REFUSED);
    EXPECT_STRNE(ds_error_text(page.get()), "");
    EXPECT_EQ(ds_has_fit(page.get()), 0);
}

// A bad plan or seed is refused with the lesson's own reason and leaves the plan as it was.
TEST(PageApi, BadPlanIsRefusedWithTheLessonsReason) {
    struct Plan {
        int count;
        double span;
        double sigma;
        const char* seed;
    };
    // Five plans the lesson refuses, each checked first by asserting that a reason was caught. The
    // page must refuse each one with the same reason id.
    for (const Plan plan : {Plan{2, 1, 1, "1"}, Plan{20, 9, 1, "1"}, Plan{20, 1, -1, "1"},
                            Plan{20, 1, 1, "x"}, Plan{20, 1, 1, "99999999999"}}) {
        SCOPED_TRACE(plan.count);
        Lesson lesson = FittingLesson();
        std::string reason;
        try {
            lesson.SetPlan({plan.count, plan.span, plan.sigma, Lesson::SeedFromText(plan.seed)});
        } catch (const TextError& refusal) {
            reason = refusal.GetText().source;
        }
        ASSERT_FALSE(reason.empty());
        const Session page = NewSession();
        ds_session* s = page.get();
        EXPECT_EQ(ds_set_plan(s, plan.count, plan.span, plan.sigma, plan.seed), DS_REFUSED);
        EXPECT_EQ(ds_error_id(s), reason);
        // Observing after the refusal uses the default plan's count, which shows that the refused
        // plan was not kept.
        ASSERT_EQ(ds_observe(s), DS_OK);
        EXPECT_EQ(ds_observation_count(s), ObservationPlan{}.count);
    }
}

// The scatter is typed in the units shown; the value given out, typed back, keeps the plan's own
// in chart units, and any other is converted.
TEST(PageApi, ScatterIsTypedInTheUnitsShown) {
    // Index 0 and then each real system. The bound is inclusive, so the last real system is
    // covered too.
    for (int index = 0; index <= static_cast<int>(RealSystems().size()); ++index) {
        SCOPED_TRACE(index);
        Lesson lesson = FittingLesson();
        lesson.ChooseSystem(index, 3);
        const LessonUnits& units = lesson.Units();
        // The plan's sigma converted to the units shown. Typed back, it must give the plan's own
        // chart-unit sigma exactly, not a value that went through a second conversion.
        const double shown = units.Velocity(lesson.Plan().sigma);
        const Session page = NewSession();
        ds_session* s = page.get();
        ASSERT_EQ(ds_choose_system(s, index), DS_OK);
        ASSERT_EQ(ds_set_plan(s, 20, 3, shown, "1") | ds_observe(s), DS_OK);
        EXPECT_EQ(ObservationsOf(s)[3], lesson.Plan().sigma);
        ASSERT_EQ(ds_set_plan(s, 20, 3, 0.7, "1") | ds_observe(s), DS_OK);
        // Any other typed value goes through ChartUnits, for example 0.7 in the units shown.
        EXPECT_EQ(ObservationsOf(s)[3], units.ChartUnits(0.7));
    }
}

// A system puts the sliders where the lesson says, as if the student had moved them; a built-in
// set of measurements brings its system and its measurements.
TEST(PageApi, ChoosingASystemMovesTheSliders) {
    ASSERT_GT(ds_choice_count(), 2);
    // Indices up to the number of real systems are systems; the indices after them are built-in
    // measurement sets, which bring observations that can be fitted.
    for (int index = 1; index < ds_choice_count(); ++index) {
        SCOPED_TRACE(index);
        const Session page = NewSession();
        ds_session* s = page.get();
        ASSERT_EQ(ds_choose_system(s, index), DS_OK) << ds_error_text(s);
        EXPECT_EQ(ds_choice(s), index);
        EXPECT_STRNE(ds_choice_name(s, index), "");
        if (index <= static_cast<int>(RealSystems().size())) {
            Lesson lesson = FittingLesson();
            const SliderPositions expected = *lesson.ChooseSystem(index, 3);
            EXPECT_EQ(ds_slider(s, DS_INCLINATION), expected.inclination);
            EXPECT_EQ(ds_slider(s, DS_MASS_RATIO), expected.massRatio);
            EXPECT_EQ(ds_slider(s, DS_ECCENTRICITY), expected.eccentricity);
            EXPECT_EQ(ds_slider(s, DS_PERIASTRON), expected.periastron);
            // As published until the student moves a slider of the system.
            const std::string unchanged = "\"changed\":" + page::JsonOf(Text{});
            EXPECT_NE(std::string(ds_panel(s)).find(unchanged), std::string::npos);
            ASSERT_EQ(ds_set_slider(s, DS_ECCENTRICITY, expected.eccentricity + 1), DS_OK);
            EXPECT_EQ(std::string(ds_panel(s)).find(unchanged), std::string::npos);
        } else {
            EXPECT_GT(ds_observation_count(s), 0);
            EXPECT_EQ(ds_fit(s), DS_OK) << ds_error_text(s);
        }
    }
    const Session page = NewSession();
    // One past the last choice is a bad argument, and the choice stays 0.
    EXPECT_EQ(ds_choose_system(page.get(), ds_choice_count()), DS_BAD_ARGUMENT);
    EXPECT_EQ(ds_choice(page.get()), 0);
}

// The panel carries the lesson's texts, with their templates and values, in the chosen format.
TEST(PageApi, PanelCarriesTheLessonsTexts) {
    const Session page = NewSession();
    ds_session* s = page.get();
    const Lesson lesson = FittingLesson();
    // Once with comma decimals and point grouping, once with point decimals and no grouping. The
    // rows' JSON must match the lesson's reading in each format.
    for (const NumberFormat& format : {NumberFormat{",", "."}, NumberFormat{".", ""}}) {
        ASSERT_EQ(ds_set_number_format(s, format.decimal.c_str(), format.group.c_str()), DS_OK);
        const std::string panel = ds_panel(s);
        const EvaluationReading reading = ReadEvaluation(SliderPositions{}, lesson, format);
        ASSERT_FALSE(reading.rows.empty());
        for (const PanelValue& row : reading.rows) {
            EXPECT_NE(panel.find(page::JsonOf(row.value)), std::string::npos) << row.name;
        }
        // Quality is null until there are observations; after ds_observe it is no longer null.
        EXPECT_NE(panel.find("\"quality\":null"), std::string::npos);
    }
    ASSERT_EQ(ds_observe(s), DS_OK);
    EXPECT_EQ(std::string(ds_panel(s)).find("\"quality\":null"), std::string::npos);
}

// The panel's quality compares the observations with the curve the chart shows beside them,
// as the window's line does: right after "Anpassen" on measurements, the fitted curve.
TEST(PanelJson, QualityComparesWithTheCurveShown) {
    page::PageSession session;
    session.Appear();
    // The last choice brings built-in measurements, so Fit has something to fit and the fitted
    // curve is shown beside them.
    session.ChooseSystem(page::PageSession::ChoiceCount() - 1);
    ASSERT_FALSE(session.Lessons().Observations().empty());
    session.Fit();
    ASSERT_TRUE(session.FittedCurveShown());
    const auto quality = session.CurveBeside().quality;
    ASSERT_TRUE(quality.has_value());
    const Lesson& lesson = session.Lessons();
    const std::string shown =
        page::JsonOf(ReadQuality(*quality, lesson.Units(), session.Numbers()));
    const std::string sliders =
        page::JsonOf(ReadQuality(Quality(lesson.Observations(), session.Simulation().Sliders()),
                                 lesson.Units(), session.Numbers()));
    // If the sliders' curve gave the same quality text, finding it in the panel would not show
    // which curve the panel compared with.
    ASSERT_NE(shown, sliders) << "the case cannot tell the two curves apart";
    EXPECT_NE(page::PanelJson(session).find(shown), std::string::npos);
}

// Texts leave as JSON that any parser reads: quotes, backslashes and control characters escaped,
// UTF-8 as it is.
TEST(PanelJson, EscapesWhatJsonNeedsEscaped) {
    const Text text{"Ctx", "Wert \"%1\"\n", {"a\\b", "°"}};
    EXPECT_EQ(page::JsonOf(text),
              "{\"context\":\"Ctx\",\"id\":\"Wert \\\"%1\\\"\\u000a\",\"args\":[\"a\\\\b\",\"°\"],"
              "\"text\":\"Wert \\\"a\\\\b\\\"\\u000a\"}");
}

namespace {

// A picture of the axes as the page might decode one: a row short of the chart, as the
// window's is, in the module's byte order.
PixelBuffer SomeAxes() {
    // Each pixel's colour depends on x and y, so a row or column out of place changes the bytes.
    // The height is one row short of the chart, like the window's axes.
    PixelBuffer axes(ChartWidth, ChartHeight - 1, PixelFormat::Rgb32);
    for (int y = 0; y < axes.Height(); ++y) {
        for (int x = 0; x < axes.Width(); ++x) {
            axes.Words(y)[x] = OpaqueRgb(x % 256, (3 * y) % 256, (x + y) % 256);
        }
    }
    return axes;
}

void GiveAxes(ds_session* s, const PixelBuffer& axes) {
    const auto bytes = BytesOf(axes);
    // The page receives padding-free rows with four bytes per pixel, as BytesOf lays them out.
    ASSERT_EQ(ds_set_chart_background(s, bytes.data(), axes.Width(), axes.Height()), DS_OK)
        << ds_error_text(s);
}

// The page's own copy of a picture, kept by copying only the rectangles said to have changed.
struct CopyByChanges {
    int picture;
    std::vector<std::uint8_t> bytes;

    // Copies each changed rectangle row by row from the padded pixels into the padding-free copy.
    // Reading the changes also empties them, so each call copies only what changed since the last.
    void Follow(ds_session* s) {
        const std::int32_t* changes = ds_picture_changes(s, picture);
        const auto bpp = std::size_t(ds_picture_bytes_per_pixel(s, picture));
        const auto stride = std::size_t(ds_picture_stride(s, picture));
        const auto row = std::size_t(ds_picture_width(s, picture)) * bpp;
        const std::uint8_t* pixels = ds_picture_pixels(s, picture);
        for (int k = 0; k < changes[0]; ++k) {
            const std::int32_t* r = changes + 1 + 4 * k;
            for (int y = r[1]; y < r[1] + r[3]; ++y) {
                // For example, with four bytes per pixel and a width of 100, a rectangle at x = 3
                // on row 2 starts at 2 × 400 + 12 = 812 in the copy. In the source it starts at 2
                // × stride + 12.
                std::memcpy(bytes.data() + std::size_t(y) * row + std::size_t(r[0]) * bpp,
                            pixels + std::size_t(y) * stride + std::size_t(r[0]) * bpp,
                            std::size_t(r[2]) * bpp);
            }
        }
    }
};

} // namespace

// The composed chart is the axes the page gave with the desk's curve over them, after every
// step; a page that copies only the changed rectangles of either chart picture keeps both whole.
TEST(PageApi, ChartViewIsTheAxesWithTheCurveOverThem) {
    const Session page = NewSession();
    ds_session* s = page.get();
    report::Desk desk(SliderPositions{}, page::WindowBackground());
    const PixelBuffer noAxes(0, 0, PixelFormat::Rgb32);
    // The window's background shape fills what the axes do not cover, the same colour the page
    // composes with.
    const Rgb ground = Designed("Shape1").fill;
    // Before the page gives its axes, the chart shows what lies beneath it.
    EXPECT_EQ(BytesOf(s, DS_CHART_VIEW),
              BytesOf(ComposeChart(noAxes, desk.Chart().Surface().Pixels(), ground)));
    const PixelBuffer axes = SomeAxes();
    GiveAxes(s, axes);
    // Both copies start whole from the bytes after GiveAxes, then follow only the changes each
    // step reports.
    CopyByChanges view{DS_CHART_VIEW, BytesOf(s, DS_CHART_VIEW)};
    CopyByChanges curve{DS_CHART, BytesOf(s, DS_CHART)};
    EXPECT_EQ(ds_picture_width(s, DS_CHART_VIEW), ChartWidth);
    EXPECT_EQ(ds_picture_height(s, DS_CHART_VIEW), ChartHeight);
    EXPECT_EQ(ds_picture_bytes_per_pixel(s, DS_CHART_VIEW), 4);
    for (const Step& step : WindowSteps) {
        SCOPED_TRACE(step.name);
        ASSERT_EQ(step.page(s), DS_OK) << ds_error_text(s);
        step.desk(desk);
        const auto shown = BytesOf(ComposeChart(axes, desk.Chart().Surface().Pixels(), ground));
        EXPECT_EQ(BytesOf(s, DS_CHART_VIEW), shown);
        EXPECT_EQ(ds_picture_hash(s, DS_CHART_VIEW), HashOf(shown));
        view.Follow(s);
        curve.Follow(s);
        EXPECT_EQ(view.bytes, shown);
        // The bare curve's copy must match the desk's chart, so its change list must cover
        // everything the curve changed.
        EXPECT_EQ(curve.bytes, BytesOf(desk.Chart().Surface().Pixels()));
    }
    // New axes show at once, everywhere.
    PixelBuffer other = SomeAxes();
    // One flat colour makes the new axes differ from the varied ones before, so a view that kept
    // the old axes would show it.
    other.Fill(OpaqueRgb(250, 250, 240));
    GiveAxes(s, other);
    view.Follow(s);
    const auto shown = BytesOf(ComposeChart(other, desk.Chart().Surface().Pixels(), ground));
    EXPECT_EQ(view.bytes, shown);
    // New axes change the composed view but not the bare curve, whose change list stays empty.
    EXPECT_EQ(Changes(s, DS_CHART), 0);
}

TEST(PageApi, AxesThatDoNotFitAreRefused) {
    const Session page = NewSession();
    ds_session* s = page.get();
    const auto before = BytesOf(s, DS_CHART_VIEW);
    // The buffer is big enough for every size tried, so a refusal cannot come from too few bytes.
    const std::vector<std::uint8_t> pixels(std::size_t(4) * (ChartWidth + 1) * ChartHeight, 0x80);
    for (const auto& [width, height] :
         {std::pair(ChartWidth + 1, 10), std::pair(10, ChartHeight + 1), std::pair(-1, 10)}) {
        // A width one too large, a height one too large, and a negative width are each a bad
        // argument.
        EXPECT_EQ(ds_set_chart_background(s, pixels.data(), width, height), DS_BAD_ARGUMENT);
    }
    EXPECT_EQ(ds_set_chart_background(s, nullptr, 10, 10), DS_BAD_ARGUMENT);
    // None of the refused calls changed the view.
    EXPECT_EQ(BytesOf(s, DS_CHART_VIEW), before);
    EXPECT_EQ(ds_set_chart_background(s, pixels.data(), 10, 10), DS_OK);
    // A 10 by 10 picture fits and changes the view.
    EXPECT_NE(BytesOf(s, DS_CHART_VIEW), before);
}

TEST(PageApi, ControlIdsAreTheDesignedNames) {
    const std::pair<int, const char*> ids[] = {
        {DS_BUTTON1, "Button1"},   {DS_BUTTON3, "Button3"},   {DS_BUTTON7, "Button7"},
        {DS_BUTTON8, "Button8"},   {DS_BUTTON4, "Button4"},   {DS_BUTTON2, "Button2"},
        {DS_BUTTON10, "Button10"}, {DS_BUTTON11, "Button11"}, {DS_BUTTON9, "Button9"},
        {DS_PANEL3, "Panel3"},     {DS_IMAGE5, "Image5"},     {DS_IMAGE3, "Image3"}};
    // The page's ids are the enum's values, so each id cast to Control must give the same designed
    // name.
    ASSERT_EQ(std::size(ids), std::size_t(report::ControlCount));
    for (const auto& [id, name] : ids) {
        EXPECT_STREQ(report::NameOf(static_cast<report::Control>(id)), name);
        // Every one of them is in the window's design.
        EXPECT_NO_THROW(Designed(name));
    }
}

// What the window's handlers do to its run buttons, the pages and the timers, event by event:
// the controls that each event changes, with their state after it.
TEST(PageApi, RunControlsFollowTheWindowsHandlers) {
    struct Expected {
        int control;
        bool shown;
        bool enabled;
    };
    struct Row {
        const char* event;
        std::function<int(ds_session*)> call;
        std::vector<Expected> controls;
        int running;
    };
    // Steps the turn until ds_turn_step returns 0, then gives the session's error code as the
    // row's status.
    const auto turnToTheEnd = [](ds_session* s) {
        while (ds_turn_step(s) != 0) {
        }
        return ds_error_code(s);
    };
    // The rows run in order on one session, and each lists only the controls its event changes.
    // The created row gives the design's state, with Drehen greyed until Start.
    const Row rows[] = {
        {"created",
         [](ds_session*) { return DS_OK; },
         {{DS_BUTTON1, true, true},
          {DS_BUTTON3, true, true},
          {DS_BUTTON7, false, true},
          {DS_BUTTON10, true, false},
          {DS_BUTTON11, false, true},
          {DS_PANEL3, false, true}},
         0},
        {"appear", ds_appear, {{DS_BUTTON10, true, false}, {DS_BUTTON7, false, true}}, 0},
        {"start",
         ds_start,
         {{DS_BUTTON10, true, true}, {DS_BUTTON3, true, true}, {DS_BUTTON7, false, true}},
         1},
        {"stop", ds_stop, {{DS_BUTTON3, false, true}, {DS_BUTTON7, true, true}}, 0},
        {"continue", ds_continue, {{DS_BUTTON3, true, true}, {DS_BUTTON7, false, true}}, 1},
        {"info",
         ds_show_info,
         {{DS_PANEL3, true, true},
          {DS_IMAGE5, true, true},
          {DS_IMAGE3, false, true},
          {DS_BUTTON3, false, true},
          {DS_BUTTON7, true, true}},
         0},
        {"formulas", ds_show_formulas, {{DS_IMAGE5, false, true}, {DS_IMAGE3, true, true}}, 0},
        {"back",
         ds_back,
         {{DS_PANEL3, false, true}, {DS_BUTTON3, true, true}, {DS_BUTTON7, false, true}},
         1},
        {"begin the turn",
         ds_begin_turn_forward,
         {{DS_BUTTON10, false, true}, {DS_BUTTON11, true, false}},
         1},
        {"turned", turnToTheEnd, {{DS_BUTTON10, false, true}, {DS_BUTTON11, true, true}}, 1},
        {"begin turning back",
         ds_begin_turn_back,
         {{DS_BUTTON10, true, false}, {DS_BUTTON11, false, true}},
         1},
        {"turned back", turnToTheEnd, {{DS_BUTTON10, true, true}, {DS_BUTTON11, false, true}}, 1},
    };
    const Session page = NewSession();
    ds_session* s = page.get();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        // ASSERT ends the test at the first refused event, since every later row expects the state
        // the earlier rows left.
        ASSERT_EQ(row.call(s), DS_OK) << ds_error_text(s);
        for (const Expected& e : row.controls) {
            EXPECT_EQ(ds_control_shown(s, e.control), e.shown ? 1 : 0) << e.control;
            EXPECT_EQ(ds_control_enabled(s, e.control), e.enabled ? 1 : 0) << e.control;
        }
        EXPECT_EQ(ds_running(s), row.running);
        // The buttons that no handler touches stay as designed.
        for (const int id : {DS_BUTTON1, DS_BUTTON8, DS_BUTTON4, DS_BUTTON2, DS_BUTTON9}) {
            EXPECT_EQ(ds_control_shown(s, id), 1);
            EXPECT_EQ(ds_control_enabled(s, id), 1);
        }
    }
    // Ids out of range, −1 and ControlCount, read as neither shown nor enabled.
    EXPECT_EQ(ds_control_shown(s, -1), 0);
    EXPECT_EQ(ds_control_enabled(s, report::ControlCount), 0);
    // The turn timer stays at 50 ms, while the slow mode lengthens the tick timer from 10 ms to
    // 100 ms.
    EXPECT_EQ(ds_turn_milliseconds(s), 50);
    EXPECT_EQ(ds_tick_milliseconds(s), 10);
    ASSERT_EQ(ds_set_slow(s, 1), DS_OK);
    EXPECT_EQ(ds_tick_milliseconds(s), 100);
}

// The edits beside the sliders write what the window's edits write: whole degrees, the mass
// ratio with one decimal, the eccentricity with up to 15 significant digits and the periastron's
// angle in whole degrees with its sign, in the session's decimal separator.
TEST(PageApi, EditsShowTheSlidersValuesAsTheWindowWritesThem) {
    struct Case {
        int slider;
        int position;
        int edit;
        const char* german;
        const char* english;
    };
    // Each case is read first in the session's first, comma-decimal format, then again after
    // switching to point decimals without grouping.
    for (const Case& c : {Case{DS_INCLINATION, 0, DS_EDIT1, "0", "0"},
                          Case{DS_INCLINATION, 360, DS_EDIT1, "360", "360"},
                          Case{DS_MASS_RATIO, 200, DS_EDIT2, "20,0", "20.0"},
                          Case{DS_MASS_RATIO, 33, DS_EDIT2, "3,3", "3.3"},
                          Case{DS_ECCENTRICITY, 0, DS_EDIT3, "0", "0"},
                          Case{DS_PERIASTRON, -314, DS_EDIT4, "0\u00b0", "0\u00b0"}}) {
        SCOPED_TRACE(c.german);
        const Session page = NewSession();
        ds_session* s = page.get();
        // Each case uses a fresh session, so the number format starts as the session's default
        // every time.
        ASSERT_EQ(ds_appear(s), DS_OK);
        ASSERT_EQ(ds_set_slider(s, c.slider, c.position), DS_OK);
        EXPECT_STREQ(ds_edit_text(s, c.edit), c.german);
        ASSERT_EQ(ds_set_number_format(s, ".", ""), DS_OK);
        EXPECT_STREQ(ds_edit_text(s, c.edit), c.english);
    }
}

// Across their ranges the texts follow the model's own values: the eccentricity as printf's %g
// writes 15 digits, the angle rounded to whole degrees.
TEST(PageApi, EditsFollowTheModelsValues) {
    const Session page = NewSession();
    ds_session* s = page.get();
    ASSERT_EQ(ds_appear(s), DS_OK);
    // Steps of 7 and of 29 sample each range without visiting every position.
    for (int position = EccentricityRange.minimum; position <= EccentricityRange.maximum;
         position += 7) {
        ASSERT_EQ(ds_set_slider(s, DS_ECCENTRICITY, position), DS_OK);
        char expected[64];
        // The eccentricity is written with %.15g, and the point is replaced by the comma of the
        // session's first format, for example "0.5" becomes "0,5".
        std::snprintf(expected, sizeof expected, "%.15g", EccentricityFromSlider(position));
        std::string german = expected;
        std::replace(german.begin(), german.end(), '.', ',');
        EXPECT_EQ(ds_edit_text(s, DS_EDIT3), german) << position;
    }
    for (int position = PeriastronRange.minimum; position <= PeriastronRange.maximum;
         position += 29) {
        ASSERT_EQ(ds_set_slider(s, DS_PERIASTRON, position), DS_OK);
        const double degrees = PeriastronAngleFromSlider(position) * 180.0 / std::numbers::pi;
        // Far from a half, where double and extended rounding could part.
        if (std::abs(degrees - std::floor(degrees) - 0.5) < 1e-6) {
            continue;
        }
        // The angle is rounded to whole degrees with lround and followed by the degree sign.
        EXPECT_EQ(ds_edit_text(s, DS_EDIT4), std::to_string(std::lround(degrees)) + "\u00b0")
            << position;
    }
    // Ids 4 and −1 are not edits and give an empty text.
    EXPECT_STREQ(ds_edit_text(s, 4), "");
    EXPECT_STREQ(ds_edit_text(s, -1), "");
}

// The markers' rows are the lesson's, and the help on setting markers keeps its room only while
// no pair of markers, no fit and no measurements need it; the fit of measurements takes the
// rows' room too.
TEST(PageApi, PanelMarkersFollowTheMarkersAndTheFit) {
    const Session page = NewSession();
    ds_session* s = page.get();
    const auto markers = [&] { return std::string(ds_panel_markers(s)); };
    const auto has = [](const std::string& json, const std::string& part) {
        return json.find(part) != std::string::npos;
    };
    // With nothing set, the rows are shown and the help keeps its room.
    const std::string none = markers();
    for (const PanelValue& row : ReadMarkers(FittingLesson(), NumberFormat{",", "."})) {
        EXPECT_TRUE(has(none, page::JsonOf(row.value))) << row.name;
    }
    EXPECT_TRUE(has(none, "\"rowsShown\":true,\"helpShown\":true"));

    ASSERT_EQ(ds_appear(s), DS_OK);
    ASSERT_EQ(ds_start(s), DS_OK);
    // 300 ticks draw a curve to click on. One click leaves the help shown, and the second makes a
    // pair and hides it.
    ASSERT_EQ(ds_tick(s, 300), DS_OK);
    ASSERT_EQ(ds_click_chart(s, 40, 100), DS_OK);
    EXPECT_TRUE(has(markers(), "\"helpShown\":true"));
    ASSERT_EQ(ds_click_chart(s, 200, 300), DS_OK);
    const std::string two = markers();
    EXPECT_TRUE(has(two, "\"rowsShown\":true,\"helpShown\":false"));
    EXPECT_NE(two, none);
    ASSERT_EQ(ds_clear_markers(s), DS_OK);
    // Clearing the markers returns the JSON exactly to its first form.
    EXPECT_EQ(markers(), none);

    ASSERT_EQ(ds_observe(s), DS_OK);
    ASSERT_EQ(ds_fit(s), DS_OK);
    // A fit of the program's own observations also hides the help but keeps the rows.
    EXPECT_TRUE(has(markers(), "\"rowsShown\":true,\"helpShown\":false"));

    EXPECT_STREQ(ds_measurements_source(s), "");
    // The first built-in measurement set: its cited source becomes the measurements source, and
    // the help returns until they are fitted.
    ASSERT_EQ(ds_choose_system(s, 1 + int(RealSystems().size())), DS_OK);
    EXPECT_STREQ(ds_measurements_source(s), CitedSource(Load(BuiltInMeasurementSets()[0])).c_str());
    EXPECT_TRUE(has(markers(), "\"rowsShown\":true,\"helpShown\":true"));
    ASSERT_EQ(ds_fit(s), DS_OK) << ds_error_text(s);
    // A fit of measurements hides both the rows and the help.
    EXPECT_TRUE(has(markers(), "\"rowsShown\":false,\"helpShown\":false"));
}
