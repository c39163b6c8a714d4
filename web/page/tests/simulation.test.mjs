// The simulation in the built page against the core natively: the same step scripts run on the
// page's controls (steps.txt) and, through the C interface, in build/web/page_script_hashes; after
// every step both canvases must hold the native pictures byte for byte (compared by their FNV-1a
// hashes, the page's computed here from getImageData), the run buttons must be shown and enabled
// as the core says, and the edits must read as the core writes them. Besides: the frame loop
// schedules nothing at rest or while the page is hidden, and nothing leaves the page.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, test } from "node:test";

import { BuildFolder, Design, PageUrl, startBrowser } from "./browser.mjs";
// The core's order of the run controls, as the page reads them.
import { RunControls } from "../src/simulation.js";

const Here = path.dirname(fileURLToPath(import.meta.url));
const Root = path.resolve(Here, "..", "..", "..");
const StepsFile = path.join(Here, "steps.txt");
const Helper = path.join(Root, "build", "web", "page_script_hashes");
const Sliders = ["ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4", "TrackBar1"];
const Buttons = {
  start: "Button1",
  stop: "Button3",
  continue: "Button7",
  info: "Button8",
  formulas: "Button4",
  back: "Button9",
  edge: "Button5",
  turn: "Button10",
  turnback: "Button11",
  end: "Button2",
};
const Edits = ["Edit1", "Edit2", "Edit3", "Edit4"];

const place = (name) => Design.controls.find((c) => c.name === name).place;

// The axes' picture as R, G, B, A bytes, decoded by ImageMagick, not by the browser.
function axesRgba(language) {
  const file = path.join(BuildFolder, "pictures", language === "en" ? "axes-en.png" : "axes.png");
  const png = readFileSync(file);
  const width = png.readUInt32BE(16);
  const height = png.readUInt32BE(20);
  const out = path.join(BuildFolder, `axes-${language}.rgba`);
  execFileSync("convert", [file, "-depth", "8", `rgba:${out}`]);
  return { out, width, height };
}

function nativeRuns(language) {
  const axes = axesRgba(language);
  const scene = place("PaintBox1");
  const chart = place("PaintBox2");
  const json = execFileSync(Helper, [StepsFile, axes.out, axes.width, axes.height, scene.width, scene.height,
    chart.width, chart.height].map(String), { encoding: "utf8", maxBuffer: 1 << 26 });
  const runs = JSON.parse(json);
  // The English page writes its numbers with a decimal point.
  if (language === "en") {
    for (const run of runs) {
      for (const step of run.steps) step.edits = step.edits.map((e) => e.replace(",", "."));
    }
  }
  return runs;
}

// FNV-1a with 64 bits, in two 32-bit halves, over a canvas's R, G, B, A bytes; run in the page.
function canvasHashes() {
  const hash = (name) => {
    // Read through a copy made for reading, so that the page's own canvas stays as it is drawn
    // (the browser warns of repeated readbacks from a canvas made for drawing).
    const canvas = document.querySelector(`[data-control="${name}"]`);
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext("2d", { willReadFrequently: true });
    context.drawImage(doppelsternSurface(canvas), 0, 0);
    const bytes = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let high = 0xcbf29ce4, low = 0x84222325;
    for (let i = 0; i < bytes.length; ++i) {
      low = (low ^ bytes[i]) >>> 0;
      const lowTimes = low * 0x1b3;
      const carry = Math.floor(lowTimes / 0x100000000);
      high = (Math.imul(high, 0x1b3) + Math.imul(low, 0x100) + carry) >>> 0;
      low = lowTimes >>> 0;
    }
    return high.toString(16).padStart(8, "0") + low.toString(16).padStart(8, "0");
  };
  return { scene: hash("PaintBox1"), chart: hash("PaintBox2") };
}

function pageState(page) {
  return page.evaluate(
    ({ controls, edits }) => {
      const at = (name) => document.querySelector(`[data-control="${name}"]`);
      const state = {};
      for (const name of controls) {
        const e = at(name);
        state[name] = [e.classList.contains("hidden") ? 0 : 1, e.tagName === "BUTTON" && e.disabled ? 0 : 1];
      }
      return {
        controls: state,
        edits: edits.map((name) => at(name).value),
        errorShown: document.getElementById("error-box").open,
      };
    },
    { controls: RunControls, edits: Edits },
  );
}

async function perform(page, step) {
  const [word, a, b] = step.split(" ");
  const control = (name) => page.locator(`[data-control="${name}"]`);
  const option = (name) => control(name).locator("input");
  if (word in Buttons) return control(Buttons[word]).click();
  if (word === "tick") return page.evaluate((n) => doppelsternTest.tick(n), Number(a));
  if (word === "turnstep") return page.evaluate((n) => doppelsternTest.turnStep(n), Number(a));
  if (word === "slider") return control(Sliders[Number(a)]).fill(b);
  if (word === "slow") return a === "1" ? option("CheckBox1").check() : option("CheckBox1").uncheck();
  if (word === "orbits") return option(a === "1" ? "RadioButton1" : "RadioButton2").check();
  throw new Error(`unknown step ${step}`);
}

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

async function openManual(language, watch, { offscreen = true } = {}) {
  const page = await browser.context.newPage();
  // As a browser without OffscreenCanvas for 2D drawing: the page draws into its canvases.
  if (!offscreen) await page.addInitScript(() => delete globalThis.OffscreenCanvas);
  if (watch) {
    page.on("console", (m) => {
      if (m.type() === "error" || m.type() === "warning") watch.push(m.text());
    });
    page.on("pageerror", (e) => watch.push(e.message));
    page.on("request", (r) => {
      if (r.url() !== page.url() && !r.url().startsWith(PageUrl)) watch.push(`request ${r.url()}`);
    });
  }
  await page.goto(`${PageUrl}?manual&lang=${language}`);
  await page.waitForFunction(() => document.documentElement.dataset.simulation === "ready");
  return page;
}

async function compareRun(run, language, problems, options) {
  const page = await openManual(language, problems, options);
  try {
    for (const [k, expected] of run.steps.entries()) {
      if (k > 0) await perform(page, expected.step);
      const label = `${language} "${run.name}" after ${expected.step} (step ${k})`;
      assert.equal(expected.status, 0, `${label}: the core refused the step`);
      const shown = await page.evaluate(canvasHashes);
      assert.deepEqual(shown, { scene: expected.scene, chart: expected.chart }, label);
      const state = await pageState(page);
      assert.equal(state.errorShown, false, label);
      assert.deepEqual(state.edits, expected.edits, `${label}: edits`);
      // "langsam" reaches the core: the timer's interval the frame loop keeps.
      const timer = await page.evaluate(() => {
        const hook = globalThis.doppelsternTest;
        return [hook.tickMilliseconds(), hook.running()];
      });
      assert.deepEqual(timer, [expected.tickMilliseconds, expected.running], `${label}: timer`);
      if (expected.step === "end" || run.steps.slice(0, k).some((s) => s.step === "end")) {
        // The window is gone: every run button stays dead, and so does everything else.
        for (const [name, [, enabled]] of Object.entries(state.controls)) {
          if (name.startsWith("Button")) assert.equal(enabled, 0, `${label}: ${name} after Ende`);
        }
        const note = await page.locator("#run-note").textContent();
        assert.match(note, language === "en" ? /may be closed/ : /geschlossen werden/);
      } else {
        assert.deepEqual(state.controls, expected.controls, `${label}: run controls`);
      }
    }
  } finally {
    await page.close();
  }
}

test("every script draws on the page what the core draws natively, step by step", async () => {
  const problems = [];
  const runs = nativeRuns("de");
  assert.ok(runs.length >= 10, "the scripts were read");
  for (const run of runs) await compareRun(run, "de", problems);
  assert.deepEqual(problems, [], "no console error and no request");
});

test("in English the axes and the edits' numbers are English, the pictures still the core's", async () => {
  const problems = [];
  const runs = nativeRuns("en");
  for (const run of runs.filter((r) => ["first picture", "mass ratio", "end"].includes(r.name))) {
    await compareRun(run, "en", problems);
  }
  assert.deepEqual(problems, []);
});

test("without OffscreenCanvas the page draws into its canvases, the same pictures", async () => {
  const problems = [];
  const runs = nativeRuns("de").filter((r) => ["first picture", "start and 300 ticks", "end"].includes(r.name));
  assert.equal(runs.length, 3, "the scripts were found");
  for (const run of runs) await compareRun(run, "de", problems, { offscreen: false });
  assert.deepEqual(problems, []);
  // Drawn into itself, the canvas gives its own context, which a canvas handed over refuses.
  const page = await openManual("de", problems, { offscreen: false });
  assert.equal(await page.evaluate(() => document.querySelector('[data-control="PaintBox1"]').getContext("2d") !== null), true);
  await page.close();
  const handedOver = await openManual("de", problems);
  await assert.rejects(handedOver.evaluate(() => document.querySelector('[data-control="PaintBox1"]').getContext("2d")));
  await handedOver.close();
});

// Counts what the page schedules from its very start: animation frames and timers.
async function openCounting() {
  const page = await browser.context.newPage();
  await page.addInitScript(() => {
    window.scheduled = 0;
    for (const name of ["requestAnimationFrame", "setTimeout", "setInterval"]) {
      const original = window[name].bind(window);
      window[name] = (...args) => {
        ++window.scheduled;
        return original(...args);
      };
    }
  });
  await page.goto(PageUrl);
  await page.waitForFunction(() => document.documentElement.dataset.simulation === "ready");
  return page;
}

const scheduledOver = async (page, milliseconds) => {
  const before = await page.evaluate(() => window.scheduled);
  await page.waitForTimeout(milliseconds);
  return (await page.evaluate(() => window.scheduled)) - before;
};

test("at rest the page schedules nothing; running it does, and the scene moves", async () => {
  const page = await openCounting();
  await page.waitForTimeout(100);
  assert.equal(await scheduledOver(page, 1000), 0, "after the first picture");
  const first = await page.evaluate(canvasHashes);
  await page.locator('[data-control="Button1"]').click();
  assert.ok((await scheduledOver(page, 500)) > 5, "while running");
  const moved = await page.evaluate(canvasHashes);
  assert.notEqual(moved.scene, first.scene);
  assert.notEqual(moved.chart, first.chart);
  await page.locator('[data-control="Button3"]').click();
  await page.waitForTimeout(100);
  assert.equal(await scheduledOver(page, 1000), 0, "after Stop");
  await page.close();
});

test("while the page is hidden the run pauses and a line says so", async () => {
  const page = await openCounting();
  await page.locator('[data-control="Button1"]').click();
  const setHidden = (hidden) =>
    page.evaluate((hidden) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  await setHidden(true);
  await page.waitForTimeout(100);
  const paused = await page.evaluate(canvasHashes);
  assert.equal(await scheduledOver(page, 600), 0, "nothing scheduled while hidden");
  assert.deepEqual(await page.evaluate(canvasHashes), paused, "the scene stands still");
  assert.match(await page.locator("#run-note").textContent(), /verborgen/);
  await setHidden(false);
  assert.ok((await scheduledOver(page, 500)) > 5, "the timer again once shown");
  assert.equal(await page.locator("#run-note").textContent(), "");
  assert.notEqual((await page.evaluate(canvasHashes)).scene, paused.scene);
  await page.close();
});

test("a turn runs from its own timer to its end and enables the way back", async () => {
  const page = await openCounting();
  await page.locator('[data-control="Button1"]').click();
  await page.locator('[data-control="Button10"]').click();
  const back = page.locator('[data-control="Button11"]');
  assert.equal(await back.isDisabled(), true, "Zurückdrehen while turning");
  await page.waitForFunction(
    () => !document.querySelector('[data-control="Button11"]').disabled,
    null,
    { timeout: 10000 },
  );
  assert.equal(await back.isVisible(), true);
  assert.equal(await page.locator('[data-control="Button10"]').isVisible(), false);
  await page.close();
});

test("a failed call shows the core's text in a modal error box, and the page goes on", async () => {
  const page = await openManual("de");
  const before = await page.evaluate(canvasHashes);
  await page.evaluate(() => doppelsternTest.setSlider(0, 361));
  const box = page.locator("#error-box");
  assert.equal(await box.evaluate((e) => e.open && e.matches(":modal")), true);
  assert.match(await box.locator(".error-text").textContent(), /\S/);
  assert.equal(await page.locator('[data-control="ScrollBar1"]').inputValue(), "30");
  assert.deepEqual(await page.evaluate(canvasHashes), before, "nothing changed");
  await box.getByRole("button", { name: "OK" }).click();
  assert.equal(await box.evaluate((e) => e.open), false);
  await page.locator('[data-control="Button1"]').click();
  await page.evaluate(() => doppelsternTest.tick(20));
  assert.notEqual((await page.evaluate(canvasHashes)).scene, before.scene);
  await page.close();
});

test("switching the language while running puts the other language's axes under the curve", async () => {
  const english = nativeRuns("en").find((r) => r.name === "start and 300 ticks");
  const last = english.steps.at(-1);
  const page = await openManual("de");
  await page.locator('[data-control="Button1"]').click();
  await page.evaluate(() => doppelsternTest.tick(300));
  await page.getByRole("button", { name: "English" }).click();
  await page.waitForFunction((edit) => document.querySelector('[data-control="Edit2"]').value === edit,
    last.edits[1]);
  assert.deepEqual(await page.evaluate(canvasHashes), { scene: last.scene, chart: last.chart });
  await page.close();
});
