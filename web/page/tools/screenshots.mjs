// Screenshots of the built page at 1366 x 768 in both languages, to look at beside the desktop
// window's (build-web/page-de.png, build-web/page-en.png), and scaled down on a 1024 x 768
// screen (build-web/page-de-1024.png); and the running simulation, 300 ticks after Start, in both
// languages (build-web/page-running-de.png, build-web/page-running-en.png).

import path from "node:path";

import { BuildFolder, openPage, startBrowser } from "../tests/browser.mjs";

const browser = await startBrowser();
try {
  const shots = [
    ["de", 1366, "page-de.png"],
    ["en", 1366, "page-en.png"],
    ["de", 1024, "page-de-1024.png"],
  ];
  for (const [language, width, name] of shots) {
    const page = await openPage(browser, { viewport: { width, height: 768 }, query: `?lang=${language}` });
    const file = path.join(BuildFolder, name);
    await page.screenshot({ path: file });
    console.log(file);
    await page.close();
  }
  for (const language of ["de", "en"]) {
    const page = await openPage(browser, {
      viewport: { width: 1366, height: 768 },
      query: `?manual&lang=${language}`,
    });
    await page.locator('[data-control="Button1"]').click();
    await page.evaluate(() => globalThis.doppelsternTest.tick(300));
    const file = path.join(BuildFolder, `page-running-${language}.png`);
    await page.screenshot({ path: file });
    console.log(file);
    await page.close();
  }
} finally {
  await browser.close();
}
