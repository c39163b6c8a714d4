// Saving, importing and printing in the built page: what the browser downloads is what the core
// and the canvases hold, what is imported comes back as it left, refusals say what the desktop
// says, and the printed page holds the chart and the panels without the controls.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

import { openPage, PageUrl, startBrowser, Translations } from "./browser.mjs";

const Root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..", "..");
const GaiaMeasurements = readFileSync(path.join(Root, "data", "gaia-bh1-rv.csv"), "utf8");

const Desk = Translations["doppelstern::ObservationDesk"];
const inEnglish = (german, context = Desk) => context[german] ?? assert.fail(`no English for ${german}`);
const filled = (pattern, ...args) => pattern.replace(/%(\d)/g, (_, k) => args[k - 1]);

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

// A page in manual mode whose every request is refused and counted; `requests` must stay empty.
async function openFilesPage(language = "de") {
  const requests = [];
  const page = await openPage(browser, { query: `?manual&lang=${language}` });
  await page.route("**/*", (route) => {
    if (route.request().url() !== page.url()) requests.push(route.request().url());
    return route.abort();
  });
  page.on("request", (request) => {
    const url = request.url();
    if (!url.startsWith(PageUrl) && !url.startsWith("data:") && !url.startsWith("blob:")) requests.push(url);
  });
  return { page, requests };
}

async function closeFilesPage({ page, requests }) {
  assert.deepEqual(requests, [], "no request leaves the page");
  await page.close();
}

function observe(page, count = 20) {
  return page.evaluate((count) => {
    const t = window.doppelsternTest;
    t.call("setPlan", count, 3, 2, "1");
    return t.call("observe");
  }, count);
}

function runCurve(page, ticks = 120) {
  return page.evaluate((ticks) => {
    window.doppelsternTest.call("start");
    window.doppelsternTest.tick(ticks);
  }, ticks);
}

// What `action` (a function of doppelsternTest.files, by name) downloads: its name and bytes.
async function download(page, action) {
  const [file] = await Promise.all([
    page.waitForEvent("download"),
    page.evaluate((action) => window.doppelsternTest.files[action](), action),
  ]);
  return { name: file.suggestedFilename(), bytes: readFileSync(await file.path()) };
}

const ask = (page, name, ...args) =>
  page.evaluate(([name, args]) => window.doppelsternTest.ask(name, ...args), [name, args]);
const statusLine = (page) => page.locator("#status-line").textContent();
const errorShown = (page) =>
  page.evaluate(() => {
    const box = document.getElementById("error-box");
    return box.open ? box.querySelector(".error-text").textContent : null;
  });
const closeError = (page) => page.evaluate(() => document.getElementById("error-box").close());

// A file the page imports, as a picker or a drop hands it over.
function importText(page, text, name = "table.csv") {
  return page.evaluate(
    ([text, name]) => window.doppelsternTest.files.importFile(new File([text], name, { type: "text/csv" })),
    [text, name],
  );
}

test("the observations' CSV is the core's text in both styles and imports back the same", async () => {
  for (const [language, point, decimal] of [
    ["de", false, ","],
    ["de", true, "."],
    ["en", false, "."],
    ["en", true, "."],
  ]) {
    const session = await openFilesPage(language);
    const { page } = session;
    await observe(page);
    await page.evaluate((point) => window.doppelsternTest.files.setCsvWithPoint(point), point);
    const saved = await download(page, "exportObservationsCsv");
    const text = saved.bytes.toString("utf8");
    assert.equal(saved.name, "beobachtungen.csv");
    assert.equal(text, await ask(page, "observationsCsv", decimal === "." ? 1 : 0));
    assert.match(text.split("\n")[1], new RegExp(`^\\d+[;,]\\d+\\${decimal}`), `${language}, point ${point}`);
    const savedLine =
      language === "en"
        ? filled(inEnglish("Gespeichert: %1"), "beobachtungen.csv")
        : "Gespeichert: beobachtungen.csv";
    assert.equal(await statusLine(page), savedLine);

    const before = await ask(page, "observationsCsv", 1);
    await page.evaluate(() => window.doppelsternTest.call("clearObservations"));
    assert.equal(await ask(page, "observationCount"), 0);
    await page.setInputFiles("#import-picker", {
      name: "beobachtungen.csv",
      mimeType: "text/csv",
      buffer: saved.bytes,
    });
    await page.waitForFunction(() => window.doppelsternTest.ask("observationCount") === 20);
    assert.equal(await ask(page, "observationsCsv", 1), before);
    const imported =
      language === "en"
        ? inEnglish("Beobachtungen importiert: %1 aus %2")
        : "Beobachtungen importiert: %1 aus %2";
    assert.equal(await statusLine(page), filled(imported, "20", "beobachtungen.csv"));
    await closeFilesPage(session);
  }
});

test("the curve's CSV is the core's; Ctrl+S saves the observations when there are any", async () => {
  const session = await openFilesPage();
  const { page } = session;
  await runCurve(page);
  const curve = await download(page, "saveCsv");
  assert.equal(curve.name, "kurve.csv");
  assert.equal(curve.bytes.toString("utf8"), await ask(page, "curveCsv", 0));
  assert.ok(curve.bytes.toString("utf8").split("\n").length > 100, "the curve has its samples");
  await page.evaluate(() => window.doppelsternTest.call("stop"));
  await observe(page);
  assert.equal((await download(page, "saveCsv")).name, "beobachtungen.csv");
  await closeFilesPage(session);
});

test("without observations there is nothing to export, as the desktop says, in either language", async () => {
  for (const [language, message] of [
    ["de", "Es gibt keine Beobachtungen zu exportieren"],
    ["en", inEnglish("Es gibt keine Beobachtungen zu exportieren")],
  ]) {
    const session = await openFilesPage(language);
    const { page } = session;
    let downloads = 0;
    page.on("download", () => ++downloads);
    assert.equal(await page.evaluate(() => window.doppelsternTest.files.exportObservationsCsv()), false);
    assert.equal(await errorShown(page), message);
    assert.equal(downloads, 0);
    assert.equal(await statusLine(page), "");
    await closeFilesPage(session);
  }
});

test("a saved file's Blob URL is revoked once the browser has it", async () => {
  const session = await openFilesPage();
  const { page } = session;
  await page.evaluate(() => {
    window.filesUrls = { made: [], revoked: [] };
    const make = URL.createObjectURL;
    const revoke = URL.revokeObjectURL;
    URL.createObjectURL = (blob) => {
      const url = make(blob);
      window.filesUrls.made.push(url);
      return url;
    };
    URL.revokeObjectURL = (url) => {
      window.filesUrls.revoked.push(url);
      revoke(url);
    };
  });
  await download(page, "exportCurveCsv");
  await page.waitForFunction(() => window.filesUrls.revoked.length === 1, null, { timeout: 5000 });
  const urls = await page.evaluate(() => window.filesUrls);
  assert.equal(urls.made.length, 1);
  assert.deepEqual(urls.revoked, urls.made);
  await closeFilesPage(session);
});

// Compares a downloaded PNG with the pixels the page holds in window.filesExpected: the picture's
// size and the count of bytes that differ.
function comparePng(page, bytes) {
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const got = context.getImageData(0, 0, canvas.width, canvas.height).data;
    const want = window.filesExpected;
    let differ = want.length === got.length ? 0 : Infinity;
    for (let i = 0; i < want.length && differ !== Infinity; ++i) if (want[i] !== got[i]) ++differ;
    return { width: canvas.width, height: canvas.height, differ };
  }, bytes.toString("base64"));
}

test("the chart's and the scene's PNGs are their canvases with each mark layer over them", async () => {
  const session = await openFilesPage();
  const { page } = session;
  await runCurve(page, 300);
  await observe(page);
  // A mark layer exactly over the chart, opaque where it marks, and one a pixel off, which is not
  // part of the chart's picture.
  await page.evaluate(() => {
    const chart = document.querySelector('[data-control="PaintBox2"]');
    const layer = (name, shift, colour) => {
      const canvas = document.createElement("canvas");
      canvas.className = `test-layer ${name}`;
      canvas.width = chart.width;
      canvas.height = chart.height;
      Object.assign(canvas.style, {
        position: "absolute",
        left: `${chart.offsetLeft + shift}px`,
        top: `${chart.offsetTop}px`,
        width: `${chart.width}px`,
        height: `${chart.height}px`,
        pointerEvents: "none",
      });
      const context = canvas.getContext("2d");
      context.fillStyle = colour;
      context.fillRect(100, 50, 40, 30);
      chart.after(canvas);
    };
    layer("over", 0, "#ff0000");
    layer("beside", 1, "#0000ff");
  });
  const chart = await download(page, "exportChartPng");
  assert.equal(chart.name, "diagramm.png");
  await page.evaluate(() => {
    // What the chart shows: its canvas and the page's marks over it (the observations, the
    // model curve), then the test's layer.
    const base = document.querySelector('[data-control="PaintBox2"]');
    const shown = document.createElement("canvas");
    shown.width = base.width;
    shown.height = base.height;
    const context = shown.getContext("2d");
    context.drawImage(doppelsternSurface(base), 0, 0);
    for (const layer of document.querySelectorAll("canvas.marks-layer")) {
      if (layer.offsetLeft === base.offsetLeft && layer.offsetTop === base.offsetTop) context.drawImage(layer, 0, 0);
    }
    const pixels = context.getImageData(0, 0, base.width, base.height).data;
    for (let y = 50; y < 80; ++y) {
      for (let x = 100; x < 140; ++x) pixels.set([255, 0, 0, 255], 4 * (y * base.width + x));
    }
    window.filesExpected = pixels;
  });
  const chartCheck = await comparePng(page, chart.bytes);
  assert.deepEqual(chartCheck.width, 488);
  assert.deepEqual(chartCheck.height, 409);
  assert.equal(chartCheck.differ, 0, "the chart's PNG is the chart with the layer over it");

  const scene = await download(page, "exportScenePng");
  assert.equal(scene.name, "szene.png");
  await page.evaluate(() => {
    const base = document.querySelector('[data-control="PaintBox1"]');
    window.filesExpected = doppelsternSurface(base).getContext("2d").getImageData(0, 0, base.width, base.height).data;
  });
  const sceneCheck = await comparePng(page, scene.bytes);
  assert.deepEqual([sceneCheck.width, sceneCheck.height, sceneCheck.differ], [500, 580, 0]);
  assert.equal(await statusLine(page), "Gespeichert: szene.png");
  await closeFilesPage(session);
});

test("the window's PNG is the window and its column as shown, the canvases in place", async () => {
  const session = await openFilesPage();
  const { page } = session;
  await runCurve(page, 300);
  await observe(page);
  const shot = await page.locator("#window").screenshot({ clip: { x: 0, y: 0, width: 1360, height: 720 } });
  const saved = await download(page, "exportWindowPng");
  assert.equal(saved.name, "fenster.png");
  const check = await page.evaluate(
    async ([picture, screenshot]) => {
      const decode = async (base64) => {
        const image = new Image();
        image.src = `data:image/png;base64,${base64}`;
        await image.decode();
        const canvas = document.createElement("canvas");
        canvas.width = image.naturalWidth;
        canvas.height = image.naturalHeight;
        canvas.getContext("2d").drawImage(image, 0, 0);
        return canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
      };
      const got = await decode(picture);
      const seen = await decode(screenshot);
      // Where a paint box shows in the window, in the window's pixels, and where the chart's
      // scale slider lies over the chart.
      const box = (name) => {
        const origin = document.getElementById("window").getBoundingClientRect();
        const r = document.querySelector(`[data-control="${name}"]`).getBoundingClientRect();
        return {
          left: r.left - origin.left,
          top: r.top - origin.top,
          right: r.right - origin.left,
          bottom: r.bottom - origin.top,
        };
      };
      const slider = box("Panel6");
      const underSlider = (x, y) =>
        x >= slider.left && x < slider.right && y >= slider.top && y < slider.bottom;
      // Each paint box's region of the picture against its canvas, byte for byte, but for what
      // lies over it.
      // A paint box as it shows: its canvas with the page's marks over it.
      const shownPixels = (canvas) => {
        const shown = document.createElement("canvas");
        shown.width = canvas.width;
        shown.height = canvas.height;
        const context = shown.getContext("2d");
        context.drawImage(doppelsternSurface(canvas), 0, 0);
        for (const layer of document.querySelectorAll("canvas.marks-layer")) {
          if (layer.offsetLeft === canvas.offsetLeft && layer.offsetTop === canvas.offsetTop)
            context.drawImage(layer, 0, 0);
        }
        return context.getImageData(0, 0, canvas.width, canvas.height).data;
      };
      const differing = (name) => {
        const canvas = document.querySelector(`[data-control="${name}"]`);
        const { left, top } = box(name);
        const want = shownPixels(canvas);
        let differ = 0;
        for (let y = 0; y < canvas.height; ++y) {
          for (let x = 0; x < canvas.width; ++x) {
            if (underSlider(left + x, top + y)) continue;
            const at = 4 * ((y + top) * got.width + left + x);
            for (let k = 0; k < 4; ++k)
              if (got.data[at + k] !== want[4 * (y * canvas.width + x) + k]) ++differ;
          }
        }
        return differ;
      };
      const alike = (i) => [0, 1, 2].every((k) => Math.abs(got.data[i + k] - seen.data[i + k]) <= 2);
      let same = 0;
      let sliderSame = 0;
      for (let y = 0; y < got.height; ++y) {
        for (let x = 0; x < got.width; ++x) {
          if (!alike(4 * (y * got.width + x))) continue;
          ++same;
          if (underSlider(x, y)) ++sliderSame;
        }
      }
      return {
        size: [got.width, got.height],
        chart: differing("PaintBox2"),
        scene: differing("PaintBox1"),
        sameAsShown: same / (got.width * got.height),
        sliderAsShown: sliderSame / ((slider.right - slider.left) * (slider.bottom - slider.top)),
      };
    },
    [saved.bytes.toString("base64"), shot.toString("base64")],
  );
  assert.deepEqual(check.size, [1360, 720]);
  assert.equal(check.chart, 0, "the chart at its place");
  assert.equal(check.scene, 0, "the scene at its place");
  // The panels, the sliders at their positions, the edits with their numbers, the labels: as shown.
  assert.ok(check.sameAsShown > 0.9999, `${check.sameAsShown} of the pixels as the screen shows them`);
  assert.ok(check.sliderAsShown > 0.95, `the scale slider over the chart: ${check.sliderAsShown} as shown`);
  await closeFilesPage(session);
});

test("where the browser will not read back its drawing of the elements, the window PNG is made", async () => {
  const session = await openFilesPage();
  const { page } = session;
  await runCurve(page, 300);
  // As a browser that taints a canvas with an SVG image's drawing: its pixels cannot be read.
  await page.evaluate(() => {
    const read = CanvasRenderingContext2D.prototype.getImageData;
    CanvasRenderingContext2D.prototype.getImageData = function (...area) {
      if (this.canvas.width === 1360 && this.canvas.height === 720 && area[2] === 1) {
        throw new DOMException("tainted", "SecurityError");
      }
      return read.apply(this, area);
    };
  });
  const saved = await download(page, "exportWindowPng");
  assert.equal(saved.name, "fenster.png");
  const check = await page.evaluate(async (base64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    canvas.getContext("2d").drawImage(image, 0, 0);
    const got = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
    const pixel = (x, y) => Array.from(got.data.slice(4 * (y * got.width + x), 4 * (y * got.width + x) + 3));
    const differing = (name) => {
      const paint = document.querySelector(`[data-control="${name}"]`);
      const want = doppelsternSurface(paint).getContext("2d").getImageData(0, 0, paint.width, paint.height).data;
      let differ = 0;
      for (let y = 0; y < paint.height; ++y) {
        for (let x = 0; x < paint.width * 4; ++x) {
          const at = 4 * ((y + paint.offsetTop) * got.width + paint.offsetLeft) + x;
          if (got.data[at] !== want[4 * y * paint.width + x]) ++differ;
        }
      }
      return differ;
    };
    // The sliders' panel, in window pixels: a point of its ground between its controls.
    const panel = document.querySelector('[data-control="Panel2"]');
    const fill = getComputedStyle(panel).backgroundColor.match(/\d+/g).map(Number);
    // A slider's label: white text on the panel's slate ground.
    const label = document.querySelector('[data-control="Label1"]');
    const origin = document.getElementById("window").getBoundingClientRect();
    const box = label.getBoundingClientRect();
    let white = 0;
    for (let y = Math.floor(box.top - origin.top); y < box.bottom - origin.top; ++y) {
      for (let x = Math.floor(box.left - origin.left); x < box.right - origin.left; ++x) {
        if (pixel(x, y).every((value) => value > 240)) ++white;
      }
    }
    return {
      size: [got.width, got.height],
      chart: differing("PaintBox2"),
      scene: differing("PaintBox1"),
      panelGround: [pixel(panel.offsetLeft + 3, panel.offsetTop + panel.offsetHeight - 3), fill],
      labelPixels: white,
    };
  }, saved.bytes.toString("base64"));
  assert.deepEqual(check.size, [1360, 720]);
  assert.deepEqual([check.chart, check.scene], [0, 0], "the canvases at their places");
  assert.deepEqual(check.panelGround[0], check.panelGround[1], "the panels' fill");
  assert.ok(check.labelPixels > 20, `the label's text: ${check.labelPixels} pixels`);
  await closeFilesPage(session);
});

test("a table the core refuses shows the core's reason in the error box, in either language", async () => {
  const reason =
    "Zeile %1: die Kopfzeile nennt weder die Spalten tick, velocity_chart_units und sigma_chart_units noch " +
    "time_days, rv_kms und sigma_kms (oder rv_ms und sigma_ms)";
  for (const [language, pattern] of [
    ["de", reason],
    ["en", Translations.Csv[reason]],
  ]) {
    const session = await openFilesPage(language);
    const { page } = session;
    await observe(page);
    const done = await importText(page, "# a table of something else\nname,weight\nstone,3\n", "other.csv");
    assert.equal(done.outcome, "failed");
    assert.equal(await errorShown(page), filled(pattern, "2"));
    assert.equal(await ask(page, "observationCount"), 20, "the observations stay");
    assert.equal(await statusLine(page), "");
    await closeFilesPage(session);
  }
});

test("a file over the core's table size is refused unread; one at that size is read", async () => {
  const tooLarge =
    Translations.Csv[
      "Die Datei ist zu groß für eine Tabelle der Stunde: gelesen werden bis %1 MB und %2 Zeilen"
    ];
  for (const [language, refusal, empty] of [
    [
      "de",
      "Die Datei ist zu groß für eine Tabelle der Stunde: gelesen werden bis 10 MB und 100000 Zeilen",
      "Die Datei ist leer",
    ],
    ["en", filled(tooLarge, "10", "100000"), Translations.Csv["Die Datei ist leer"]],
  ]) {
    const session = await openFilesPage(language);
    const { page } = session;
    const read = await page.evaluate(async () => {
      let reads = 0;
      const arrayBuffer = Blob.prototype.arrayBuffer;
      Blob.prototype.arrayBuffer = function () {
        ++reads;
        return arrayBuffer.call(this);
      };
      const blanks = (size) => new File([new Uint8Array(size).fill(32)], "blanks.csv");
      const files = window.doppelsternTest.files;
      const over = await files.importFile(blanks(10_000_001));
      const readsOver = reads;
      const text = document.querySelector("#error-box .error-text").textContent;
      document.getElementById("error-box").close();
      const at = await files.importFile(blanks(10_000_000));
      return { over: over.outcome, readsOver, text, at: at.outcome, readsAt: reads };
    });
    assert.deepEqual(read, { over: "refused", readsOver: 0, text: refusal, at: "failed", readsAt: 1 });
    assert.equal(await errorShown(page), empty, "the core reads a file of its limit");
    await closeFilesPage(session);
  }
});

test("a table of megabytes, more than a string argument may carry, is imported whole", async () => {
  const session = await openFilesPage();
  const { page } = session;
  const outcome = await page.evaluate(async () => {
    const rows = ["tick;time_periods;velocity_chart_units;sigma_chart_units"];
    for (let k = 0; k < 99000; ++k) rows.push(`${1 + (k % 800)};0,5;${(k % 41) - 20},5;2`);
    const file = new File([rows.join("\n")], "large.csv");
    return { size: file.size, done: await window.doppelsternTest.files.importFile(file) };
  });
  // A string argument takes four bytes a character of the module's five megabytes of stack.
  assert.ok(outcome.size * 4 > 5 * 2 ** 20, `${outcome.size} bytes`);
  assert.deepEqual(outcome.done, { outcome: "imported", observations: true });
  assert.equal(await ask(page, "observationCount"), 99000);
  const csv = await ask(page, "observationsCsv", 0);
  // The first row as the core writes it back: the time from its tick, the rest as read.
  assert.equal(csv.split("\n")[1], "1;0,004;-20,5;2");
  await closeFilesPage(session);
});

test("one import at a time: a second one while a file is read is turned away", async () => {
  const session = await openFilesPage();
  const { page } = session;
  await observe(page, 12);
  const csv = await ask(page, "observationsCsv", 0);
  await page.evaluate(() => window.doppelsternTest.call("clearObservations"));
  const outcomes = await page.evaluate(async (csv) => {
    const files = window.doppelsternTest.files;
    const button = document.querySelector('[data-control="Import"]');
    const first = files.importFile(new File([csv], "first.csv"));
    const during = { importing: files.importing(), disabled: button.disabled, picker: files.openPicker() };
    const second = await files.importFile(
      new File(["tick;velocity_chart_units;sigma_chart_units\n"], "second.csv"),
    );
    const done = await first;
    return { first: done.outcome, second: second.outcome, during, after: button.disabled };
  }, csv);
  assert.deepEqual(outcomes, {
    first: "imported",
    second: "busy",
    during: { importing: true, disabled: true, picker: false },
    after: false,
  });
  assert.equal(await ask(page, "observationCount"), 12);
  assert.equal(await statusLine(page), "Beobachtungen importiert: 12 aus first.csv");
  await closeFilesPage(session);
});

// A drag of `files` over the page, then dropped unless told otherwise, as the browser sends it.
function dragFiles(page, files, { drop = true } = {}) {
  return page.evaluate(
    ([files, drop]) => {
      const transfer = new DataTransfer();
      for (const [text, name] of files) transfer.items.add(new File([text], name, { type: "text/csv" }));
      const target = document.querySelector('[data-control="PaintBox1"]');
      const send = (type) => {
        const event = new DragEvent(type, { dataTransfer: transfer, bubbles: true, cancelable: true });
        target.dispatchEvent(event);
        return event.defaultPrevented;
      };
      const taken = { enter: send("dragenter"), over: send("dragover") };
      const hint = document.getElementById("drop-hint");
      taken.hint = hint.hidden ? null : hint.textContent;
      if (drop) taken.drop = send("drop");
      taken.hidden = hint.hidden;
      return taken;
    },
    [files, drop],
  );
}

test("a CSV file dropped on the page is imported, a hint showing while it is dragged", async () => {
  const session = await openFilesPage();
  const { page } = session;
  await observe(page, 8);
  const csv = await ask(page, "observationsCsv", 1);
  await page.evaluate(() => window.doppelsternTest.call("clearObservations"));
  const taken = await dragFiles(page, [[csv, "dropped.csv"]]);
  assert.deepEqual(taken, {
    enter: true,
    over: true,
    hint: "Beobachtungen importierenCSV-Dateien (*.csv)",
    drop: true,
    hidden: true,
  });
  await page.waitForFunction(() => window.doppelsternTest.ask("observationCount") === 8);
  assert.equal(await ask(page, "observationsCsv", 1), csv);
  assert.equal(await statusLine(page), "Beobachtungen importiert: 8 aus dropped.csv");

  // A drag that leaves again imports nothing and takes its hint along.
  const left = await page.evaluate(() => {
    const transfer = new DataTransfer();
    transfer.items.add(new File(["x"], "x.csv"));
    const send = (type) =>
      document.body.dispatchEvent(new DragEvent(type, { dataTransfer: transfer, bubbles: true }));
    send("dragenter");
    const shown = !document.getElementById("drop-hint").hidden;
    send("dragleave");
    return { shown, hidden: document.getElementById("drop-hint").hidden };
  });
  assert.deepEqual(left, { shown: true, hidden: true });
  await closeFilesPage(session);
});

test("measurements dropped for a published system are imported as measurements", async () => {
  for (const [language, line] of [
    ["de", "Messungen importiert: %1 aus %2"],
    ["en", inEnglish("Messungen importiert: %1 aus %2")],
  ]) {
    const session = await openFilesPage(language);
    const { page } = session;
    await page.evaluate(() => {
      const t = window.doppelsternTest;
      const count = t.ask("choiceCount");
      for (let k = 1; k < count; ++k)
        if (t.ask("choiceName", k) === "Gaia BH1") return t.call("chooseSystem", k);
      throw new Error("no Gaia BH1 to choose");
    });
    await dragFiles(page, [[GaiaMeasurements, "gaia-bh1-rv.csv"]]);
    await page.waitForFunction(() => window.doppelsternTest.ask("observationCount") === 41);
    assert.equal(await statusLine(page), filled(line, "41", "gaia-bh1-rv.csv"));
    // The printed summary names the measurements while they are shown, and the plan once
    // the program's own observations have taken their place.
    const summary = () =>
      page.evaluate(() => {
        window.doppelsternTest.files.preparePrint();
        return document.querySelectorAll("#print-summary p")[1].textContent;
      });
    const measured = language === "en" ? inEnglish("%1 Messungen aus %2") : "%1 Messungen aus %2";
    assert.equal(await summary(), filled(measured, "41", "gaia-bh1-rv.csv"));
    await observe(page);
    assert.match(await summary(), /^N = 20, /);
    await closeFilesPage(session);
  }
});

const MenuTexts = [
  "Beobachtungen als CSV…",
  "Kurve als CSV…",
  "Diagramm als PNG…",
  "Szene als PNG…",
  "Fenster als PNG…",
  "CSV mit Dezimalpunkt und Komma",
];

// The menu as a screen reader and the keyboard find it.
function menuState(page) {
  return page.evaluate(() => {
    const button = document.querySelector('[data-control="Export"]');
    const menu = document.querySelector('[role="menu"]');
    const focused = document.activeElement;
    const state = {
      expanded: button.getAttribute("aria-expanded"),
      popup: button.getAttribute("aria-haspopup"),
      focus: focused === button ? "button" : focused.textContent,
    };
    if (!menu) return state;
    const items = [...menu.querySelectorAll("[role^=menuitem]")];
    const under = menu.getBoundingClientRect();
    const place = button.getBoundingClientRect();
    return {
      ...state,
      label: menu.getAttribute("aria-label"),
      items: items.map((item) => [
        item.getAttribute("role"),
        item.textContent,
        item.getAttribute("aria-checked"),
      ]),
      separators: menu.querySelectorAll("[role=separator]").length,
      underButton: Math.abs(under.top - place.bottom) < 0.5 && Math.abs(under.left - place.left) < 0.5,
    };
  });
}

test("the export menu opens under its button, in the page's language, worked by keys", async () => {
  for (const language of ["de", "en"]) {
    const texts = language === "en" ? MenuTexts.map((german) => inEnglish(german)) : MenuTexts;
    const session = await openFilesPage(language);
    const { page } = session;
    await observe(page);
    await page.focus('[data-control="Export"]');
    await page.keyboard.press("Enter");
    const open = await menuState(page);
    assert.deepEqual(open, {
      expanded: "true",
      popup: "menu",
      focus: texts[0],
      label: language === "en" ? inEnglish("Exportieren", Translations["doppelstern::ObservationsBox"]) : "Exportieren",
      items: [
        ...texts.slice(0, 5).map((text) => ["menuitem", text, null]),
        ["menuitemcheckbox", texts[5], "false"],
      ],
      separators: 1,
      underButton: true,
    });
    await page.keyboard.press("ArrowDown");
    assert.equal((await menuState(page)).focus, texts[1]);
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");
    assert.equal((await menuState(page)).focus, texts[5], "from the first item up to the last");
    await page.keyboard.press("Space");
    assert.deepEqual(await menuState(page), { expanded: "false", popup: "menu", focus: "button" });
    assert.equal(await page.evaluate(() => window.doppelsternTest.files.csvWithPoint()), true);

    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("End");
    const checked = await menuState(page);
    assert.deepEqual([checked.focus, checked.items[5][2]], [texts[5], "true"]);
    await page.keyboard.press("Escape");
    assert.deepEqual(await menuState(page), { expanded: "false", popup: "menu", focus: "button" });

    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("Home");
    const [file] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Enter")]);
    assert.equal(file.suggestedFilename(), "beobachtungen.csv");
    assert.equal(readFileSync(await file.path(), "utf8"), await ask(page, "observationsCsv", 1));
    assert.equal((await menuState(page)).expanded, "false");

    // A click elsewhere closes it, and so does Tab.
    await page.click('[data-control="Export"]');
    assert.equal((await menuState(page)).expanded, "true");
    await page.mouse.click(200, 200);
    assert.equal((await menuState(page)).expanded, "false");
    await page.focus('[data-control="Export"]');
    await page.keyboard.press("Enter");
    await page.keyboard.press("Tab");
    assert.equal((await menuState(page)).expanded, "false");
    assert.equal(await page.locator('[role="menu"]').count(), 0);
    await closeFilesPage(session);
  }
});

test("Importieren… opens a CSV file picker", async () => {
  const session = await openFilesPage();
  const { page } = session;
  const [chooser] = await Promise.all([
    page.waitForEvent("filechooser"),
    page.click('[data-control="Import"]'),
  ]);
  assert.equal(chooser.isMultiple(), false);
  assert.equal(await chooser.element().getAttribute("accept"), ".csv,text/csv");
  await chooser.setFiles({
    name: "picked.csv",
    mimeType: "text/csv",
    buffer: Buffer.from("tick,velocity\n"),
  });
  await page.waitForFunction(() => document.getElementById("error-box").open);
  assert.match(await errorShown(page), /^Zeile /, "the core read what was picked");
  await closeFilesPage(session);
});

// Whether each of `selectors` shows on the page (in the media the page is in now).
function visible(page, selectors) {
  return page.evaluate((selectors) => {
    const seen = {};
    for (const selector of selectors) {
      const all = [...document.querySelectorAll(selector)];
      seen[selector] =
        all.length === 0 ? "none" : all.map((e) => e.checkVisibility({ visibilityProperty: true }));
    }
    return seen;
  }, selectors);
}

test("the printed page holds the head, the marked chart, the summary and the panels", async () => {
  const session = await openFilesPage();
  const { page } = session;
  await runCurve(page, 300);
  await page.evaluate(() => window.doppelsternTest.call("stop"));
  await observe(page);
  await page.evaluate(() => {
    const column = document.getElementById("instrument-column");
    const panel = document.createElement("div");
    panel.id = "test-panel";
    Object.assign(panel.style, {
      position: "absolute",
      left: "0px",
      top: "0px",
      width: "340px",
      height: "180px",
    });
    panel.innerHTML = "<p>Auswertung</p><select><option>Modell (ohne Einheiten)</option></select>";
    column.prepend(panel);
    const chart = document.querySelector('[data-control="PaintBox2"]');
    const marks = document.createElement("canvas");
    marks.id = "test-marks";
    marks.width = chart.width;
    marks.height = chart.height;
    Object.assign(marks.style, {
      position: "absolute",
      left: `${chart.offsetLeft}px`,
      top: `${chart.offsetTop}px`,
    });
    chart.after(marks);
    window.printed = 0;
    window.print = () => ++window.printed;
  });
  await page.click('[data-control="Print"]');
  assert.equal(await page.evaluate(() => window.printed), 1);

  const quality = JSON.parse(await ask(page, "panel")).quality.text;
  const texts = await page.evaluate(() =>
    ["#print-head", "#print-summary"].map((id) =>
      [...document.querySelectorAll(`${id} p`)].map((p) => p.textContent),
    ),
  );
  assert.deepEqual(texts, [
    [
      await page.title(),
      "Name: ______________________________   Datum: ________________",
      "System: Modell (ohne Einheiten)",
    ],
    ["Beobachtungen", "N = 20, Spanne 3,0 P, σ = 2,0 Diagrammeinheiten, Startwert 1", quality],
  ]);

  const onScreen = ["#print-head", "#print-summary"];
  assert.deepEqual(await visible(page, onScreen), { "#print-head": [false], "#print-summary": [false] });
  await page.emulateMedia({ media: "print" });
  const parts = await visible(page, [
    '[data-control="PaintBox2"]',
    "#test-marks",
    "#test-panel",
    "#test-panel p",
    "#print-head",
    "#print-summary",
    "#test-panel select",
    "#window button",
    "#window input",
    "#window label.option",
    '[data-control="PaintBox1"]',
    "#status-line",
  ]);
  for (const shown of [
    '[data-control="PaintBox2"]',
    "#test-marks",
    "#test-panel",
    "#test-panel p",
    "#print-head",
    "#print-summary",
  ]) {
    assert.deepEqual(parts[shown], [true], shown);
  }
  for (const [hidden, elements] of Object.entries(parts).slice(6)) {
    assert.ok(elements.length > 0 && elements.every((e) => e === false), `${hidden} is not printed`);
  }
  const pdf = await page.pdf({ preferCSSPageSize: true });
  assert.equal(pdf.toString("latin1").match(/\/Type\s*\/Page\b/g).length, 1, "one A4 page");

  // A task's observations print its code too.
  await page.evaluate(() => window.doppelsternTest.call("newTask", "7"));
  const code = await ask(page, "taskCode");
  assert.notEqual(code, "");
  const last = await page.evaluate(() => {
    window.dispatchEvent(new Event("beforeprint"));
    return [...document.querySelectorAll("#print-summary p")].at(-1).textContent;
  });
  assert.equal(last, `Aufgabe ${code}`);
  await closeFilesPage(session);
});
