// The marks over the chart and the scene: transparent canvases stacked exactly over the two
// paint boxes, one for each lifetime as the window keeps them (over the chart, bottom up, the
// model curve, the observations, the markers and the cursor; over the scene, the markers'
// rings). The paint boxes' own pixels are never drawn into. Each layer is drawn again only when
// its numbers from the core have changed, so that a pointer move redraws the cursor alone.
//
// The chart's top layer takes the pointer, mouse, pen and touch alike: the readout follows it
// and goes when it leaves; a click or tap sets marker A, the next B, a further one moves the
// nearer; a right click clears them, as clearMarkers does for the keyboard.

import { DS_OK } from "./core.js";
import { clear, drawCursor, drawMarkers, drawModelCurve, drawObservations, drawRings } from "./marksDraw.js";
import { copyList, itemsOf, sameNumbers } from "./marksPlaces.js";
import { coreText } from "./translate.js";

const ChartScale = 4;
const ChartLayers = ["model-curve", "observations", "markers", "cursor"];
const Empty = new Float64Array(0);

let installed = null;

// Removes both markers and their rings, as the right click does.
export function clearMarkers() {
  return installed ? installed.clearMarkers() : DS_OK;
}

// A transparent canvas of the paint box's size at the paint box's place.
function layerOver(doc, box, name) {
  const layer = doc.createElement("canvas");
  layer.className = "marks-layer";
  layer.dataset.marks = name;
  layer.width = box.width;
  layer.height = box.height;
  layer.style.left = box.style.left;
  layer.style.top = box.style.top;
  layer.setAttribute("aria-hidden", "true");
  return layer;
}

// Above everything drawn on the window itself and beneath its panels, as the window stacks its
// overlays right under the panel of the sliders.
function stackOver(doc, box, names) {
  const layers = names.map((name) => layerOver(doc, box, name));
  doc.querySelector('[data-control="Panel2"]').before(...layers);
  return Object.fromEntries(names.map((name, k) => [name, layers[k].getContext("2d")]));
}

// The readout's lines in the page's language, translated by their context as the window does.
function readoutLines(json, english, language) {
  if (!json) return null;
  return JSON.parse(json).map((line) =>
    coreText(english, language, line),
  );
}

// The chart's pixel under the pointer, whatever the page's scale.
function pixelOf(layer, event) {
  const rect = layer.getBoundingClientRect();
  const x = ((event.clientX - rect.left) * layer.width) / rect.width;
  const y = ((event.clientY - rect.top) * layer.height) / rect.height;
  return {
    x: Math.min(layer.width - 1, Math.max(0, Math.floor(x))),
    y: Math.min(layer.height - 1, Math.max(0, Math.floor(y))),
  };
}

// Mouse, pen and touch alike: a move, the pointer gone (null), a press of the main button (a
// tap, a pen's touch) and of the right one, each with the chart's pixel.
function listenToPointer(layer, { move, click, rightClick }) {
  layer.addEventListener("pointermove", (event) => move(pixelOf(layer, event)));
  layer.addEventListener("pointerleave", () => move(null));
  layer.addEventListener("pointercancel", () => move(null));
  layer.addEventListener("pointerdown", (event) => {
    if (event.button === 0) click(pixelOf(layer, event));
    else if (event.button === 2) rightClick();
  });
  layer.addEventListener("contextmenu", (event) => event.preventDefault());
}

// What the core says each layer shows now, compared with what it shows: a layer is drawn again
// only when its numbers differ.
function redrawChanged(api, core, s, { chart, scene, shown }) {
  const observed = api.observationCount(s) > 0;
  const curve = observed ? copyList(core, api.modelCurve(s), 2, 1) : Empty;
  if (!sameNumbers(curve, shown.curve)) {
    shown.curve = curve;
    drawModelCurve(chart["model-curve"], itemsOf(curve, 2, 1));
  }
  const observations = observed ? copyList(core, api.observationMarks(s), 4) : Empty;
  if (!sameNumbers(observations, shown.observations)) {
    shown.observations = observations;
    drawObservations(chart.observations, itemsOf(observations, 4));
  }
  const markers = copyList(core, api.markers(s), 6);
  if (!sameNumbers(markers, shown.markers)) {
    shown.markers = markers;
    const items = itemsOf(markers, 6);
    drawMarkers(chart.markers, items);
    drawRings(scene.rings, items);
  }
}

export function installMarks(simulation, data) {
  const { api, core, session: s } = simulation;
  const doc = document;
  const chartBox = doc.querySelector('[data-control="PaintBox2"]');
  const sceneBox = doc.querySelector('[data-control="PaintBox1"]');
  const chart = stackOver(doc, chartBox, ChartLayers);
  const scene = stackOver(doc, sceneBox, ["rings"]);
  const pointerLayer = chart.cursor.canvas;

  const shown = { curve: null, observations: null, markers: null, scale: null, language: null };
  let pointer = null;

  function showCursor() {
    const json = pointer && !simulation.ended() ? api.pointerReadout(s, pointer.x, pointer.y) : null;
    const lines = readoutLines(json, data.english, simulation.language());
    if (lines) drawCursor(chart.cursor, pointer, lines);
    else clear(chart.cursor);
  }

  function refresh() {
    redrawChanged(api, core, s, { chart, scene, shown });
    // The readout reads the chart's scale and speaks the page's language.
    const scale = api.slider(s, ChartScale);
    const language = simulation.language();
    if (scale !== shown.scale || language !== shown.language) {
      shown.scale = scale;
      shown.language = language;
      if (pointer) showCursor();
    }
  }

  function movePointer(at) {
    pointer = at;
    showCursor();
  }
  listenToPointer(pointerLayer, {
    move: movePointer,
    click(at) {
      movePointer(at);
      simulation.act(() => api.clickChart(s, at.x, at.y));
    },
    rightClick: () => simulation.act(() => api.clearMarkers(s)),
  });

  simulation.onChange(refresh);
  refresh();
  // In "?manual" mode the tests read the core's lists of marks as the layers read them.
  if (globalThis.doppelsternTest) {
    globalThis.doppelsternTest.marksList = (name, width, skip = 0) =>
      Array.from(copyList(core, api[name](s), width, skip));
    globalThis.doppelsternTest.clearMarkers = clearMarkers;
  }
  installed = { clearMarkers: () => simulation.act(() => api.clearMarkers(s)) };
  return installed;
}
