// Lays out the designed window in `frame`: every control in its parent, in the window's stacking
// order, and the keyboard focus in the designed order.

import { focusTarget, makeControl, PlainKinds } from "./controls.js";

function stackingOrder(controls) {
  const plain = controls.filter((c) => PlainKinds.has(c.kind));
  const windowed = controls.filter((c) => !PlainKinds.has(c.kind));
  return [...plain, ...windowed];
}

function childrenOf(controls) {
  const children = new Map();
  for (const c of controls) {
    if (!children.has(c.parent)) children.set(c.parent, []);
    children.get(c.parent).push(c);
  }
  return children;
}

function setFocusOrder(frame, focusOrder) {
  focusOrder.forEach((name, index) => {
    const element = frame.querySelector(`[data-control="${name}"]`);
    if (!element) throw new Error(`the focus order names ${name}, which is not on the page`);
    focusTarget(element).tabIndex = index + 1;
  });
}

export function layOutWindow(frame, design) {
  const form = design.controls.find((c) => c.kind === "Window");
  frame.dataset.control = form.name;
  frame.style.setProperty("--fill", form.fill);
  frame.style.fontSize = `${form.fontPixels}px`;
  frame.style.width = `${design.page.width}px`;
  frame.style.height = `${design.page.height}px`;

  const children = childrenOf(design.controls);
  const placeChildren = (parentName, parentElement) => {
    for (const c of stackingOrder(children.get(parentName) ?? [])) {
      const element = makeControl(c);
      if (!element) continue;
      parentElement.append(element);
      placeChildren(c.name, element);
    }
  };
  placeChildren(form.name, frame);
  fillWithBackground(frame, design.page);
  setFocusOrder(frame, design.focusOrder);
}

// As the window's background shape fills its client area at any size, it fills the page's frame,
// the instruments' column included.
export const BackgroundShape = "Shape1";
function fillWithBackground(frame, page) {
  const shape = frame.querySelector(`[data-control="${BackgroundShape}"]`);
  Object.assign(shape.style, { left: "0px", top: "0px", width: `${page.width}px`, height: `${page.height}px` });
}

// The column right of the designed controls, kept free for the instruments.
export function markInstrumentColumn(frame, column) {
  const element = document.createElement("div");
  element.id = "instrument-column";
  const { left, top, width, height } = column;
  Object.assign(element.style, {
    left: `${left}px`,
    top: `${top}px`,
    width: `${width}px`,
    height: `${height}px`,
  });
  frame.append(element);
  return element;
}
