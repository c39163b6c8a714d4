// A long run of random use on the built page: thousands of pointer and key actions on whatever
// controls the page shows, found afresh before every action (every button, input, select,
// option and canvas of the window, so that controls added later are used too), with the
// simulation's timer stepped between them. It must end with no console error, no uncaught error
// (a trap of the core's WebAssembly among them), no request, the core's memory and the script
// heap within their bounds, and both canvases still holding the core's pictures.
//
// The page runs in ?manual mode: its timers stand still and the run steps them, so that what
// the page shows before each action follows from the seed alone and a failure at action k comes
// back with the same seed. (With the real timers the ticks between two actions would depend on
// the machine's speed, and the run would not repeat.)
//
//   DOPPELSTERN_RANDOM_SEED=n DOPPELSTERN_RANDOM_ACTIONS=m node --test tests/random.test.mjs

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { Design, PageUrl, startBrowser } from "./browser.mjs";
import { randomSource } from "./random-source.mjs";
import { chooseAction, perform } from "./random-actions.mjs";
import { canvasesShowCore, survey } from "./random-survey.mjs";

const Seed = Number(process.env.DOPPELSTERN_RANDOM_SEED ?? 20261217);
const ActionCount = Number(process.env.DOPPELSTERN_RANDOM_ACTIONS ?? 5000);
// The module starts with 16 MiB and the session's pictures take under 4 MiB of it; 500
// observations, a fit and a task add less than one more. A run that needs 64 MiB keeps what it
// no longer uses: memory the core allocates per call and never frees.
const CoreMemoryBound = 64 * 1024 * 1024;
// After a garbage collection the page's script heap holds its data (the design, the texts, the
// pictures' addresses) in about 3 MiB. Listeners or pictures kept per action would pass 32 MiB
// within a few thousand actions.
const ScriptHeapBound = 32 * 1024 * 1024;
// What an import is given: measurements, a table it cannot read, nothing.
const ChosenFiles = [
  {
    name: "messungen.csv",
    mimeType: "text/csv",
    buffer: Buffer.from("time_days,rv_kms,sigma_kms\n0,10,1\n1.5,-20,1\n3,5,2\n"),
  },
  { name: "kaputt.csv", mimeType: "text/csv", buffer: Buffer.from("a;b\n;;x\n") },
  [],
];
// The designed controls of the kinds a user reaches.
const Reached = new Set(["Button", "ScrollBar", "TrackBar", "Edit", "RadioButton", "CheckBox", "PaintBox"]);
const ReachedNames = Design.controls.filter((c) => Reached.has(c.kind)).map((c) => c.name);
// Those of `names` that take the pointer (the chart's paint box lets it through to what lies
// over it), in the page.
function takingThePointer(names) {
  const style = (name) => getComputedStyle(document.querySelector(`[data-control="${name}"]`));
  return names.filter((name) => style(name).pointerEvents !== "none");
}
// The memory and the canvases are looked at this often, and at the end.
const CheckEvery = 500;

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

// Everything that must not happen, collected as it happens; a request is aborted and counted.
async function watchPage(page, problems) {
  page.on("console", (m) => {
    if (m.type() === "error" || m.type() === "warning") problems.push(`console ${m.type()}: ${m.text()}`);
  });
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  const local = (url) => url.startsWith(PageUrl) || url.startsWith("data:") || url.startsWith("blob:");
  await page.route("**/*", (route) => {
    if (local(route.request().url())) return route.continue();
    problems.push(`request ${route.request().url()}`);
    return route.abort();
  });
  page.on("request", (r) => {
    if (!local(r.url())) problems.push(`request ${r.url()}`);
  });
  page.on("popup", (p) => {
    problems.push(`popup ${p.url()}`);
    return p.close();
  });
  // Exports end as downloads, alerts as dialogs, an import's button in a file chooser: none may
  // stop the run. The chooser is given each of the files in turn.
  page.on("download", (d) => d.cancel());
  page.on("dialog", (d) => d.dismiss());
  let chosen = 0;
  page.on("filechooser", (chooser) => chooser.setFiles(ChosenFiles[chosen++ % ChosenFiles.length]));
}

async function scriptHeapBytes(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("HeapProfiler.collectGarbage");
  const { usedSize } = await cdp.send("Runtime.getHeapUsage");
  await cdp.detach();
  return usedSize;
}

// The bounds, and the canvases against the core's pictures.
async function checkPage(page, figures) {
  const core = await page.evaluate(() => globalThis.doppelsternTest.memory().length);
  const script = await scriptHeapBytes(page);
  figures.coreBytes = Math.max(figures.coreBytes, core);
  figures.scriptBytes = Math.max(figures.scriptBytes, script);
  assert.ok(core <= CoreMemoryBound, `the core's memory is ${core} bytes`);
  assert.ok(script <= ScriptHeapBound, `the script heap holds ${script} bytes`);
  assert.deepEqual(await page.evaluate(canvasesShowCore), [], "the canvases show the core's pictures");
}

// The page watched from before its load.
async function openRun(problems) {
  const page = await browser.context.newPage();
  await watchPage(page, problems);
  await page.goto(`${PageUrl}?manual`);
  await page.waitForFunction(() => document.documentElement.dataset.simulation === "ready");
  return page;
}

// The timer's steps, then one action; the first problem fails the run where it happened. After
// Ende the action is opening the page again, as the student would.
async function step(page, random, state, problems) {
  const timer = { ticks: random.chance(0.6) ? random.int(1, 12) : 0, turnSteps: random.int(0, 4) };
  const looked = performance.now();
  const seen = await page.evaluate(survey, timer);
  state.surveyMs += performance.now() - looked;
  if (seen.ended) {
    state.log.push("open the page again after Ende");
    return "ended";
  }
  for (const target of seen.targets) state.seen.add(target.name);
  const action = chooseAction(random, seen);
  state.log.push(action.describe);
  const start = performance.now();
  await perform(page, action);
  const [count, milliseconds] = state.kinds.get(action.kind) ?? [0, 0];
  state.kinds.set(action.kind, [count + 1, milliseconds + performance.now() - start]);
  if (action.target) state.used.add(action.target.name);
  if (problems.length > 0) throw new Error(problems.join("\n"));
  assert.equal(page.url().startsWith(PageUrl), true, `the page went to ${page.url()}`);
  return "going";
}

// The seed, the action, and the actions that led to it.
function failureNote(k, state, error) {
  const last = state.log.slice(-8);
  const recent = last.map((line, i) => `  ${k - last.length + 1 + i}: ${line}`);
  const where = `random run, seed ${Seed}, failed at action ${k} of ${ActionCount}`;
  return `${where}:\n${recent.join("\n")}\n${error.stack ?? error}`;
}

function report(state, figures, seconds) {
  const kinds = [...state.kinds].map(([kind, [n, ms]]) => `${kind} ${n} (${(ms / n).toFixed(1)} ms each)`);
  const looks = (state.surveyMs / ActionCount).toFixed(1);
  console.log(`random run: ${ActionCount} actions in ${seconds.toFixed(1)} s, ${state.reloads} reloads after Ende`);
  console.log(`random run: the timer's steps and the look at the page before each ${looks} ms`);
  console.log(`random run: ${kinds.join(", ")}`);
  const { coreBytes, scriptBytes } = figures;
  console.log(`random run: core memory at most ${coreBytes} bytes, script heap at most ${scriptBytes} bytes`);
}

const Name = "thousands of random actions leave the page without an error, a request or a leak";
test(Name, { timeout: 600_000 }, async () => {
  console.log(`random run: seed ${Seed}, ${ActionCount} actions`);
  const random = randomSource(Seed);
  const problems = [];
  const state = { seen: new Set(), used: new Set(), kinds: new Map(), log: [], reloads: 0, surveyMs: 0 };
  const figures = { coreBytes: 0, scriptBytes: 0 };
  const started = Date.now();
  let page = await openRun(problems);
  for (let k = 1; k <= ActionCount; ++k) {
    try {
      const ended = (await step(page, random, state, problems)) === "ended";
      if (ended || k % CheckEvery === 0) await checkPage(page, figures);
      if (ended) {
        await page.close();
        page = await openRun(problems);
        ++state.reloads;
      }
    } catch (error) {
      error.message = failureNote(k, state, error);
      throw error;
    }
  }
  await checkPage(page, figures);
  const designed = await page.evaluate(takingThePointer, ReachedNames);
  await page.close();
  report(state, figures, (Date.now() - started) / 1000);
  // The run found the window's controls that take the pointer, whatever their state at the start,
  // and used every control the page offered at least once.
  assert.deepEqual(designed.filter((name) => !state.seen.has(name)), [], "designed controls never found");
  assert.deepEqual([...state.seen].filter((name) => !state.used.has(name)), [], "controls never used");
  assert.ok(state.kinds.get("close error box")?.[0] > 0, "the error box was opened and closed");
});
