// One HTML element for each kind of designed control, at its designed place and size in its
// parent's pixels. The elements do nothing yet but look and stand where the window has them.

function px(value) {
  return `${value}px`;
}

function placed(tag, c, className) {
  const element = document.createElement(tag);
  element.id = c.name;
  element.dataset.control = c.name;
  element.className = `control ${className}`;
  const { left, top, width, height } = c.place;
  Object.assign(element.style, { left: px(left), top: px(top), width: px(width), height: px(height) });
  if (c.hidden) element.classList.add("hidden");
  return element;
}

function withFont(element, c) {
  element.style.fontSize = px(c.fontPixels);
  element.style.fontWeight = c.bold ? "700" : "400";
  return element;
}

// The element whose text is the caption; the language switch finds it by data-caption.
function captioned(element, c) {
  element.dataset.caption = c.caption;
  element.textContent = c.caption;
  return element;
}

function shape(c) {
  const element = placed("div", c, "shape");
  element.style.setProperty("--fill", c.fill);
  element.style.setProperty("--outline", c.outline);
  return element;
}

function picture(c) {
  const element = placed("img", c, "picture");
  element.alt = "";
  element.draggable = false;
  element.dataset.picture = c.picture;
  if (c.localisedPicture) element.dataset.localised = "";
  return element;
}

// Sized to the box, so that one pixel of the buffers is one pixel of the page.
function paintBox(c) {
  const element = placed("canvas", c, "paint-box");
  element.width = c.place.width;
  element.height = c.place.height;
  return element;
}

function panel(c) {
  const element = placed("div", c, "panel");
  if (c.fill !== null) element.style.setProperty("--fill", c.fill);
  return element;
}

function label(c) {
  const element = captioned(withFont(placed("div", c, "label"), c), c);
  element.style.color = c.textColour;
  if (c.wrapped) {
    element.classList.add("wrapped");
  } else {
    // As in the window, a one-line label grows to its text instead of clipping it.
    element.style.minWidth = px(c.place.width);
    element.style.width = "max-content";
  }
  if (c.rightAligned) element.classList.add("right-aligned");
  return element;
}

function slider(c, className) {
  const element = placed("input", c, className);
  element.type = "range";
  element.min = String(c.range.min);
  element.max = String(c.range.max);
  element.step = "1";
  element.value = String(c.range.start);
  element.dataset.largeStep = String(c.range.largeStep);
  return element;
}

// One step of a scroll bar's arrow, given as a drag gives it: the value and an `input` event,
// none at the end of the range, where the window's arrow does nothing either.
export function stepSlider(input, by) {
  const value = Math.min(Number(input.max), Math.max(Number(input.min), Number(input.value) + by));
  if (value === Number(input.value)) return false;
  input.value = String(value);
  input.dispatchEvent(new Event("input", { bubbles: true }));
  return true;
}

// Square as the bar is high, at one end of its box, out of the keyboard's way (the bar itself
// takes the focus and its arrow keys); a press keeps the focus where it is.
function scrollArrow(c, bar, side) {
  const arrow = document.createElement("button");
  arrow.type = "button";
  arrow.className = `scroll-arrow ${side}`;
  arrow.tabIndex = -1;
  arrow.dataset.arrowOf = c.name;
  captioned(arrow, { caption: side === "less" ? "kleiner" : "größer" });
  const { left, top, width, height } = c.place;
  const x = side === "less" ? left : left + width - height;
  Object.assign(arrow.style, { left: px(x), top: px(top), width: px(height), height: px(height) });
  if (c.hidden) arrow.classList.add("hidden");
  arrow.addEventListener("pointerdown", (event) => event.preventDefault());
  arrow.addEventListener("click", () => stepSlider(bar, side === "less" ? -1 : 1));
  return arrow;
}

// The window's scroll bar: the range between an arrow at each end, all in the designed box.
function scrollBar(c) {
  const bar = slider(c, "scroll-bar");
  const parts = document.createDocumentFragment();
  parts.append(bar, scrollArrow(c, bar, "less"), scrollArrow(c, bar, "more"));
  return parts;
}

function edit(c) {
  const element = withFont(placed("input", c, "edit"), c);
  element.type = "text";
  element.readOnly = c.readOnly;
  element.spellcheck = false;
  element.autocomplete = "off";
  return element;
}

function button(c) {
  const element = captioned(withFont(placed("button", c, "button"), c), c);
  element.type = "button";
  return element;
}

// Radio buttons of one parent are one exclusive group, as in the window.
function option(c, type) {
  const element = withFont(placed("label", c, `option ${type}`), c);
  element.style.color = c.textColour;
  const input = document.createElement("input");
  input.type = type;
  input.checked = c.checked;
  if (type === "radio") input.name = `${c.parent}-options`;
  const text = captioned(document.createElement("span"), c);
  element.append(input, text);
  return element;
}

const Makers = {
  Shape: shape,
  Picture: picture,
  PaintBox: paintBox,
  Panel: panel,
  Label: label,
  ScrollBar: scrollBar,
  Edit: edit,
  Button: button,
  TrackBar: (c) => slider(c, "track-bar"),
  RadioButton: (c) => option(c, "radio"),
  CheckBox: (c) => option(c, "checkbox"),
};

// Drawn elements lie beneath the windowed controls of the same parent, whatever their order.
export const PlainKinds = new Set(["Shape", "Picture", "PaintBox", "Label"]);

// Null for what has no element: the window itself and the timers. A scroll bar comes as its
// range and its two arrows, siblings in its parent.
export function makeControl(c) {
  const make = Makers[c.kind];
  return make ? make(c) : null;
}

// The element that takes the keyboard focus for a control.
export function focusTarget(element) {
  return element.matches("label.option") ? element.querySelector("input") : element;
}
