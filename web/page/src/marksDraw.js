// The marks as the window paints them, each layer on a 2D context of its own over the chart or
// the scene: the same colours, pen widths, dash patterns and sizes, at the places the core gives.
// The window's pens end square and join bevelled, and so do these.

import { readoutBox } from "./marksPlaces.js";

export const Colours = {
  observation: "rgb(230, 120, 0)",
  modelCurve: "rgb(0, 150, 70)",
  markers: ["rgb(0, 200, 255)", "rgb(255, 60, 190)"],
  cursorLine: "rgba(40, 40, 40, 0.627)",
  readoutFrame: "rgb(65, 65, 65)",
  readoutGround: "rgba(255, 255, 255, 0.902)",
  readoutText: "rgb(0, 0, 0)",
};
export const MarkFont = '400 12px "Doppelstern Sans", sans-serif';
export const MarkerNames = ["A", "B"];
// The window's dash patterns in pixels for a pen one pixel wide.
const Dotted = [1, 2];
const Dashed = [4, 2];

function pen(context, colour, width, dash = []) {
  context.strokeStyle = colour;
  context.lineWidth = width;
  context.lineCap = "square";
  context.lineJoin = "bevel";
  context.setLineDash(dash);
}

export function clear(context) {
  context.clearRect(0, 0, context.canvas.width, context.canvas.height);
}

// Each observation a dot of radius 2.5 with its error bar and the bar's two short ends.
export function drawObservations(context, marks) {
  clear(context);
  if (marks.length === 0) return;
  pen(context, Colours.observation, 1.5);
  context.fillStyle = Colours.observation;
  const bars = new Path2D();
  const dots = new Path2D();
  for (const [x, y, top, bottom] of marks) {
    if (bottom > y) {
      bars.moveTo(x, top);
      bars.lineTo(x, bottom);
      for (const end of [top, bottom]) {
        bars.moveTo(x - 2, end);
        bars.lineTo(x + 2, end);
      }
    }
    dots.moveTo(x + 2.5, y);
    dots.arc(x, y, 2.5, 0, 2 * Math.PI);
  }
  context.stroke(bars);
  context.fill(dots);
  context.stroke(dots);
}

export function drawModelCurve(context, points) {
  clear(context);
  if (points.length === 0) return;
  pen(context, Colours.modelCurve, 1.5);
  context.beginPath();
  points.forEach(([x, y], k) => (k === 0 ? context.moveTo(x, y) : context.lineTo(x, y)));
  context.stroke();
}

// Each marker: a dashed line down the chart at its moment, a ring on its sample, its letter.
export function drawMarkers(context, markers) {
  clear(context);
  context.font = MarkFont;
  context.textBaseline = "alphabetic";
  for (const [which, x, y] of markers) {
    const colour = Colours.markers[which];
    pen(context, colour, 1, Dashed);
    context.beginPath();
    context.moveTo(x, 0);
    context.lineTo(x, context.canvas.height);
    context.stroke();
    pen(context, colour, 2);
    context.beginPath();
    context.arc(x, y, 5, 0, 2 * Math.PI);
    context.stroke();
    context.fillStyle = colour;
    context.fillText(MarkerNames[which], x + 4, 14);
  }
}

// The rings in the scene where the star was at the markers' moments.
export function drawRings(context, markers) {
  clear(context);
  for (const [which, , , x, y, radius] of markers) {
    pen(context, Colours.markers[which], 2);
    context.beginPath();
    context.arc(x, y, radius, 0, 2 * Math.PI);
    context.stroke();
  }
}

// The font's line in whole pixels, as the window's font metrics round it.
function lineMetrics(context) {
  const probe = context.measureText("Ag");
  const ascent = Math.round(probe.fontBoundingBoxAscent);
  const descent = Math.round(probe.fontBoundingBoxDescent);
  return { ascent, height: ascent + descent };
}

// The cross-hair through the pointer's pixel and the readout's lines in a box beside it; the
// box's place is returned for the tests' sake.
export function drawCursor(context, pointer, lines) {
  clear(context);
  const { width, height } = context.canvas;
  pen(context, Colours.cursorLine, 1, Dotted);
  context.beginPath();
  context.moveTo(pointer.x, 0);
  context.lineTo(pointer.x, height);
  context.moveTo(0, pointer.y);
  context.lineTo(width, pointer.y);
  context.stroke();

  context.font = MarkFont;
  context.textBaseline = "alphabetic";
  const metrics = lineMetrics(context);
  const widths = lines.map((line) => Math.round(context.measureText(line).width));
  const box = readoutBox(pointer, widths, metrics.height, { width, height });
  pen(context, Colours.readoutFrame, 1);
  context.fillStyle = Colours.readoutGround;
  context.fillRect(box.left, box.top, box.width, box.height);
  context.strokeRect(box.left, box.top, box.width, box.height);
  context.fillStyle = Colours.readoutText;
  lines.forEach((line, k) => {
    context.fillText(line, box.left + 4, box.top + 3 + metrics.ascent + k * metrics.height);
  });
  return box;
}
