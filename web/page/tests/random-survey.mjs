// What the random run looks at in the page; both functions run inside it (page.evaluate), so
// each is whole in itself.

// The timer's steps since the last action (in ?manual mode the page runs them only when told),
// then whether Ende has ended the simulation, and the controls a user could use now, each with
// its box in the viewport's pixels. While a modal dialog is open (the error box, or any other)
// only its controls can be reached, and while a popup menu is open only its items. A control counts when it is shown, enabled, and on top at its
// centre: a page over the scene hides the scene. The elements are kept in
// globalThis.randomTargets, in the order returned, for the actions that focus one.
export function survey({ ticks, turnSteps }) {
  const hook = globalThis.doppelsternTest;
  if (ticks > 0) hook.tick(ticks);
  if (turnSteps > 0 && hook.turning()) hook.turnStep(turnSteps);
  const modal = [...document.querySelectorAll("dialog")].find((d) => d.open && d.matches(":modal"));
  // An open popup menu, as a user meets it: an item is chosen, or a key or click closes it.
  const menu = [...document.querySelectorAll('[role="menu"]')].find((m) => m.checkVisibility());
  const root = modal ?? menu ?? document.getElementById("window");
  const nameOf = (e) => {
    if (e.id) return e.id;
    if (e.dataset.language) return `language ${e.dataset.language}`;
    const holder = e.parentElement.closest("[id]");
    return `${holder?.id ?? "page"} ${e.tagName.toLowerCase()} "${e.textContent.trim().slice(0, 24)}"`;
  };
  const onTop = (e, x, y) => {
    const hit = document.elementFromPoint(x, y);
    return hit !== null && (hit === e || e.contains(hit));
  };
  const targets = [];
  const elements = [];
  for (const e of root.querySelectorAll("button, input, select, textarea, label.option, canvas")) {
    // An option's box and text are one control, its label.
    if (e.matches("label.option input")) continue;
    const input = e.matches("label.option") ? e.querySelector("input") : e;
    if (input.disabled || !e.checkVisibility({ visibilityProperty: true, opacityProperty: true })) continue;
    const r = e.getBoundingClientRect();
    const x = r.left + r.width / 2;
    const y = r.top + r.height / 2;
    if (r.width < 1 || r.height < 1 || x >= innerWidth || y >= innerHeight || !onTop(e, x, y)) continue;
    const style = getComputedStyle(e);
    targets.push({
      name: nameOf(e),
      index: elements.length,
      tag: e.tagName.toLowerCase(),
      type: input.type ?? "",
      readOnly: input.readOnly ?? false,
      vertical: style.writingMode.startsWith("vertical"),
      box: { left: r.left, top: r.top, width: r.width, height: r.height },
    });
    elements.push(e);
  }
  globalThis.randomTargets = elements;
  return { ended: hook.ended(), modal: modal !== undefined, errorBox: modal?.id === "error-box", targets };
}

// Where the canvases of the scene and the chart differ from the core's pictures as the page
// shows them (the top rows that fit, every pixel opaque): an empty list when they agree.
export function canvasesShowCore() {
  const hook = globalThis.doppelsternTest;
  const differences = [];
  for (const [picture, name] of [
    [0, "PaintBox1"],
    [2, "PaintBox2"],
  ]) {
    const canvas = document.querySelector(`[data-control="${name}"]`);
    const width = Math.min(canvas.width, hook.ask("width", picture));
    const height = Math.min(canvas.height, hook.ask("height", picture));
    const start = hook.ask("pixels", picture);
    const stride = hook.ask("stride", picture);
    const heap = hook.memory();
    // Read through a copy: reading the page's own canvas again and again makes Chromium warn.
    const copy = document.createElement("canvas");
    copy.width = width;
    copy.height = height;
    const context = copy.getContext("2d", { willReadFrequently: true });
    context.drawImage(doppelsternSurface(canvas), 0, 0);
    const shown = context.getImageData(0, 0, width, height).data;
    let wrong = 0;
    let first = null;
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const i = start + y * stride + x * 4;
        const k = (y * width + x) * 4;
        const red = shown[k] === heap[i + 2];
        const same = red && shown[k + 1] === heap[i + 1] && shown[k + 2] === heap[i] && shown[k + 3] === 255;
        if (!same && wrong++ === 0) first = `(${x}, ${y})`;
      }
    }
    if (wrong > 0) differences.push(`${name}: ${wrong} pixels differ, the first at ${first}`);
  }
  return differences;
}
