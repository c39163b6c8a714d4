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
import { fillArgs } from "./simulation.js";
import { translator } from "./translate.js";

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
    language === "en" ? fillArgs(translator(english, "en", line.context)(line.id), line.args) : line.text,
  );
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

  // What the core says each layer shows now, compared with what it shows.
  function refresh() {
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
    const scale = api.slider(s, ChartScale);
    const language = simulation.language();
    if (scale !== shown.scale || language !== shown.language) {
      shown.scale = scale;
      shown.language = language;
      if (pointer) showCursor();
    }
  }

  // The chart's pixel under the pointer, whatever the page's scale.
  function pixelOf(event) {
    const rect = pointerLayer.getBoundingClientRect();
    const x = ((event.clientX - rect.left) * pointerLayer.width) / rect.width;
    const y = ((event.clientY - rect.top) * pointerLayer.height) / rect.height;
    return {
      x: Math.min(pointerLayer.width - 1, Math.max(0, Math.floor(x))),
      y: Math.min(pointerLayer.height - 1, Math.max(0, Math.floor(y))),
    };
  }
  function movePointer(at) {
    pointer = at;
    showCursor();
  }

  pointerLayer.addEventListener("pointermove", (event) => movePointer(pixelOf(event)));
  pointerLayer.addEventListener("pointerleave", () => movePointer(null));
  pointerLayer.addEventListener("pointercancel", () => movePointer(null));
  pointerLayer.addEventListener("pointerdown", (event) => {
    const at = pixelOf(event);
    if (event.button === 0) {
      movePointer(at);
      simulation.act(() => api.clickChart(s, at.x, at.y));
    } else if (event.button === 2) {
      simulation.act(() => api.clearMarkers(s));
    }
  });
  pointerLayer.addEventListener("contextmenu", (event) => event.preventDefault());

  // The core's lists set its last status, so while a call's failure waits to be shown (the
  // listeners are told first), the layers look again only once it has been.
  simulation.onChange(() => (api.errorCode(s) === DS_OK ? refresh() : queueMicrotask(refresh)));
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
