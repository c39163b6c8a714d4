// The desktop's own texts for saving, importing and printing, in the page's language: the German
// text is the key, and its English comes from the desktop's translation file under the context
// the desktop gives it. The page's failures of its own (a file too large, a file unreadable) go
// to the error box the core's failures go to.

import { translator } from "./translate.js";
import { fillArgs } from "./simulation.js";

export const DeskTexts = "doppelstern::ObservationDesk";

export function filesText(data, language, german, args = [], context = DeskTexts) {
  return fillArgs(translator(data.english, language, context)(german), args);
}

export function showFilesError(doc, text) {
  const box = doc.getElementById("error-box");
  box.querySelector(".error-text").textContent = text;
  if (!box.open) box.showModal();
}
