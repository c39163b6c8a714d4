// The "Auswertung" box at the top of the column: the system choice, what the sliders' curve
// means, what the markers measure and the fit's lines. The core writes every value; the box
// shows its texts in the page's language and redraws only when the core's panel text changed.

import { localText, PanelContext } from "./column-text.js";
import { coreText } from "./translate.js";

export const PanelPlace = { left: 0, top: 0, width: 340, height: 428 };

// The evaluation's rows by the core's names, with the desktop's captions.
const PanelEvaluationRows = [
  ["inclination", "Inklination i"],
  ["mass_ratio", "Massenverhältnis q"],
  ["eccentricity", "Exzentrizität e"],
  ["periastron_star", "ω (Periastron des Sterns)"],
  ["K", "K"],
  ["f_M", "f(M)"],
  ["M_min", "M min"],
  ["black_hole_mass", "Schwarzes Loch"],
];
const PanelMarkerRows = [
  ["marker_A", "Marker A"],
  ["marker_B", "Marker B"],
  ["difference", "Δt, Δv"],
  ["K_measured", "K (gemessen)"],
];
const PanelMarkerHelp =
  "Positive Geschwindigkeiten: Bewegung vom Teleskop weg. Klick auf die Kurve setzt einen " +
  "Marker, Rechtsklick oder Esc löscht sie.";
const PanelModelName = "Modell (ohne Einheiten)";
const PanelChoiceDescription =
  "ein veröffentlichtes System setzt die Regler und schaltet auf physikalische Einheiten";

function panelElement(doc, tag, className, german) {
  const e = doc.createElement(tag);
  if (className) e.className = className;
  if (german !== undefined) e.dataset.columnText = german;
  return e;
}

// One row: caption, value and, for the evaluation, what is published or hidden beside it.
function makePanelRow(doc, grid, [name, caption], beside) {
  const shownCaption = panelElement(doc, "div", "panel-caption", caption);
  const value = panelElement(doc, "div", "panel-value");
  value.dataset.value = name;
  const row = { name, caption: shownCaption, value, parts: [shownCaption, value] };
  if (beside) {
    row.beside = panelElement(doc, "div", "panel-beside");
    row.parts.push(row.beside);
  } else {
    value.classList.add("wide");
  }
  grid.append(...row.parts);
  return row;
}

function makePanelChoice(doc, box, api, s) {
  const label = panelElement(doc, "label", "panel-heading panel-system", "System");
  const select = panelElement(doc, "select", "column-select");
  select.id = "SystemChoice";
  select.dataset.control = "SystemChoice";
  select.dataset.columnLabel = "System";
  select.dataset.columnDescription = PanelChoiceDescription;
  label.htmlFor = select.id;
  for (let k = 0; k < api.choiceCount(); ++k) {
    const option = doc.createElement("option");
    option.value = String(k);
    option.dataset.german = k === 0 ? PanelModelName : api.choiceName(s, k);
    select.append(option);
  }
  box.append(label, select);
  return select;
}

export function makePanel(doc, column, simulation) {
  const { api, session: s } = simulation;
  const box = panelElement(doc, "section", "column-box");
  box.id = "evaluation-panel";
  box.dataset.control = "EvaluationPanel";
  Object.assign(box.style, {
    left: `${PanelPlace.left}px`,
    top: `${PanelPlace.top}px`,
    width: `${PanelPlace.width}px`,
    height: `${PanelPlace.height}px`,
  });
  const title = panelElement(doc, "h2", "column-title", "Auswertung");
  title.id = "evaluation-title";
  box.setAttribute("aria-labelledby", title.id);
  box.append(title);
  const choice = makePanelChoice(doc, box, api, s);

  const grid = panelElement(doc, "div", "panel-grid");
  grid.setAttribute("aria-live", "polite");
  const fromSliders = panelElement(doc, "div", "panel-heading", "aus den Reglern");
  const besideHeading = panelElement(doc, "div", "panel-heading panel-beside");
  grid.append(fromSliders, panelElement(doc, "div"), besideHeading);
  const rows = new Map(PanelEvaluationRows.map((r) => [r[0], makePanelRow(doc, grid, r, true)]));
  const meaning = panelElement(doc, "div", "panel-note");
  const changed = panelElement(doc, "div", "panel-note panel-changed");
  const markerSection = panelElement(doc, "div", "panel-heading panel-section", "gemessen (Marker auf der Kurve)");
  grid.append(meaning, changed, markerSection);
  const markers = new Map(PanelMarkerRows.map((r) => [r[0], makePanelRow(doc, grid, r, false)]));
  const help = panelElement(doc, "div", "panel-note panel-help", PanelMarkerHelp);
  const fit = panelElement(doc, "div", "panel-note panel-fit");
  fit.dataset.value = "fit";
  grid.append(help, fit);
  box.append(grid);
  column.append(box);

  return { box, choice, grid, rows, markers, meaning, changed, markerSection, help, fit, besideHeading };
}

// The panel's texts in `language`: the fixed ones from the desktop's file, the core's through
// their ids.
export function showPanel(parts, panel, english, language) {
  const local = (german) => localText(english, language, PanelContext, german);
  const core = (text) => coreText(english, language, text);
  for (const e of parts.box.querySelectorAll("[data-column-text]")) e.textContent = local(e.dataset.columnText);
  parts.choice.setAttribute("aria-label", local("System"));
  parts.choice.setAttribute("aria-description", local(PanelChoiceDescription));
  for (const option of parts.choice.options) {
    const german = option.dataset.german;
    option.textContent =
      option.value === "0" ? local(german) : localText(english, language, "MeasuredData", german);
  }
  if (!panel) return;
  if (parts.choice.value !== String(panel.choice)) parts.choice.value = String(panel.choice);

  const evaluation = panel.evaluation;
  const companion = evaluation.beside === "published";
  parts.rows.get("black_hole_mass").parts.forEach((e) => e.classList.toggle("gone", !companion));
  for (const row of parts.rows.values()) row.beside.textContent = "";
  for (const { name, value, published } of evaluation.rows) showPanelValue(parts.rows.get(name), core(value), local, core(published));
  parts.besideHeading.textContent =
    evaluation.beside === "nothing" ? "" : local(evaluation.beside === "hidden" ? "verborgen" : "veröffentlicht");
  parts.meaning.textContent = core(evaluation.meaning);
  parts.changed.textContent = core(evaluation.changed);
  parts.changed.classList.toggle("gone", parts.changed.textContent === "");

  const measured = panel.markers;
  if (measured) {
    for (const { name, value } of measured.rows) showPanelValue(parts.markers.get(name), core(value), local);
    parts.markerSection.classList.toggle("gone", !measured.rowsShown);
    for (const row of parts.markers.values()) row.parts.forEach((e) => e.classList.toggle("gone", !measured.rowsShown));
    parts.help.classList.toggle("gone", !measured.helpShown);
  }
  const fitLines = panel.fit.map(core);
  parts.fit.textContent = fitLines.join("\n");
  parts.fit.setAttribute("aria-label", fitLines.join(" "));
  parts.fit.classList.toggle("gone", fitLines.length === 0);
}

function showPanelValue(row, text, local, beside) {
  if (!row) return;
  row.value.textContent = text;
  // A screen reader that reaches the value hears what it is, too.
  row.value.setAttribute("aria-label", `${local(row.caption.dataset.columnText)}: ${text}`);
  if (row.beside && beside) row.beside.textContent = beside;
}
