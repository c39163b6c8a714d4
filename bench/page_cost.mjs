// The page's cost in Debian's Chromium, measured from outside on the X server that DISPLAY names:
// the time from navigation to the first picture of the star, and the CPU time of all the
// browser's processes while the simulation runs and at rest, with the X server's beside it.
// bench/page_cost.sh runs it in turns with the desktop program.
//
//   node bench/page_cost.mjs SECONDS XSERVER_PID
//
// Prints one line: first picture (ms from navigation), the same from the browser's launch, then
// per cent of one core running, the X server's running, at rest, the X server's at rest, the
// browser's with an empty page instead, and with the floor page (bench/page_floor.html: a disc
// moved 50 times a second on a canvas drawn as the page draws, nothing else), the least any page
// showing a run can cost. Standard error has the browser's share by the
// kind of its processes.

import { readdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const Root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const { chromium } = createRequire(path.join(Root, "web", "page", "package.json"))("playwright-core");
// Another build of the page (to compare two side by side) by DOPPELSTERN_PAGE.
const PageUrl = pathToFileURL(process.env.DOPPELSTERN_PAGE ?? path.join(Root, "build-web", "doppelstern.html")).href;
const FloorUrl = pathToFileURL(path.join(Root, "bench", "page_floor.html")).href;
const [seconds, server] = process.argv.slice(2).map(Number);
const TicksPerSecond = 100; // the kernel's USER_HZ, in which /proc counts CPU time

function processes() {
  const table = [];
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      // The command may hold spaces and parentheses; the fields follow its last ")".
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      const cpu = Number(fields[11]) + Number(fields[12]);
      table.push({ pid: Number(entry), parent: Number(fields[1]), cpu });
    } catch {
      // The process ended while the table was read.
    }
  }
  return table;
}

// The CPU ticks (user and system) of `root` and every process below it, by the kind of
// Chromium process ("browser", "renderer", "gpu-process", ...).
function treeTicks(root) {
  const table = processes();
  const inTree = new Set([root]);
  for (let grew = true; grew; ) {
    grew = false;
    for (const p of table) {
      if (!inTree.has(p.pid) && inTree.has(p.parent)) {
        inTree.add(p.pid);
        grew = true;
      }
    }
  }
  const byKind = {};
  for (const p of table.filter((p) => inTree.has(p.pid))) {
    const kind = processKind(p.pid);
    byKind[kind] = (byKind[kind] ?? 0) + p.cpu;
  }
  return byKind;
}

function processKind(pid) {
  try {
    const line = readFileSync(`/proc/${pid}/cmdline`, "utf8");
    return /--type=([a-z-]+)/.exec(line)?.[1] ?? "browser";
  } catch {
    return "gone";
  }
}

const total = (byKind) => Object.values(byKind).reduce((sum, ticks) => sum + ticks, 0);

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Per cent of one core used by the browser's processes and, in the same time, by the X server;
// the browser's by the kind of process on standard error.
async function percentOfCore(browserPid, what) {
  const before = [treeTicks(browserPid), treeTicks(server)];
  const start = performance.now();
  await sleep(seconds * 1000);
  const after = [treeTicks(browserPid), treeTicks(server)];
  const wall = (performance.now() - start) / 1000;
  const percent = (ticks) => (100 * ticks) / TicksPerSecond / wall;
  const share = (k) => percent(after[0][k] - (before[0][k] ?? 0)).toFixed(2);
  const kinds = Object.keys(after[0]).map((k) => `${k} ${share(k)} %`);
  console.error(`page_cost: ${what}: ${kinds.join(", ")}`);
  return after.map((byKind, k) => percent(total(byKind) - total(before[k])));
}

// In the page from its start: the moment after the frame that first shows the star's yellow in
// the scene (its disc lies on rows 238 to 262 of the canvas at the start), read once the
// simulation says it is ready and then every frame.
function watchFirstPicture() {
  const starShown = () => {
    const canvas = document.querySelector('[data-control="PaintBox1"]');
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = 25;
    const context = copy.getContext("2d", { willReadFrequently: true });
    context.drawImage(canvas, 0, 238, canvas.width, 25, 0, 0, canvas.width, 25);
    const rgba = context.getImageData(0, 0, canvas.width, 25).data;
    for (let i = 0; i < rgba.length; i += 4) {
      if (rgba[i] === 255 && rgba[i + 1] === 255 && rgba[i + 2] === 0) return true;
    }
    return false;
  };
  const look = () => {
    if (document.documentElement.dataset.simulation === "ready" && starShown()) {
      requestAnimationFrame(() => requestAnimationFrame(() => (globalThis.firstPicture = performance.now())));
    } else {
      requestAnimationFrame(look);
    }
  };
  requestAnimationFrame(look);
}

function browserPid() {
  const mine = processes().filter((p) => p.parent === process.pid);
  if (mine.length !== 1) throw new Error(`page_cost: ${mine.length} browsers started`);
  return mine[0].pid;
}

const launched = Date.now();
const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  headless: false,
  args: ["--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
    ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
});
try {
  const pid = browserPid();
  const page = await browser.newPage({ viewport: { width: 1366, height: 768 } });
  const opened = Date.now() - launched;
  // The floor: the same browser with an empty page, once it has settled after its start (a
  // second after it is too soon: its renderer is still starting).
  await sleep(5000);
  const [blank] = await percentOfCore(pid, "an empty page");
  await page.goto(FloorUrl);
  await sleep(1000);
  const [floor] = await percentOfCore(pid, "the floor page");
  await page.addInitScript(watchFirstPicture);
  await page.goto(PageUrl);
  await page.waitForFunction(() => globalThis.firstPicture !== undefined, null, { timeout: 30000 });
  const first = await page.evaluate(() => globalThis.firstPicture);
  // As if the page had been opened at once: the browser's start to its empty page, then the page.
  const fromLaunch = opened + first;
  await page.locator('[data-control="Button1"]').click();
  await sleep(1000);
  const [running, serverRunning] = await percentOfCore(pid, "running");
  await page.locator('[data-control="Button3"]').click();
  // At rest is the state the page stays in: for some seconds after a run the browser goes on with
  // work of its own (a trace shows no task of the page then), which a shorter wait counts too.
  await sleep(Number(process.env.DOPPELSTERN_SETTLE ?? 10000));
  const [resting, serverResting] = await percentOfCore(pid, "at rest");
  const figures = [first, fromLaunch, running, serverRunning, resting, serverResting, blank, floor];
  console.log(figures.map((f, k) => f.toFixed(k < 2 ? 1 : 3)).join(" "));
} finally {
  await browser.close();
}
