// The page's start: the designed window, its language, the fit to the screen, and then the
// simulation, once the core's module is ready.

import { readPageData } from "./data.js";
import { languageFromAddress } from "./translate.js";
import { layOutWindow, markInstrumentColumn } from "./layout.js";
import { applyLanguage, makeLanguageSwitch } from "./language.js";
import { fitToViewport } from "./fit.js";
import { startSimulation } from "./simulation.js";
import { makeStatusLine } from "./status.js";
import { installMarks } from "./marks.js";
import { installFiles } from "./files.js";
import { installKeyboardAndReaders } from "./keys.js";
import { installColumn } from "./column.js";

const data = readPageData(document);
const frame = document.getElementById("window");
layOutWindow(frame, data.design);
const column = markInstrumentColumn(frame, data.design.column);
const status = makeStatusLine(document, column, data.design.column);
let simulation = null;
column.append(
  makeLanguageSwitch(document, (language) => {
    applyLanguage(document, data, language);
    simulation?.setLanguage(language);
  }),
);
const language = languageFromAddress(location.search);
applyLanguage(document, data, language);
fitToViewport(frame, data.design.page);
simulation = await startSimulation({
  doc: document,
  data,
  column,
  language,
  manual: new URLSearchParams(location.search).has("manual"),
});
// The parts beside the designed window start here, each given the simulation and the status line.
installColumn(simulation, status, data);
installMarks(simulation, data);
const files = installFiles(simulation, { data, status, frame });
installKeyboardAndReaders(simulation, { status, data, column, files });
