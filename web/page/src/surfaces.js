// The paint boxes' drawing surfaces. A canvas drawn from the page's script makes the browser run
// its whole pipeline for the page on every change (style, paint, the commit of the page's
// layers, the raster of the part the canvas lies in); a canvas whose control is handed to an
// OffscreenCanvas sends its pictures to the compositor alone. Measured on a running simulation,
// that is the larger part of what the page costs. So each paint box is drawn through its
// OffscreenCanvas where the browser has one, and through the canvas itself where it has not.
//
// Whoever reads a paint box's pixels asks here for its surface: the canvas element then holds
// only the last picture the compositor was sent, which may be a frame behind, and gives no
// context of its own.

const Surfaces = new WeakMap();

// Whether control of a canvas may be handed over: only where an OffscreenCanvas draws in 2D, since
// a canvas handed over can never be drawn into itself again (some browsers had OffscreenCanvas
// for WebGL alone).
let offscreen2d = null;
function canHandOver(canvas) {
  if (offscreen2d === null) {
    try {
      offscreen2d = typeof OffscreenCanvas === "function" && new OffscreenCanvas(1, 1).getContext("2d") !== null;
    } catch {
      offscreen2d = false;
    }
  }
  return offscreen2d && typeof canvas.transferControlToOffscreen === "function";
}

export function paintSurface(canvas) {
  let surface = Surfaces.get(canvas);
  if (!surface) {
    surface = canHandOver(canvas) ? canvas.transferControlToOffscreen() : canvas;
    Surfaces.set(canvas, surface);
  }
  return surface;
}

// The surface's 2D context: opaque pixels of the core's, read back often by the page's tests and
// files, so kept in memory rather than on a graphics card.
export function paintContext(canvas) {
  return paintSurface(canvas).getContext("2d", { willReadFrequently: true });
}

// What a canvas shows now, to draw or read: a paint box's surface, any other canvas itself.
export const shownSource = (canvas) => Surfaces.get(canvas) ?? canvas;

// A canvas's pixels as a PNG address, read from what it shows now.
export function canvasDataUrl(doc, canvas) {
  const source = shownSource(canvas);
  if (source === canvas) return canvas.toDataURL("image/png");
  const copy = doc.createElement("canvas");
  copy.width = source.width;
  copy.height = source.height;
  copy.getContext("2d").drawImage(source, 0, 0);
  return copy.toDataURL("image/png");
}

// For the page's tests and its cost bench, which read the paint boxes from outside its modules.
globalThis.doppelsternSurface = shownSource;
