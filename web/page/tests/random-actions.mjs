// The random run's actions: chosen from what the page shows (chooseAction, from the seed only)
// and then done with Playwright's mouse and keyboard, as a user would (perform).

// Ende ends the session and the run opens the page again; taken as often as any other button it
// would keep every session short, and a leak needs a long one to show.
const Rare = new Map([["Button2", 0.1]]);
const RunKeys = ["F1", "F2", "F5", "F6", "F7", "Escape"];
const OtherKeys = ["Tab", "Shift+Tab", "Enter", "Space", "F12"];
const SliderKeys = ["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "PageUp", "PageDown", "Home", "End"];
const NotTyped = new Set(["range", "checkbox", "radio", "button", "submit", "reset", "file", "color"]);
// The kinds of action and how often each comes, while no dialog is open.
const Weights = [
  ["click", 40],
  ["drag", 7],
  ["slider keys", 8],
  ["pointer", 8],
  ["tap", 8],
  ["type", 8],
  ["key", 14],
  ["wheel", 2],
  ["bad slider", 1.5],
];
const WeightSum = Weights.reduce((sum, [, w]) => sum + w, 0);

const isSlider = (t) => t.tag === "input" && t.type === "range";
const isCanvas = (t) => t.tag === "canvas";
const isTyped = (t) => (t.tag === "input" && !NotTyped.has(t.type)) || t.tag === "textarea";
const Fits = { drag: isSlider, "slider keys": isSlider, pointer: isCanvas, tap: isCanvas, type: isTyped };

function weightedKind(random) {
  let left = random.next() * WeightSum;
  for (const [kind, weight] of Weights) {
    left -= weight;
    if (left < 0) return kind;
  }
  return Weights[0][0];
}

function clickTarget(random, targets) {
  for (;;) {
    const target = random.pick(targets);
    if (random.chance(Rare.get(target.name) ?? 1)) return target;
  }
}

// A text such as a student might type: numbers in either format, words, nothing, too much.
const Words = ["abc", "Xy", "NaN", "Infinity", "1e308", "0x1F", "٣٤", "ä ö ü", "   ", ";,;", "1,2,3"];
function someText(random) {
  const digits = () => String(random.int(0, 10 ** random.int(1, 6)));
  const makers = [
    () => "",
    digits,
    () => `${digits()},${digits()}`,
    () => `${digits()}.${digits()}`,
    () => `-${digits()}`,
    () => random.pick(Words),
    () => "9".repeat(random.int(10, 12)),
  ];
  return random.pick(makers)();
}

// A point inside a box, a pixel in from its edges.
function pointIn(random, box) {
  return {
    x: box.left + random.between(1, Math.max(1, box.width - 1)),
    y: box.top + random.between(1, Math.max(1, box.height - 1)),
  };
}

const someKeys = (random, least, most, keys) =>
  Array.from({ length: random.int(least, most) }, () => random.pick(keys));

// What each kind of action needs beyond its target.
const Details = {
  click: (random, target) => ({
    at: pointIn(random, target.box),
    // A list opens on the click; keys then move through it and Enter takes the choice.
    keys: target.tag === "select" ? someKeys(random, 0, 3, ["ArrowDown", "ArrowUp"]) : null,
  }),
  wheel: (random, target) => ({ at: pointIn(random, target.box), deltaY: random.pick([-120, 120, -360, 360]) }),
  drag: (random, target) => ({
    path: [pointIn(random, target.box), pointIn(random, target.box)],
    steps: random.int(1, 3),
  }),
  "slider keys": (random) => ({ keys: someKeys(random, 1, 3, SliderKeys) }),
  pointer: (random, target) => ({
    path: Array.from({ length: random.int(1, 3) }, () => pointIn(random, target.box)),
    leave: random.chance(0.3),
  }),
  tap: (random, target) => ({
    at: pointIn(random, target.box),
    way: random.pick(["left", "left", "right", "double"]),
  }),
  type: (random) => ({ text: someText(random), end: random.pick(["Enter", "Tab", null]) }),
};

function closingErrorBox(random, seen) {
  const ok = seen.targets.find((t) => t.tag === "button");
  const way = random.next() < 0.8 && ok ? "click" : random.pick(["Enter", "Escape"]);
  return { kind: "close error box", target: way === "click" ? ok : null, way, describe: `error box: ${way}` };
}

// In another dialog its own controls: a button, a field to type in, or a key.
function inDialog(random, seen) {
  if (seen.errorBox) return closingErrorBox(random, seen);
  if (random.chance(0.2)) return chooseOf(random, "key", seen.targets);
  const typed = random.chance(0.5) && seen.targets.some(isTyped);
  return chooseOf(random, typed ? "type" : "click", seen.targets);
}

function chooseOf(random, kind, targets) {
  if (kind === "key") {
    const key = random.chance(0.8) ? random.pick(RunKeys) : random.pick(OtherKeys);
    return { kind, key, describe: `key ${key}` };
  }
  if (kind === "bad slider") {
    const slider = random.int(0, 4);
    const position = (random.chance(0.5) ? -1 : 1) * random.int(1000, 100000);
    return { kind, slider, position, describe: `slider ${slider} set to ${position}` };
  }
  const fitting = Fits[kind] ? targets.filter(Fits[kind]) : targets;
  if (fitting.length === 0) return chooseOf(random, "click", targets);
  const target = kind === "click" ? clickTarget(random, targets) : random.pick(fitting);
  const action = { kind, target, ...Details[kind](random, target) };
  const typed = kind === "type" ? ` "${action.text}" ${action.end ?? ""}` : "";
  return { ...action, describe: `${kind} ${target.name}${typed}` };
}

export function chooseAction(random, seen) {
  if (seen.modal) return inDialog(random, seen);
  return chooseOf(random, weightedKind(random), seen.targets);
}

// ---- doing it

async function drag(page, { target, path, steps }) {
  const [from, to] = path;
  const middle = (box, vertical) => (vertical ? box.left + box.width / 2 : box.top + box.height / 2);
  // Along the slider's own direction, through its middle.
  const line = (p) =>
    target.vertical ? { x: middle(target.box, true), y: p.y } : { x: p.x, y: middle(target.box, false) };
  const a = line(from);
  const b = line(to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move(b.x, b.y, { steps });
  await page.mouse.up();
}

async function pointer(page, { target, path, leave }) {
  for (const p of path) await page.mouse.move(p.x, p.y);
  if (leave) await page.mouse.move(target.box.left - 6, target.box.top - 6);
}

async function tap(page, { at, way }) {
  if (way === "double") await page.mouse.dblclick(at.x, at.y);
  else await page.mouse.click(at.x, at.y, { button: way });
}

async function type(page, { target, text, end }) {
  const box = target.box;
  await page.mouse.click(box.left + box.width / 2, box.top + box.height / 2);
  await page.keyboard.press("Control+A");
  if (text === "") await page.keyboard.press("Backspace");
  else await page.keyboard.type(text);
  if (end) await page.keyboard.press(end);
}

async function closeErrorBox(page, { target, way }) {
  if (way === "click") {
    const box = target.box;
    await page.mouse.click(box.left + box.width / 2, box.top + box.height / 2);
  } else {
    await page.keyboard.press(way);
  }
}

const Doers = {
  async click(page, { at, keys }) {
    await page.mouse.click(at.x, at.y);
    for (const key of keys ?? []) await page.keyboard.press(key);
    if (keys) await page.keyboard.press("Enter");
  },
  drag,
  async "slider keys"(page, { target, keys }) {
    await page.evaluate((index) => globalThis.randomTargets[index].focus(), target.index);
    for (const key of keys) await page.keyboard.press(key);
  },
  pointer,
  tap,
  type,
  key: (page, { key }) => page.keyboard.press(key),
  async wheel(page, { at, deltaY }) {
    await page.mouse.move(at.x, at.y);
    await page.mouse.wheel(0, deltaY);
  },
  "bad slider": (page, { slider, position }) =>
    page.evaluate(([s, p]) => globalThis.doppelsternTest.setSlider(s, p), [slider, position]),
  "close error box": closeErrorBox,
};

export function perform(page, action) {
  return Doers[action.kind](page, action);
}
