// The sliders' keys as the window's sliders take them. The scroll bars move the way the arrow
// points, Up and PageUp to larger values; the track bar has its smallest position at the top,
// so Up and PageUp go toward it, and Left and Right follow the drawing, which is turned over.
// Home and End go to the ends. A key that moves a slider goes through the slider's own input
// event, the path the mouse takes, and a key at an end changes nothing, as no change is raised.

// [by single steps, by large steps] for each key.
const SliderKeySteps = {
  "scroll-bar": {
    ArrowLeft: [-1, 0],
    ArrowRight: [1, 0],
    ArrowUp: [1, 0],
    ArrowDown: [-1, 0],
    PageUp: [0, 1],
    PageDown: [0, -1],
  },
  "track-bar": {
    ArrowLeft: [1, 0],
    ArrowRight: [-1, 0],
    ArrowUp: [-1, 0],
    ArrowDown: [1, 0],
    PageUp: [0, -1],
    PageDown: [0, 1],
  },
};

// Where `key` takes a slider of `kind` from `value`; null for a key the slider does not take.
export function sliderTarget(kind, key, { value, min, max, largeStep }) {
  if (key === "Home") return min;
  if (key === "End") return max;
  const steps = SliderKeySteps[kind]?.[key];
  if (!steps) return null;
  return Math.min(max, Math.max(min, value + steps[0] + steps[1] * largeStep));
}

function sliderKeyKind(element) {
  if (!(element instanceof HTMLInputElement) || element.type !== "range") return null;
  return Object.keys(SliderKeySteps).find((kind) => element.classList.contains(kind)) ?? null;
}

export function installSliderKeys(doc) {
  doc.addEventListener("keydown", (event) => {
    const kind = sliderKeyKind(event.target);
    if (!kind || event.ctrlKey || event.altKey || event.metaKey || event.isComposing) return;
    const slider = event.target;
    const target = sliderTarget(kind, event.key, {
      value: Number(slider.value),
      min: Number(slider.min),
      max: Number(slider.max),
      largeStep: Number(slider.dataset.largeStep ?? 1),
    });
    if (target === null) return;
    // The browser's own steps differ (a tenth of the range for PageUp): ours replace them.
    event.preventDefault();
    if (target === Number(slider.value)) return;
    slider.value = String(target);
    slider.dispatchEvent(new Event("input", { bubbles: true }));
    slider.dispatchEvent(new Event("change", { bubbles: true }));
  });
}
