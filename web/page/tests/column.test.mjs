// The instruments column in Debian's Chromium: the panel and the observations box against the
// desktop program's own command line (built natively in build/app/doppelstern), the controls as
// the desktop's tests use them, and the column's layout in both languages.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { BuildFolder, openPage, startBrowser, Translations } from "./browser.mjs";

const Program = path.join(BuildFolder, "..", "build", "app", "doppelstern");
const HaveProgram = existsSync(Program);
const NeedsProgram = HaveProgram ? {} : { skip: `${Program} is not built` };

let browser;
let scratch;
before(async () => {
  browser = await startBrowser();
  scratch = mkdtempSync(path.join(os.tmpdir(), "doppelstern-column-"));
});
after(async () => {
  await browser?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

const Languages = ["de", "en"];
const Decimal = { de: ",", en: "." };

// ---- the desktop program

function runProgram(args) {
  return execFileSync(Program, args, { encoding: "utf8", env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
}

// name -> [value, (uncertainty,) unit] from lines of tab-separated fields.
function programLines(text) {
  const lines = new Map();
  for (const line of text.trim().split("\n")) {
    const [name, ...fields] = line.split("\t");
    lines.set(name, fields);
  }
  return lines;
}

// ---- the page

async function columnPage(language = "de") {
  const page = await openPage(browser, { viewport: { width: 1366, height: 768 }, query: `?manual&lang=${language}` });
  page.on("pageerror", (error) => assert.fail(`page error: ${error}`));
  return page;
}

const click = (page, name) => page.locator(`[data-control="${name}"]`).click();
const fieldOf = (name) => `[data-control="${name}"]`;

async function setPlan(page, plan) {
  for (const [name, value] of Object.entries(plan)) await page.fill(fieldOf(name), String(value));
}

// The error box's text, and the box closed again; null when it is not open.
async function takeError(page) {
  const text = await page.evaluate(() => {
    const box = document.getElementById("error-box");
    if (!box.open) return null;
    const shown = box.querySelector(".error-text").textContent;
    box.close();
    return shown;
  });
  return text;
}

function panelTexts(page) {
  return page.evaluate(() => {
    const texts = {};
    for (const e of document.querySelectorAll("#evaluation-panel [data-value]")) {
      if (e.closest(".gone") || e.classList.contains("gone")) continue;
      texts[e.dataset.value] = { value: e.textContent, beside: e.nextElementSibling?.classList.contains("panel-beside") ? e.nextElementSibling.textContent : "" };
    }
    return texts;
  });
}

// A number as the panel writes it: its value, how many decimals, and what follows it.
function shownNumber(text, language) {
  const found = new RegExp(`^(-?\\d+(?:\\${Decimal[language]}(\\d+))?)\\s*(.*)$`).exec(text.trim());
  assert.ok(found, `"${text}" is no number written in ${language}`);
  return { value: Number(found[1].replace(Decimal[language], ".")), decimals: found[2]?.length ?? 0, unit: found[3] };
}

// The program's unit as the panel writes it after the number.
const UnitShown = { chart: "", "-": "", deg: "°", M_star: "", "km/s": "km/s", M_sun: "M☉" };

function assertSameToPrintedDigits(shown, exact, what) {
  const half = 0.5 * 10 ** -shown.decimals;
  assert.ok(
    Math.abs(shown.value - exact) <= half * (1 + 1e-9),
    `${what}: the page shows ${shown.value} (${shown.decimals} decimals), the program ${exact}`,
  );
}

// The summary's names and the panel's rows.
const SummaryRows = { K: "K", e: "eccentricity", omega: "periastron_star", f_M: "f_M", M_min: "M_min" };

// The program's options for what the page's sliders show: the edits' texts, as typed there.
async function sliderOptions(page) {
  const edits = await page.evaluate(() =>
    ["Edit1", "Edit2", "Edit3", "Edit4"].map((name) => {
      const e = document.querySelector(`[data-control="${name}"]`);
      return (e.matches("input") ? e : e.querySelector("input")).value;
    }),
  );
  const plain = edits.map((text) => text.replace("°", "").replace(",", ".").trim());
  return ["--inclination", plain[0], "--mass-ratio", plain[1], "--eccentricity", plain[2], "--periastron", plain[3]];
}

const SummaryCases = [
  { name: "the start", choice: 0, sliders: [] },
  { name: "edge on and eccentric", choice: 0, sliders: [[0, 90], [1, 150], [2, 50], [3, 100]] },
  { name: "Gaia BH1", choice: 1, sliders: [] },
  { name: "A0620-00 with its ellipse moved", choice: 3, sliders: [[2, 20]] },
];

for (const language of Languages) {
  test(`the panel shows what the program's summary gives (${language})`, NeedsProgram, async () => {
    const page = await columnPage(language);
    for (const c of SummaryCases) {
      await page.selectOption("#SystemChoice", String(c.choice));
      for (const [slider, position] of c.sliders) {
        await page.evaluate(([slider, position]) => window.doppelsternTest.setSlider(slider, position), [slider, position]);
      }
      const system = c.choice === 0 ? [] : ["--system", await page.evaluate((k) => window.doppelsternTest.ask("choiceName", k), c.choice)];
      const summary = programLines(runProgram(["--summary", "--lang", language, ...system, ...(await sliderOptions(page))]));
      const shown = await panelTexts(page);
      for (const [name, row] of Object.entries(SummaryRows)) {
        const [value, unit] = summary.get(name);
        const number = shownNumber(shown[row].value, language);
        assertSameToPrintedDigits(number, Number(value), `${c.name}: ${name}`);
        assert.equal(number.unit, UnitShown[unit], `${c.name}: the unit of ${name}`);
      }
      assert.equal(await takeError(page), null);
    }
    await page.close();
  });
}

// ---- observing and fitting

// The fit's values in the panel's lines, by the names of the program's --fit.
function fitValues(lines, language) {
  const n = `(-?\\d+(?:\\${Decimal[language]}\\d+)?)`;
  const pm = `${n} ± ${n}`;
  const chi = language === "en" ? "χ²/dof" : "χ²/FG";
  const patterns = {
    K: `K = ${pm}`,
    e: `e = ${pm}`,
    omega: `ω = ${pm}°`,
    chi2_red: `${chi} = ${n}`,
    f_M: `f\\(M\\) = ${pm}`,
    M_min: `M min = ${pm}`,
  };
  const values = {};
  for (const [name, pattern] of Object.entries(patterns)) {
    const found = new RegExp(pattern).exec(lines);
    assert.ok(found, `no ${name} in "${lines}"`);
    values[name] = found.slice(1).map((text) => shownNumber(text, language));
  }
  return values;
}

const FitCases = [
  { name: "the model", choice: 0, plan: { Count: 40, Span: "2{d}5", Sigma: "1{d}5", Seed: 7 } },
  { name: "Gaia BH1 in km/s", choice: 1, plan: { Count: 25, Span: "1{d}0", Sigma: "4{d}0", Seed: 123 } },
];

for (const language of Languages) {
  test(`observing and fitting in the page gives what --fit gives for its CSV (${language})`, NeedsProgram, async () => {
    const page = await columnPage(language);
    for (const c of FitCases) {
      await page.selectOption("#SystemChoice", String(c.choice));
      const plan = Object.fromEntries(Object.entries(c.plan).map(([k, v]) => [k, String(v).replace("{d}", Decimal[language])]));
      await setPlan(page, plan);
      await click(page, "Observe");
      await click(page, "Fit");
      assert.equal(await takeError(page), null);
      assert.equal(await page.evaluate(() => window.doppelsternTest.ask("observationCount")), Number(c.plan.Count));
      const file = path.join(scratch, `fit-${language}-${c.choice}.csv`);
      writeFileSync(file, await page.evaluate(() => window.doppelsternTest.ask("observationsCsv", 1)));
      const system = c.choice === 0 ? [] : ["--system", await page.evaluate((k) => window.doppelsternTest.ask("choiceName", k), c.choice)];
      const fitted = programLines(runProgram(["--fit", file, "--lang", language, ...system]));
      const lines = await page.locator('[data-value="fit"]').textContent();
      const shown = fitValues(lines, language);
      for (const [name, numbers] of Object.entries(shown)) {
        const [value, uncertainty] = fitted.get(name);
        assertSameToPrintedDigits(numbers[0], Number(value), `${c.name}: ${name}`);
        if (numbers[1]) assertSameToPrintedDigits(numbers[1], Number(uncertainty), `${c.name}: ${name}'s uncertainty`);
      }
    }
    await page.close();
  });
}

// ---- the unknown-system task

test("a task made in the page is the program's task of the same code", NeedsProgram, async () => {
  const page = await columnPage("de");
  await setPlan(page, { Count: 30 });
  await click(page, "NewTask");
  const code = await page.inputValue(fieldOf("TaskCode"));
  assert.match(code, /^[0-9A-Z]{4}(-[0-9A-Z]{4}){4}$/);
  assert.equal(await page.locator(fieldOf("Resolve")).getAttribute("aria-disabled"), "false");
  const observed = await page.evaluate(() => window.doppelsternTest.ask("observationsCsv", 1));
  const file = path.join(scratch, "task.csv");
  runProgram(["--task", code, "--export-csv", file]);
  assert.equal(readFileSync(file, "utf8"), observed);

  // The task leaves the sliders alone: the program's summary of the task is the sliders' one.
  const task = programLines(runProgram(["--task", code, "--summary"]));
  const shown = await panelTexts(page);
  for (const [name, row] of Object.entries(SummaryRows)) {
    assertSameToPrintedDigits(shownNumber(shown[row].value, "de"), Number(task.get(name)[0]), `${name}`);
  }
  // Resolved, the hidden values stand beside them.
  await click(page, "Resolve");
  const resolved = await panelTexts(page);
  assert.notEqual(resolved.K.beside, "");
  assert.equal(await page.locator(".panel-heading.panel-beside").textContent(), "verborgen");

  // The code typed into another page's dialog makes the same task there.
  const other = await columnPage("en");
  await click(other, "LoadTask");
  await other.fill("#load-task-code", code.toLowerCase());
  await other.locator("#load-task-dialog button[value=ok]").click();
  assert.equal(await takeError(other), null);
  assert.equal(await other.evaluate(() => window.doppelsternTest.ask("observationsCsv", 1)), observed);
  assert.equal(await other.inputValue(fieldOf("TaskCode")), code);
  assert.equal(await other.inputValue(fieldOf("Count")), "30");
  await other.close();
  await page.close();
});

test("a task made by the program loads in the page as the same observations", NeedsProgram, async () => {
  const file = path.join(scratch, "made.csv");
  const code = runProgram(["--new-task", "--seed", "20261218", "--observations", "25", "--span", "1.5",
    "--export-csv", file]).trim();
  assert.match(code, /^[0-9A-Z]{4}(-[0-9A-Z]{4}){4}$/);
  const page = await columnPage("de");
  await click(page, "LoadTask");
  await page.fill("#load-task-code", code);
  await page.locator("#load-task-dialog button[value=ok]").click();
  assert.equal(await takeError(page), null);
  assert.equal(await page.evaluate(() => window.doppelsternTest.ask("observationsCsv", 1)), readFileSync(file, "utf8"));
  assert.equal(await page.inputValue(fieldOf("TaskCode")), code);
  assert.deepEqual([await page.inputValue(fieldOf("Count")), await page.inputValue(fieldOf("Span"))], ["25", "1,5"]);
  await page.close();
});

// ---- the controls

const Lesson = Translations.Lesson;
const fill = (pattern, ...args) => pattern.replace(/%(\d)/g, (_, k) => args[Number(k) - 1]);
const inLanguage = (language, context, german) => (language === "en" ? Translations[context][german] : german);

const BadPlans = [
  { plan: { Count: 2 }, id: "Die Anzahl der Beobachtungen liegt nicht zwischen %1 und %2", args: ["3", "500"] },
  { plan: { Count: 501 }, id: "Die Anzahl der Beobachtungen liegt nicht zwischen %1 und %2", args: ["3", "500"] },
  { plan: { Seed: "abc" }, id: 'Der Startwert "%1" ist keine ganze Zahl ab 0', args: ["abc"] },
  { plan: { Seed: "-1" }, id: 'Der Startwert "%1" ist keine ganze Zahl ab 0', args: ["-1"] },
  { plan: { Seed: "4294967296" }, id: "Der Startwert %1 ist größer als %2", args: ["4294967296", "4294967295"] },
];

for (const language of Languages) {
  test(`a bad plan is refused with the core's reason and observes nothing (${language})`, async () => {
    const page = await columnPage(language);
    await click(page, "Observe");
    const before = await page.evaluate(() => window.doppelsternTest.ask("observationsCsv", 1));
    for (const c of BadPlans) {
      await setPlan(page, { Count: 20, Seed: 1, ...c.plan });
      for (const button of ["Observe", "NewTask"]) {
        await click(page, button);
        assert.equal(await takeError(page), fill(inLanguage(language, "Lesson", c.id), ...c.args), `${button}: ${JSON.stringify(c.plan)}`);
      }
      assert.equal(await page.evaluate(() => window.doppelsternTest.ask("observationsCsv", 1)), before);
      assert.equal(await page.inputValue(fieldOf("TaskCode")), "");
    }
    // Too few to fit.
    await setPlan(page, { Count: 3, Seed: 1 });
    await click(page, "Observe");
    await click(page, "Fit");
    assert.equal(await takeError(page), fill(inLanguage(language, "Lesson", "Für eine Anpassung braucht es mindestens %1 Beobachtungen"), "4"));
    assert.equal(await page.locator('[data-value="fit"]').textContent(), "");
    await page.close();
  });
}

test("observations come, stay while a slider moves, and go with Löschen", async () => {
  const page = await columnPage("de");
  await setPlan(page, { Sigma: "0,0" });
  const quality = page.locator(fieldOf("QualityLine"));
  assert.equal(await quality.textContent(), "");
  await click(page, "Observe");
  assert.equal(await page.evaluate(() => window.doppelsternTest.ask("observationCount")), 20);
  assert.equal(await quality.textContent(), "χ²/FG = –, rms = 0,00");
  const observed = await page.evaluate(() => window.doppelsternTest.ask("observationsCsv", 1));
  await page.evaluate(() => window.doppelsternTest.setSlider(2, 40));
  assert.equal(await page.evaluate(() => window.doppelsternTest.ask("observationsCsv", 1)), observed);
  assert.notEqual(await quality.textContent(), "χ²/FG = –, rms = 0,00");
  await click(page, "Clear");
  assert.equal(await page.evaluate(() => window.doppelsternTest.ask("observationCount")), 0);
  assert.equal(await quality.textContent(), "");
  assert.equal(await takeError(page), null);
  await page.close();
});

test("Neu würfeln draws a seed that the next observations use", async () => {
  const page = await columnPage("de");
  const seeds = new Set();
  for (let k = 0; k < 5; ++k) {
    await click(page, "Reroll");
    const seed = await page.inputValue(fieldOf("Seed"));
    assert.match(seed, /^\d+$/);
    assert.ok(Number(seed) <= 0x7fffffff, seed);
    seeds.add(seed);
  }
  assert.ok(seeds.size >= 4, `${seeds.size} different seeds of 5`);
  const seed = await page.inputValue(fieldOf("Seed"));
  await click(page, "Observe");
  assert.equal(await page.evaluate(() => JSON.parse(window.doppelsternTest.ask("panel")).plan.seed), seed);
  await page.close();
});

test("the model curve's box hides the curve beside the observations and shows it again", async () => {
  const page = await columnPage("de");
  const curvePoints = () => page.evaluate(() => window.doppelsternTest.column.numbers("modelCurve").length);
  assert.equal(await curvePoints(), 0);
  await click(page, "Observe");
  const shown = await curvePoints();
  assert.ok(shown > 100, `${shown} points`);
  const hidden = page.locator(`${fieldOf("HideModelCurve")} input`);
  await hidden.check();
  assert.equal(await curvePoints(), 0);
  await hidden.uncheck();
  assert.equal(await curvePoints(), shown);
  assert.equal(await takeError(page), null);
  await page.close();
});

test("Auflösen waits for a task, and a mistyped code is offered again in the dialog", async () => {
  const page = await columnPage("de");
  const resolve = page.locator(fieldOf("Resolve"));
  const resolvable = async () => (await resolve.getAttribute("aria-disabled")) === "false";
  assert.equal(await resolvable(), false);
  // Not even a script's click resolves what is not there (the core would refuse it).
  await page.evaluate(() => document.querySelector('[data-control="Resolve"]').click());
  assert.equal(await takeError(page), null);
  const typeCode = async (code) => {
    await click(page, "LoadTask");
    const offered = await page.inputValue("#load-task-code");
    await page.fill("#load-task-code", code);
    await page.locator("#load-task-dialog button[value=ok]").click();
    return offered;
  };
  assert.equal(await typeCode("ABCD-EFGH"), "");
  assert.notEqual(await takeError(page), null);
  assert.equal(await typeCode("ABCD"), "ABCD-EFGH");
  assert.notEqual(await takeError(page), null);
  assert.equal(await resolvable(), false);
  await click(page, "NewTask");
  assert.equal(await resolvable(), true);
  const good = await page.inputValue(fieldOf("TaskCode"));
  // One character changed: the check refuses it, and the task stays.
  const typo = good.slice(0, 3) + (good[3] === "7" ? "8" : "7") + good.slice(4);
  assert.equal(await typeCode(typo), "ABCD");
  assert.equal(await takeError(page), "Der Aufgabencode ist nicht stimmig: ein Zeichen ist vertippt");
  assert.equal(await page.inputValue(fieldOf("TaskCode")), good);
  assert.equal(await typeCode(good), typo);
  assert.equal(await takeError(page), null);
  // A code that loaded is not offered again; cancelling loads nothing.
  await click(page, "LoadTask");
  assert.equal(await page.inputValue("#load-task-code"), "");
  await page.locator("#load-task-dialog button[value=cancel]").click();
  assert.equal(await page.inputValue(fieldOf("TaskCode")), good);
  await click(page, "Clear");
  assert.equal(await resolvable(), false);
  await page.close();
});

test("a system sets the sliders and the scatter's unit; built-in measurements are loaded and said", async () => {
  const page = await columnPage("de");
  const unit = page.locator(fieldOf("SigmaUnit"));
  assert.equal(await unit.textContent(), "Diagrammeinheiten");
  await page.selectOption("#SystemChoice", "1");
  const sliders = await page.evaluate(() => [0, 1, 2, 3].map((k) => window.doppelsternTest.ask("slider", k)));
  assert.deepEqual(sliders, [127, 103, 45, -292]);
  assert.equal(await unit.textContent(), "km/s");
  assert.match((await panelTexts(page)).K.value, / km\/s$/);
  // The scatter of two chart units, in km/s as the box shows it.
  const plan = await page.evaluate(() => JSON.parse(window.doppelsternTest.ask("panel")).plan);
  assert.equal(await page.inputValue(fieldOf("Sigma")), plan.sigma.toFixed(1).replace(".", ","));

  const count = await page.evaluate(() => window.doppelsternTest.ask("choiceCount"));
  const measured = count - 1;
  await page.selectOption("#SystemChoice", String(measured));
  assert.equal(await page.inputValue("#SystemChoice"), String(measured));
  const name = await page.locator(`#SystemChoice option[value="${measured}"]`).textContent();
  const n = await page.evaluate(() => window.doppelsternTest.ask("observationCount"));
  const source = await page.evaluate(() => window.doppelsternTest.ask("measurementsSource"));
  assert.ok(n > 0 && source !== "");
  assert.equal(await page.locator("#status-line").textContent(), `${name}: ${n} Messungen aus ${source}`);
  await click(page, "Fit");
  assert.equal(await takeError(page), null);
  assert.match(await page.locator('[data-value="fit"]').textContent(), /Messungen/);
  // The fit of measurements takes the markers' room.
  assert.equal(await page.locator('[data-value="marker_A"]').isVisible(), false);

  await page.selectOption("#SystemChoice", "0");
  assert.equal(await unit.textContent(), "Diagrammeinheiten");
  assert.equal(await page.evaluate(() => window.doppelsternTest.ask("observationCount")), 0);
  assert.doesNotMatch((await panelTexts(page)).K.value, /km\/s/);
  await page.close();
});

// The box shows the scatter rounded to a tenth in the system's km/s; observing takes the
// lesson's own value while the box still shows it, and a typed one in km/s.
test("the scatter keeps its unrounded value in chart units until another is typed", async () => {
  const page = await columnPage("de");
  await page.selectOption("#SystemChoice", "3");
  const plan = await page.evaluate(() => JSON.parse(window.doppelsternTest.ask("panel")).plan);
  const kmsPerUnit = plan.sigma / 2;
  assert.notEqual(Math.round(plan.sigma * 10) / 10, plan.sigma, "the scatter in km/s needs rounding");
  const sigmas = () => page.evaluate(() => window.doppelsternTest.column.observations().map((o) => o[3]));
  await click(page, "Observe");
  assert.deepEqual([...new Set(await sigmas())], [2]);
  await page.fill(fieldOf("Sigma"), "76,2");
  await click(page, "Observe");
  const typed = [...new Set(await sigmas())];
  assert.equal(typed.length, 1);
  assert.ok(Math.abs(typed[0] - 76.2 / kmsPerUnit) < 1e-9, `${typed[0]} chart units`);
  assert.equal(await page.inputValue(fieldOf("Sigma")), "76,2");
  await page.close();
});

test("the markers' rows follow the clicks on the chart, and the help gives way to them", async () => {
  const page = await columnPage("de");
  await page.evaluate(() => {
    window.doppelsternTest.call("start");
    window.doppelsternTest.tick(300);
  });
  const help = page.locator(".panel-help");
  assert.equal(await help.isVisible(), true);
  assert.equal((await panelTexts(page)).K_measured.value, "–");
  await page.evaluate(() => {
    window.doppelsternTest.call("clickChart", 40, 100);
    window.doppelsternTest.call("clickChart", 200, 300);
  });
  assert.match((await panelTexts(page)).K_measured.value, /^\d+,\d\d$/);
  assert.equal(await help.isVisible(), false);
  await page.evaluate(() => window.doppelsternTest.call("clearMarkers"));
  assert.equal((await panelTexts(page)).K_measured.value, "–");
  assert.equal(await help.isVisible(), true);
  await page.close();
});

test("the language switch puts the column into English and back, numbers included", async () => {
  const page = await columnPage("de");
  await click(page, "Observe");
  await page.locator('#language-switch [data-language="en"]').click();
  await page.waitForFunction(() => document.documentElement.lang === "en");
  await page.waitForFunction(() => document.querySelector('[data-value="K"]').textContent === "24.59");
  const box = Translations["doppelstern::ObservationsBox"];
  assert.equal(await page.locator(fieldOf("Observe")).textContent(), box.Beobachten);
  assert.equal(await page.locator(fieldOf("SigmaUnit")).textContent(), box.Diagrammeinheiten);
  assert.equal(await page.inputValue(fieldOf("Span")), "3.0");
  assert.equal(await page.locator(fieldOf("Count")).getAttribute("aria-label"), box["Anzahl der Beobachtungen"]);
  assert.equal(await page.locator(fieldOf("TaskCode")).getAttribute("placeholder"), box["Code der Aufgabe"]);
  assert.equal(
    await page.locator("#evaluation-title").textContent(),
    Translations["doppelstern::EvaluationPanel"].Auswertung,
  );
  assert.match(await page.locator(fieldOf("QualityLine")).textContent(), /^χ²\/dof = /);
  await page.locator('#language-switch [data-language="de"]').click();
  await page.waitForFunction(() => document.querySelector('[data-value="K"]').textContent === "24,59");
  assert.equal(await page.inputValue(fieldOf("Span")), "3,0");
  assert.equal(await page.locator(fieldOf("Observe")).textContent(), "Beobachten");
  await page.close();
});

test("Tab goes through the column as the desktop's: the system, then the box row by row", async () => {
  const page = await columnPage("de");
  await page.focus("#SystemChoice");
  const order = ["SystemChoice"];
  for (let k = 0; k < 15; ++k) {
    await page.keyboard.press("Tab");
    order.push(await page.evaluate(() => document.activeElement.closest("[data-control]")?.dataset.control));
  }
  assert.deepEqual(order, [
    "SystemChoice",
    "Count",
    "Span",
    "Sigma",
    "Seed",
    "Reroll",
    "Observe",
    "Fit",
    "Clear",
    "Export",
    "HideModelCurve",
    "NewTask",
    // Auflösen waits for a task.
    "TaskCode",
    "LoadTask",
    "Import",
    "Print",
  ]);
  await page.close();
});

test("after Ende the column does nothing more", async () => {
  const page = await columnPage("de");
  await click(page, "Button2");
  const enabled = await page.evaluate(() =>
    [...document.querySelectorAll("#instrument-column :is(input, button, select)")]
      .filter((e) => !e.closest("#language-switch") && !e.disabled)
      .map((e) => e.dataset.control ?? e.id),
  );
  assert.deepEqual(enabled, []);
  // The page's note that the run ended lies in the Auswertung box's free foot, clear of its rows
  // and of the status line, its text whole.
  const note = await page.evaluate(() => {
    const box = (e) => e.getBoundingClientRect();
    const n = document.getElementById("run-note");
    return {
      text: n.textContent,
      fits: n.scrollHeight <= n.clientHeight && n.scrollWidth <= n.clientWidth,
      note: box(n).toJSON(),
      panel: box(document.getElementById("evaluation-panel")).toJSON(),
      rows: box(document.querySelector(".panel-grid")).toJSON(),
      status: box(document.getElementById("status-line")).toJSON(),
    };
  });
  assert.match(note.text, /beendet/);
  assert.ok(note.fits, "the note overflows");
  assert.ok(note.note.top >= note.rows.bottom && note.note.bottom <= note.panel.bottom, JSON.stringify(note));
  assert.ok(note.note.bottom <= note.status.top, "the note covers the status line");
  await page.close();
});

// ---- the layout

// Every control of the column with its box in the window's pixels and whether its text fits.
function columnBoxes(page) {
  return page.evaluate(() => {
    const frame = document.getElementById("window").getBoundingClientRect();
    const parts = document.querySelectorAll(
      "#instrument-column :is(input, button, select, label, .column-label, .column-title, #status-line, .panel-grid, .panel-grid > *)",
    );
    return [...parts]
      .filter((e) => e.getClientRects().length > 0)
      .map((e) => {
        const r = e.getBoundingClientRect();
        return {
          name: e.dataset.control || e.id || e.className,
          text: e.textContent,
          nested: e.parentElement.closest("label, #language-switch, .panel-grid") !== null,
          left: r.left - frame.left,
          top: r.top - frame.top,
          right: r.right - frame.left,
          bottom: r.bottom - frame.top,
          fits: e.scrollWidth <= e.clientWidth && e.scrollHeight <= e.clientHeight + 1,
        };
      });
  });
}

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// The longest texts each row can hold: a system's sliders moved off it, then its measurements
// fitted, or a task fitted and resolved with its hidden values beside.
const LayoutCases = [
  { name: "measurements fitted", measured: true },
  { name: "a task resolved", measured: false },
];

for (const language of Languages) {
  for (const c of LayoutCases) {
    test(`the column's controls lie inside it, apart, with room for their texts (${language}, ${c.name})`, async () => {
      const page = await columnPage(language);
      const choice = await page.evaluate(() => {
        const t = window.doppelsternTest;
        for (let k = 1; k < t.ask("choiceCount"); ++k) if (t.ask("choiceName", k).endsWith("gemessen")) return k;
        return -1;
      });
      await page.selectOption("#SystemChoice", String(c.measured ? choice : 2));
      await page.evaluate(() => window.doppelsternTest.setSlider(1, 330));
      if (!c.measured) await click(page, "NewTask");
      await click(page, "Fit");
      if (!c.measured) await click(page, "Resolve");
      assert.equal(await takeError(page), null);
      const boxes = await columnBoxes(page);
      assert.ok(boxes.length > 30, `${boxes.length} parts`);
      for (const b of boxes) {
        assert.ok(b.left >= 1012 && b.right <= 1352 && b.top >= 8 && b.bottom <= 712, `${b.name} at ${JSON.stringify(b)}`);
        assert.ok(b.fits, `${b.name}: "${b.text}" overflows`);
      }
      const apart = boxes.filter((b) => !b.nested && b.name !== "panel-grid");
      for (let i = 0; i < apart.length; ++i) {
        for (let j = i + 1; j < apart.length; ++j) {
          assert.ok(!overlap(apart[i], apart[j]), `${apart[i].name} and ${apart[j].name} overlap`);
        }
      }
      // The panel's rows end inside their box and clear of the language switch above them.
      const grid = boxes.find((b) => b.name === "panel-grid");
      assert.ok(grid.bottom <= 8 + 428, `the panel's rows end at ${grid.bottom}`);
      const switcher = await page.evaluate(() => {
        const frame = document.getElementById("window").getBoundingClientRect();
        const r = document.getElementById("language-switch").getBoundingClientRect();
        return { left: r.left - frame.left, right: r.right - frame.left, top: r.top - frame.top, bottom: r.bottom - frame.top };
      });
      for (const b of apart) assert.ok(!overlap(switcher, b), `the language switch covers ${b.name}`);
      await page.close();
    });
  }
}
