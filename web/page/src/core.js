// The core's C interface (web/PageApi.h) as functions of the page, bound once through the
// module's cwrap. Every function of the interface is here, so that the page's parts share one
// binding and one session.

export const DS_OK = 0;
export const DS_SCENE = 0;
export const DS_CHART = 1;
export const DS_CHART_VIEW = 2;

const n = "number";
const s = "string";
// name in the page: [C name, what it returns, its arguments]
const Functions = {
  create: ["ds_create", n, []],
  destroy: ["ds_destroy", null, [n]],
  errorCode: ["ds_error_code", n, [n]],
  errorContext: ["ds_error_context", s, [n]],
  errorId: ["ds_error_id", s, [n]],
  errorArgCount: ["ds_error_arg_count", n, [n]],
  errorArg: ["ds_error_arg", s, [n, n]],
  errorText: ["ds_error_text", s, [n]],
  appear: ["ds_appear", n, [n]],
  start: ["ds_start", n, [n]],
  stop: ["ds_stop", n, [n]],
  continue: ["ds_continue", n, [n]],
  tick: ["ds_tick", n, [n, n]],
  running: ["ds_running", n, [n]],
  rotated: ["ds_rotated", n, [n]],
  sweepAnomaly: ["ds_sweep_anomaly", n, [n]],
  showInfo: ["ds_show_info", n, [n]],
  showFormulas: ["ds_show_formulas", n, [n]],
  back: ["ds_back", n, [n]],
  controlShown: ["ds_control_shown", n, [n, n]],
  controlEnabled: ["ds_control_enabled", n, [n, n]],
  turnMilliseconds: ["ds_turn_milliseconds", n, [n]],
  editText: ["ds_edit_text", s, [n, n]],
  setSlider: ["ds_set_slider", n, [n, n, n]],
  slider: ["ds_slider", n, [n, n]],
  sliderMinimum: ["ds_slider_minimum", n, [n]],
  sliderMaximum: ["ds_slider_maximum", n, [n]],
  edgeOn: ["ds_edge_on", n, [n]],
  setOrbitsVisible: ["ds_set_orbits_visible", n, [n, n]],
  setSlow: ["ds_set_slow", n, [n, n]],
  tickMilliseconds: ["ds_tick_milliseconds", n, [n]],
  turnForward: ["ds_turn_forward", n, [n]],
  turnBack: ["ds_turn_back", n, [n]],
  turnSteps: ["ds_turn_steps", n, [n]],
  beginTurnForward: ["ds_begin_turn_forward", n, [n]],
  beginTurnBack: ["ds_begin_turn_back", n, [n]],
  turnStep: ["ds_turn_step", n, [n]],
  turning: ["ds_turning", n, [n]],
  pixels: ["ds_picture_pixels", n, [n, n]],
  width: ["ds_picture_width", n, [n, n]],
  height: ["ds_picture_height", n, [n, n]],
  stride: ["ds_picture_stride", n, [n, n]],
  bytesPerPixel: ["ds_picture_bytes_per_pixel", n, [n, n]],
  changes: ["ds_picture_changes", n, [n, n]],
  pictureHash: ["ds_picture_hash", s, [n, n]],
  setChartBackground: ["ds_set_chart_background", n, [n, n, n, n]],
  setNumberFormat: ["ds_set_number_format", n, [n, s, s]],
  choiceCount: ["ds_choice_count", n, []],
  choiceName: ["ds_choice_name", s, [n, n]],
  chooseSystem: ["ds_choose_system", n, [n, n]],
  choice: ["ds_choice", n, [n]],
  setPlan: ["ds_set_plan", n, [n, n, n, n, s]],
  observe: ["ds_observe", n, [n]],
  clearObservations: ["ds_clear_observations", n, [n]],
  observationCount: ["ds_observation_count", n, [n]],
  observations: ["ds_observations", n, [n]],
  fit: ["ds_fit", n, [n]],
  hasFit: ["ds_has_fit", n, [n]],
  fitValue: ["ds_fit_value", n, [n, n]],
  newTask: ["ds_new_task", n, [n, s]],
  loadTask: ["ds_load_task", n, [n, s]],
  resolveTask: ["ds_resolve_task", n, [n]],
  taskCode: ["ds_task_code", s, [n]],
  observationsCsv: ["ds_observations_csv", s, [n, n]],
  curveCsv: ["ds_curve_csv", s, [n, n]],
  // The table's text as a pointer into the module's memory: a string argument would be copied
  // onto the module's small stack, which a table of a megabyte overflows.
  importCsv: ["ds_import_csv", n, [n, n]],
  panel: ["ds_panel", s, [n]],
  pointerReadout: ["ds_pointer_readout", s, [n, n, n]],
  pointerValues: ["ds_pointer_values", n, [n, n, n]],
  clickChart: ["ds_click_chart", n, [n, n, n]],
  clearMarkers: ["ds_clear_markers", n, [n]],
  markers: ["ds_markers", n, [n]],
  observationMarks: ["ds_observation_marks", n, [n]],
  modelCurve: ["ds_model_curve", n, [n]],
  setModelCurveHidden: ["ds_set_model_curve_hidden", n, [n, n]],
  panelMarkers: ["ds_panel_markers", s, [n]],
  measurementsSource: ["ds_measurements_source", s, [n]],
  measurementsShown: ["ds_measurements_shown", n, [n]],
  checkTableSize: ["ds_check_table_size", n, [n, n]],
};

export function bindCore(core) {
  const api = {};
  for (const [name, [cName, returns, args]] of Object.entries(Functions)) {
    api[name] = core.cwrap(cName, returns, args);
  }
  return api;
}

// An array of numbers the core returned as a pointer to its count and then its items, each of
// `width` numbers; read at once, since the next call may move or reuse the memory.
export function readNumbers(core, pointer, width = 1) {
  if (!pointer) return [];
  const at = pointer >> 3;
  const heap = core.HEAPF64;
  const count = heap[at];
  const items = [];
  for (let k = 0; k < count; ++k) {
    items.push(Array.from(heap.subarray(at + 1 + width * k, at + 1 + width * (k + 1))));
  }
  return items;
}
