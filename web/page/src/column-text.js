// The column's texts in the page's language: the desktop's own German, translated by the
// desktop's translation file under the desktop's contexts, and the core's texts (an id, its
// context and its values) translated as the desktop translates them.

import { translator } from "./translate.js";
import { fillArgs } from "./simulation.js";

export const PanelContext = "doppelstern::EvaluationPanel";
export const BoxContext = "doppelstern::ObservationsBox";
export const DeskContext = "doppelstern::ObservationDesk";

// A German text of the desktop's `context`, in `language`.
export function localText(english, language, context, german) {
  return translator(english, language, context)(german);
}

// A text the core wrote ({context, id, args, text}); "" for none.
export function coreText(english, language, text) {
  if (!text || text.id === "") return "";
  if (language !== "en") return text.text;
  return fillArgs(translator(english, "en", text.context)(text.id), text.args);
}
