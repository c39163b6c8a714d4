// Builds the one self-contained page: the template with the fonts, the style, the designed
// window (the JSON that designed_controls_json prints), the English texts of the desktop's
// translation file, the pictures as data URLs, the core's module (its loader, and its
// WebAssembly as base64, which the page hands the loader itself) and the page's modules all put
// inside.
//
//   node build.mjs DESIGN.json PICTURE_FOLDER TRANSLATION.ts FONT_FOLDER CORE.js CORE.wasm OUT.html
//                  (FONT_FOLDER: the WOFF2 fonts that fonts.mjs makes; CORE.js and CORE.wasm: the
//                  module doppelstern_core)
//   node build.mjs --pictures DESIGN.json     (the picture files the page needs, one a line)

import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { bundleModules, moduleOrder } from "./bundle.mjs";
import { Faces, FontFamily } from "./fonts.mjs";
import { readTranslations } from "./ts.mjs";

const Here = path.dirname(fileURLToPath(import.meta.url));
const Sources = path.join(Here, "..", "src");
// The page's script is main.js and what it imports, each module after the ones it imports.
const Entry = "main.js";
// The frame's layout and look first; the other style sheets after them, by name.
const FirstStyles = ["layout.css", "look.css"];

export function styleSheets(folder) {
  const others = readdirSync(folder)
    .filter((name) => name.endsWith(".css") && !FirstStyles.includes(name))
    .sort();
  return [...FirstStyles, ...others];
}

function dataUrl(file, type) {
  return `data:${type};base64,${readFileSync(file).toString("base64")}`;
}

// One family of its own name, so that the page never falls back on a font the computer happens
// to have; each face serves the characters it was cut down to.
function fontFaces(folder) {
  return Faces.map(
    ({ file, weight, ranges }) =>
      `@font-face { font-family: "${FontFamily}"; font-weight: ${weight}; font-style: normal; ` +
      `unicode-range: ${ranges.join(", ")}; ` +
      `src: url(${dataUrl(path.join(folder, file), "font/woff2")}) format("woff2"); }`,
  ).join("\n");
}

// Every picture a control shows, with its English twin where the picture carries text.
function pictures(design, folder) {
  const found = {};
  for (const file of pictureFiles(design)) {
    found[path.basename(file, ".png")] = dataUrl(path.join(folder, file), "image/png");
  }
  return found;
}

// Inside a script element only "</" could end it early.
export function scriptSafeJson(value) {
  return JSON.stringify(value).replaceAll("</", "<\\/");
}

export function fill(template, parts) {
  let page = template;
  for (const [mark, text] of Object.entries(parts)) {
    const slot = `/*@${mark}@*/`;
    if (page.split(slot).length !== 2) throw new Error(`the template needs exactly one ${slot}`);
    page = page.replace(slot, () => text);
  }
  return page;
}

export function buildPage({ designFile, pictureFolder, translationFile, fontFolder, coreFile, wasmFile }) {
  const design = JSON.parse(readFileSync(designFile, "utf8"));
  const data = {
    design,
    english: readTranslations(readFileSync(translationFile, "utf8")),
    pictures: pictures(design, pictureFolder),
  };
  const script = bundleModules(Sources, moduleOrder(Sources, Entry));
  if (script.includes("</script")) throw new Error("a module contains </script");
  const core = readFileSync(coreFile, "utf8");
  if (/<\/script/i.test(core)) throw new Error("the core's loader contains </script");
  return fill(readFileSync(path.join(Here, "..", "page.html"), "utf8"), {
    FONTS: fontFaces(fontFolder),
    STYLE: styleSheets(Sources).map((name) => readFileSync(path.join(Sources, name), "utf8")).join("\n"),
    DATA: scriptSafeJson(data),
    CORE: core,
    WASM: readFileSync(wasmFile).toString("base64"),
    SCRIPT: script,
  });
}

// The picture files the design needs, for the picture maker to make.
export function pictureFiles(design) {
  return design.controls
    .filter((c) => c.kind === "Picture")
    .flatMap((c) => (c.localisedPicture ? [c.picture, `${c.picture}-en`] : [c.picture]))
    .map((name) => `${name}.png`);
}

if (process.argv[1] === fileURLToPath(import.meta.url) && process.argv[2] === "--pictures") {
  const design = JSON.parse(readFileSync(process.argv[3], "utf8"));
  console.log(pictureFiles(design).join("\n"));
} else if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [designFile, pictureFolder, translationFile, fontFolder, coreFile, wasmFile, out] =
    process.argv.slice(2);
  if (!out) {
    console.error(
      "usage: node build.mjs DESIGN.json PICTURE_FOLDER TRANSLATION.ts FONT_FOLDER CORE.js " +
        "CORE.wasm OUT.html",
    );
    process.exit(2);
  }
  writeFileSync(
    out,
    buildPage({ designFile, pictureFolder, translationFile, fontFolder, coreFile, wasmFile }),
  );
}
