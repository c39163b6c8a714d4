// What the page prints, made ready just before the browser prints (the print style, print.css,
// lays it out on one A4 page): a head as the desktop's report has it (the title, a line for the
// pupil's name and the date, the system), the chart with every mark layer over it, the
// observations' summary, and the instrument column's panels without their controls.

import { readNumbers } from "./core.js";
import { DeskTexts, filesText } from "./files-texts.js";
import { coreText } from "./translate.js";
import { canvasesOver } from "./files-pictures.js";

// The print layout's rows, in the window's pixels; what of the column lies below the page's
// room is left out rather than cut.
export const PrintRows = { head: 72, summary: 96, gap: 12, page: 1032 };

function filesTranslated(data, language, text) {
  return coreText(data.english, language, text);
}

function filesDecimalOne(language, value) {
  const locale = language === "en" ? "en-US" : "de-DE";
  return new Intl.NumberFormat(locale, { minimumFractionDigits: 1, maximumFractionDigits: 1 }).format(value);
}

// The desktop's lines about the observations: what was observed (or which measurements), how
// well the sliders' curve fits them, and the task's code while there is a task.
export function observationLines(data, language, panel, measured) {
  const count = panel.observations;
  if (count === 0) return [];
  const t = (german, args) => filesText(data, language, german, args);
  const lines = [];
  if (measured) {
    lines.push(t("%1 Messungen aus %2", [String(count), measured]));
  } else {
    const { spanPeriods, sigma, seed } = panel.plan;
    const unit = t(panel.physical ? "km/s" : "Diagrammeinheiten");
    lines.push(
      t("N = %1, Spanne %2 P, σ = %3 %4, Startwert %5", [
        String(count),
        filesDecimalOne(language, spanPeriods),
        filesDecimalOne(language, sigma),
        unit,
        seed,
      ]),
    );
  }
  if (panel.quality) lines.push(filesTranslated(data, language, panel.quality));
  if (panel.task !== "") lines.push(t("Aufgabe %1", [panel.task]));
  return lines;
}

function filesParagraphs(doc, holder, lines, className) {
  for (const line of lines) {
    const p = doc.createElement("p");
    p.className = className;
    p.textContent = line;
    holder.append(p);
  }
}

function filesPrintBlock(doc, frame, id) {
  let block = doc.getElementById(id);
  if (!block) {
    block = doc.createElement("div");
    block.id = id;
    frame.append(block);
  }
  block.replaceChildren();
  return block;
}

// The column's children that print: the instruments' panels that fit on the page, not a
// control, the status line, the language switch or the run's note.
const NeverPrinted = ["status-line", "language-switch", "run-note", "export-menu"];
const PrintedControls = "button, input, select, textarea, label.option";

function filesMarkColumn(column, room) {
  for (const child of column.children) {
    const fits = child.offsetTop + child.offsetHeight <= room;
    const part = fits && !NeverPrinted.includes(child.id) && !child.matches(PrintedControls);
    child.classList.toggle("print-part", part);
  }
}

export function makePrinter({ doc, data, simulation, measuredSource }) {
  const frame = doc.getElementById("window");
  const chart = doc.querySelector('[data-control="PaintBox2"]');
  const { api, session } = simulation;

  function prepare() {
    const language = simulation.language();
    const panel = JSON.parse(api.panel(session));
    for (const canvas of doc.querySelectorAll(".print-chart")) canvas.classList.remove("print-chart");
    for (const canvas of canvasesOver(doc, chart)) canvas.classList.add("print-chart");

    const head = filesPrintBlock(doc, frame, "print-head");
    const choice = api.choice(session);
    const system =
      choice === 0 ? filesText(data, language, "Modell (ohne Einheiten)") : api.choiceName(session, choice);
    filesParagraphs(doc, head, [doc.title], "print-title");
    filesParagraphs(
      doc,
      head,
      [
        filesText(
          data,
          language,
          "Name: ______________________________   Datum: ________________",
          [],
          "Report",
        ),
        filesText(data, language, "System: %1", [system], DeskTexts),
      ],
      "print-line",
    );

    const summary = filesPrintBlock(doc, frame, "print-summary");
    const lines = observationLines(data, language, panel, measuredSource());
    if (lines.length > 0) {
      filesParagraphs(
        doc,
        summary,
        [filesText(data, language, "Beobachtungen", [], "Report")],
        "print-heading",
      );
      filesParagraphs(doc, summary, lines, "print-line");
    }
    const column = doc.getElementById("instrument-column");
    if (column)
      filesMarkColumn(
        column,
        PrintRows.page - PrintRows.head - chart.height - PrintRows.gap - PrintRows.summary,
      );
  }

  const view = doc.defaultView;
  view.addEventListener("beforeprint", prepare);
  return {
    prepare,
    print() {
      prepare();
      view.print();
    },
  };
}

// The observations as numbers, to tell whether they are still those an import brought.
export function observationNumbers(simulation) {
  return JSON.stringify(readNumbers(simulation.core, simulation.api.observations(simulation.session), 4));
}
