// The scroll bars' arrows: one at each end inside the bar's designed box, named for a screen
// reader in either language and out of the keyboard's order; a click steps the bar by one
// exactly as the core's own step to that position draws it, and nothing at the range's end.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { Design, inWindow, openPage, startBrowser } from "./browser.mjs";

const Bars = Design.controls.filter((c) => c.kind === "ScrollBar");
const SliderIds = { ScrollBar1: 0, ScrollBar2: 1, ScrollBar3: 2, ScrollBar4: 3 };

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

// FNV-1a (32 bits) of both paint boxes' pixels, the edits' texts and the bars' values.
function shown(page) {
  return page.evaluate(() => {
    const hash = (name) => {
      const canvas = document.querySelector(`[data-control="${name}"]`);
      const bytes = doppelsternSurface(canvas).getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      let h = 0x811c9dc5;
      for (let i = 0; i < bytes.length; ++i) h = Math.imul(h ^ bytes[i], 0x01000193) >>> 0;
      return h;
    };
    const value = (name) => document.querySelector(`[data-control="${name}"]`).value;
    return {
      scene: hash("PaintBox1"),
      chart: hash("PaintBox2"),
      edits: ["Edit1", "Edit2", "Edit3", "Edit4"].map(value),
      bars: ["ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4"].map(value),
    };
  });
}

async function started() {
  const page = await openPage(browser, { query: "?manual" });
  await page.click('[data-control="Button1"]');
  await page.evaluate(() => doppelsternTest.tick(40));
  return page;
}

const arrow = (page, name, side) => page.locator(`.scroll-arrow.${side}[data-arrow-of="${name}"]`);

test("each bar has an arrow square at each end of its box, which stays as designed", async () => {
  const page = await openPage(browser);
  for (const c of Bars) {
    const box = inWindow(c);
    const bar = await page.locator(`[data-control="${c.name}"]`).boundingBox();
    assert.deepEqual(bar, { x: box.left, y: box.top, width: box.width, height: box.height }, c.name);
    const ends = { less: box.left, more: box.left + box.width - box.height };
    for (const [side, left] of Object.entries(ends)) {
      const a = arrow(page, c.name, side);
      assert.deepEqual(await a.boundingBox(), { x: left, y: box.top, width: box.height, height: box.height });
      assert.equal(await a.getAttribute("tabindex"), "-1");
    }
  }
  await page.close();
});

test("the arrows are buttons named in the page's language", async () => {
  for (const [language, less, more] of [
    ["de", "kleiner", "größer"],
    ["en", "smaller", "larger"],
  ]) {
    const page = await openPage(browser, { query: `?lang=${language}` });
    assert.equal(await page.getByRole("button", { name: less, exact: true }).count(), Bars.length);
    assert.equal(await page.getByRole("button", { name: more, exact: true }).count(), Bars.length);
    for (const c of Bars) {
      assert.equal(await arrow(page, c.name, "less").textContent(), less, c.name);
      assert.equal(await arrow(page, c.name, "more").textContent(), more, c.name);
    }
    await page.close();
  }
});

test("a click on an arrow steps its bar by one as the core's step to that place does", async () => {
  for (const c of Bars) {
    for (const [side, by] of [
      ["less", -1],
      ["more", 1],
    ]) {
      const target = c.range.start + by;
      if (target < c.range.min || target > c.range.max) continue;
      const page = await started();
      await page.locator('[data-control="Edit1"]').focus();
      await arrow(page, c.name, side).click();
      const clicked = await shown(page);
      const focused = await page.evaluate(() => document.activeElement.dataset.control);
      await page.close();

      const reference = await started();
      const step = [SliderIds[c.name], target];
      await reference.evaluate(([id, position]) => doppelsternTest.setSlider(id, position), step);
      const expected = await shown(reference);
      await reference.close();

      assert.equal(clicked.bars[SliderIds[c.name]], String(target), `${c.name} ${side}`);
      assert.deepEqual(clicked, expected, `${c.name} ${side}`);
      assert.equal(focused, "Edit1", "the focus stays where it was");
    }
  }
});

test("at the range's end the arrow that points beyond it changes nothing", async () => {
  const page = await started();
  // the eccentricity and the periastron's angle start at their smallest
  for (const name of ["ScrollBar3", "ScrollBar4"]) {
    const before = await shown(page);
    await arrow(page, name, "less").click();
    assert.deepEqual(await shown(page), before, name);
  }
  await page.evaluate(() => doppelsternTest.setSlider(2, 90));
  const top = await shown(page);
  await arrow(page, "ScrollBar3", "more").click();
  assert.deepEqual(await shown(page), top);
  await page.close();
});
