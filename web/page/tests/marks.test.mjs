// The marks over the chart and the scene: the layers hold what the core places (markers and
// their rings, the cursor's readout, the observations with their error bars, the model curve),
// the pointer works alike by mouse and by touch, the paint boxes' own pixels never change for a
// mark, and a pointer move redraws the cursor's layer alone, quickly even over 500 observations.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openPage, startBrowser } from "./browser.mjs";
import { readoutBox, sameNumbers } from "../src/marksPlaces.js";

const Chart = { left: 516, top: 8, width: 488, height: 409 };
const Scene = { left: 8, top: 8 };
const MarkerColours = [
  [0, 200, 255],
  [255, 60, 190],
];
const ObservationColour = [230, 120, 0];
const CurveColour = [0, 150, 70];

test("the readout lies beside the pointer where there is room, and inside the chart", () => {
  const chart = { width: 488, height: 409 };
  // pointer, line widths, line height, the box expected
  const cases = [
    [{ x: 100, y: 50 }, [120, 90], 14, { left: 112, top: 62, width: 128, height: 34 }],
    // too near the right edge: left of the pointer, its last column 12 short of it
    [{ x: 400, y: 50 }, [120, 90], 14, { left: 261, top: 62, width: 128, height: 34 }],
    // too near the bottom: above the pointer
    [{ x: 100, y: 390 }, [120, 90], 14, { left: 112, top: 345, width: 128, height: 34 }],
    // the bottom right corner: above and left
    [{ x: 480, y: 400 }, [60], 14, { left: 401, top: 369, width: 68, height: 20 }],
    // ending on the chart's last column: one short of it, as the window keeps it
    [{ x: 348, y: 50 }, [120, 90], 14, { left: 359, top: 62, width: 128, height: 34 }],
    // wider than the room on either side: at the chart's left edge
    [{ x: 240, y: 50 }, [470], 14, { left: 0, top: 62, width: 478, height: 20 }],
    // wider than the chart: at its left edge
    [{ x: 240, y: 50 }, [600], 14, { left: 0, top: 62, width: 608, height: 20 }],
  ];
  for (const [pointer, widths, lineHeight, box] of cases) {
    assert.deepEqual(readoutBox(pointer, widths, lineHeight, chart), box, JSON.stringify(pointer));
  }
});

test("numbers count as the same only when every one is, NaN being NaN", () => {
  const f = (...v) => Float64Array.from(v);
  assert.ok(sameNumbers(f(2, 1.5, NaN), f(2, 1.5, NaN)));
  assert.ok(!sameNumbers(f(2, 1.5, 3), f(2, 1.5, 3.0000001)));
  assert.ok(!sameNumbers(f(1, 2), f(1, 2, 3)));
  assert.ok(!sameNumbers(f(0), null));
});

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

// A page with a run of `ticks` on the chart, its errors collected.
async function running(ticks = 300) {
  const page = await openPage(browser, { query: "?manual" });
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(e.message));
  await page.click('[data-control="Button1"]');
  await page.evaluate((n) => doppelsternTest.tick(n), ticks);
  return page;
}

async function observe(page, count, span, sigma, seed) {
  await page.evaluate(
    ([n, p, e, k]) => {
      doppelsternTest.call("setPlan", n, p, e, k);
      doppelsternTest.call("observe");
    },
    [count, span, sigma, seed],
  );
}

const list = (page, name, width, skip = 0) =>
  page.evaluate(([n, w, k]) => doppelsternTest.marksList(n, w, k), [name, width, skip]);

// The items of a list the core gives, `width` numbers each after its count and `skip`.
function items(numbers, width, skip = 0) {
  const out = [];
  for (let k = 0; k < numbers[0]; ++k) {
    const at = 1 + skip + width * k;
    out.push(numbers.slice(at, at + width));
  }
  return out;
}

// R, G, B, A of the layer's (or a paint box's) pixels at whole [x, y] places.
function pixels(page, selector, places) {
  return page.evaluate(
    ([selector, places]) => {
      const canvas = document.querySelector(selector);
      const copy = document.createElement("canvas");
      copy.width = canvas.width;
      copy.height = canvas.height;
      const context = copy.getContext("2d", { willReadFrequently: true });
      context.drawImage(doppelsternSurface(canvas), 0, 0);
      return places.map(([x, y]) => Array.from(context.getImageData(x, y, 1, 1).data));
    },
    [selector, places],
  );
}
const layer = (name) => `canvas[data-marks="${name}"]`;

// Whether a layer has any pixel that is not transparent.
function drawnAnywhere(page, name) {
  return page.evaluate((selector) => {
    const canvas = document.querySelector(selector);
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    for (let i = 3; i < data.length; i += 4) if (data[i] !== 0) return true;
    return false;
  }, layer(name));
}

// A drawn pixel mostly of `colour`: its antialiased edge may be paler, never another hue.
function assertColoured(pixel, colour, what) {
  assert.ok(pixel[3] >= 128, `${what}: alpha ${pixel[3]}`);
  for (let c = 0; c < 3; ++c) assert.ok(Math.abs(pixel[c] - colour[c]) <= 40, `${what}: ${pixel}`);
}

// The paint boxes' pixels, kept in the page to be held against later.
function keepPaintBoxes(page) {
  return page.evaluate(() => {
    const read = (name) => {
      const canvas = document.querySelector(`[data-control="${name}"]`);
      return doppelsternSurface(canvas).getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    };
    globalThis.keptBoxes = { scene: read("PaintBox1"), chart: read("PaintBox2") };
  });
}
function paintBoxesUnchanged(page) {
  return page.evaluate(() => {
    const same = (name, kept) => {
      const canvas = document.querySelector(`[data-control="${name}"]`);
      const now = doppelsternSurface(canvas).getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      return now.length === kept.length && now.every((v, i) => v === kept[i]);
    };
    return { scene: same("PaintBox1", keptBoxes.scene), chart: same("PaintBox2", keptBoxes.chart) };
  });
}

// A pointer event on the chart's top layer at a chart pixel, as a finger or a pen sends it.
function dispatchPointer(page, type, x, y, pointerType, button = 0) {
  return page.evaluate(
    ([type, x, y, pointerType, button, chart]) => {
      const target = document.querySelector('canvas[data-marks="cursor"]');
      const rect = target.getBoundingClientRect();
      const scale = rect.width / target.width;
      target.dispatchEvent(
        new PointerEvent(type, {
          bubbles: true,
          pointerType,
          button,
          isPrimary: true,
          clientX: rect.left + (x + 0.5) * scale,
          clientY: rect.top + (y + 0.5) * scale,
        }),
      );
    },
    [type, x, y, pointerType, button],
  );
}

test("the layers lie exactly over their paint boxes, beneath the panels", async () => {
  const page = await running(0);
  const boxes = await page.evaluate(() => {
    const box = (e) => {
      const r = e.getBoundingClientRect();
      return [r.left, r.top, r.width, r.height, e.width, e.height];
    };
    const over = (name) => box(document.querySelector(`[data-control="${name}"]`));
    const layers = [...document.querySelectorAll("canvas[data-marks]")];
    const panel = document.querySelector('[data-control="Panel2"]');
    return {
      chart: over("PaintBox2"),
      scene: over("PaintBox1"),
      layers: layers.map((e) => [e.dataset.marks, ...box(e)]),
      beneathPanel: layers.every((e) => e.compareDocumentPosition(panel) & Node.DOCUMENT_POSITION_FOLLOWING),
    };
  });
  assert.deepEqual(
    boxes.layers,
    [
      ["model-curve", ...boxes.chart],
      ["observations", ...boxes.chart],
      ["markers", ...boxes.chart],
      ["cursor", ...boxes.chart],
      ["rings", ...boxes.scene],
    ],
  );
  assert.ok(boxes.beneathPanel);
  await page.close();
});

test("A, then B, each ringed in the scene; a further click moves the nearer; right clears", async () => {
  const page = await running();
  await keepPaintBoxes(page);
  for (const [k, x] of [
    [0, 150],
    [1, 300],
  ]) {
    await page.mouse.click(Chart.left + x, Chart.top + 200);
    const markers = items(await list(page, "markers", 6), 6);
    assert.equal(markers.length, k + 1);
    const [which, mx, my, rx, ry, radius] = markers[k];
    assert.equal(which, k);
    // the marker's ring on the chart, five pixels round its sample, and the ring in the scene
    const [onChart] = await pixels(page, layer("markers"), [[mx + 5, my]]);
    assertColoured(onChart, MarkerColours[k], `marker ${k} on the chart`);
    const [inScene] = await pixels(page, layer("rings"), [[Math.round(rx + radius), Math.round(ry)]]);
    assertColoured(inScene, MarkerColours[k], `marker ${k} in the scene`);
    const [centre] = await pixels(page, layer("rings"), [[Math.round(rx), Math.round(ry)]]);
    assert.equal(centre[3], 0, "the ring's inside is left as the scene has it");
  }
  // a further click moves the nearer: A goes from where it was
  const [before] = items(await list(page, "markers", 6), 6);
  await page.mouse.click(Chart.left + 60, Chart.top + 200);
  const moved = items(await list(page, "markers", 6), 6);
  assert.equal(moved.length, 2);
  assert.ok(moved[0][1] < before[1], `A moved from ${before[1]} to ${moved[0][1]}`);
  const [old] = await pixels(page, layer("markers"), [[before[1] + 5, before[2]]]);
  assert.equal(old[3], 0, "nothing left where A was");

  await page.mouse.click(Chart.left + 200, Chart.top + 200, { button: "right" });
  assert.deepEqual(await list(page, "markers", 6), [0]);
  assert.equal(await drawnAnywhere(page, "markers"), false);
  assert.equal(await drawnAnywhere(page, "rings"), false);
  assert.deepEqual(await paintBoxesUnchanged(page), { scene: true, chart: true });
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("a tap sets a marker as a click does, and clearMarkers clears it for the keyboard", async () => {
  const page = await running();
  await dispatchPointer(page, "pointerdown", 200, 200, "touch");
  await dispatchPointer(page, "pointerup", 200, 200, "touch");
  const [marker] = items(await list(page, "markers", 6), 6);
  assert.equal(marker?.[0], 0);
  const [ring] = await pixels(page, layer("markers"), [[marker[1] + 5, marker[2]]]);
  assertColoured(ring, MarkerColours[0], "the tapped marker");
  // a pen's press is a click as well: B
  await dispatchPointer(page, "pointerdown", 320, 200, "pen");
  assert.equal(items(await list(page, "markers", 6), 6).length, 2);

  // the keyboard's Esc calls the function the marks export
  const cleared = await page.evaluate(() => doppelsternTest.clearMarkers());
  assert.equal(cleared, 0);
  assert.equal(await drawnAnywhere(page, "markers"), false);
  assert.equal(await drawnAnywhere(page, "rings"), false);
  await page.close();
});

test("the readout follows the pointer, beside it where there is room, and goes when it leaves", async () => {
  const page = await running();
  await keepPaintBoxes(page);
  // pointer, a pixel inside the readout, a pixel off it on the other side (neither on the cross)
  const cases = [
    [100, 60, [114, 74], [86, 46]],
    [470, 60, [456, 74], [484, 74]],
    [100, 395, [114, 381], [114, 405]],
  ];
  for (const [x, y, inside, outside] of cases) {
    await page.mouse.move(Chart.left + x, Chart.top + y);
    const [box, off, cross] = await pixels(page, layer("cursor"), [inside, outside, [x, y - 30]]);
    assert.ok(box[3] >= 200 && box[0] >= 200, `readout at ${inside} for ${x}, ${y}: ${box}`);
    assert.equal(off[3], 0, `nothing at ${outside} for ${x}, ${y}`);
    // the dotted line up from the pointer: a dot on one of two rows
    const [next] = await pixels(page, layer("cursor"), [[x, y - 29]]);
    assert.ok(cross[3] > 0 || next[3] > 0, `the dotted line above ${x}, ${y}`);
  }
  await page.mouse.move(Chart.left - 100, Chart.top + 100);
  assert.equal(await drawnAnywhere(page, "cursor"), false);
  // a finger drawn over the chart and lifted off it
  await dispatchPointer(page, "pointermove", 100, 60, "touch");
  assert.equal(await drawnAnywhere(page, "cursor"), true);
  await dispatchPointer(page, "pointerleave", 100, 60, "touch");
  assert.equal(await drawnAnywhere(page, "cursor"), false);
  assert.deepEqual(await paintBoxesUnchanged(page), { scene: true, chart: true });
  await page.close();
});

test("on a page scaled down the cursor crosses at the chart pixel under the pointer", async () => {
  const page = await openPage(browser, { viewport: { width: 1020, height: 540 }, query: "?manual" });
  const scale = 0.75;
  await page.mouse.move((Chart.left + 200.5) * scale, (Chart.top + 100.5) * scale);
  // the cross-hair's lines lie on the pixel's edges, half on it and half on its neighbour
  const column = (x) => [50, 51, 52].map((y) => [x, y]);
  const row = (y) => [30, 31, 32].map((x) => [x, y]);
  const drawn = async (places) => (await pixels(page, layer("cursor"), places)).some((p) => p[3] > 0);
  assert.ok((await drawn(column(200))) || (await drawn(column(199))), "the vertical line at 200");
  assert.ok((await drawn(row(100))) || (await drawn(row(99))), "the horizontal line at 100");
  assert.equal(await drawn([...column(190), ...column(210), ...row(90), ...row(110)]), false);
  await page.close();
});

test("each observation's error bar spans the rows the core gives, in the observations' colour", async () => {
  const page = await running();
  await keepPaintBoxes(page);
  await observe(page, 6, 2, 8, "7");
  const marks = items(await list(page, "observationMarks", 4), 4);
  assert.equal(marks.length, 6);
  for (const [x, y, top, bottom] of marks) {
    const column = Math.floor(x);
    assert.ok(bottom - top > 12, `a bar long enough to see its rows: ${top} to ${bottom}`);
    const along = [];
    for (let row = Math.ceil(top) + 1; row <= Math.floor(bottom) - 1; ++row) along.push([column, row]);
    for (const [k, pixel] of (await pixels(page, layer("observations"), along)).entries()) {
      assertColoured(pixel, ObservationColour, `bar at ${along[k]}`);
    }
    const beyond = await pixels(page, layer("observations"), [
      [column, Math.floor(top) - 3],
      [column, Math.ceil(bottom) + 3],
    ]);
    assert.deepEqual(
      beyond.map((p) => p[3]),
      [0, 0],
      `nothing beyond the bar's ends at ${x}, ${y}`,
    );
  }
  assert.deepEqual(await paintBoxesUnchanged(page), { scene: true, chart: true });
  await page.close();
});

test("the model curve follows a slider, and the marks follow the chart's scale", async () => {
  const page = await running();
  await observe(page, 20, 2, 2, "5");
  const curveAt = async () => items(await list(page, "modelCurve", 2, 1), 2, 1);
  const before = await curveAt();
  assert.ok(before.length > 10);
  // the inclination's slider, moved as a drag moves it
  await page.evaluate(() => {
    const input = document.querySelector('[data-control="ScrollBar1"]');
    input.value = String(Number(input.value) + 30);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
  const after = await curveAt();
  // where the curve moved most: drawn at its new place, gone from its old one
  let most = 0;
  for (let k = 1; k < Math.min(before.length, after.length); ++k) {
    if (Math.abs(after[k][1] - before[k][1]) > Math.abs(after[most][1] - before[most][1])) most = k;
  }
  assert.ok(Math.abs(after[most][1] - before[most][1]) > 10, "the slider moves the curve");
  const [now, then] = await pixels(page, layer("model-curve"), [
    [Math.floor(after[most][0]), Math.floor(after[most][1])],
    [Math.floor(before[most][0]), Math.floor(before[most][1])],
  ]);
  assertColoured(now, CurveColour, "the curve's new place");
  assert.equal(then[3], 0, "the curve's old place");

  // the chart's scale: every observation drawn where the core now places it
  await page.evaluate(() => doppelsternTest.setSlider(4, 3));
  const marks = items(await list(page, "observationMarks", 4), 4);
  const centres = marks.map(([x, y]) => [Math.floor(x), Math.floor(y)]);
  const dots = await pixels(page, layer("observations"), centres);
  dots.forEach((dot, k) => assertColoured(dot, ObservationColour, `observation ${k} at scale 3`));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("a move over 500 observations redraws the cursor alone, a call changing nothing no layer", async () => {
  const page = await running();
  await observe(page, 500, 2, 2, "9");
  await page.mouse.click(Chart.left + 150, Chart.top + 200);
  const result = await page.evaluate(() => {
    const draws = {};
    for (const canvas of document.querySelectorAll("canvas[data-marks]")) {
      const context = canvas.getContext("2d");
      const name = canvas.dataset.marks;
      draws[name] = 0;
      const clearRect = context.clearRect.bind(context);
      context.clearRect = (...args) => {
        ++draws[name];
        return clearRect(...args);
      };
    }
    // calls that change nothing the marks show: the layers are told and stay as they are
    for (let k = 0; k < 5; ++k) doppelsternTest.call("observationCount");
    const target = document.querySelector('canvas[data-marks="cursor"]');
    const rect = target.getBoundingClientRect();
    const times = [];
    for (let k = 0; k < 50; ++k) {
      const event = new PointerEvent("pointermove", {
        bubbles: true,
        pointerType: "mouse",
        clientX: rect.left + 20 + 9 * k,
        clientY: rect.top + 100 + 4 * k,
      });
      const start = performance.now();
      target.dispatchEvent(event);
      times.push(performance.now() - start);
    }
    times.sort((a, b) => a - b);
    return { draws, median: (times[24] + times[25]) / 2 };
  });
  console.log(`pointer move over 500 observations: median ${result.median.toFixed(3)} ms of 50`);
  assert.deepEqual(result.draws, { "model-curve": 0, observations: 0, markers: 0, cursor: 50, rings: 0 });
  assert.ok(result.median <= 2, `median ${result.median} ms`);
  await page.close();
});
