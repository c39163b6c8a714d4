/*
 * The C entry points that the browser page calls. Each ds_ function takes a session that holds the
 * core PageSession and the composed chart. Work runs through Guarded: Pressed adds the run
 * buttons' checks, GuardedText returns texts and Numbers returns number arrays. Guarded records a
 * status and error fields in the session instead of letting an exception out, then brings the
 * composed chart up to date. Results live in session members, so a returned pointer stays valid
 * until a later call refills that member. Plain queries such as ds_running or ds_slider read the
 * session directly and leave the error fields alone.
 */
#include "PageApi.h"

#include "ColumnJson.h"
#include "Csv.h"
#include "EditTexts.h"
#include "PageSession.h"
#include "PanelJson.h"
#include "Readings.h"
#include "Report.h"
#include "ShownChart.h"
#include "Text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

using doppelstern::Text;
using doppelstern::TextError;
using doppelstern::page::PageSession;
using doppelstern::page::Slider;

// The page's whole state: the core session, the composed chart that DS_CHART_VIEW shows, the error
// of the last guarded call, and reusable buffers whose data pointers are handed to JavaScript.
struct ds_session {
    PageSession session;
    doppelstern::page::ShownChart chart;
    // Starts at DS_OK, so ds_error_code reads OK before any call has run.
    int status = DS_OK;
    std::string errorContext;
    std::string errorId;
    std::vector<std::string> errorArgs;
    std::string errorText;
    // What the last call returned, kept until the next one.
    std::string text;
    // Refilled by ds_picture_changes: slot 0 holds the rectangle count, then four ints per
    // rectangle.
    std::vector<std::int32_t> changes;
    // Four doubles per observation, rebuilt by each ds_observations call; it has no count prefix,
    // so the page pairs it with ds_observation_count.
    std::vector<double> observations;
    // Filled through Numbers; its first element is always a count.
    std::vector<double> numbers;
    // Steps of the last whole turn. It is set only when a ds_turn_forward or ds_turn_back step
    // completes, so an ignored or failed press leaves the previous count.
    int turnSteps = 0;
};

namespace {

// Overwrites all five error fields together; Guarded calls it with DS_OK and empty values to clear
// the last error before a step runs.
void Fail(ds_session* s, int status, std::string context, std::string id,
          std::vector<std::string> args, std::string text) {
    s->status = status;
    s->errorContext = std::move(context);
    s->errorId = std::move(id);
    s->errorArgs = std::move(args);
    s->errorText = std::move(text);
}

// The composed chart follows the curve after every call that may have drawn on it, so that
// it is whole whenever the page reads it.
void FollowChart(ds_session* s) {
    // Hands the curve surface's pixels and the change region taken from the desk to the
    // ShownChart, so DS_CHART_VIEW matches DS_CHART.
    auto& desk = s->session.Simulation();
    s->chart.Follow(desk.Chart().Surface().Pixels(), desk.TakeChartChanges());
}

// Runs one call: a refusal or failure becomes the session's error, nothing escapes into the
// page, whose JavaScript cannot catch a C++ exception.
template <typename Step> int Guarded(ds_session* s, Step step) {
    // Clearing first means a successful call never leaves an earlier call's error behind.
    Fail(s, DS_OK, {}, {}, {}, {});
    try {
        step();
        // Following the chart inside the try means a failure while composing is reported like a
        // failure of the step itself.
        FollowChart(s);
    } catch (const TextError& refusal) {
        const Text& reason = refusal.GetText();
        // The core Text's context and source become the page's context and id, so the page can
        // translate it, while what() supplies the German text.
        Fail(s, DS_REFUSED, reason.context, reason.source, reason.args, refusal.what());
    } catch (const doppelstern::page::BadArgument& mistake) {
        // A BadArgument's message serves as both id and text, under the "Messages" context.
        Fail(s, DS_BAD_ARGUMENT, "Messages", mistake.what(), {}, mistake.what());
    } catch (const std::bad_alloc&) {
        // bad_alloc is caught before std::exception, so a fixed German message replaces whatever
        // what() would say.
        Fail(s, DS_FAILED, "Messages", "Zu wenig Speicher", {}, "Zu wenig Speicher");
    } catch (const std::exception& failure) {
        Fail(s, DS_FAILED, "Messages", failure.what(), {}, failure.what());
    }
    // Only after a failure: the success path already followed the chart inside the try.
    if (s->status != DS_OK) {
        // What a failed step drew before it stopped is shown too, as in the window.
        FollowChart(s);
    }
    return s->status;
}

// The same for a call that returns a text: the text, or NULL after a failure.
template <typename Make> const char* GuardedText(ds_session* s, Make make) {
    // The made text is stored in s->text so the returned pointer outlives the lambda.
    const int status = Guarded(s, [&] { s->text = make(); });
    // On failure the page gets NULL, not the stale text still held in s->text.
    return status == DS_OK ? s->text.c_str() : nullptr;
}

// JavaScript passes null for a missing string.
std::string_view TextOf(const char* text) {
    // A null pointer becomes an empty view, so the core sees a missing seed or code the same as
    // "".
    return text != nullptr ? std::string_view(text) : std::string_view();
}

// An array of numbers for the page, kept in the session until the next call; after a failure
// an array of no items.
template <typename Fill> const double* Numbers(ds_session* s, Fill fill) {
    // Cleared so the fill appends to an empty vector and the count it pushes first lands at index
    // 0.
    s->numbers.clear();
    if (Guarded(s, [&] { fill(s->numbers); }) != DS_OK) {
        // A failure leaves the single number 0, so the page reads a count of zero items. For
        // example, a failing ds_markers returns [0].
        s->numbers.assign(1, 0);
    }
    return s->numbers.data();
}

// Valid slider ids run from 0 up to, but not including, SliderCount.
bool IsSlider(int slider) {
    return slider >= 0 && slider < doppelstern::page::SliderCount;
}

bool IsControl(int control) {
    return control >= 0 && control < doppelstern::report::ControlCount;
}

// The caller must check the id with IsControl first; the int is cast straight to Control and used
// as an index.
const doppelstern::report::ControlState& ControlOf(const ds_session* s, int control) {
    return s->session.Simulation().Controls()[static_cast<doppelstern::report::Control>(control)];
}

using doppelstern::report::Control;

// A press of one of the window's run buttons: like a click on a greyed or hidden button (the
// pages' Zurück is seen only with their panel), a press of one that the user cannot press does
// nothing, so that a caller cannot take the simulation where the window's
// user cannot.
template <typename Action>
int Pressed(ds_session* s, doppelstern::report::Control button, Action action) {
    // A press goes through Guarded only if the button is both enabled and shown.
    const auto& controls = s->session.Simulation().Controls();
    // Zurück's own flags do not reflect its panel, so Button9 also needs Panel3 shown, as the
    // header's note on DS_PANEL3 says.
    const bool onPages = button == Control::Button9;
    if (!controls[button].enabled || !controls[button].shown ||
        (onPages && !controls[Control::Panel3].shown)) {
        // An ignored press returns DS_OK without running Guarded, so the error fields and
        // ds_error_code still report the previous call.
        return DS_OK;
    }
    return Guarded(s, action);
}

// Maps a DS_ picture id to its pixel buffer; every ds_picture_ accessor turns the nullptr for an
// unknown id into NULL or 0.
const doppelstern::PixelBuffer* PictureOf(const ds_session* s, int picture) {
    const auto& desk = s->session.Simulation();
    switch (picture) {
    case DS_SCENE:
        return &desk.Pictures().SceneBitmap().Pixels();
    case DS_CHART:
        return &desk.Chart().Surface().Pixels();
    case DS_CHART_VIEW:
        return &s->chart.Pixels();
    default:
        return nullptr;
    }
}

// Appends left, top, width and height, the order the header promises for ds_picture_changes.
void AddRect(std::vector<std::int32_t>& list, const doppelstern::Rect& r) {
    for (const std::int32_t value : {r.left, r.top, r.width, r.height}) {
        list.push_back(value);
    }
}

} // namespace

extern "C" {

// new throws bad_alloc, a std::exception, when memory runs out; that becomes the NULL the header
// documents.
ds_session* ds_create(void) {
    try {
        return new ds_session;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void ds_destroy(ds_session* session) {
    delete session;
}

// The error getters only read, so the page may call them in any order and any number of times.
int ds_error_code(const ds_session* s) {
    return s->status;
}
const char* ds_error_context(const ds_session* s) {
    return s->errorContext.c_str();
}
const char* ds_error_id(const ds_session* s) {
    return s->errorId.c_str();
}
int ds_error_arg_count(const ds_session* s) {
    return static_cast<int>(s->errorArgs.size());
}
const char* ds_error_arg(const ds_session* s, int index) {
    // An index outside 0 to count - 1 yields "" instead of reading past the vector.
    if (index < 0 || index >= ds_error_arg_count(s)) {
        return "";
    }
    return s->errorArgs[static_cast<std::size_t>(index)].c_str();
}
const char* ds_error_text(const ds_session* s) {
    return s->errorText.c_str();
}

int ds_appear(ds_session* s) {
    return Guarded(s, [s] { s->session.Appear(); });
}
int ds_start(ds_session* s) {
    return Pressed(s, Control::Button1, [s] { s->session.Start(); });
}
int ds_stop(ds_session* s) {
    return Pressed(s, Control::Button3, [s] { s->session.Stop(); });
}
int ds_continue(ds_session* s) {
    return Pressed(s, Control::Button7, [s] { s->session.Continue(); });
}
// count goes to Tick unchecked; per the header, the run's stopping can make it do fewer ticks.
int ds_tick(ds_session* s, int count) {
    return Guarded(s, [s, count] { s->session.Tick(count); });
}
int ds_running(const ds_session* s) {
    return s->session.Running() ? 1 : 0;
}
int ds_rotated(const ds_session* s) {
    return s->session.Simulation().State().SceneRotated ? 1 : 0;
}
// NaN stands for an empty optional, which is before the first Start.
double ds_sweep_anomaly(const ds_session* s) {
    return s->session.Simulation().SweepAnomaly().value_or(
        std::numeric_limits<double>::quiet_NaN());
}

int ds_show_info(ds_session* s) {
    return Pressed(s, Control::Button8, [s] { s->session.ShowInfo(); });
}
int ds_show_formulas(ds_session* s) {
    return Pressed(s, Control::Button4, [s] { s->session.ShowFormulas(); });
}
int ds_back(ds_session* s) {
    return Pressed(s, Control::Button9, [s] { s->session.Back(); });
}
// The && stops on an unknown id, so ControlOf never indexes out of range and the answer is 0.
int ds_control_shown(const ds_session* s, int control) {
    return IsControl(control) && ControlOf(s, control).shown ? 1 : 0;
}
int ds_control_enabled(const ds_session* s, int control) {
    return IsControl(control) && ControlOf(s, control).enabled ? 1 : 0;
}
int ds_turn_milliseconds(const ds_session* s) {
    return s->session.Simulation().Controls().turnInterval;
}

// Not guarded: the error fields stay, but s->text is overwritten, so a text pointer returned
// earlier now reads the edit's text.
const char* ds_edit_text(ds_session* s, int edit) {
    if (edit < 0 || edit >= doppelstern::page::EditCount) {
        return "";
    }
    s->text = EditText(s->session, static_cast<doppelstern::page::Edit>(edit));
    return s->text.c_str();
}

int ds_set_slider(ds_session* s, int slider, int position) {
    return Guarded(s, [s, slider, position] {
        // The check runs inside the lambda so an unknown slider comes back as DS_BAD_ARGUMENT with
        // its message.
        if (!IsSlider(slider)) {
            throw doppelstern::page::BadArgument("no such slider");
        }
        s->session.SetSlider(static_cast<Slider>(slider), position);
    });
}
int ds_slider(const ds_session* s, int slider) {
    // 0 for an unknown slider, which the caller cannot tell apart from a real position of 0.
    return IsSlider(slider) ? s->session.SliderPosition(static_cast<Slider>(slider)) : 0;
}
int ds_slider_minimum(int slider) {
    return IsSlider(slider) ? doppelstern::page::RangeOf(static_cast<Slider>(slider)).minimum : 0;
}
int ds_slider_maximum(int slider) {
    return IsSlider(slider) ? doppelstern::page::RangeOf(static_cast<Slider>(slider)).maximum : 0;
}
int ds_edge_on(ds_session* s) {
    return Guarded(s, [s] { s->session.EdgeOn(); });
}
int ds_set_orbits_visible(ds_session* s, int visible) {
    return Guarded(s, [s, visible] { s->session.SetOrbitsVisible(visible != 0); });
}
int ds_set_slow(ds_session* s, int slow) {
    return Guarded(s, [s, slow] { s->session.SetSlow(slow != 0); });
}
int ds_tick_milliseconds(const ds_session* s) {
    return s->session.TickMilliseconds();
}
int ds_turn_forward(ds_session* s) {
    // turnSteps takes the count that TurnForward returns, read later through ds_turn_steps.
    return Pressed(s, Control::Button10, [s] { s->turnSteps = s->session.TurnForward(); });
}
int ds_turn_back(ds_session* s) {
    return Pressed(s, Control::Button11, [s] { s->turnSteps = s->session.TurnBack(); });
}
int ds_turn_steps(const ds_session* s) {
    return s->turnSteps;
}
int ds_begin_turn_forward(ds_session* s) {
    // Only starts the turn; each later ds_turn_step advances it by one timer step.
    return Pressed(s, Control::Button10, [s] { s->session.Simulation().BeginTurnForward(); });
}
int ds_begin_turn_back(ds_session* s) {
    return Pressed(s, Control::Button11, [s] { s->session.Simulation().BeginTurnBack(); });
}
int ds_turn_step(ds_session* s) {
    // A failed step leaves turning false, so a page loop that waits for 0 stops, with the reason
    // in the error fields.
    bool turning = false;
    Guarded(s, [s, &turning] { turning = s->session.Simulation().TurnStep(); });
    return turning ? 1 : 0;
}
int ds_turning(const ds_session* s) {
    // The turning state converted to int; the header gives 0 for none, 1 for forward and 2 for
    // back.
    return static_cast<int>(s->session.Simulation().Turning());
}

const uint8_t* ds_picture_pixels(const ds_session* s, int picture) {
    const auto* pixels = PictureOf(s, picture);
    return pixels != nullptr ? pixels->Bits() : nullptr;
}
int ds_picture_width(const ds_session* s, int picture) {
    const auto* pixels = PictureOf(s, picture);
    return pixels != nullptr ? pixels->Width() : 0;
}
int ds_picture_height(const ds_session* s, int picture) {
    const auto* pixels = PictureOf(s, picture);
    return pixels != nullptr ? pixels->Height() : 0;
}
int ds_picture_stride(const ds_session* s, int picture) {
    const auto* pixels = PictureOf(s, picture);
    return pixels != nullptr ? static_cast<int>(pixels->BytesPerLine()) : 0;
}
int ds_picture_bytes_per_pixel(const ds_session* s, int picture) {
    const auto* pixels = PictureOf(s, picture);
    return pixels != nullptr ? pixels->BytesPerPixel() : 0;
}

const int32_t* ds_picture_changes(ds_session* s, int picture) {
    // Slot 0 is reserved for the count, which is filled in once the rectangles are known.
    s->changes.assign(1, 0);
    if (picture == DS_SCENE) {
        const doppelstern::Region changed = s->session.Simulation().TakeSceneChanges();
        for (const doppelstern::Rect& r : changed.Rects()) {
            AddRect(s->changes, r);
        }
    } else if (picture == DS_CHART || picture == DS_CHART_VIEW) {
        // Follows the chart first so that drawing done since the last guarded call reaches the
        // ShownChart before its changes are taken.
        FollowChart(s);
        const doppelstern::Rect r =
            picture == DS_CHART ? s->chart.TakeCurveChanges() : s->chart.TakeShownChanges();
        if (!r.IsEmpty()) {
            AddRect(s->changes, r);
        }
    }
    // Rectangle count from the size: two scene rectangles give a size of 9, and (9 - 1) / 4 = 2.
    s->changes[0] = static_cast<std::int32_t>((s->changes.size() - 1) / 4);
    return s->changes.data();
}

int ds_set_chart_background(ds_session* s, const uint8_t* pixels, int width, int height) {
    return Guarded(s, [=] {
        // Rejects a null buffer and any size beyond the chart. A width or height of 0 passes and
        // copies no rows.
        if (pixels == nullptr || width < 0 || height < 0 || width > doppelstern::ChartWidth ||
            height > doppelstern::ChartHeight) {
            throw doppelstern::page::BadArgument("the axes' picture does not fit the chart");
        }
        doppelstern::PixelBuffer axes(width, height, doppelstern::PixelFormat::Rgb32);
        // The page's rows are packed at width * 4 bytes, for example 2400 bytes for a width of
        // 600. They are copied one by one because the PixelBuffer's rows are reached through
        // Row(y).
        const auto rowBytes = std::size_t(width) * 4;
        for (int y = 0; y < height; ++y) {
            std::memcpy(axes.Row(y), pixels + std::size_t(y) * rowBytes, rowBytes);
        }
        // The axes are given together with the curve's current pixels, so the composed view can be
        // made at once.
        s->chart.SetAxes(std::move(axes), s->session.Simulation().Chart().Surface().Pixels());
    });
}

const char* ds_picture_hash(ds_session* s, int picture) {
    return GuardedText(s, [s, picture] {
        const auto* pixels = PictureOf(s, picture);
        if (pixels == nullptr) {
            throw doppelstern::page::BadArgument("no such picture");
        }
        doppelstern::report::Fnv64 hash;
        // Only width * bytes-per-pixel bytes of each row are hashed, never the stride's padding. A
        // 3-pixel row at 4 bytes hashes 12 bytes even with a 16-byte stride, matching the page's
        // packed copy.
        const auto rowBytes = std::size_t(pixels->Width()) * std::size_t(pixels->BytesPerPixel());
        for (int y = 0; y < pixels->Height(); ++y) {
            hash.Add(pixels->Row(y), rowBytes);
        }
        return doppelstern::report::Hex(hash.Value());
    });
}

int ds_set_number_format(ds_session* s, const char* decimal, const char* group) {
    return Guarded(s, [s, decimal, group] {
        // Null separators reach SetNumberFormat as empty strings.
        s->session.SetNumberFormat({std::string(TextOf(decimal)), std::string(TextOf(group))});
    });
}
int ds_choice_count(void) {
    return PageSession::ChoiceCount();
}
const char* ds_choice_name(ds_session* s, int index) {
    // Guarded, so a core exception for an index outside the choices becomes the call's error and
    // the result is NULL.
    return GuardedText(s, [index] { return PageSession::ChoiceName(index); });
}
int ds_choose_system(ds_session* s, int index) {
    return Guarded(s, [s, index] { s->session.ChooseSystem(index); });
}
int ds_choice(const ds_session* s) {
    return s->session.Choice();
}

int ds_set_plan(ds_session* s, int count, double span_periods, double sigma, const char* seed) {
    // The seed goes to SetPlan as the text was typed, without parsing here.
    return Guarded(s, [=] { s->session.SetPlan(count, span_periods, sigma, TextOf(seed)); });
}
int ds_observe(ds_session* s) {
    return Guarded(s, [s] { s->session.Observe(); });
}
int ds_clear_observations(ds_session* s) {
    return Guarded(s, [s] { s->session.ClearObservations(); });
}
int ds_observation_count(const ds_session* s) {
    return static_cast<int>(s->session.Lessons().Observations().size());
}
const double* ds_observations(ds_session* s) {
    s->observations.clear();
    for (const doppelstern::Observation& o : s->session.Lessons().Observations()) {
        // The tick is widened to double so that all four values share one array.
        for (const double value : {double(o.tick), o.periods, o.velocity, o.sigma}) {
            s->observations.push_back(value);
        }
    }
    return s->observations.data();
}

int ds_fit(ds_session* s) {
    return Guarded(s, [s] { s->session.Fit(); });
}
int ds_has_fit(const ds_session* s) {
    return s->session.Lessons().LastFit() ? 1 : 0;
}
double ds_fit_value(const ds_session* s, int value) {
    const auto& fit = s->session.Lessons().LastFit();
    if (!fit) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Listed in the order of the header's DS_FIT_ enum, so the enum value is the index; for
    // example, DS_FIT_CHI2 = 6 picks chiSquarePerDegree.
    const double values[] = {
        fit->semiAmplitude,      fit->semiAmplitudeError, fit->eccentricity,
        fit->eccentricityError,  fit->periastron,         fit->periastronError,
        fit->chiSquarePerDegree, fit->massFunction,       fit->massFunctionError,
        fit->minimumMass,        fit->minimumMassError};
    const int count = static_cast<int>(std::size(values));
    // Any index outside the 11 entries yields NaN, the same as having no fit.
    return value >= 0 && value < count ? values[value] : std::numeric_limits<double>::quiet_NaN();
}

int ds_new_task(ds_session* s, const char* seed) {
    return Guarded(s, [s, seed] { s->session.NewTask(TextOf(seed)); });
}
int ds_load_task(ds_session* s, const char* code) {
    return Guarded(s, [s, code] { s->session.LoadTask(TextOf(code)); });
}
int ds_resolve_task(ds_session* s) {
    return Guarded(s, [s] { s->session.ResolveTask(); });
}
const char* ds_task_code(ds_session* s) {
    return GuardedText(s, [s] { return s->session.Lessons().TaskCode(); });
}

const char* ds_observations_csv(ds_session* s, int decimal_point) {
    // A nonzero decimal_point selects the '.' and ',' style, 0 selects ',' and ';'.
    return GuardedText(s, [=] { return s->session.ObservationsCsv(decimal_point != 0); });
}
const char* ds_curve_csv(ds_session* s, int decimal_point) {
    return GuardedText(s, [=] { return s->session.CurveCsv(decimal_point != 0); });
}
int ds_import_csv(ds_session* s, const char* text) {
    return Guarded(s, [s, text] { s->session.ImportCsv(TextOf(text)); });
}
const char* ds_panel(ds_session* s) {
    return GuardedText(s, [s] { return doppelstern::page::PanelJson(s->session); });
}
const char* ds_panel_markers(ds_session* s) {
    return GuardedText(s, [s] { return doppelstern::page::MarkerPanelJson(s->session); });
}
const char* ds_measurements_source(ds_session* s) {
    return GuardedText(s, [s] { return doppelstern::page::MeasurementsSource(s->session); });
}

int ds_measurements_shown(const ds_session* s) {
    return s->session.Lessons().Measurements() ? 1 : 0;
}

int ds_check_table_size(ds_session* s, double bytes) {
    return Guarded(s, [bytes] {
        // Written as !(bytes >= 0) so that NaN is refused as well as negative sizes.
        if (!(bytes >= 0)) {
            throw doppelstern::page::BadArgument("a table's size is a count of bytes");
        }
        // Clamped to 1e18 so the conversion stays within uint64_t range; an Infinity size reaches
        // CheckTableSize as 1e18.
        doppelstern::CheckTableSize(static_cast<std::uint64_t>(std::min(bytes, 1e18)));
    });
}

const char* ds_view_descriptions(ds_session* s) {
    // Joins the JSON of each text with commas. The size() > 1 test works because the lone "[" has
    // size 1, so no comma precedes the first item.
    const auto list = [](const doppelstern::Texts& texts) {
        std::string json = "[";
        for (const Text& text : texts) {
            if (json.size() > 1) {
                json += ',';
            }
            json += doppelstern::page::JsonOf(text);
        }
        return json + "]";
    };
    // Outside Guarded, so the last call's error survives. Only bad_alloc is turned into NULL, and
    // s->text is overwritten.
    try {
        const PageSession& session = s->session;
        const doppelstern::ViewDescriptions views = doppelstern::DescribeViews(
            session.Simulation().Sliders(), session.Running(),
            session.Simulation().State().SceneRotated, session.Lessons(), session.Numbers());
        s->text = "{\"chart\":" + list(views.chart) + ",\"scene\":" + list(views.scene) + "}";
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return s->text.c_str();
}

const char* ds_pointer_readout(ds_session* s, double x, double y) {
    return GuardedText(s, [=] {
        std::string json = "[";
        for (const Text& line : s->session.PointerReadout(x, y)) {
            if (json.size() > 1) {
                json += ',';
            }
            json += doppelstern::page::JsonOf(line);
        }
        return json + "]";
    });
}
// The first number counts the numbers after it: 2 when no sample is near, giving [2, periods,
// velocity]. With a nearest sample it becomes 6, adding the sample's periods, velocity, x and y.
const double* ds_pointer_values(ds_session* s, double x, double y) {
    return Numbers(s, [=](std::vector<double>& numbers) {
        const doppelstern::PointerReading reading = s->session.ReadPointer(x, y);
        numbers = {2, reading.periods, reading.velocity};
        if (const auto& sample = reading.nearest) {
            // The sample's place is computed with the current PlotScale, so it moves when the
            // chart scale slider changes.
            const double scale = s->session.Simulation().State().PlotScale;
            const auto place = doppelstern::PlaceOnChart(sample->plotTime, sample->velocity, scale);
            numbers[0] = 6;
            for (const double value : {sample->periods, sample->velocity, place.x, place.y}) {
                numbers.push_back(value);
            }
        }
    });
}
int ds_click_chart(ds_session* s, double x, double y) {
    return Guarded(s, [=] { s->session.ClickChart(x, y); });
}
int ds_clear_markers(ds_session* s) {
    return Guarded(s, [s] { s->session.ClearMarkers(); });
}
// After the count come six numbers per marker, each starting with 1 for B (m.second) or 0 for A.
const double* ds_markers(ds_session* s) {
    return Numbers(s, [s](std::vector<double>& numbers) {
        const auto markers = s->session.Markers();
        numbers.push_back(double(markers.size()));
        for (const auto& m : markers) {
            for (const double value : {m.second ? 1.0 : 0.0, double(m.chart.x), double(m.chart.y),
                                       double(m.ring.x), double(m.ring.y), double(m.ringRadius)}) {
                numbers.push_back(value);
            }
        }
    });
}
const double* ds_observation_marks(ds_session* s) {
    return Numbers(s, [s](std::vector<double>& numbers) {
        const double scale = s->session.Simulation().State().PlotScale;
        const auto marks = s->session.ObservationMarks();
        numbers.push_back(double(marks.size()));
        for (const doppelstern::ChartObservation& o : marks) {
            const auto place = doppelstern::PlaceOnChart(o.plotTime, o.velocity, scale);
            // Rows grow downward, so place.y - reach is the error bar's top and place.y + reach
            // its bottom.
            const double reach = doppelstern::ErrorBarReach(o.sigma, scale);
            for (const double value : {place.x, place.y, place.y - reach, place.y + reach}) {
                numbers.push_back(value);
            }
        }
    });
}
const double* ds_model_curve(ds_session* s) {
    // The layout is the point count, the fitted-curve flag, then x and y per point, so the array
    // holds 2 + 2 * count numbers.
    return Numbers(s, [s](std::vector<double>& numbers) {
        const double scale = s->session.Simulation().State().PlotScale;
        const auto beside = s->session.CurveBeside();
        numbers.push_back(double(beside.shown.size()));
        numbers.push_back(s->session.FittedCurveShown() ? 1 : 0);
        for (const doppelstern::ChartCurvePoint& p : beside.shown) {
            const auto place = doppelstern::PlaceOnChart(p.plotTime, p.velocity, scale);
            numbers.push_back(place.x);
            numbers.push_back(place.y);
        }
    });
}
int ds_set_model_curve_hidden(ds_session* s, int hidden) {
    return Guarded(s, [=] { s->session.SetModelCurveHidden(hidden != 0); });
}

} // extern "C"
