// The page for screen readers: every control has a name (the designed ones the table's, in the
// page's language), the canvases say what they show and follow the run, every control shows the
// keyboard's focus, and a modal box holds the focus and gives it back.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { Design, openPage, startBrowser, Translations } from "./browser.mjs";

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const Reader = Translations["doppelstern::TForm1"];
const Readings = Translations.Readings;
const inLanguage = (table, language) => (german) => (language === "en" ? table[german] : german);

// Chromium's own accessibility tree: what a screen reader is told.
async function readerTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  await cdp.detach();
  return nodes.filter((n) => !n.ignored);
}

const Interactive = new Set(["button", "slider", "textbox", "checkbox", "radio", "combobox", "spinbutton",
  "listbox", "link", "menuitem", "tab", "switch"]);

test("every control a screen reader reaches has a name", async () => {
  for (const language of ["de", "en"]) {
    const page = await openPage(browser, { query: `?manual&lang=${language}` });
    const nodes = await readerTree(page);
    const controls = nodes.filter((n) => Interactive.has(n.role?.value));
    assert.ok(controls.length >= 20, `${language}: ${controls.length} controls`);
    const unnamed = controls.filter((n) => !n.name?.value?.trim()).map((n) => n.role.value);
    assert.deepEqual(unnamed, [], language);
    await page.close();
  }
});

const Described = Design.controls.filter((c) => c.accessibleName);

test("the designed controls' names and descriptions are the table's, in the page's language", async () => {
  assert.ok(Described.length > 10, "the table names the controls");
  for (const language of ["de", "en"]) {
    const page = await openPage(browser, { query: `?manual&lang=${language}` });
    const say = inLanguage(Reader, language);
    const seen = await page.evaluate((names) => names.map((name) => {
      const e = document.querySelector(`[data-control="${name}"]`);
      const target = e.matches("label") ? e.querySelector("input") : e;
      return [target.getAttribute("aria-label"), target.getAttribute("aria-description")];
    }), Described.map((c) => c.name));
    Described.forEach((c, k) => {
      assert.equal(seen[k][0], say(c.accessibleName), `${language} ${c.name}`);
      if (c.kind !== "PaintBox") {
        assert.equal(seen[k][1], c.accessibleDescription ? say(c.accessibleDescription) : null, c.name);
      }
    });
    // As Chromium tells a screen reader: the scroll bar's name and description.
    const bar = (await readerTree(page)).find((n) => n.role?.value === "slider" &&
      n.name?.value === say("Inklinationswinkel"));
    assert.ok(bar, `${language}: the inclination's slider by its name`);
    assert.equal(bar.description?.value, say("in Grad, von 0 bis 360"));
    await page.close();
  }
});

test("switching the language puts the screen readers' texts in the other language", async () => {
  const page = await openPage(browser, { query: "?manual" });
  const label = () => page.locator('[data-control="ScrollBar2"]').getAttribute("aria-label");
  const scene = () => page.locator('[data-control="PaintBox1"]').getAttribute("aria-description");
  assert.equal(await label(), "Massenverhältnis Schwarzes Loch zu Stern");
  await page.getByRole("button", { name: "English" }).click();
  await page.waitForFunction(() => document.documentElement.lang === "en");
  assert.equal(await label(), Reader["Massenverhältnis Schwarzes Loch zu Stern"]);
  assert.match(await scene(), new RegExp(Readings["die Simulation steht"]));
  await page.getByRole("button", { name: "Deutsch" }).click();
  assert.equal(await label(), "Massenverhältnis Schwarzes Loch zu Stern");
  assert.match(await scene(), /die Simulation steht/);
  await page.close();
});

test("the canvases are pictures that describe the run, the turn and the sliders as they change", async () => {
  for (const language of ["de", "en"]) {
    const page = await openPage(browser, { query: `?manual&lang=${language}` });
    const say = inLanguage(Readings, language);
    const views = () => page.evaluate(() => {
      const read = (name) => {
        const e = document.querySelector(`[data-control="${name}"]`);
        return [e.getAttribute("role"), e.getAttribute("aria-label"), e.getAttribute("aria-description")];
      };
      return { scene: read("PaintBox1"), chart: read("PaintBox2") };
    });
    const click = (name) =>
      page.evaluate((n) => document.querySelector(`[data-control="${n}"]`).click(), name);
    let v = await views();
    assert.deepEqual(v.scene.slice(0, 2), ["img", inLanguage(Reader, language)("Szene")]);
    assert.deepEqual(v.chart.slice(0, 2),
      ["img", inLanguage(Reader, language)("Radialgeschwindigkeit über der Zeit")]);
    const decimal = language === "en" ? "." : ",";
    assert.ok(v.chart[2].includes(`K = 24${decimal}59`), v.chart[2]);
    for (const view of [v.scene, v.chart]) assert.ok(view[2].endsWith(say("die Simulation steht")), view[2]);
    assert.ok(v.scene[2].includes(say("Szene nicht gedreht")), v.scene[2]);

    await click("Button1");
    await page.evaluate(() => doppelsternTest.tick(3));
    v = await views();
    for (const view of [v.scene, v.chart]) assert.ok(view[2].endsWith(say("die Simulation läuft")), view[2]);
    await click("Button10");
    await page.evaluate(() => doppelsternTest.turnStep(1000));
    v = await views();
    assert.ok(v.scene[2].includes(say("Szene um 90° gedreht")), v.scene[2]);
    await click("Button3");
    await page.evaluate(() => doppelsternTest.call("setSlider", 0, 90));
    v = await views();
    assert.ok(v.chart[2].includes("i = 90°"), v.chart[2]);
    assert.ok(v.chart[2].endsWith(say("die Simulation steht")), v.chart[2]);
    await page.close();
  }
});

// The largest change of one pixel's colour, as the distance of the two colours in RGB (0 to 441),
// between two screenshots of the same box, compared in the page.
function largestChange(page, before, after) {
  return page.evaluate(async ([a, b]) => {
    const pixels = async (png) => {
      const img = new Image();
      img.src = `data:image/png;base64,${png}`;
      await img.decode();
      const canvas = document.createElement("canvas");
      canvas.width = img.naturalWidth;
      canvas.height = img.naturalHeight;
      const context = canvas.getContext("2d");
      context.drawImage(img, 0, 0);
      return context.getImageData(0, 0, canvas.width, canvas.height).data;
    };
    const [p, q] = [await pixels(a), await pixels(b)];
    let largest = 0;
    for (let i = 0; i < Math.min(p.length, q.length); i += 4) {
      largest = Math.max(largest, Math.hypot(p[i] - q[i], p[i + 1] - q[i + 1], p[i + 2] - q[i + 2]));
    }
    return Math.round(largest);
  }, [before.toString("base64"), after.toString("base64")]);
}

// One control of each kind, the language switch's button and the error box's.
const FocusCases = ["Button1", "ScrollBar2", "TrackBar1", "Edit1", "Edit3", "RadioButton1", "CheckBox1",
  "language", "error box"];

test("every kind of control shows the keyboard's focus clearly", async () => {
  const page = await openPage(browser, { query: "?manual" });
  const changes = {};
  for (const name of FocusCases) {
    if (name === "error box") await page.evaluate(() => doppelsternTest.setSlider(0, 361));
    const selector = {
      language: '#language-switch [data-language="en"]',
      "error box": "#error-box button",
    }[name] ?? `[data-control="${name}"]`;
    const element = page.locator(selector);
    const target = name.startsWith("Radio") || name.startsWith("Check") ? element.locator("input") : element;
    if (name !== "error box") await page.locator("body").evaluate((b) => document.activeElement?.blur());
    const box = await element.boundingBox();
    const clip = { x: box.x, y: box.y, width: box.width, height: box.height };
    const unfocused = await page.screenshot({ clip });
    // From the keyboard, as :focus-visible asks: a key first, then the focus.
    await page.keyboard.press("Shift");
    await target.focus();
    assert.equal(await target.evaluate((e) => e.matches(":focus-visible")), true, name);
    const focused = await page.screenshot({ clip });
    if (name === "error box") {
      // The box opened with its button focused: compare it with the button blurred.
      await target.evaluate((e) => e.blur());
      changes[name] = await largestChange(page, await page.screenshot({ clip }), focused);
    } else {
      changes[name] = await largestChange(page, unfocused, focused);
    }
  }
  // Not merely different: a mark that stands out, on the slate panels as on white.
  const faint = Object.entries(changes).filter(([, change]) => change < 150);
  assert.deepEqual(faint, [], JSON.stringify(changes));
  await page.close();
});

test("the error box holds the focus while open and gives it back when closed", async () => {
  const page = await openPage(browser, { query: "?manual" });
  const where = () => page.evaluate(() => {
    const e = document.activeElement;
    if (e.closest("dialog")) return `dialog ${e.textContent}`;
    return e.closest("[data-control]")?.dataset.control ?? e.tagName;
  });
  for (const close of ["Escape", "Enter"]) {
    await page.locator('[data-control="ScrollBar1"]').focus();
    await page.evaluate(() => doppelsternTest.setSlider(0, 361));
    assert.equal(await where(), "dialog OK");
    for (const key of ["Tab", "Tab", "Shift+Tab", "Tab"]) {
      await page.keyboard.press(key);
      assert.equal(await where(), "dialog OK", `after ${key}`);
    }
    await page.keyboard.press(close);
    assert.equal(await page.locator("#error-box").evaluate((e) => e.open), false, close);
    assert.equal(await where(), "ScrollBar1", `back after ${close}`);
  }
  await page.close();
});
