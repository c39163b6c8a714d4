// Files, pictures and printing: the instrument column's "Exportieren ▼" with its menu,
// "Importieren…" with a file picker, a CSV file dropped anywhere on the page, and "Drucken…".
// The buttons come from the column, which may be laid out after this part starts: each is wired
// when it appears. The same actions are returned as functions, for the keyboard's shortcuts
// (Ctrl+S saves the observations, or the curve without them, as the desktop's does; Ctrl+P
// prints), and in "?manual" mode they are window.doppelsternTest.files too.

import { DS_OK } from "./core.js";
import { filesText } from "./files-texts.js";
import { csvBlob, FileNames, offerDownload, pngBlob } from "./files-download.js";
import { paintBoxPicture, plainWindowPicture, windowPicture } from "./files-pictures.js";
import { makeImporter } from "./files-import.js";
import { makeDropTarget } from "./files-drop.js";
import { attachExportMenu } from "./files-menu.js";
import { makePrinter, observationNumbers } from "./files-print.js";

export function installFiles(simulation, { data, status, frame }) {
  const doc = frame.ownerDocument;
  const { api, session } = simulation;
  const text = (german, args = [], context) => filesText(data, simulation.language(), german, args, context);
  let pointCsv = false;
  let measured = null; // the last imported measurements: their file's name and numbers

  function saved(name) {
    status.show(text("Gespeichert: %1", [name]));
  }

  function saveCsv(read, name) {
    let csv = "";
    // As the desktop: a decimal comma and semicolons only where the language writes a comma.
    const point = pointCsv || simulation.language() === "en";
    const outcome = simulation.act(() => {
      csv = read(session, point ? 1 : 0);
      return api.errorCode(session);
    });
    if (outcome !== DS_OK) return false;
    offerDownload(doc, csvBlob(csv), name);
    saved(name);
    return true;
  }

  async function savePicture(picture, name) {
    let blob;
    try {
      blob = await pngBlob(picture);
    } catch (error) {
      simulation.showMessage(text("Das Bild kann nicht erzeugt werden: %1", [error.message], "DataFiles"));
      return false;
    }
    offerDownload(doc, blob, name);
    saved(name);
    return true;
  }

  const element = (name) => doc.querySelector(`[data-control="${name}"]`);
  const actions = {
    exportObservationsCsv() {
      if (api.observationCount(session) === 0) {
        simulation.showMessage(text("Es gibt keine Beobachtungen zu exportieren"));
        return false;
      }
      return saveCsv(api.observationsCsv, FileNames.observations);
    },
    exportCurveCsv: () => saveCsv(api.curveCsv, FileNames.curve),
    exportChartPng: () => savePicture(paintBoxPicture(doc, element("PaintBox2")), FileNames.chart),
    exportScenePng: () => savePicture(paintBoxPicture(doc, element("PaintBox1")), FileNames.scene),
    async exportWindowPng() {
      const { width, height } = data.design.page;
      const picture =
        (await windowPicture(doc, frame, width, height)) ?? plainWindowPicture(doc, frame, width, height);
      return savePicture(picture, FileNames.window);
    },
    // Ctrl+S: the observations when there are any, else the curve.
    saveCsv() {
      return api.observationCount(session) > 0 ? actions.exportObservationsCsv() : actions.exportCurveCsv();
    },
    csvWithPoint: () => pointCsv,
    setCsvWithPoint(on) {
      pointCsv = Boolean(on);
    },
  };

  const importer = makeImporter({
    data,
    simulation,
    status,
    setBusy(on) {
      const button = element("Import");
      if (button) button.disabled = on || simulation.ended();
    },
  });
  async function importFile(file) {
    const done = await importer.importFile(file);
    if (done.outcome === "imported") {
      measured = done.observations ? null : { name: file.name, numbers: observationNumbers(simulation) };
    }
    return done;
  }
  const picker = doc.createElement("input");
  picker.type = "file";
  picker.accept = ".csv,text/csv";
  picker.hidden = true;
  picker.id = "import-picker";
  doc.body.append(picker);
  picker.addEventListener("change", () => {
    const [file] = picker.files;
    picker.value = "";
    if (file) importFile(file);
  });
  const openPicker = () => {
    if (importer.busy() || simulation.ended()) return false;
    picker.setAttribute("aria-label", text("Beobachtungen importieren"));
    picker.click();
    return true;
  };
  makeDropTarget(doc, {
    hint: () => [text("Beobachtungen importieren"), text("CSV-Dateien (*.csv)")],
    take: (file) => importFile(file),
  });

  const printer = makePrinter({
    doc,
    data,
    simulation,
    measuredSource: () =>
      measured && measured.numbers === observationNumbers(simulation) ? measured.name : null,
  });

  const menuEntries = () => [
    { text: text("Beobachtungen als CSV…"), run: actions.exportObservationsCsv },
    { text: text("Kurve als CSV…"), run: actions.exportCurveCsv },
    { text: text("Diagramm als PNG…"), run: actions.exportChartPng },
    { text: text("Szene als PNG…"), run: actions.exportScenePng },
    { text: text("Fenster als PNG…"), run: actions.exportWindowPng },
    null,
    { text: text("CSV mit Dezimalpunkt und Komma"), checked: pointCsv, toggle: () => (pointCsv = !pointCsv) },
  ];
  const wiring = {
    Export: (button) => attachExportMenu(doc, button, menuEntries),
    Import: (button) => button.addEventListener("click", openPicker),
    Print: (button) => button.addEventListener("click", printer.print),
  };
  const wire = () => {
    let all = true;
    for (const [name, attach] of Object.entries(wiring)) {
      const button = element(name);
      if (!button) all = false;
      if (!button || button.dataset.filesWired !== undefined) continue;
      button.dataset.filesWired = "";
      attach(button);
    }
    return all;
  };
  // Until the column has laid out all three.
  const watch = new MutationObserver(() => {
    if (wire()) watch.disconnect();
  });
  if (!wire()) watch.observe(frame, { childList: true, subtree: true });

  const files = {
    ...actions,
    openPicker,
    importFile,
    importing: importer.busy,
    print: printer.print,
    preparePrint: printer.prepare,
  };
  // Only "?manual" gives the tests their handle; then they reach these too.
  if (globalThis.doppelsternTest) globalThis.doppelsternTest.files = files;
  return files;
}
