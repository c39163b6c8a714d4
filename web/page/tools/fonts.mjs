// The page's fonts, carried inside it as WOFF2: Liberation Sans, the window's font, cut down to
// the scripts and signs the program writes (a tenth of the whole fonts), and DejaVu Sans for the
// two astronomical signs that Liberation Sans lacks, the sun's ☉ and the star's ★, which is the
// font the desktop falls back on for them. The page's tests check that every character of the
// translation file is covered.
//
//   node fonts.mjs OUT_FOLDER      (runs Debian's pyftsubset for every face)

import { execFileSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const FontFamily = "Doppelstern Sans";

const Text = [
  "U+0020-007E", // ASCII
  "U+00A0-017F", // Latin-1 and Latin Extended-A: umlauts, °, ±, ·, ×, µ
  "U+0370-03FF", // Greek: the formulas' letters
  "U+2000-206F", // spaces, dashes, quotes, bullets, primes
  "U+2070-209F", // superscripts and subscripts
  "U+20AC", // the euro sign
  "U+2100-214F", // letter-like signs
  "U+2190-21FF", // arrows
  "U+2200-22FF", // mathematical operators: minus, approximately, square root
  "U+25A0-25FF", // geometric shapes: squares, triangles, circles
];
const Signs = ["U+2605", "U+2609"];

const Liberation = "/usr/share/fonts/truetype/liberation2";
const DejaVu = "/usr/share/fonts/truetype/dejavu";

export const Faces = [
  {
    file: "LiberationSans-Regular.woff2",
    source: `${Liberation}/LiberationSans-Regular.ttf`,
    weight: 400,
    ranges: Text,
  },
  {
    file: "LiberationSans-Bold.woff2",
    source: `${Liberation}/LiberationSans-Bold.ttf`,
    weight: 700,
    ranges: Text,
  },
  { file: "DejaVuSans-Signs.woff2", source: `${DejaVu}/DejaVuSans.ttf`, weight: 400, ranges: Signs },
  {
    file: "DejaVuSans-Bold-Signs.woff2",
    source: `${DejaVu}/DejaVuSans-Bold.ttf`,
    weight: 700,
    ranges: Signs,
  },
];

export function makeFonts(folder) {
  mkdirSync(folder, { recursive: true });
  for (const face of Faces) {
    execFileSync("pyftsubset", [
      face.source,
      `--unicodes=${face.ranges.join(",")}`,
      "--layout-features=*",
      "--drop-tables+=FFTM",
      "--flavor=woff2",
      `--output-file=${path.join(folder, face.file)}`,
    ]);
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  if (process.argv.length !== 3) {
    console.error("usage: node fonts.mjs OUT_FOLDER");
    process.exit(2);
  }
  makeFonts(process.argv[2]);
}
