// The pictures the page saves, as the page shows them. A paint box's picture is every canvas that
// lies exactly over the box (the core's picture, then the marks drawn over it), composed in the
// order the page stacks them. The window's picture is the window's elements drawn by the browser
// through an SVG image, each canvas in it as a picture of its pixels, since a copy of a canvas
// element carries none; so whatever lies over a canvas (the chart's scale slider) stays over it.

import { canvasDataUrl, shownSource } from "./surfaces.js";

const FilesSameEdge = 0.01;

function filesSameBox(a, b) {
  return ["left", "top", "width", "height"].every((edge) => Math.abs(a[edge] - b[edge]) < FilesSameEdge);
}

function filesStackLevel(element) {
  const level = Number.parseInt(getComputedStyle(element).zIndex, 10);
  return Number.isNaN(level) ? 0 : level;
}

// `base` and the canvases over it, the lowest first: by z-index, then in the document's order.
export function canvasesOver(doc, base) {
  const box = base.getBoundingClientRect();
  const stack = [...doc.querySelectorAll("canvas")].filter(
    (canvas) => canvas === base || filesSameBox(canvas.getBoundingClientRect(), box),
  );
  return stack
    .map((canvas, order) => ({ canvas, order, level: filesStackLevel(canvas) }))
    .sort((a, b) => a.level - b.level || a.order - b.order)
    .map((item) => item.canvas);
}

// The stack drawn into one canvas of the base's pixels; a mark layer of another resolution is
// scaled to them, as the page shows it over the same box.
export function composeStack(doc, stack, base) {
  const out = doc.createElement("canvas");
  out.width = base.width;
  out.height = base.height;
  const context = out.getContext("2d");
  for (const canvas of stack) context.drawImage(shownSource(canvas), 0, 0, out.width, out.height);
  return out;
}

export function paintBoxPicture(doc, base) {
  return composeStack(doc, canvasesOver(doc, base), base);
}

// The live state of the form controls as attributes, which is all a serialised copy keeps.
function filesKeepControlState(original, copy) {
  const live = original.querySelectorAll("input, select, textarea");
  const copied = copy.querySelectorAll("input, select, textarea");
  live.forEach((element, k) => {
    const twin = copied[k];
    if (element.matches("input[type=checkbox], input[type=radio]")) {
      twin.toggleAttribute("checked", element.checked);
    } else if (element.matches("input")) {
      twin.setAttribute("value", element.value);
    } else if (element.matches("textarea")) {
      twin.textContent = element.value;
    } else {
      [...element.options].forEach((option, i) =>
        twin.options[i].toggleAttribute("selected", option.selected),
      );
    }
  });
}

// Each canvas of the copy as an image of the live canvas's pixels, in its place and stacking.
function filesCanvasesAsImages(doc, original, copy) {
  const live = original.querySelectorAll("canvas");
  copy.querySelectorAll("canvas").forEach((canvas, k) => {
    const image = doc.createElement("img");
    for (const { name, value } of canvas.attributes) image.setAttribute(name, value);
    image.src = canvasDataUrl(doc, live[k]);
    canvas.replaceWith(image);
  });
}

function filesWindowSvg(doc, frame, width, height) {
  const copy = frame.cloneNode(true);
  copy.style.transform = "";
  filesKeepControlState(frame, copy);
  filesCanvasesAsImages(doc, frame, copy);
  const style = [...doc.querySelectorAll("style")].map((sheet) => sheet.textContent).join("\n");
  const body = new XMLSerializer().serializeToString(copy);
  const styleElement = doc.createElement("style");
  styleElement.textContent = style;
  const styleText = new XMLSerializer().serializeToString(styleElement);
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">` +
    `<foreignObject x="0" y="0" width="${width}" height="${height}">` +
    `<div xmlns="http://www.w3.org/1999/xhtml">${styleText}${body}</div></foreignObject></svg>`
  );
}

// An element's box in the frame's own pixels, whatever the page's scale.
function filesPlaceInFrame(frame, element) {
  const origin = frame.getBoundingClientRect();
  const scale = origin.width / frame.offsetWidth || 1;
  const box = element.getBoundingClientRect();
  return {
    left: (box.left - origin.left) / scale,
    top: (box.top - origin.top) / scale,
    width: box.width / scale,
    height: box.height / scale,
  };
}

function filesElementShown(element) {
  return element.checkVisibility({ visibilityProperty: true });
}

function filesDrawAtPlace(context, frame, elements) {
  for (const element of elements) {
    if (!filesElementShown(element)) continue;
    const { left, top, width, height } = filesPlaceInFrame(frame, element);
    context.drawImage(shownSource(element), left, top, width, height);
  }
}

// The window as one picture of `width` x `height`: null when the browser will not draw its
// elements into a canvas that can still be read (a tainted canvas gives no PNG).
export async function windowPicture(doc, frame, width, height) {
  const image = new Image();
  const svg = filesWindowSvg(doc, frame, width, height);
  image.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
  await image.decode();
  const out = doc.createElement("canvas");
  out.width = width;
  out.height = height;
  const context = out.getContext("2d");
  context.drawImage(image, 0, 0);
  try {
    context.getImageData(0, 0, 1, 1);
  } catch {
    return null;
  }
  return out;
}

// What a browser that will not draw the elements still allows: the window's ground, the fill of
// each shape and panel, its pictures and canvases at their places, and every text the elements
// show, in their fonts and colours, at the top left of its element. No borders, no shading, no
// form control's own look.
export function plainWindowPicture(doc, frame, width, height) {
  const out = doc.createElement("canvas");
  out.width = width;
  out.height = height;
  const context = out.getContext("2d");
  context.fillStyle = getComputedStyle(frame).backgroundColor;
  context.fillRect(0, 0, width, height);
  for (const element of frame.querySelectorAll(".shape, .panel")) {
    if (!filesElementShown(element)) continue;
    const { left, top, width: across, height: down } = filesPlaceInFrame(frame, element);
    context.fillStyle = getComputedStyle(element).backgroundColor;
    context.fillRect(left, top, across, down);
  }
  filesDrawAtPlace(context, frame, frame.querySelectorAll("img, canvas"));
  context.textBaseline = "top";
  for (const element of frame.querySelectorAll("*")) {
    const text = [...element.childNodes]
      .filter((node) => node.nodeType === Node.TEXT_NODE)
      .map((node) => node.textContent)
      .join("")
      .trim();
    const value = element.matches("input[type=text]") ? element.value : "";
    if ((text === "" && value === "") || !filesElementShown(element)) continue;
    const style = getComputedStyle(element);
    const { left, top } = filesPlaceInFrame(frame, element);
    context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    context.fillStyle = style.color;
    context.fillText(text || value, left + 2, top + 2);
  }
  return out;
}
