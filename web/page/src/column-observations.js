// The "Beobachtungen" box under the evaluation panel: the plan (how many observations, over how
// long, how precise, from which seed), observing, fitting and clearing, the unknown-system
// task, and the places of the file buttons, whose behaviour lives elsewhere. The core checks
// every plan and says what is wrong; the box only passes on what was typed.

import { BoxContext, localText } from "./column-text.js";
import { coreText } from "./translate.js";
import { BoxPlaces, ObservationsPlace, placeInBox } from "./column-places.js";
import { formatDecimal, parseDecimal } from "./column-numbers.js";
import { DS_OK } from "./core.js";


// The fields that carry a number, as the desktop's spin boxes: steps and decimals.
const BoxDecimals = { Span: { step: 0.1, decimals: 1 }, Sigma: { step: 0.5, decimals: 1 } };

// [data-control, German caption, accessible name]
const BoxButtons = [
  ["Reroll", "Neu würfeln"],
  ["Observe", "Beobachten"],
  ["Fit", "Anpassen"],
  ["Clear", "Löschen"],
  ["NewTask", "Aufgabe: unbekanntes System"],
  ["Resolve", "Auflösen"],
  ["LoadTask", "Aufgabe laden…"],
  // Placed here; what they do is the files' part of the page.
  ["Export", "Exportieren", "Exportieren"],
  ["Import", "Importieren…"],
  ["Print", "Drucken…"],
];
const FocusOrder = [
  "Count",
  "Span",
  "Sigma",
  "Seed",
  "Reroll",
  "Observe",
  "Fit",
  "Clear",
  "Export",
  "HideModelCurve",
  "NewTask",
  "Resolve",
  "TaskCode",
  "LoadTask",
  "Import",
  "Print",
];
const BoxCaptions = [
  ["CountLabel", "Anzahl N", "Count"],
  ["SpanLabel", "Spanne (P)", "Span"],
  ["SigmaLabel", "Streuung σ", "Sigma"],
  ["SeedLabel", "Startwert", "Seed"],
  ["CodeLabel", "Code", "TaskCode"],
];
const BoxAccessibleNames = {
  Count: "Anzahl der Beobachtungen",
  Span: "Zeitspanne in Perioden",
  Sigma: "Streuung der Messungen",
  Seed: "Startwert des Zufallsgenerators",
  TaskCode: "Code der Aufgabe",
};

function boxControl(doc, tag, name, className) {
  const e = doc.createElement(tag);
  e.className = `column-control ${className}`;
  e.dataset.control = name;
  e.id = `column-${name}`;
  return e;
}

function makeBoxField(doc, name, type) {
  const input = boxControl(doc, "input", name, "edit");
  input.type = "text";
  input.autocomplete = "off";
  input.spellcheck = false;
  input.dataset.columnLabel = BoxAccessibleNames[name];
  if (type === "count") {
    input.type = "number";
    input.min = "3";
    input.max = "500";
    input.step = "1";
  }
  if (type === "decimal") {
    input.inputMode = "decimal";
    input.setAttribute("role", "spinbutton");
    input.setAttribute("aria-valuemin", name === "Span" ? "0.2" : "0");
    if (name === "Span") input.setAttribute("aria-valuemax", "3.2");
  }
  return input;
}

// The column's buttons that wait for something (Auflösen for a task) are disabled as a screen
// reader and the keyboard know it, and keep out of the tab order, while the designed window's
// own buttons alone carry the property.
function setEnabled(button, enabled) {
  button.setAttribute("aria-disabled", String(!enabled));
  button.tabIndex = enabled ? 0 : -1;
}

// A line that would overflow its place (a poor fit of many km/s) is written smaller instead.
function fitOneLine(element) {
  element.style.fontSize = "";
  for (let size = 11; size >= 9 && element.scrollWidth > element.clientWidth; --size) {
    element.style.fontSize = `${size}px`;
  }
}

// A fresh seed for "Neu würfeln" and a new task, as the desktop draws one: 31 random bits.
export function drawSeed() {
  const word = new Uint32Array(1);
  crypto.getRandomValues(word);
  return word[0] & 0x7fffffff;
}

export function makeObservations(doc, column, simulation, status, english, askCode) {
  const { api, session: s } = simulation;
  const box = doc.createElement("section");
  box.className = "column-box";
  box.id = "observations-box";
  box.dataset.control = "ObservationsBox";
  placeInBox(box, [ObservationsPlace.left, ObservationsPlace.top, ObservationsPlace.width, ObservationsPlace.height]);
  const controls = {};
  const put = (key, element) => {
    placeInBox(element, BoxPlaces[key]);
    box.append(element);
    return element;
  };

  const title = put("Title", doc.createElement("h2"));
  title.className = "column-title";
  title.id = "observations-title";
  title.dataset.columnText = "Beobachtungen";
  box.setAttribute("aria-labelledby", title.id);

  controls.Count = makeBoxField(doc, "Count", "count");
  controls.Span = makeBoxField(doc, "Span", "decimal");
  controls.Sigma = makeBoxField(doc, "Sigma", "decimal");
  controls.Seed = makeBoxField(doc, "Seed");
  controls.TaskCode = makeBoxField(doc, "TaskCode");
  controls.TaskCode.readOnly = true;
  controls.TaskCode.dataset.columnPlaceholder = "Code der Aufgabe";
  for (const [key, caption, target] of BoxCaptions) {
    const label = put(key, doc.createElement("label"));
    label.className = "column-label";
    label.dataset.columnText = caption;
    label.htmlFor = `column-${target}`;
  }
  for (const name of ["Count", "Span", "Sigma", "Seed", "TaskCode"]) put(name, controls[name]);
  const unit = put("SigmaUnit", doc.createElement("div"));
  unit.className = "column-label";
  unit.dataset.control = "SigmaUnit";
  const quality = put("QualityLine", doc.createElement("div"));
  quality.className = "column-label";
  quality.dataset.control = "QualityLine";
  quality.dataset.columnDescription = "Güte der Modellkurve";

  for (const [name, caption, accessible] of BoxButtons) {
    const button = put(name, boxControl(doc, "button", name, "button"));
    button.type = "button";
    button.dataset.columnText = caption;
    if (accessible) button.dataset.columnLabel = accessible;
    controls[name] = button;
  }
  controls.Export.dataset.columnSuffix = " ▼";
  setEnabled(controls.Resolve, false);

  const hide = put("HideModelCurve", doc.createElement("label"));
  hide.className = "column-control option";
  hide.dataset.control = "HideModelCurve";
  const hideBox = doc.createElement("input");
  hideBox.type = "checkbox";
  hideBox.id = "column-HideModelCurve";
  const hideText = doc.createElement("span");
  hideText.dataset.columnText = "Modellkurve ausblenden";
  hide.append(hideBox, hideText);
  controls.HideModelCurve = hideBox;
  // Tab goes as the eye reads the box, row by row, left to right, as in the desktop's box.
  for (const name of FocusOrder) box.append(name === "HideModelCurve" ? hide : controls[name]);
  column.append(box);

  // ---- what the box shows of the lesson
  let language = simulation.language();
  let shown = null; // the panel text last shown
  let shownSigma = null; // the scatter's text as the box last wrote it, and the lesson's value
  const local = (german) => localText(english, language, BoxContext, german);

  function showPlan(plan) {
    controls.Count.value = String(plan.count);
    controls.Span.value = formatDecimal(plan.spanPeriods, 1, language);
    controls.Sigma.value = formatDecimal(plan.sigma, 1, language);
    shownSigma = { text: controls.Sigma.value, value: plan.sigma };
    controls.Seed.value = plan.seed;
    controls.Sigma.setAttribute("aria-valuemax", String(plan.maxSigma));
    for (const name of ["Span", "Sigma"]) showValueNow(name);
  }
  // What a screen reader says the spin boxes hold.
  function showValueNow(name) {
    const value = parseDecimal(controls[name].value, BoxDecimals[name].decimals, language);
    if (Number.isNaN(value)) controls[name].removeAttribute("aria-valuenow");
    else controls[name].setAttribute("aria-valuenow", String(value));
  }

  function show(panel) {
    const units = shown?.physical;
    shown = panel;
    controls.TaskCode.value = panel.task;
    setEnabled(controls.Resolve, panel.task !== "" && !simulation.ended());
    quality.textContent = coreText(english, language, panel.quality);
    fitOneLine(quality);
    unit.textContent = local(panel.physical ? "km/s" : "Diagrammeinheiten");
    // A system changes the scatter's unit: the box shows the plan in the new one.
    if (units !== panel.physical) showPlan(panel.plan);
  }

  function showLanguage(next) {
    language = next;
    for (const e of box.querySelectorAll("[data-column-text]")) {
      e.textContent = local(e.dataset.columnText) + (e.dataset.columnSuffix ?? "");
    }
    for (const e of box.querySelectorAll("[data-column-label]")) e.setAttribute("aria-label", local(e.dataset.columnLabel));
    controls.TaskCode.placeholder = local(controls.TaskCode.dataset.columnPlaceholder);
    quality.setAttribute("aria-description", local(quality.dataset.columnDescription));
    if (shown) {
      const { plan } = shown;
      // The typed numbers stay as typed, only in the other language's format.
      for (const name of ["Span", "Sigma"]) {
        const value = parseDecimal(controls[name].value, 1, language === "en" ? "de" : "en");
        if (!Number.isNaN(value)) controls[name].value = formatDecimal(value, 1, language);
      }
      if (shownSigma) shownSigma.text = formatDecimal(plan.sigma, 1, language);
      show(shown);
    }
  }

  // ---- the plan as typed, to the core
  function typedSigma() {
    // The scatter as the box wrote it stands for the lesson's own value, unrounded.
    if (shownSigma && controls.Sigma.value === shownSigma.text) return shownSigma.value;
    return parseDecimal(controls.Sigma.value, BoxDecimals.Sigma.decimals, language);
  }
  function takePlan() {
    const count = controls.Count.value.trim() === "" ? NaN : Number(controls.Count.value);
    return api.setPlan(
      s,
      Number.isInteger(count) ? count : -1,
      parseDecimal(controls.Span.value, BoxDecimals.Span.decimals, language),
      typedSigma(),
      controls.Seed.value,
    );
  }
  // A call after the plan is taken, as the desktop's buttons take the box's plan first.
  const withPlan = (call) => () => {
    const status = takePlan();
    return status === DS_OK ? call() : status;
  };
  const latestPanel = () => JSON.parse(api.panel(s));
  function act(call, { plan = false } = {}) {
    const result = simulation.act(call);
    if (plan && result === DS_OK && !simulation.ended()) showPlan(latestPanel().plan);
    return result;
  }

  const click = (name, handler) =>
    controls[name].addEventListener("click", () => {
      if (controls[name].getAttribute("aria-disabled") !== "true") handler();
    });
  click("Observe", () => act(withPlan(() => api.observe(s)), { plan: true }));
  click("Fit", () => act(() => api.fit(s)));
  click("Clear", () => act(() => api.clearObservations(s)));
  click("Reroll", () => {
    controls.Seed.value = String(drawSeed());
  });
  click("NewTask", () => act(withPlan(() => api.newTask(s, String(drawSeed()))), { plan: true }));
  click("Resolve", () => act(() => api.resolveTask(s)));
  click("LoadTask", () =>
    askCode((code) => act(() => api.loadTask(s, code), { plan: true }) === DS_OK),
  );
  hideBox.addEventListener("change", () => act(() => api.setModelCurveHidden(s, hideBox.checked ? 1 : 0)));

  // The spin boxes' arrow keys.
  for (const [name, { step, decimals }] of Object.entries(BoxDecimals)) {
    controls[name].addEventListener("keydown", (event) => {
      if (event.key !== "ArrowUp" && event.key !== "ArrowDown") return;
      const value = parseDecimal(controls[name].value, decimals, language);
      if (Number.isNaN(value)) return;
      event.preventDefault();
      const next = Math.max(0, value + (event.key === "ArrowUp" ? step : -step));
      controls[name].value = formatDecimal(next, decimals, language);
      showValueNow(name);
    });
    controls[name].addEventListener("input", () => showValueNow(name));
  }

  return { box, controls, show, showLanguage, showPlan, status };
}
