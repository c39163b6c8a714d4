// The column's texts in the page's language: the desktop's own German, translated by the
// desktop's translation file under the desktop's contexts (the core's texts: coreText).

import { translator } from "./translate.js";

export const PanelContext = "doppelstern::EvaluationPanel";
export const BoxContext = "doppelstern::ObservationsBox";
export const DeskContext = "doppelstern::ObservationDesk";

// A German text of the desktop's `context`, in `language`.
export function localText(english, language, context, german) {
  return translator(english, language, context)(german);
}
