// The two languages: in English no German text is left anywhere a reader or a screen reader
// meets it, and no text overflows its control in either language.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openPage, startBrowser, Translations } from "./browser.mjs";

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

// Every German source the translation file turns into a different English text, of any context.
const Translated = new Set();
// Texts the file keeps as they are in English ("Start", "Info", "edge on").
const SameInBoth = new Set();
for (const table of Object.values(Translations)) {
  for (const [german, english] of Object.entries(table)) {
    (german === english ? SameInBoth : Translated).add(german);
  }
}
// The language switch names each language in itself; the program's name is a name.
const OwnNames = new Set(["Deutsch", "English", "Doppelstern"]);
// The words of the texts that stay, so that a text made of them ("Start (F5)") may stay too.
const words = (text) => text.match(/\p{L}{2,}/gu) ?? [];
const StayingWords = new Set([...SameInBoth, ...OwnNames].flatMap(words));

// What the page shows and says, each text by where it stands: the shown text of every element
// (its own text nodes), its aria-label, aria-description, title, alt and placeholder, and the
// page's title.
function pageTexts(page) {
  return page.evaluate(() => {
    const texts = { title: document.title };
    const shown = (e) => e.checkVisibility({ visibilityProperty: true });
    const where = (e) => {
      const path = [];
      for (let at = e; at && at !== document.body; at = at.parentElement) {
        if (at.id) {
          path.unshift(at.id);
          break;
        }
        path.unshift(`${at.tagName}${[...at.parentElement.children].indexOf(at)}`);
      }
      return path.join("/");
    };
    for (const e of document.body.querySelectorAll("*")) {
      if (e.matches("script, style")) continue;
      const own = [...e.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.textContent);
      const text = own.join("").trim();
      if (text && shown(e)) texts[`${where(e)} text`] = text;
      for (const attribute of ["aria-label", "aria-description", "title", "alt", "placeholder"]) {
        const value = e.getAttribute(attribute)?.trim();
        if (value) texts[`${where(e)} ${attribute}`] = value;
      }
    }
    return texts;
  });
}

// A few states of the page, each in both languages: fresh, running with the help line shown,
// and the info page.
const States = [
  ["fresh", async () => {}],
  ["running, help shown", async (page) => {
    await page.locator('[data-control="Button1"]').click();
    await page.evaluate(() => doppelsternTest.tick(5));
    await page.keyboard.press("F12");
    await page.keyboard.press("F7");
  }],
  ["info page", async (page) => page.locator('[data-control="Button8"]').click()],
];

async function textsIn(language, prepare) {
  const page = await openPage(browser, { query: `?manual&lang=${language}` });
  await prepare(page);
  const texts = await pageTexts(page);
  await page.close();
  return texts;
}

test("in English no text, label, description or title is left German", async () => {
  assert.ok(Translated.size > 100 && SameInBoth.has("Start"), "the translation file was read");
  for (const [state, prepare] of States) {
    const english = await textsIn("en", prepare);
    const german = await textsIn("de", prepare);
    assert.ok(Object.keys(english).length > 40, `${state}: the page was read`);
    // None is a German text that has an English of its own.
    const left = Object.entries(english).filter(([, text]) => Translated.has(text));
    assert.deepEqual(left, [], state);
    // And none stands unchanged where the German page has it, unless it is made of words that
    // the file keeps as they are, or of none (numbers, signs).
    const unchanged = Object.entries(english).filter(
      ([where, text]) => german[where] === text && !words(text).every((w) => StayingWords.has(w)),
    );
    assert.deepEqual(unchanged, [], state);
  }
});

// Whatever holds a text: the designed controls and everything in the column, the help line too.
function overflowing(page) {
  return page.evaluate(() => {
    const found = [];
    const holders = document.querySelectorAll(
      "#window button, #window input, #window .label, #window .option, #window .option span, " +
        "#instrument-column *, dialog *",
    );
    for (const e of holders) {
      const hasText = e.matches("input") ? e.value !== "" : e.textContent.trim() !== "";
      if (!hasText || e.getClientRects().length === 0) continue;
      if (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1) {
        const name = e.id || e.dataset.control || e.closest("[id]")?.id || e.tagName;
        found.push(`${name}: ${e.scrollWidth} x ${e.scrollHeight} in ${e.clientWidth} x ${e.clientHeight}`);
      }
    }
    return found;
  });
}

test("no text overflows its control in either language", async () => {
  for (const language of ["de", "en"]) {
    for (const [state, prepare] of States) {
      const page = await openPage(browser, { query: `?manual&lang=${language}` });
      await prepare(page);
      assert.deepEqual(await overflowing(page), [], `${language}, ${state}`);
      await page.close();
    }
  }
});
