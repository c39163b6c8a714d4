// The read-me's picture of the page: the built page at 1366 x 768 in German, 300 ticks after
// Start, cut to the window, then reduced to 256 colours by ImageMagick so that it stays small.
//
//   node web/page/tools/readme-picture.mjs docs/page.png

import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, statSync } from "node:fs";
import os from "node:os";
import path from "node:path";

import { openPage, startBrowser } from "../tests/browser.mjs";

const out = process.argv[2];
if (!out) throw new Error("usage: readme-picture.mjs OUT.png");
const scratch = mkdtempSync(path.join(os.tmpdir(), "doppelstern-readme-"));
const browser = await startBrowser();
try {
  const page = await openPage(browser, { viewport: { width: 1366, height: 768 }, query: "?manual" });
  await page.locator('[data-control="Button1"]').click();
  await page.evaluate(() => globalThis.doppelsternTest.tick(300));
  await page.mouse.move(0, 767);
  const whole = path.join(scratch, "page.png");
  await page.locator("#window").screenshot({ path: whole });
  execFileSync("convert", [whole, "-dither", "None", "-colors", "256", `PNG8:${out}`]);
  console.log(`${out} (${statSync(out).size} bytes)`);
} finally {
  await browser.close();
  rmSync(scratch, { recursive: true, force: true });
}
