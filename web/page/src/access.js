// What a screen reader says: the designed controls' names and descriptions from the design
// table, and the scene's and the chart's descriptions as the window gives them, which follow
// the run, the turn, the sliders and the markers. All of it in the page's language, in the
// window's contexts, and put in again when the language changes.

import { focusTarget } from "./controls.js";
import { coreText, translator } from "./translate.js";

// The window translates its screen readers' texts in its own class's context.
const ReaderContext = "doppelstern::TForm1";
const DescribedCanvases = { chart: "PaintBox2", scene: "PaintBox1" };

function setReaderText(element, attribute, text) {
  if (text) element.setAttribute(attribute, text);
  else element.removeAttribute(attribute);
}

function nameControlsForReaders(doc, data, language) {
  const translate = translator(data.english, language, ReaderContext);
  for (const c of data.design.controls) {
    if (!c.accessibleName && !c.accessibleDescription) continue;
    const element = doc.querySelector(`[data-control="${c.name}"]`);
    if (!element) continue;
    const target = focusTarget(element);
    if (target.tagName === "CANVAS" || target.tagName === "IMG") target.setAttribute("role", "img");
    setReaderText(target, "aria-label", c.accessibleName ? translate(c.accessibleName) : "");
    // The canvases' descriptions come from the core as soon as it runs.
    if (target.tagName !== "CANVAS") {
      const description = c.accessibleDescription ? translate(c.accessibleDescription) : "";
      setReaderText(target, "aria-description", description);
    }
  }
}

// A list of texts as the core gives them, each translated by its context, then joined.
export function joinedTexts(texts, english, language) {
  return texts
    .map((t) => coreText(english, language, t))
    .join("");
}

export function installReaders(doc, simulation, data) {
  const { session } = simulation;
  const ask = simulation.core.cwrap("ds_view_descriptions", "string", ["number"]);
  let language = null;
  let described = "";
  const follow = () => {
    const now = simulation.language();
    if (now !== language) {
      language = now;
      described = "";
      nameControlsForReaders(doc, data, language);
    }
    const json = ask(session);
    if (json === null || json === described) return;
    described = json;
    const views = JSON.parse(json);
    for (const [view, name] of Object.entries(DescribedCanvases)) {
      const canvas = doc.querySelector(`[data-control="${name}"]`);
      if (canvas) canvas.setAttribute("aria-description", joinedTexts(views[view], data.english, language));
    }
  };
  follow();
  simulation.onChange(follow);
}
