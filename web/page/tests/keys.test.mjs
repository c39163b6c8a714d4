// The page from the keyboard: the window's shortcut keys act exactly as clicks on their buttons,
// F7 says why it cannot turn, typing in a field takes no shortcut, the focus follows the designed
// order, and the sliders' keys move them as the window's do.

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

const RunControls = ["Button1", "Button3", "Button7", "Button8", "Button4", "Button2", "Button10",
  "Button11", "Button9", "Panel3", "Image5", "Image3"];

const openManual = (query = "") => openPage(browser, { query: `?manual${query}` });

// Everything a key or a click may change: the run, the turn, the shown and enabled controls, both
// pictures as the core holds them and the sliders and edits.
function pageState(page) {
  return page.evaluate((runControls) => {
    const t = globalThis.doppelsternTest;
    const control = (name) => document.querySelector(`[data-control="${name}"]`);
    return {
      running: t.ask("running"),
      turning: t.ask("turning"),
      rotated: t.ask("rotated"),
      controls: runControls.map((name) => {
        const e = control(name);
        return `${name}${e.classList.contains("hidden") ? " hidden" : ""}${e.disabled ? " disabled" : ""}`;
      }),
      scene: t.ask("pictureHash", 0),
      chart: t.ask("pictureHash", 2),
      values: [...document.querySelectorAll("#window input")].map((e) => e.value),
    };
  }, RunControls);
}

// Clicks of the designed buttons and ticks, to bring a page to the state a case starts from.
async function prepare(page, steps) {
  for (const step of steps) {
    if (typeof step === "number") await page.evaluate((n) => doppelsternTest.tick(n), step);
    else if (step === "turned") await page.evaluate(() => doppelsternTest.turnStep(1000));
    else await page.evaluate((name) => document.querySelector(`[data-control="${name}"]`).click(), step);
  }
}

// key, the button whose click it must equal, the steps before, and whether anything changes.
const KeyCases = [
  ["F5", "Button1", [], true],
  ["F5", "Button1", ["Button1", 3], false], // Start is disabled while running
  ["F6", "Button3", ["Button1", 3], true],
  ["F6", "Button7", ["Button1", 3, "Button3"], true], // Weiter, while Stop is hidden
  ["F7", "Button10", ["Button1", 3], true],
  ["F7", "Button11", ["Button1", 3, "Button10", "turned"], true], // Zurückdrehen once turned
  ["F1", "Button8", ["Button1", 3], true],
  ["F2", "Button4", [], true],
  ["Escape", "Button9", ["Button8"], true], // Zurück from the info page
  ["Escape", "Button9", ["Button1", 3, "Button4"], true],
  ["Control+q", "Button2", ["Button1", 3], true],
];

test("each key does what the click on its button does", async () => {
  for (const [key, button, steps, changes] of KeyCases) {
    const label = `${key} after ${steps.join(", ") || "nothing"}`;
    const pressed = await openManual();
    const clicked = await openManual();
    await prepare(pressed, steps);
    await prepare(clicked, steps);
    const start = await pageState(pressed);
    assert.deepEqual(await pageState(clicked), start, `${label}: the same start`);
    await pressed.keyboard.press(key);
    await clicked.evaluate((name) => document.querySelector(`[data-control="${name}"]`).click(), button);
    const byKey = await pageState(pressed);
    assert.deepEqual(byKey, await pageState(clicked), label);
    assert.equal(JSON.stringify(byKey) !== JSON.stringify(start), changes, `${label} changes something`);
    // A tick afterwards runs the same way: the key left the run where the click did.
    await prepare(pressed, [5]);
    await prepare(clicked, [5]);
    assert.deepEqual(await pageState(pressed), await pageState(clicked), `${label}, then ticks`);
    await pressed.close();
    await clicked.close();
  }
});

test("the browser does not act on the keys the page takes, and the page is not reloaded", async () => {
  const page = await openManual();
  await page.evaluate(() => {
    globalThis.taken = [];
    globalThis.notReloaded = true;
    window.addEventListener("keydown", (e) => globalThis.taken.push(`${e.key}:${e.defaultPrevented}`));
  });
  for (const key of ["F5", "F6", "F7", "F1", "F2", "F12", "F12", "Escape", "Control+q"]) {
    await page.keyboard.press(key);
  }
  assert.deepEqual(await page.evaluate(() => globalThis.taken), [
    "F5:true", "F6:true", "F7:true", "F1:true", "F2:true", "F12:true", "F12:true", "Escape:true",
    "Control:false", "q:true",
  ]);
  assert.equal(await page.evaluate(() => globalThis.notReloaded), true);
  await page.close();
});

const StatusTexts = Translations.QObject;

test("F7 says why it cannot turn: before Start, and while the scene still turns", async () => {
  for (const language of ["de", "en"]) {
    const page = await openManual(`&lang=${language}`);
    const say = (german) => (language === "en" ? StatusTexts[german] : german);
    const status = page.locator("#status-line");
    await page.keyboard.press("F7");
    assert.equal(await status.textContent(), say("F7: Drehen geht erst nach Start (F5)"), language);
    assert.equal(await page.evaluate(() => doppelsternTest.ask("turning")), 0);
    await prepare(page, ["Button1", 2]);
    await page.keyboard.press("F7");
    assert.equal(await page.evaluate(() => doppelsternTest.ask("turning")), 1, "F7 began the turn");
    await page.keyboard.press("F7");
    assert.equal(await status.textContent(), say("F7: Die Szene dreht sich noch"), language);
    assert.equal(await page.evaluate(() => doppelsternTest.ask("turning")), 1, "the turn goes on");
    await page.close();
  }
});

test("Escape clears the chart's markers while no page is shown", async () => {
  const page = await openManual();
  await prepare(page, ["Button1", 400, "Button3"]);
  const described = () => page.locator('[data-control="PaintBox2"]').getAttribute("aria-description");
  await page.evaluate(() => {
    doppelsternTest.call("clickChart", 100, 200);
    doppelsternTest.call("clickChart", 300, 100);
  });
  assert.match(await described(), /K gemessen/, "two markers set");
  await page.keyboard.press("Escape");
  assert.doesNotMatch(await described(), /K gemessen/);
  const page3 = page.locator('[data-control="Panel3"]');
  assert.equal(await page3.evaluate((e) => e.classList.contains("hidden")), true);
  await page.close();
});

test("F12 shows and hides the keys' help line in the page's language", async () => {
  const german = Object.keys(StatusTexts).find((t) => t.startsWith("F5 Start"));
  for (const language of ["de", "en"]) {
    const page = await openManual(`&lang=${language}`);
    const help = page.locator("#shortcut-help");
    assert.equal(await help.isVisible(), false);
    await page.keyboard.press("F12");
    assert.equal(await help.isVisible(), true);
    assert.equal(await help.textContent(), language === "en" ? StatusTexts[german] : german);
    const box = await help.boundingBox();
    const line = await page.locator("#status-line").boundingBox();
    assert.deepEqual(box, line, "at the status line's place");
    await page.keyboard.press("F12");
    assert.equal(await help.isVisible(), false);
    await page.close();
  }
});

test("in a text field letters are typed and no shortcut takes them; F-keys still act", async () => {
  const page = await openManual();
  const edit = page.locator('[data-control="Edit1"]');
  await edit.focus();
  await page.keyboard.type("sqpeifx q");
  assert.equal(await edit.inputValue(), "30sqpeifx q");
  let state = await pageState(page);
  assert.equal(state.running, 0);
  assert.equal(state.controls.filter((c) => c.startsWith("Panel3"))[0], "Panel3 hidden");
  await page.keyboard.press("F5");
  state = await pageState(page);
  assert.equal(state.running, 1, "F5 starts from the edit, as in the window");
  await page.close();
});

test("while the error box is open the window's keys do nothing", async () => {
  const page = await openManual();
  await page.evaluate(() => doppelsternTest.setSlider(0, 361));
  assert.equal(await page.locator("#error-box").evaluate((e) => e.open), true);
  await page.keyboard.press("F5");
  assert.equal(await page.evaluate(() => doppelsternTest.ask("running")), 0);
  await page.close();
});

test("Space and Enter press the focused button", async () => {
  const page = await openManual();
  await page.locator('[data-control="Button1"]').focus();
  await page.keyboard.press("Space");
  assert.equal(await page.evaluate(() => doppelsternTest.ask("running")), 1);
  await page.locator('[data-control="Button3"]').focus();
  await page.keyboard.press("Enter");
  assert.equal(await page.evaluate(() => doppelsternTest.ask("running")), 0);
  await page.close();
});

// The designed focus order among the controls a fresh page shows and enables.
function shownFocusOrder(disabled) {
  return Design.focusOrder.filter((name) => {
    const c = Design.controls.find((d) => d.name === name);
    const hidden = c.hidden || Design.controls.find((d) => d.name === c.parent)?.hidden;
    return !hidden && !(c.kind === "RadioButton" && !c.checked) && !disabled.includes(name);
  });
}

const focused = (page) =>
  page.evaluate(() => document.activeElement.closest("[data-control], [data-language]")?.id || null);

test("Tab goes through the designed order and on to the column, Shift+Tab back", async () => {
  const page = await openManual();
  const disabled = await page.evaluate(() =>
    [...document.querySelectorAll("button[data-control]:disabled")].map((e) => e.dataset.control),
  );
  const order = shownFocusOrder(disabled);
  const forward = [];
  for (let k = 0; k < order.length; ++k) {
    await page.keyboard.press("Tab");
    forward.push(await focused(page));
  }
  assert.deepEqual(forward, order);
  await page.keyboard.press("Tab");
  const next = await page.evaluate(() => document.activeElement);
  assert.equal(
    await page.evaluate(() => document.getElementById("instrument-column").contains(document.activeElement)),
    true,
    "after the designed controls the column's",
  );
  assert.ok(next !== null);
  await page.keyboard.press("Shift+Tab");
  const backward = [await focused(page)];
  for (let k = 1; k < order.length; ++k) {
    await page.keyboard.press("Shift+Tab");
    backward.push(await focused(page));
  }
  assert.deepEqual(backward, [...order].reverse());
  await page.close();
});

// The window's slider keys, measured on its scroll bar (mass ratio: 30 to 330, large step 10,
// starting at 60) and its track bar (1 at the top to 5, large step 1, starting at 3).
const SliderCases = [
  ["ScrollBar2", "ArrowRight", 61],
  ["ScrollBar2", "ArrowLeft", 59],
  ["ScrollBar2", "ArrowUp", 61],
  ["ScrollBar2", "ArrowDown", 59],
  ["ScrollBar2", "PageUp", 70],
  ["ScrollBar2", "PageDown", 50],
  ["ScrollBar2", "Home", 30],
  ["ScrollBar2", "End", 330],
  ["TrackBar1", "ArrowLeft", 4],
  ["TrackBar1", "ArrowRight", 2],
  ["TrackBar1", "ArrowUp", 2],
  ["TrackBar1", "ArrowDown", 4],
  ["TrackBar1", "PageUp", 2],
  ["TrackBar1", "PageDown", 4],
  ["TrackBar1", "Home", 1],
  ["TrackBar1", "End", 5],
];
const SliderIds = { ScrollBar1: 0, ScrollBar2: 1, TrackBar1: 4 };

test("the sliders' keys move them by one and by the large step, into the core", async () => {
  const page = await openManual();
  for (const [name, key, expected] of SliderCases) {
    const slider = page.locator(`[data-control="${name}"]`);
    const start = Design.controls.find((c) => c.name === name).range.start;
    await page.evaluate(([id, at]) => doppelsternTest.call("setSlider", id, at), [SliderIds[name], start]);
    await slider.focus();
    await page.keyboard.press(key);
    const label = `${name} ${key}`;
    assert.equal(await slider.inputValue(), String(expected), label);
    const inCore = await page.evaluate((id) => doppelsternTest.ask("slider", id), SliderIds[name]);
    assert.equal(inCore, expected, label);
    if (name === "ScrollBar2") {
      const edit = await page.locator('[data-control="Edit2"]').inputValue();
      assert.equal(edit, (expected / 10).toFixed(1).replace(".", ","), `${label}: its edit`);
    }
  }
  // At its end a slider stays, and nothing is asked of the core.
  const bar = page.locator('[data-control="ScrollBar1"]');
  await bar.focus();
  await page.keyboard.press("End");
  await page.evaluate(() => {
    globalThis.inputs = 0;
    const bar = document.querySelector('[data-control="ScrollBar1"]');
    bar.addEventListener("input", () => ++globalThis.inputs);
  });
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("PageUp");
  assert.equal(await bar.inputValue(), "360");
  assert.equal(await page.evaluate(() => globalThis.inputs), 0);
  await page.close();
});

// As the window's Ctrl+S saves the observations (the curve while there are none) and Ctrl+P
// prints, the page's do, from a text field too, and the browser does neither.
test("Ctrl+S saves the observations or the curve and Ctrl+P prints", async () => {
  const page = await openManual();
  await page.evaluate(() => {
    globalThis.printed = 0;
    window.print = () => ++globalThis.printed;
  });
  const saved = async () => {
    const [file] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Control+s")]);
    return file.suggestedFilename();
  };
  await page.locator('[data-control="Button1"]').click();
  await page.evaluate(() => globalThis.doppelsternTest.tick(50));
  assert.equal(await saved(), "kurve.csv", "without observations, the curve");
  await page.evaluate(() => globalThis.doppelsternTest.call("observe"));
  assert.equal(await saved(), "beobachtungen.csv");
  await page.locator('[data-control="Edit2"]').focus();
  assert.equal(await saved(), "beobachtungen.csv", "from a text field too");
  await page.evaluate(() => {
    globalThis.seen = [];
    // Ctrl's own keydown comes first; the letter's is the one that counts.
    window.addEventListener("keydown", (e) => e.key === "p" && globalThis.seen.push(e.defaultPrevented));
  });
  await page.keyboard.press("Control+p");
  assert.equal(await page.evaluate(() => globalThis.printed), 1);
  assert.deepEqual(await page.evaluate(() => globalThis.seen), [true], "the browser does not print");
  await page.close();
});
