// The built page in Debian's Chromium: the designed window at its designed places, in both
// languages, on small screens, and offline.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import {
  Design,
  englishOf,
  inWindow,
  openPage,
  PageUrl,
  Placed,
  startBrowser,
  Translations,
} from "./browser.mjs";

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const Captioned = Placed.filter((c) => c.caption !== "");

// Each control's box in its parent's pixels, measured from the parent's inner edge.
function measureBoxes(page, names) {
  return page.evaluate((names) => {
    const boxes = {};
    for (const [name, parent] of names) {
      const element = document.querySelector(`[data-control="${name}"]`);
      const holder = document.querySelector(`[data-control="${parent}"]`);
      if (!element || !holder) continue;
      const r = element.getBoundingClientRect();
      const p = holder.getBoundingClientRect();
      const text = document.createRange();
      text.selectNodeContents(element);
      boxes[name] = {
        left: r.left - p.left - holder.clientLeft,
        top: r.top - p.top - holder.clientTop,
        width: r.width,
        height: r.height,
        textWidth: text.getBoundingClientRect().width,
      };
    }
    return boxes;
  }, names);
}

test("every control's box is its designed place and size", async () => {
  const page = await openPage(browser);
  const boxes = await measureBoxes(
    page,
    Placed.map((c) => [c.name, c.parent]),
  );
  for (const c of Placed) {
    const { textWidth, ...box } = boxes[c.name];
    // A one-line label grows to its text, as in the window, and only then.
    if (c.kind === "Label" && !c.wrapped) {
      assert.ok(Math.abs(box.width - Math.max(c.place.width, textWidth)) < 0.01, `${c.name} width`);
      box.width = c.place.width;
    }
    // The window's background shape fills its client area at any size: here the page's frame.
    const place = c.name === "Shape1" ? { left: 0, top: 0, ...Design.page } : c.place;
    assert.deepEqual(box, place, c.name);
  }
  const frame = await page.evaluate(() => {
    const r = document.getElementById("window").getBoundingClientRect();
    return { width: r.width, height: r.height };
  });
  assert.deepEqual(frame, Design.page);
  await page.close();
});

test("each kind of control is its native element with the designed settings", async () => {
  const page = await openPage(browser);
  const found = await page.evaluate((controls) => {
    const facts = {};
    for (const c of controls) {
      const e = document.querySelector(`[data-control="${c.name}"]`);
      const input = e.querySelector("input") ?? e;
      facts[c.name] = {
        tag: e.tagName.toLowerCase(),
        type: input.type ?? null,
        min: input.min ?? null,
        max: input.max ?? null,
        value: input.value ?? null,
        checked: input.checked ?? null,
        readOnly: input.readOnly ?? null,
        size: e.tagName === "CANVAS" ? [e.width, e.height] : null,
        writingMode: getComputedStyle(e).writingMode,
        fontSize: getComputedStyle(e).fontSize,
        fontWeight: getComputedStyle(e).fontWeight,
        visible: e.checkVisibility({ visibilityProperty: true }),
      };
    }
    return facts;
  }, Placed);
  const slider = (c) => ({
    type: "range",
    min: String(c.range.min),
    max: String(c.range.max),
    value: String(c.range.start),
  });
  const expected = {
    ScrollBar: (c) => ({ tag: "input", ...slider(c), writingMode: "horizontal-tb" }),
    TrackBar: (c) => ({ tag: "input", ...slider(c), writingMode: "vertical-lr" }),
    Button: () => ({ tag: "button", type: "button" }),
    Edit: (c) => ({ tag: "input", type: "text", readOnly: c.readOnly }),
    RadioButton: (c) => ({ tag: "label", type: "radio", checked: c.checked }),
    CheckBox: (c) => ({ tag: "label", type: "checkbox", checked: c.checked }),
    PaintBox: (c) => ({ tag: "canvas", size: [c.place.width, c.place.height] }),
    Picture: () => ({ tag: "img" }),
    Label: () => ({ tag: "div" }),
    Panel: () => ({ tag: "div" }),
    Shape: () => ({ tag: "div" }),
  };
  const Texts = new Set(["Label", "Button", "Edit", "RadioButton", "CheckBox"]);
  for (const c of Placed) {
    const facts = found[c.name];
    for (const [key, value] of Object.entries(expected[c.kind](c))) {
      assert.deepEqual(facts[key], value, `${c.name} ${key}`);
    }
    if (Texts.has(c.kind)) {
      assert.equal(facts.fontSize, `${c.fontPixels}px`, `${c.name} font size`);
      assert.equal(facts.fontWeight, c.bold ? "700" : "400", `${c.name} weight`);
    }
    assert.equal(facts.visible, !inWindow(c).hidden, `${c.name} shown`);
  }
  await page.close();
});

test("the window's texts are in the embedded faces, regular and bold", async () => {
  const page = await openPage(browser);
  const faces = await page.evaluate(() =>
    [...document.fonts].map((f) => ({
      family: f.family.replaceAll('"', ""),
      weight: f.weight,
      status: f.status,
    })),
  );
  assert.ok(faces.length > 0);
  for (const face of faces) assert.equal(face.family, "Doppelstern Sans");
  for (const weight of ["400", "700"]) {
    assert.ok(
      faces.some((f) => f.weight === weight && f.status === "loaded"),
      `weight ${weight} loaded`,
    );
  }
  const families = await page.evaluate(() => [
    ...new Set([...document.querySelectorAll("[data-caption]")].map((e) => getComputedStyle(e).fontFamily)),
  ]);
  assert.deepEqual(families, ['"Doppelstern Sans", sans-serif']);
  await page.close();
});

test("the pictures are shown unscaled, the ones with text in the page's language", async () => {
  const pictures = Placed.filter((c) => c.kind === "Picture");
  const sources = {};
  for (const language of ["de", "en"]) {
    const page = await openPage(browser, { query: `?lang=${language}` });
    sources[language] = await page.evaluate(
      (names) => {
        const seen = {};
        for (const name of names) {
          const img = document.querySelector(`[data-control="${name}"]`);
          seen[name] = {
            src: img.src,
            loaded: img.complete && img.naturalWidth > 0,
            fit: getComputedStyle(img).objectFit,
          };
        }
        return seen;
      },
      pictures.map((c) => c.name),
    );
    await page.close();
  }
  for (const c of pictures) {
    for (const language of ["de", "en"]) {
      const seen = sources[language][c.name];
      assert.ok(seen.loaded, `${c.name} in ${language}`);
      assert.match(seen.src, /^data:image\/png;base64,/, c.name);
      assert.equal(seen.fit, "none", c.name);
    }
    const differs = sources.de[c.name].src !== sources.en[c.name].src;
    assert.equal(differs, c.localisedPicture, `${c.name} changes with the language`);
  }
});

test("no request leaves the page", async () => {
  const page = await browser.context.newPage();
  const requests = [];
  await page.route("**/*", (route) => {
    if (route.request().url() === PageUrl) return route.continue();
    requests.push(route.request().url());
    return route.abort();
  });
  page.on("request", (request) => {
    const url = request.url();
    if (url !== PageUrl && !url.startsWith("data:") && !requests.includes(url)) requests.push(url);
  });
  await page.goto(PageUrl);
  await page.evaluate(() => document.fonts.ready);
  for (const language of ["English", "Deutsch"]) await page.getByRole("button", { name: language }).click();
  await page.waitForTimeout(200);
  assert.deepEqual(requests, []);
  // The counter sees what the page would ask for.
  const asked = page.waitForRequest("https://example.invalid/picture.png");
  await page.evaluate(() => {
    const img = document.createElement("img");
    img.src = "https://example.invalid/picture.png";
    document.body.append(img);
  });
  await asked;
  assert.deepEqual(requests, ["https://example.invalid/picture.png"]);
  await page.close();
});

test("loading the page logs no error", async () => {
  const page = await browser.context.newPage();
  const errors = [];
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(error.message));
  for (const query of ["", "?lang=en"]) {
    await page.goto(PageUrl + query);
    await page.evaluate(() => document.fonts.ready);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

function captionsOf(page) {
  return page.evaluate(
    (names) => {
      const texts = {};
      for (const name of names) {
        const e = document.querySelector(`[data-control="${name}"]`);
        const holder = e.matches("[data-caption]") ? e : e.querySelector("[data-caption]");
        texts[name] = holder.textContent;
      }
      return { texts, title: document.title, lang: document.documentElement.lang };
    },
    Captioned.map((c) => c.name),
  );
}

const Form = Design.controls.find((c) => c.kind === "Window");
const LanguageCases = [
  { language: "de", query: "", text: (caption) => caption },
  { language: "de", query: "?lang=de", text: (caption) => caption },
  { language: "en", query: "?lang=en", text: englishOf },
];

test("every designed text is the table's German or its English from the translation file", async () => {
  for (const { language, query, text } of LanguageCases) {
    const page = await openPage(browser, { query });
    const shown = await captionsOf(page);
    for (const c of Captioned) assert.equal(shown.texts[c.name], text(c.caption), `${c.name} ${query}`);
    assert.equal(shown.title, text(Form.caption));
    assert.equal(shown.lang, language);
    await page.close();
  }
});

test("the language switch changes every text and picture and back", async () => {
  const page = await openPage(browser);
  for (const { language, text } of [LanguageCases[2], LanguageCases[0]]) {
    await page.getByRole("button", { name: language === "en" ? "English" : "Deutsch" }).click();
    const shown = await captionsOf(page);
    for (const c of Captioned) assert.equal(shown.texts[c.name], text(c.caption), `${c.name} ${language}`);
    assert.equal(shown.title, text(Form.caption));
    const pressed = await page.locator('[aria-pressed="true"]').getAttribute("data-language");
    assert.equal(pressed, language);
  }
  await page.close();
});

test("in English no German caption is left on the page", async () => {
  const german = new Set(
    [Form, ...Captioned].map((c) => c.caption).filter((caption) => englishOf(caption) !== caption),
  );
  assert.ok(german.size >= Captioned.length / 2, "the translation file translates the window");
  const page = await openPage(browser, { query: "?lang=en" });
  const texts = await page.evaluate(() => {
    const found = [];
    const walker = document.createTreeWalker(document.getElementById("window"), NodeFilter.SHOW_TEXT);
    while (walker.nextNode()) found.push(walker.currentNode.textContent.trim());
    return [document.title, ...found];
  });
  assert.deepEqual(
    texts.filter((t) => german.has(t)),
    [],
  );
  await page.close();
});

test("no text overflows its control in either language", async () => {
  for (const { query } of LanguageCases) {
    const page = await openPage(browser, { query });
    const overflowing = await page.evaluate(
      (names) => {
        const found = [];
        for (const name of names) {
          const e = document.querySelector(`[data-control="${name}"]`);
          if (e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight) {
            found.push(
              `${name}: ${e.scrollWidth} x ${e.scrollHeight} in ${e.clientWidth} x ${e.clientHeight}`,
            );
          }
        }
        return found;
      },
      Captioned.map((c) => c.name),
    );
    assert.deepEqual(overflowing, [], query);
    await page.close();
  }
});

test("on small screens the whole window is scaled to fit, no control cut off", async () => {
  const inPage = Placed.filter((c) => {
    const b = inWindow(c);
    return b.left + b.width <= Design.page.width && b.top + b.height <= Design.page.height;
  });
  for (const viewport of [
    { width: 1024, height: 768 },
    { width: 1366, height: 768 },
    { width: 800, height: 600 },
  ]) {
    const page = await openPage(browser, { viewport });
    const seen = await page.evaluate(
      (names) => {
        const boxes = {};
        for (const name of names) {
          const r = document.querySelector(`[data-control="${name}"]`).getBoundingClientRect();
          boxes[name] = { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
        }
        const f = document.getElementById("window").getBoundingClientRect();
        const view = document.documentElement;
        return {
          boxes,
          frame: { width: f.width, height: f.height },
          scroll: [view.scrollWidth, view.scrollHeight],
        };
      },
      inPage.map((c) => c.name),
    );
    const label = `${viewport.width} x ${viewport.height}`;
    const slack = 0.01;
    for (const c of inPage) {
      const r = seen.boxes[c.name];
      assert.ok(r.left >= -slack && r.top >= -slack, `${c.name} at ${label}`);
      assert.ok(
        r.right <= viewport.width + slack && r.bottom <= viewport.height + slack,
        `${c.name} at ${label}`,
      );
    }
    // Scaled no further than needed: the window fills the screen's width or its height.
    const fills =
      Math.abs(seen.frame.width - Math.min(viewport.width, Design.page.width)) < 0.5 ||
      Math.abs(seen.frame.height - Math.min(viewport.height, Design.page.height)) < 0.5;
    assert.ok(fills, `${label}: ${seen.frame.width} x ${seen.frame.height}`);
    assert.deepEqual(seen.scroll, [viewport.width, viewport.height], `${label} scrolls`);
    await page.close();
  }
});

// A group of radio buttons is one stop of the keyboard focus, at its selected button; the arrow
// keys move within the group.
function takesTabStop(c) {
  if (inWindow(c).hidden) return false;
  return c.kind !== "RadioButton" || c.checked;
}

test("the keyboard focus goes through the shown controls in the designed order", async () => {
  const page = await openPage(browser);
  // The run buttons the core disables (Drehen until Start, as in the window) take no focus.
  const disabled = await page.evaluate(() =>
    [...document.querySelectorAll("button[data-control]:disabled")].map((e) => e.dataset.control),
  );
  const shown = Design.focusOrder.filter(
    (name) => takesTabStop(Design.controls.find((c) => c.name === name)) && !disabled.includes(name),
  );
  assert.deepEqual(disabled, ["Button10"]);
  const visited = [];
  for (let k = 0; k < shown.length; ++k) {
    await page.keyboard.press("Tab");
    visited.push(
      await page.evaluate(() => document.activeElement.closest("[data-control]")?.dataset.control ?? null),
    );
  }
  assert.deepEqual(visited, shown);
  await page.close();
});

test("the track bar has its smallest position at the top, the scroll bars at the left", async () => {
  const sliders = Placed.filter((c) => c.kind === "TrackBar" || c.kind === "ScrollBar");
  for (const c of sliders) {
    const page = await openPage(browser);
    const bar = page.locator(`[data-control="${c.name}"]`);
    const box = await bar.boundingBox();
    const vertical = c.kind === "TrackBar";
    // A scroll bar's ends are its arrows, as high as the bar: its track lies between them.
    const arrow = vertical ? 0 : box.height;
    const ends = [
      [c.range.min, vertical ? { x: box.width / 2, y: 2 } : { x: arrow + 2, y: box.height / 2 }],
      [
        c.range.max,
        vertical
          ? { x: box.width / 2, y: box.height - 2 }
          : { x: box.width - arrow - 2, y: box.height / 2 },
      ],
    ];
    for (const [value, position] of ends) {
      await bar.click({ position });
      assert.equal(Number(await bar.inputValue()), value, `${c.name} at ${JSON.stringify(position)}`);
    }
    await page.close();
  }
});

// Where siblings overlap, the one the window shows on top is the one the page shows on top: a
// windowed control lies above every drawn element of its parent, and otherwise the later one in
// the design lies above the earlier one.
test("overlapping controls are stacked as in the window", async () => {
  const Drawn = new Set(["Shape", "Picture", "PaintBox", "Label"]);
  const overlaps = (p, q) =>
    p.left < q.left + q.width &&
    q.left < p.left + p.width &&
    p.top < q.top + q.height &&
    q.top < p.top + p.height;
  const pairs = [];
  Placed.forEach((lower, k) => {
    for (const upper of Placed.slice(k + 1)) {
      if (upper.parent !== lower.parent || !overlaps(lower.place, upper.place)) continue;
      const swapped = Drawn.has(upper.kind) && !Drawn.has(lower.kind);
      pairs.push(swapped ? [upper.name, lower.name] : [lower.name, upper.name]);
    }
  });
  assert.ok(
    pairs.some(([, upper]) => upper === "PaintBox2"),
    "the chart's paint box lies over its picture",
  );
  const page = await openPage(browser);
  const wrong = await page.evaluate((pairs) => {
    const at = (name) => document.querySelector(`[data-control="${name}"]`);
    // Without z-indices, of two siblings the later one in the document is painted above.
    return pairs.filter(
      ([lower, upper]) => !(at(lower).compareDocumentPosition(at(upper)) & Node.DOCUMENT_POSITION_FOLLOWING),
    );
  }, pairs);
  assert.deepEqual(wrong, []);
  const zIndices = await page.evaluate(() =>
    [...document.querySelectorAll("[data-control]")]
      .map((e) => getComputedStyle(e).zIndex)
      .filter((z) => z !== "auto"),
  );
  assert.deepEqual(zIndices, []);
  await page.close();
});

test("the designed colours: the window, the shapes, and the texts on labels and options", async () => {
  const page = await openPage(browser);
  const hex = (rgb) =>
    "#" +
    rgb
      .match(/\d+/g)
      .slice(0, 3)
      .map((n) => Number(n).toString(16).padStart(2, "0"))
      .join("");
  const styles = await page.evaluate(
    (names) => {
      const seen = {};
      for (const name of names) {
        const s = getComputedStyle(document.querySelector(`[data-control="${name}"]`));
        seen[name] = {
          background: s.backgroundColor,
          border: s.borderTopColor,
          borderWidth: s.borderTopWidth,
          color: s.color,
        };
      }
      return seen;
    },
    [Form.name, ...Placed.map((c) => c.name)],
  );
  assert.equal(hex(styles[Form.name].background), Form.fill);
  for (const c of Placed) {
    const s = styles[c.name];
    if (c.kind === "Shape") {
      assert.equal(hex(s.background), c.fill, `${c.name} fill`);
      assert.equal(hex(s.border), c.outline, `${c.name} outline`);
      assert.equal(s.borderWidth, "1px", `${c.name} outline`);
    }
    if (c.kind === "Label" || c.kind === "RadioButton" || c.kind === "CheckBox") {
      assert.equal(hex(s.color), c.textColour, `${c.name} text`);
    }
  }
  await page.close();
});

test("the column right of the designed controls is left free for the instruments", async () => {
  const column = Design.column;
  const page = await openPage(browser);
  const box = await page.evaluate(() => {
    const r = document.getElementById("instrument-column").getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  assert.deepEqual(box, column);
  for (const c of Placed) {
    const b = inWindow(c);
    const inside =
      b.left < column.left + column.width &&
      column.left < b.left + b.width &&
      b.top < column.top + column.height &&
      column.top < b.top + b.height;
    // Only the background shape, which fills the window's client area, lies beneath it.
    const background =
      c.kind === "Shape" && c.place.width === Form.place.width && c.place.height === Form.place.height;
    assert.equal(inside, background, `${c.name} and the column`);
  }
  await page.close();
});

// The fonts are cut down to a few ranges of characters: every character the program writes, in
// either language, must still be in them. A character the font lacks comes from whatever font
// stands behind it, so two different fallbacks give it two widths.
test("the embedded fonts have every character of the program's texts", async () => {
  const characters = new Set();
  const add = (text) => {
    for (const ch of text) if (!/\s/.test(ch)) characters.add(ch);
  };
  for (const table of Object.values(Translations)) {
    for (const [german, english] of Object.entries(table)) add(german + english);
  }
  for (const c of Design.controls) add(c.caption);
  const page = await openPage(browser);
  // Faces load when first needed; measured before, a character would take the fallback's width.
  await page.evaluate(() => Promise.all([...document.fonts].map((face) => face.load())));
  const missing = await page.evaluate(
    (characters) => {
      const context = document.createElement("canvas").getContext("2d");
      const width = (font, ch) => {
        context.font = font;
        return context.measureText(ch).width;
      };
      return characters.filter((ch) =>
        ["400", "700"].some((weight) => {
          const ours = `${weight} 13px "Doppelstern Sans"`;
          return width(`${ours}, monospace`, ch) !== width(`${ours}, serif`, ch);
        }),
      );
    },
    [...characters],
  );
  assert.ok(characters.size > 60, `${characters.size} characters`);
  assert.deepEqual(missing, []);
  await page.close();
});
