#ifndef DOPPELSTERN_PAGE_API_H
#define DOPPELSTERN_PAGE_API_H

#include <stdint.h>

/* The browser page's way into the core: one session holds the simulation and the lesson, and
 * every call takes it first. Plain C types only, so that JavaScript calls them through cwrap and
 * reads pictures and numbers straight out of the module's memory.
 *
 * Calls that do something return a status: DS_OK, or a failure, which ds_error_* describe. A
 * refusal (DS_REFUSED) changes nothing; a failure of the model stops where it happened, as in the
 * window, whose error box then lets the student carry on. A refusal is the
 * core's reason for the user; the page translates it by its context and id, as the window does,
 * and fills in its args; ds_error_text is the German text. A failure of the model (DS_FAILED)
 * carries the German message as its id in the context "Messages". DS_BAD_ARGUMENT is the page's
 * own mistake (a slider position outside its range, an unknown picture).
 *
 * Memory: the session owns everything it returns. A returned string, list or number array stays
 * valid until the next call on the same session; a picture's pixels stay where they are for the
 * session's life, but the memory they lie in may be replaced when the module's memory grows, so
 * JavaScript takes a fresh view of HEAPU8 after every call. The error stays until the next call
 * that returns a status or a text. */

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ds_session ds_session;

enum { DS_OK = 0, DS_REFUSED = 1, DS_FAILED = 2, DS_BAD_ARGUMENT = 3 };
enum {
    DS_INCLINATION = 0,
    DS_MASS_RATIO = 1,
    DS_ECCENTRICITY = 2,
    DS_PERIASTRON = 3,
    DS_CHART_SCALE = 4
};
enum { DS_SCENE = 0, DS_CHART = 1, DS_CHART_VIEW = 2 };
/* Start, Stop, Weiter, Info, Formeln, Ende, Drehen, Zurückdrehen, the pages' Zurück, the pages'
 * panel, the info page and the formulas page. */
enum {
    DS_BUTTON1 = 0,
    DS_BUTTON3,
    DS_BUTTON7,
    DS_BUTTON8,
    DS_BUTTON4,
    DS_BUTTON2,
    DS_BUTTON10,
    DS_BUTTON11,
    DS_BUTTON9,
    DS_PANEL3,
    DS_IMAGE5,
    DS_IMAGE3
};
enum {
    DS_FIT_K = 0,
    DS_FIT_K_ERROR,
    DS_FIT_E,
    DS_FIT_E_ERROR,
    DS_FIT_OMEGA,
    DS_FIT_OMEGA_ERROR,
    DS_FIT_CHI2,
    DS_FIT_F_M,
    DS_FIT_F_M_ERROR,
    DS_FIT_M_MIN,
    DS_FIT_M_MIN_ERROR
};

/* The designed start: sliders at their start positions, the window's background. NULL only
 * when there is no memory. */
ds_session* ds_create(void);
void ds_destroy(ds_session* session);

/* The last status and what went wrong. */
int ds_error_code(const ds_session* session);
const char* ds_error_context(const ds_session* session);
const char* ds_error_id(const ds_session* session);
int ds_error_arg_count(const ds_session* session);
const char* ds_error_arg(const ds_session* session, int index);
const char* ds_error_text(const ds_session* session);

/* The simulation: the page's first showing, the run buttons, and `count` ticks of the timer,
 * fewer when the run stops (ds_running). */
int ds_appear(ds_session* session);
int ds_start(ds_session* session);
int ds_stop(ds_session* session);
int ds_continue(ds_session* session);
int ds_tick(ds_session* session, int count);
int ds_running(const ds_session* session);
/* Whether the scene is turned ("Zurückdrehen" is the button to show). */
int ds_rotated(const ds_session* session);
/* The true anomaly at which the chart's sweep began, NaN before the first Start. It places the
 * model curve and the observations on the chart, so the page asks for those again after ticks
 * only when it changed, as it does when a sweep begins anew. */
double ds_sweep_anomaly(const ds_session* session);
/* "Info" and "Formeln" (the page over the scene, the run stopped) and the pages' "Zurück". */
int ds_show_info(ds_session* session);
int ds_show_formulas(ds_session* session);
int ds_back(ds_session* session);
/* The window's run controls as its handlers leave them after every call, by designed name:
 * whether a control is shown (its own flag: one on DS_PANEL3 is seen only while the panel is)
 * and enabled; 0 for an unknown id. A call of the function of a run button that is not seen or
 * not enabled (ds_start ... ds_back, the turns) does nothing and returns DS_OK, as the window's
 * user cannot press such a button. */
int ds_control_shown(const ds_session* session, int control);
int ds_control_enabled(const ds_session* session, int control);
/* The turn timer's interval: one ds_turn_step every ds_turn_milliseconds. */
int ds_turn_milliseconds(const ds_session* session);

/* The texts of the edits beside the sliders (Edit1 ... Edit4: the inclination, the mass ratio,
 * the eccentricity and the periastron's angle) as the window writes them, with the decimal
 * separator of ds_set_number_format; "" for an unknown edit. */
enum { DS_EDIT1 = 0, DS_EDIT2, DS_EDIT3, DS_EDIT4 };
const char* ds_edit_text(ds_session* session, int edit);

/* The sliders, DS_INCLINATION ... DS_CHART_SCALE, in the units of their positions. */
int ds_set_slider(ds_session* session, int slider, int position);
int ds_slider(const ds_session* session, int slider);
int ds_slider_minimum(int slider);
int ds_slider_maximum(int slider);
int ds_edge_on(ds_session* session);
int ds_set_orbits_visible(ds_session* session, int visible);
/* "langsam": the page's frame loop keeps one tick per ds_tick_milliseconds. */
int ds_set_slow(ds_session* session, int slow);
int ds_tick_milliseconds(const ds_session* session);
/* A whole turn, each step followed by a tick while the run goes on; ds_turn_steps says how many
 * steps the last one took. */
int ds_turn_forward(ds_session* session);
int ds_turn_back(ds_session* session);
int ds_turn_steps(const ds_session* session);
/* The same in the turn timer's steps (every 50 ms in the window), for a page that animates it:
 * begin one, then call ds_turn_step from the timer until it returns 0. ds_turning is 0 without
 * a turn, 1 while turning forward, 2 while turning back. */
int ds_begin_turn_forward(ds_session* session);
int ds_begin_turn_back(ds_session* session);
int ds_turn_step(ds_session* session);
int ds_turning(const ds_session* session);

/* The pictures, DS_SCENE (32-bit words 0xAARRGGBB in the machine's byte order: B, G, R, A in
 * wasm's memory), DS_CHART (one byte of coverage per pixel: the curve is black where it is
 * not 0) and DS_CHART_VIEW (32-bit like the scene, opaque: the chart as the window shows it, the
 * axes' picture with the curve laid over it exactly as the window's painter lays it). Rows are
 * ds_picture_stride bytes apart; the scene view shows its top 580 rows. */
const uint8_t* ds_picture_pixels(const ds_session* session, int picture);
int ds_picture_width(const ds_session* session, int picture);
int ds_picture_height(const ds_session* session, int picture);
int ds_picture_stride(const ds_session* session, int picture);
int ds_picture_bytes_per_pixel(const ds_session* session, int picture);
/* What changed since the last time this was asked: the count of rectangles, then left, top,
 * width and height of each; a count of 0 when nothing did. */
const int32_t* ds_picture_changes(ds_session* session, int picture);
/* The picture of the axes that DS_CHART_VIEW lies over, as the page decoded it: `width` times
 * `height` 32-bit pixels in the byte order of the module's pictures (B, G, R, A; alpha is not
 * read), rows width * 4 bytes apart, copied. At most the chart's size; where it does not reach
 * (the window's picture is a row short), and until it is given, the window's ground shows. */
int ds_set_chart_background(ds_session* session, const uint8_t* pixels, int width, int height);
/* FNV-1a (64 bits, 16 hex digits) of the picture's rows, each width times bytes per pixel long,
 * top down: what the page reads from memory must hash the same. */
const char* ds_picture_hash(ds_session* session, int picture);

/* The lesson. Numbers in its texts are written with `decimal` and `group` (",", "." for German,
 * the default). */
int ds_set_number_format(ds_session* session, const char* decimal, const char* group);
/* 0 the model, 1 ... the published systems, then the built-in measurements. */
int ds_choice_count(void);
const char* ds_choice_name(ds_session* session, int index);
int ds_choose_system(ds_session* session, int index);
int ds_choice(const ds_session* session);
/* The observations box: the scatter in the units shown, the seed as typed. */
int ds_set_plan(ds_session* session, int count, double span_periods, double sigma,
                const char* seed);
int ds_observe(ds_session* session);
int ds_clear_observations(ds_session* session);
int ds_observation_count(const ds_session* session);
/* Four numbers an observation: tick, periods since Start, velocity and its sigma (chart units). */
const double* ds_observations(ds_session* session);
/* "Anpassen", and the fit's values (chart units and radians), NaN without a fit. */
int ds_fit(ds_session* session);
int ds_has_fit(const ds_session* session);
double ds_fit_value(const ds_session* session, int value);
/* The unknown-system task. */
int ds_new_task(ds_session* session, const char* seed);
int ds_load_task(ds_session* session, const char* code);
int ds_resolve_task(ds_session* session);
const char* ds_task_code(ds_session* session);
/* CSV texts, with '.' and ',' when decimal_point is not 0, else with ',' and ';'; NULL on a
 * failure. Import takes either style, and published measurements too. */
const char* ds_observations_csv(ds_session* session, int decimal_point);
const char* ds_curve_csv(ds_session* session, int decimal_point);
int ds_import_csv(ds_session* session, const char* text);
/* The panel as one JSON text (see PanelJson.h); NULL on a failure. */
const char* ds_panel(ds_session* session);
/* What a screen reader says the chart and the scene show, as the window describes them, in one
 * JSON text: {"chart":[...],"scene":[...]}, each a list of texts like the panel's, translated
 * one by one and joined. It reads only, and leaves the last error as it was, so that a page may
 * ask for it between a failed call and its error box; NULL only when there is no memory. */
const char* ds_view_descriptions(ds_session* session);
/* The markers' rows of the panel and whether they and the help on setting them are shown, as
 * one JSON text: {"rows":[{"name":...,"value":...}],"rowsShown":...,"helpShown":...}, the texts
 * as in ds_panel; NULL on a failure. */
const char* ds_panel_markers(ds_session* session);
/* The source that shown measurements cite, "" without measurements. */
const char* ds_measurements_source(ds_session* session);
/* 1 while the lesson shows measurements (built in or imported), 0 for the program's own
 * observations or none. */
int ds_measurements_shown(const ds_session* session);
/* Whether a table of `bytes` bytes may be read at all, asked before reading a file: DS_REFUSED,
 * with the core's reason, for one over the table reader's limit. */
int ds_check_table_size(ds_session* session, double bytes);

/* The marks that the page draws over the chart and the scene, in the chart's pixels (x to the
 * right, y down from its top left corner) and the scene's. Each array of numbers begins with
 * the count of its items (of its numbers, for ds_pointer_values).
 *
 * The cursor's readout at the pointer's pixel: a JSON array of texts like the panel's, the
 * pointer's moment and velocity and the nearest sample's. */
const char* ds_pointer_readout(ds_session* session, double x, double y);
/* The same as numbers: the pointer's periods since Start and velocity (chart units), then, with
 * a count of 6, the nearest sample's periods and velocity and its place on the chart (x, y);
 * with a count of 2 there are no samples. */
const double* ds_pointer_values(ds_session* session, double x, double y);
/* A click on the chart: the nearest sample becomes marker A, the next click's B, a further one
 * moves the nearer; and the right click's clearing. Markers go when the curve is erased. */
int ds_click_chart(ds_session* session, double x, double y);
int ds_clear_markers(ds_session* session);
/* Six numbers a marker: 0 for A or 1 for B, its pixel on the chart (column, row), the centre of
 * its ring in the scene (column, row) and the ring's radius. */
const double* ds_markers(ds_session* session);
/* Four numbers an observation, in the order of ds_observations: its place on the chart (x, y)
 * and the rows of its error bar's ends (top, bottom). */
const double* ds_observation_marks(ds_session* session);
/* The curve beside the observations: after the count, 1 when it is the fit of shown
 * measurements (else 0, the sliders' model curve), then x and y of each point; none without
 * observations or while hidden. */
const double* ds_model_curve(ds_session* session);
int ds_set_model_curve_hidden(ds_session* session, int hidden);

#ifdef __cplusplus
}
#endif

#endif
