// Debian's Chromium, headless, driven through playwright-core, with the built page and the
// design it was built from.

import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

import { chromium } from "playwright-core";

import { readTranslations } from "../tools/ts.mjs";

const Root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..", "..");
export const BuildFolder = path.join(Root, "build-web");
export const PageFile = path.join(BuildFolder, "doppelstern.html");
export const PageUrl = pathToFileURL(PageFile).href;

// What designed_controls_json printed, the source the page was built from.
export const Design = JSON.parse(readFileSync(path.join(BuildFolder, "designed-controls.json"), "utf8"));
// Every text of the translation file, by context; the window's own are in "Design".
export const Translations = readTranslations(
  readFileSync(path.join(Root, "app", "i18n", "doppelstern_en.ts"), "utf8"),
);
export const English = Translations.Design;

const Flags = [
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
  "--disable-quic",
];

// One browser with a fresh profile; close() removes the profile again.
export async function startBrowser() {
  const profile = mkdtempSync(path.join(os.tmpdir(), "doppelstern-page-"));
  const args = [...Flags];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: "/usr/bin/chromium",
    headless: true,
    args,
    viewport: { width: 1600, height: 900 },
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page at `viewport`, loaded with the address's query, its fonts and its simulation ready.
export async function openPage(browser, { viewport = { width: 1600, height: 900 }, query = "" } = {}) {
  const page = await browser.context.newPage();
  await page.setViewportSize(viewport);
  await page.goto(PageUrl + query);
  await page.evaluate(() => document.fonts.ready);
  await page.waitForFunction(() => document.documentElement.dataset.simulation === "ready");
  return page;
}

export const Placed = Design.controls.filter((c) => c.kind !== "Window" && c.kind !== "Timer");

const ByName = new Map(Design.controls.map((c) => [c.name, c]));

// A control's designed box in the window's pixels, and whether it or a parent is hidden.
export function inWindow(c) {
  let { left, top } = c.place;
  let hidden = c.hidden;
  for (let p = ByName.get(c.parent); p && p.kind !== "Window"; p = ByName.get(p.parent)) {
    left += p.place.left;
    top += p.place.top;
    hidden ||= p.hidden;
  }
  return { left, top, width: c.place.width, height: c.place.height, hidden };
}

// The English of a designed caption; a caption the translation file does not have stays German.
export function englishOf(caption) {
  return Object.hasOwn(English, caption) ? English[caption] : caption;
}
