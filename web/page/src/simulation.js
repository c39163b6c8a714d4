// The simulation in the page: one session of the core, its scene and chart drawn into the paint
// boxes, a frame loop in place of the window's timer, and the run controls, sliders and edits
// wired to the core as the window's handlers are. The core decides everything; after each call
// the page shows what it says: the changed parts of both pictures, which run buttons are shown
// and enabled, the sliders' positions and the edits' texts.
//
// With "?manual" in the address the page's own timers stay off (no frame loop, no turn timer)
// and window.doppelsternTest runs the timers' steps when told: tick(n) and turnStep(n); its
// setSlider(slider, position) takes any position, so that a call can fail, and ask(name, ...)
// and call(name, ...) reach any function of the core's interface (src/core.js). The browser tests
// drive the page so, deterministically.

import { coreText, translator } from "./translate.js";
import { clipRect, copyToRgba, decodePicture, swapRedAndBlue } from "./pictures.js";
import { paintInterval, ticksDue } from "./frames.js";
import { paintContext } from "./surfaces.js";
import { bindCore, DS_CHART_VIEW, DS_OK, DS_SCENE, readNumbers } from "./core.js";

// By the core's numbers: the sliders, the run controls and the edits.
const Sliders = ["ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4", "TrackBar1"];
export const RunControls = [
  "Button1",
  "Button3",
  "Button7",
  "Button8",
  "Button4",
  "Button2",
  "Button10",
  "Button11",
  "Button9",
  "Panel3",
  "Image5",
  "Image3",
];
const Edits = ["Edit1", "Edit2", "Edit3", "Edit4"];
// The separators of the edits' numbers: decimal and group.
const NumberFormats = { de: [",", "."], en: [".", ","] };
// The page's own lines, which the window has no need of (German; English from the translation
// file, where design/PageTexts.h keeps them).
export const Notes = {
  ended: "Die Simulation ist beendet. Die Seite kann geschlossen werden.",
  hidden: "Angehalten, solange die Seite verborgen ist.",
};
// The window's error box is titled with the program's name.
const ErrorTitle = "Doppelstern";

function makeErrorBox(doc) {
  const box = doc.createElement("dialog");
  box.id = "error-box";
  const title = doc.createElement("div");
  title.className = "error-title";
  title.textContent = ErrorTitle;
  const text = doc.createElement("p");
  text.className = "error-text";
  const form = doc.createElement("form");
  form.method = "dialog";
  const ok = doc.createElement("button");
  ok.className = "button";
  ok.textContent = "OK";
  form.append(ok);
  box.append(title, text, form);
  doc.body.append(box);
  return { box, text };
}

function makeNote(doc, column) {
  const note = doc.createElement("div");
  note.id = "run-note";
  note.setAttribute("role", "status");
  column.append(note);
  return note;
}

// The module's WebAssembly, from the base64 the page carries.
function embeddedWasm(doc) {
  const text = atob(doc.getElementById("core-wasm").textContent.trim());
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

export async function startSimulation({ doc, data, column, language, manual }) {
  const element = (name) => doc.querySelector(`[data-control="${name}"]`);
  // The paint boxes' surfaces are taken before the module loads: the browser shows a surface's
  // pictures only from the frame after it was taken.
  const contexts = {
    [DS_SCENE]: paintContext(element("PaintBox1")),
    [DS_CHART_VIEW]: paintContext(element("PaintBox2")),
  };
  const core = await globalThis.DoppelsternCore({ wasmBinary: embeddedWasm(doc) });
  const api = bindCore(core);
  const s = api.create();
  const input = (name) => {
    const e = element(name);
    return e.matches("input") ? e : e.querySelector("input");
  };
  const errorBox = makeErrorBox(doc);
  const note = makeNote(doc, column);
  let current = language;
  let ended = false;
  let hiddenPause = false;

  // ---- what the core says, shown
  function showError() {
    const context = api.errorContext(s);
    const id = api.errorId(s);
    const args = [];
    for (let k = 0; k < api.errorArgCount(s); ++k) args.push(api.errorArg(s, k));
    showMessage(coreText(data.english, current, { context, id, args, text: api.errorText(s) }));
  }
  // The error box with a text of the page's own (a file it cannot read), as the core's come.
  function showMessage(text) {
    errorBox.text.textContent = text;
    if (!errorBox.box.open) errorBox.box.showModal();
  }

  // A run changes rectangles of the same few sizes frame after frame: their images are kept, one a
  // size, and every byte of one is written before it is shown.
  const images = new Map();
  function imageOfSize(picture, context, { width, height }) {
    const key = `${picture} ${width} ${height}`;
    let image = images.get(key);
    if (!image) {
      if (images.size > 64) images.clear();
      image = context.createImageData(width, height);
      images.set(key, image);
    }
    return image;
  }

  function paint(picture, whole) {
    const context = contexts[picture];
    const { canvas } = context;
    const at = api.changes(s, picture) >> 2;
    let heap32 = core.HEAP32;
    const rects = [];
    for (let k = 0; k < heap32[at]; ++k) {
      const [left, top, width, height] = heap32.subarray(at + 1 + 4 * k, at + 5 + 4 * k);
      rects.push({ left, top, width, height });
    }
    const width = Math.min(canvas.width, api.width(s, picture));
    const height = Math.min(canvas.height, api.height(s, picture));
    const start = api.pixels(s, picture);
    const stride = api.stride(s, picture);
    const heap = core.HEAPU8; // after the calls: the memory may have grown
    for (const rect of whole ? [{ left: 0, top: 0, width, height }] : rects) {
      const shown = clipRect(rect, width, height);
      if (!shown) continue;
      const image = imageOfSize(picture, context, shown);
      copyToRgba(heap, start, stride, shown, image.data);
      context.putImageData(image, shown.left, shown.top);
    }
  }

  // Only what changed is written: even the same text or value written again makes the browser
  // lay out and paint the control anew, on every frame of a run.
  const setIfChanged = (target, key, value) => {
    if (target[key] !== value) target[key] = value;
  };
  const runControls = RunControls.map((name) => element(name));
  const sliders = Sliders.map((name) => input(name));
  const edits = Edits.map((name) => input(name));
  function showControls() {
    runControls.forEach((e, id) => {
      const hidden = !api.controlShown(s, id);
      if (e.classList.contains("hidden") !== hidden) e.classList.toggle("hidden", hidden);
      if (e.tagName === "BUTTON") setIfChanged(e, "disabled", ended || !api.controlEnabled(s, id));
    });
    sliders.forEach((e, id) => setIfChanged(e, "value", String(api.slider(s, id))));
    edits.forEach((e, id) => setIfChanged(e, "value", api.editText(s, id)));
    const line = ended ? Notes.ended : hiddenPause ? Notes.hidden : "";
    setIfChanged(note, "textContent", line && translator(data.english, current, "Design")(line));
  }


  // The page's other parts (the instruments, the marks) show what concerns them after every call
  // that may have changed it. The timer's ticks move the orbit and the curve, drawn above, but
  // leave the sliders and the lesson; besides the pictures they change only whether the run goes
  // on, the sweep (a new one places the model curve and the observations anew) and the markers
  // (they go with an erased curve). So after ticks alone the parts are told only when one of
  // those changed, and are spared asking the core, a hundred times a second, for what stood.
  const listeners = [];
  const tickStamp = () =>
    [api.running(s), api.sweepAnomaly(s), readNumbers(core, api.markers(s), 6).length].join();
  let stampTold = "";
  function afterCall(status, { ticksAlone = false } = {}) {
    paint(DS_SCENE, false);
    paint(DS_CHART_VIEW, false);
    showControls();
    // The error first: the listeners' calls of the core leave a new status behind.
    if (status !== DS_OK) showError();
    const stamp = tickStamp();
    if (!ticksAlone || stamp !== stampTold) for (const listener of listeners) listener();
    stampTold = stamp;
    schedule();
  }

  // One call of the core, then everything it may have changed shown.
  function act(call, told = {}) {
    if (ended) return DS_OK;
    const status = call();
    afterCall(status, told);
    return status;
  }
  const tick = (count) => act(() => api.tick(s, count), { ticksAlone: true });

  // ---- the simulation's timer, which shows a picture as the window's does: at most one a frame
  // of the screen, of all the ticks that fell due since the last. Not the browser's animation
  // frames: asking for them makes the browser run its pipeline for the page on every frame of
  // the screen, which costs more than the simulation itself.
  let frame = 0;
  let last = null;
  let carried = 0;
  function schedule() {
    if (frame || manual || ended || hiddenPause || !api.running(s)) {
      if (!frame) last = null;
      return;
    }
    frame = setTimeout(() => onFrame(performance.now()), paintInterval(api.tickMilliseconds(s)));
  }
  function onFrame(now) {
    frame = 0;
    if (last !== null && api.running(s)) {
      const due = ticksDue(carried, now - last, api.tickMilliseconds(s));
      carried = due.carried;
      if (due.ticks > 0) {
        last = now;
        tick(due.ticks);
        return;
      }
    } else {
      carried = 0;
    }
    last = now;
    schedule();
  }
  function cancelFrame() {
    if (frame) clearTimeout(frame);
    frame = 0;
    last = null;
  }

  // ---- the turn's timer
  let turnTimer = 0;
  function turnStep() {
    const more = api.turnStep(s);
    afterCall(api.errorCode(s));
    return more;
  }
  function runTurn() {
    clearTimeout(turnTimer);
    turnTimer = 0;
    if (manual || ended || api.turning(s) === 0) return;
    turnTimer = setTimeout(() => {
      turnTimer = 0;
      if (turnStep()) runTurn();
    }, api.turnMilliseconds(s));
  }

  // ---- the pictures that depend on the language
  async function giveAxes() {
    const axes = data.design.controls.find((c) => c.name === "Image1");
    const key = axes.localisedPicture && current === "en" ? `${axes.picture}-en` : axes.picture;
    const { width, height, rgba } = await decodePicture(doc, data.pictures[key]);
    const bytes = swapRedAndBlue(new Uint8Array(rgba));
    const at = core._malloc(bytes.length);
    core.HEAPU8.set(bytes, at);
    const status = api.setChartBackground(s, at, width, height);
    core._free(at);
    return status;
  }
  async function setLanguage(language) {
    current = language;
    const [decimal, group] = NumberFormats[language] ?? NumberFormats.de;
    api.setNumberFormat(s, decimal, group);
    const status = await giveAxes();
    afterCall(status);
  }

  // ---- the controls
  const click = (name, call) => element(name).addEventListener("click", () => act(call));
  click("Button1", () => api.start(s));
  click("Button3", () => api.stop(s));
  click("Button7", () => api.continue(s));
  click("Button8", () => api.showInfo(s));
  click("Button4", () => api.showFormulas(s));
  click("Button9", () => api.back(s));
  click("Button5", () => api.edgeOn(s));
  for (const [name, begin] of [
    ["Button10", api.beginTurnForward],
    ["Button11", api.beginTurnBack],
  ]) {
    element(name).addEventListener("click", () => {
      act(() => begin(s));
      runTurn();
    });
  }
  element("Button2").addEventListener("click", () => {
    // Ende closes the window; the page cannot close itself, so it stops and says so.
    act(() => (api.running(s) ? api.stop(s) : DS_OK));
    ended = true;
    cancelFrame();
    clearTimeout(turnTimer);
    for (const e of doc.querySelectorAll("#window input, #window button")) e.disabled = true;
    showControls();
  });
  Sliders.forEach((name, id) => {
    input(name).addEventListener("input", (event) =>
      act(() => api.setSlider(s, id, Number(event.target.value))),
    );
  });
  input("CheckBox1").addEventListener("change", (event) =>
    act(() => api.setSlow(s, event.target.checked ? 1 : 0)),
  );
  input("RadioButton1").addEventListener("change", () => act(() => api.setOrbitsVisible(s, 1)));
  input("RadioButton2").addEventListener("change", () => act(() => api.setOrbitsVisible(s, 0)));

  // The whole pictures once more at the browser's next frame, which in a hidden page is the first
  // once it shows: a surface taken and drawn in the same frame may show nothing until it next
  // changes.
  const paintWholeAtNextFrame = () =>
    requestAnimationFrame(() => {
      paint(DS_SCENE, true);
      paint(DS_CHART_VIEW, true);
    });
  doc.addEventListener("visibilitychange", () => {
    hiddenPause = doc.hidden;
    if (hiddenPause) cancelFrame();
    else paintWholeAtNextFrame();
    showControls();
    schedule();
  });

  // ---- the first showing: the axes under the chart, then the window's first picture
  hiddenPause = doc.hidden;
  const [decimal, group] = NumberFormats[current] ?? NumberFormats.de;
  api.setNumberFormat(s, decimal, group);
  let status = await giveAxes();
  if (status === DS_OK) status = api.appear(s);
  paint(DS_SCENE, true);
  paint(DS_CHART_VIEW, true);
  afterCall(status);
  paintWholeAtNextFrame();

  if (manual) {
    globalThis.doppelsternTest = {
      tick,
      turnStep(count) {
        let steps = 0;
        while (steps < count && !ended) {
          ++steps;
          if (!turnStep()) break;
        }
        return steps;
      },
      turning: () => api.turning(s),
      // A slider set as no slider of the page can set it, for the error box's sake.
      setSlider: (slider, position) => act(() => api.setSlider(s, slider, position)),
      running: () => api.running(s),
      tickMilliseconds: () => api.tickMilliseconds(s),
      // Any function of the core on the page's session: `ask` only reads, `call` acts and shows.
      ask: (name, ...args) => api[name](s, ...args),
      call: (name, ...args) => act(() => api[name](s, ...args)),
      memory: () => core.HEAPU8, // the module's memory now: its size, the pictures' bytes
      ended: () => ended,
    };
  }
  doc.documentElement.dataset.simulation = "ready";
  // The session for the page's other parts: `act` runs a call of the core and shows what it
  // changed (an error in the error box), `onChange` is told after every call that may have
  // changed more than the pictures.
  return {
    core,
    api,
    session: s,
    act,
    onChange: (listener) => listeners.push(listener),
    language: () => current,
    ended: () => ended,
    showMessage,
    setLanguage,
  };
}
