// The page's start: the designed window, its language, and the fit to the screen.

import { readPageData } from "./data.js";
import { languageFromAddress } from "./translate.js";
import { layOutWindow, markInstrumentColumn } from "./layout.js";
import { applyLanguage, makeLanguageSwitch } from "./language.js";
import { fitToViewport } from "./fit.js";

const data = readPageData(document);
const frame = document.getElementById("window");
layOutWindow(frame, data.design);
const column = markInstrumentColumn(frame, data.design.column);
column.append(makeLanguageSwitch(document, (language) => applyLanguage(document, data, language)));
applyLanguage(document, data, languageFromAddress(location.search));
fitToViewport(frame, data.design.page);
