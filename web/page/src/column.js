// The instruments column right of the designed window: the "Auswertung" panel and the
// "Beobachtungen" box, as the desktop program has them there. Both show what the core says after
// every call, redrawn only when the core's texts changed, in the page's language.

import { makePanel, showPanel } from "./column-panel.js";
import { makeObservations } from "./column-observations.js";
import { makeTaskDialog } from "./column-task.js";
import { DeskContext, localText } from "./column-text.js";
import { fillArgs } from "./translate.js";
import { DS_OK, readNumbers } from "./core.js";


export function installColumn(simulation, status, data) {
  const doc = document;
  const { api, session: s } = simulation;
  const column = doc.getElementById("instrument-column");
  const english = data.english;
  const panel = makePanel(doc, column, simulation);
  const dialog = makeTaskDialog(doc, english, simulation.language());
  const box = makeObservations(doc, column, simulation, status, english, (take) => dialog.ask(take));

  let shownText = null;
  let shownLanguage = null;
  function refresh() {
    const text = api.panel(s);
    const markers = api.panelMarkers(s);
    if (text === null || markers === null) return;
    const language = simulation.language();
    const both = text + markers;
    if (both === shownText && language === shownLanguage) return;
    if (language !== shownLanguage) {
      box.showLanguage(language);
      dialog.showLanguage(language);
    }
    shownText = both;
    shownLanguage = language;
    const json = JSON.parse(text);
    json.markers = JSON.parse(markers);
    showPanel(panel, json, english, language);
    box.show(json);
  }
  simulation.onChange(refresh);

  panel.choice.addEventListener("change", () => {
    const index = Number(panel.choice.value);
    const result = simulation.act(() => api.chooseSystem(s, index));
    if (result !== DS_OK) return;
    box.showPlan(JSON.parse(api.panel(s)).plan);
    const source = api.measurementsSource(s);
    if (api.choice(s) === index && source) {
      // Built-in measurements loaded: said as the desktop says it.
      const language = simulation.language();
      const name = panel.choice.options[index].textContent;
      const pattern = localText(english, language, DeskContext, "%1: %2 Messungen aus %3");
      status.show(fillArgs(pattern, [name, String(api.observationCount(s)), source]));
    }
  });
  // After Ende nothing of the column acts any more.
  doc.querySelector('[data-control="Button2"]')?.addEventListener("click", () => {
    if (!simulation.ended()) return;
    for (const e of column.querySelectorAll("input, button, select")) e.disabled = true;
  });
  refresh();
  // The tests read the numbers the column's controls change (the model curve beside the
  // observations, the observations) as the page's marks would.
  if (globalThis.doppelsternTest) {
    globalThis.doppelsternTest.column = {
      numbers: (name, width) => readNumbers(simulation.core, api[name](s), width),
      observations() {
        const count = api.observationCount(s);
        const at = api.observations(s) >> 3;
        const heap = simulation.core.HEAPF64;
        return Array.from({ length: count }, (_, k) => Array.from(heap.subarray(at + 4 * k, at + 4 * k + 4)));
      },
    };
  }
  return { refresh, panel, box, dialog };
}
