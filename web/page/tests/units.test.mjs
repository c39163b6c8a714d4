// The page's pieces that need no browser: how it scales, which language it starts in, and how
// its modules are joined.

import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";

import { fill, pictureFiles, scriptSafeJson } from "../tools/build.mjs";
import { bundleModules, moduleOrder } from "../tools/bundle.mjs";
import { fitScale } from "../src/fit.js";
import { fillArgs, languageFromAddress, translator } from "../src/translate.js";
import { MaxCatchUpTicks, paintInterval, ticksDue } from "../src/frames.js";
import { clipRect, copyToRgba, swapRedAndBlue } from "../src/pictures.js";

test("the page scales down to fit the smaller side and never up", () => {
  const cases = [
    [1360, 720, 1],
    [1920, 1080, 1],
    [1366, 768, 1],
    [1024, 768, 1024 / 1360],
    [1366, 600, 600 / 720],
    [680, 720, 0.5],
  ];
  for (const [width, height, scale] of cases) {
    assert.equal(fitScale(width, height, 1360, 720), scale, `${width} x ${height}`);
  }
});

test("German unless the address asks for a language the page has", () => {
  const cases = [
    ["", "de"],
    ["?lang=en", "en"],
    ["?lang=de", "de"],
    ["?lang=fr", "de"],
    ["?x=1&lang=en", "en"],
    ["?lang=EN", "de"],
  ];
  for (const [search, language] of cases) assert.equal(languageFromAddress(search), language, search);
});

test("a text is translated within its context and stays German without a translation", () => {
  const english = { Design: { Drehen: "Turn" }, Other: { Ende: "End" } };
  assert.equal(translator(english, "en")("Drehen"), "Turn");
  assert.equal(translator(english, "en")("Ende"), "Ende");
  assert.equal(translator(english, "en", "Other")("Ende"), "End");
  assert.equal(translator(english, "de")("Drehen"), "Drehen");
  assert.equal(translator(english, "en")("constructor"), "constructor");
});

test("modules come after the ones they import and are joined without imports and exports", () => {
  const folder = mkdtempSync(path.join(os.tmpdir(), "bundle-"));
  try {
    writeFileSync(
      path.join(folder, "a.js"),
      "export const A = 1;\nexport function twice(x) {\n  return 2 * x;\n}\n",
    );
    writeFileSync(
      path.join(folder, "b.js"),
      'import { A, twice } from "./a.js";\nexport const B = twice(A);\n',
    );
    const joined = bundleModules(folder, ["a.js", "b.js"]);
    assert.doesNotMatch(joined, /\bimport\b|\bexport\b/);
    assert.equal(new Function(`${joined}\nreturn B;`)(), 2);
    assert.throws(() => bundleModules(folder, ["b.js", "a.js"]), /imports a\.js, which comes later/);
    writeFileSync(path.join(folder, "d.js"), 'import { B } from "./b.js";\nimport { A } from "./a.js";\n');
    assert.deepEqual(moduleOrder(folder, "d.js"), ["a.js", "b.js", "d.js"]);
    writeFileSync(path.join(folder, "e.js"), 'import { F } from "./f.js";\nexport const E = 1;\n');
    writeFileSync(path.join(folder, "f.js"), 'import { E } from "./e.js";\nexport const F = 1;\n');
    assert.throws(() => moduleOrder(folder, "e.js"), /import each other/);
    writeFileSync(path.join(folder, "c.js"), 'import x from "./a.js";\n');
    assert.throws(() => bundleModules(folder, ["a.js", "c.js"]), /cannot bundle/);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test("the page's data cannot end its script element early and reads back the same", () => {
  const value = { caption: "a </script><script>alert(1)</script> b", nested: ["</SCRIPT", "<\\/"] };
  const json = scriptSafeJson(value);
  assert.doesNotMatch(json, /<\//);
  assert.deepEqual(JSON.parse(json), value);
});

test("the template takes each part in its one slot, text with $ signs as it is", () => {
  const template = "<style>/*@STYLE@*/</style><script>/*@SCRIPT@*/</script>";
  assert.equal(
    fill(template, { STYLE: "a{}", SCRIPT: "x = '$&' + '$1';" }),
    "<style>a{}</style><script>x = '$&' + '$1';</script>",
  );
  assert.throws(() => fill(template, { DATA: "{}" }), /exactly one/);
  assert.throws(() => fill(template + "/*@STYLE@*/", { STYLE: "" }), /exactly one/);
});

test("every picture the design shows is made, the ones with text in both languages", () => {
  const design = {
    controls: [
      { kind: "Picture", picture: "background", localisedPicture: false },
      { kind: "Label", picture: "", localisedPicture: false },
      { kind: "Picture", picture: "axes", localisedPicture: true },
    ],
  };
  assert.deepEqual(pictureFiles(design), ["background.png", "axes.png", "axes-en.png"]);
});

test("a frame runs the ticks that fell due, carries the rest, and never races to catch up", () => {
  const cases = [
    // carried, elapsed, interval: ticks, carried
    [0, 16.7, 10, 1, 6.7],
    [6.7, 16.7, 10, 2, 3.4],
    [0, 9.9, 10, 0, 9.9],
    [0, 16.7, 100, 0, 16.7],
    [90, 16.7, 100, 1, 6.7],
    [0, 40, 10, 4, 0],
    [0, -5, 10, 0, 0],
    // a long pause: at most the cap, and the time lost is dropped
    [0, 5000, 10, MaxCatchUpTicks, 0],
    [5, 10 * MaxCatchUpTicks + 5, 10, MaxCatchUpTicks, 0],
    [5, 10 * MaxCatchUpTicks + 4, 10, MaxCatchUpTicks, 9],
  ];
  for (const [carried, elapsed, interval, ticks, left] of cases) {
    const due = ticksDue(carried, elapsed, interval);
    const label = `${carried} + ${elapsed} at ${interval}`;
    assert.equal(due.ticks, ticks, label);
    assert.ok(Math.abs(due.carried - left) < 1e-9, `${label}: ${due.carried}`);
  }
});

test("a running simulation shows a picture once a frame has passed, on a tick", () => {
  // tick interval: the timer's interval
  for (const [tick, interval] of [[10, 20], [16, 16], [5, 20], [17, 17], [40, 40], [100, 100], [0, 16]]) {
    assert.equal(paintInterval(tick), interval, `a tick of ${tick} ms`);
  }
});

test("the core's B, G, R, A rows become opaque R, G, B, A, only the rectangle asked for", () => {
  // A 3 x 2 picture with 4 bytes of padding a row, lying 8 bytes into the heap; alpha 0 in
  // the core, as its pictures may leave it.
  const stride = 16;
  const heap = new Uint8Array(8 + 2 * stride).fill(0xee);
  const pixel = (x, y) => [10 * x + y, 100 + x, 200 + y, 0];
  for (let y = 0; y < 2; ++y) {
    for (let x = 0; x < 3; ++x) heap.set(pixel(x, y), 8 + y * stride + 4 * x);
  }
  const rect = { left: 1, top: 0, width: 2, height: 2 };
  const out = copyToRgba(heap, 8, stride, rect, new Uint8ClampedArray(16));
  const expected = [];
  for (const [x, y] of [[1, 0], [2, 0], [1, 1], [2, 1]]) {
    const [b, g, r] = pixel(x, y);
    expected.push(r, g, b, 255);
  }
  assert.deepEqual([...out], expected);
  assert.deepEqual([...swapRedAndBlue(new Uint8Array([1, 2, 3, 4, 5, 6, 7, 8]))], [3, 2, 1, 4, 7, 6, 5, 8]);
});

test("a changed rectangle is cut to what the canvas shows", () => {
  const cases = [
    [{ left: 10, top: 570, width: 20, height: 30 }, { left: 10, top: 570, width: 20, height: 10 }],
    [{ left: -5, top: 0, width: 10, height: 5 }, { left: 0, top: 0, width: 5, height: 5 }],
    [{ left: 0, top: 600, width: 10, height: 10 }, null],
    [{ left: 495, top: 0, width: 5, height: 1 }, { left: 495, top: 0, width: 5, height: 1 }],
    [{ left: 500, top: 0, width: 5, height: 1 }, null],
  ];
  for (const [rect, shown] of cases) {
    assert.deepEqual(clipRect(rect, 500, 580), shown, JSON.stringify(rect));
  }
});

test("an error's translation gets its values where its %1 ... %9 stand", () => {
  assert.equal(fillArgs("%2 of %1", ["a", "b"]), "b of a");
  assert.equal(fillArgs("seed %1: %1", ["x"]), "seed x: x");
  assert.equal(fillArgs("%3 stays, 100% too", ["a"]), "%3 stays, 100% too");
});
