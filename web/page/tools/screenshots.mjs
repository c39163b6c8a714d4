// Screenshots of the built page at 1366 x 768 in both languages, to look at beside the desktop
// window's (build-web/page-de.png, build-web/page-en.png), and scaled down on a 1024 x 768
// screen (build-web/page-de-1024.png).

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
} finally {
  await browser.close();
}
