// The desktop's own texts for saving, importing and printing, in the page's language: the German
// text is the key, and its English comes from the desktop's translation file under the context
// the desktop gives it.

import { fillArgs, translator } from "./translate.js";

export const DeskTexts = "doppelstern::ObservationDesk";

export function filesText(data, language, german, args = [], context = DeskTexts) {
  return fillArgs(translator(data.english, language, context)(german), args);
}
