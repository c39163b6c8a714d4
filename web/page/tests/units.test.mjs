// The page's pieces that need no browser: how it scales, which language it starts in, and how
// its modules are joined.

import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";

import { fill, pictureFiles, scriptSafeJson } from "../tools/build.mjs";
import { bundleModules } from "../tools/bundle.mjs";
import { fitScale } from "../src/fit.js";
import { languageFromAddress, translator } from "../src/translate.js";

test("the page scales down to fit the smaller side and never up", () => {
  const cases = [
    [1360, 720, 1],
    [1920, 1080, 1],
    [1366, 768, 1],
    [1024, 768, 1024 / 1360],
    [1366, 600, 600 / 720],
    [680, 720, 0.5],
  ];
  for (const [width, height, scale] of cases) {
    assert.equal(fitScale(width, height, 1360, 720), scale, `${width} x ${height}`);
  }
});

test("German unless the address asks for a language the page has", () => {
  const cases = [
    ["", "de"],
    ["?lang=en", "en"],
    ["?lang=de", "de"],
    ["?lang=fr", "de"],
    ["?x=1&lang=en", "en"],
    ["?lang=EN", "de"],
  ];
  for (const [search, language] of cases) assert.equal(languageFromAddress(search), language, search);
});

test("a text is translated within its context and stays German without a translation", () => {
  const english = { Design: { Drehen: "Turn" }, Other: { Ende: "End" } };
  assert.equal(translator(english, "en")("Drehen"), "Turn");
  assert.equal(translator(english, "en")("Ende"), "Ende");
  assert.equal(translator(english, "en", "Other")("Ende"), "End");
  assert.equal(translator(english, "de")("Drehen"), "Drehen");
  assert.equal(translator(english, "en")("constructor"), "constructor");
});

test("modules are joined in order without their imports and exports", () => {
  const folder = mkdtempSync(path.join(os.tmpdir(), "bundle-"));
  try {
    writeFileSync(
      path.join(folder, "a.js"),
      "export const A = 1;\nexport function twice(x) {\n  return 2 * x;\n}\n",
    );
    writeFileSync(
      path.join(folder, "b.js"),
      'import { A, twice } from "./a.js";\nexport const B = twice(A);\n',
    );
    const joined = bundleModules(folder, ["a.js", "b.js"]);
    assert.doesNotMatch(joined, /\bimport\b|\bexport\b/);
    assert.equal(new Function(`${joined}\nreturn B;`)(), 2);
    assert.throws(() => bundleModules(folder, ["b.js", "a.js"]), /imports a\.js, which comes later/);
    writeFileSync(path.join(folder, "c.js"), 'import x from "./a.js";\n');
    assert.throws(() => bundleModules(folder, ["a.js", "c.js"]), /cannot bundle/);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test("the page's data cannot end its script element early and reads back the same", () => {
  const value = { caption: "a </script><script>alert(1)</script> b", nested: ["</SCRIPT", "<\\/"] };
  const json = scriptSafeJson(value);
  assert.doesNotMatch(json, /<\//);
  assert.deepEqual(JSON.parse(json), value);
});

test("the template takes each part in its one slot, text with $ signs as it is", () => {
  const template = "<style>/*@STYLE@*/</style><script>/*@SCRIPT@*/</script>";
  assert.equal(
    fill(template, { STYLE: "a{}", SCRIPT: "x = '$&' + '$1';" }),
    "<style>a{}</style><script>x = '$&' + '$1';</script>",
  );
  assert.throws(() => fill(template, { DATA: "{}" }), /exactly one/);
  assert.throws(() => fill(template + "/*@STYLE@*/", { STYLE: "" }), /exactly one/);
});

test("every picture the design shows is made, the ones with text in both languages", () => {
  const design = {
    controls: [
      { kind: "Picture", picture: "background", localisedPicture: false },
      { kind: "Label", picture: "", localisedPicture: false },
      { kind: "Picture", picture: "axes", localisedPicture: true },
    ],
  };
  assert.deepEqual(pictureFiles(design), ["background.png", "axes.png", "axes-en.png"]);
});
