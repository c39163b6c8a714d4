// The window's shortcut keys: F5 Start, F6 Stop or Weiter, F7 Drehen or Zurückdrehen, F1 Info,
// F2 Formeln, Esc Zurück while a page is shown and otherwise the chart's markers cleared, F12 a
// help line, Ctrl+S export, Ctrl+P print, Ctrl+Q Ende. A key clicks its button, so it runs the
// button's own handler, also while the button is hidden, and does nothing while it is disabled;
// it acts wherever the focus is, in a text field too (none of them is a plain letter, so typing
// is never taken), but not while a modal box is open, which holds the window's keys.

import { translator } from "./translate.js";
import { StatusPlace } from "./status.js";

// The texts of the desktop's shortcuts, in its context.
const ShortcutContext = "QObject";
export const ShortcutTexts = {
  turning: "F7: Die Szene dreht sich noch",
  notStarted: "F7: Drehen geht erst nach Start (F5)",
  help:
    "F5 Start · F6 Stop/Weiter · F7 Drehen · F1 Info · F2 Formeln\n" +
    "Esc Zurück oder Marker löschen · F12 diese Hilfe\n" +
    "Strg+S Export · Strg+P Drucken · Strg+Q Ende",
  ctrlQ: "Strg+Q",
};

// The buttons of each command; of two on one place, the first unless it is hidden.
const CommandButtons = {
  F5: ["Button1"],
  F6: ["Button3", "Button7"],
  F7: ["Button10", "Button11"],
  F1: ["Button8"],
  F2: ["Button4"],
  Escape: ["Button9"],
  "Ctrl+Q": ["Button2"],
};
// Saving and printing, as the window's Ctrl+S and Ctrl+P, by the page's files.
const FileCommands = { "Ctrl+S": "saveCsv", "Ctrl+P": "print" };

// The key as the table names it; null for any other and for any other modifiers, which the
// window's shortcuts do not match either (AltGr comes as Ctrl with Alt).
export function shortcutName(event) {
  if (event.altKey || event.metaKey || event.shiftKey || event.isComposing) return null;
  if (event.ctrlKey) {
    const letter = event.key.length === 1 ? event.key.toUpperCase() : "";
    const name = `Ctrl+${letter}`;
    return Object.hasOwn(CommandButtons, name) || Object.hasOwn(FileCommands, name) ? name : null;
  }
  return event.key === "F12" || Object.hasOwn(CommandButtons, event.key) ? event.key : null;
}

function shownCommandButton(doc, names) {
  const buttons = names.map((name) => doc.querySelector(`[data-control="${name}"]`)).filter(Boolean);
  if (buttons.length === 0) return null;
  const first = buttons[0];
  return buttons.length > 1 && first.classList.contains("hidden") ? buttons.at(-1) : first;
}

function makeShortcutHelp(doc, column, columnPlace) {
  const help = doc.createElement("div");
  help.id = "shortcut-help";
  help.hidden = true;
  Object.assign(help.style, {
    left: `${StatusPlace.left - columnPlace.left}px`,
    top: `${StatusPlace.top - columnPlace.top}px`,
    width: `${StatusPlace.width}px`,
    height: `${StatusPlace.height}px`,
  });
  column.append(help);
  return help;
}

// The buttons' tooltips name their keys, as the window's do, and screen readers hear them.
const ButtonKeys = [
  ["F5", "F5", ["Button1"]],
  ["F6", "F6", ["Button3", "Button7"]],
  ["F7", "F7", ["Button10", "Button11"]],
  ["F1", "F1", ["Button8"]],
  ["F2", "F2", ["Button4"]],
  ["Esc", "Escape", ["Button9"]],
  [ShortcutTexts.ctrlQ, "Control+Q", ["Button2"]],
];

function hintShortcutButtons(doc, translateDesign, translateKeys) {
  for (const [shown, aria, names] of ButtonKeys) {
    for (const name of names) {
      const button = doc.querySelector(`[data-control="${name}"]`);
      if (!button) continue;
      button.title = `${translateDesign(button.dataset.caption)} (${translateKeys(shown)})`;
      button.setAttribute("aria-keyshortcuts", aria);
    }
  }
}

export function installShortcuts(doc, simulation, { status, data, column, files }) {
  const help = makeShortcutHelp(doc, column, data.design.column);
  let language = null;
  const translate = () => translator(data.english, simulation.language(), ShortcutContext);
  const showLanguage = () => {
    if (language === simulation.language()) return;
    language = simulation.language();
    help.textContent = translate()(ShortcutTexts.help);
    hintShortcutButtons(doc, translator(data.english, language), translate());
  };
  showLanguage();
  simulation.onChange(showLanguage);

  const { api, session } = simulation;
  const commands = {
    F7(button) {
      if (!button.disabled) button.click();
      else if (api.turning(session) !== 0) status.show(translate()(ShortcutTexts.turning));
      else status.show(translate()(ShortcutTexts.notStarted));
    },
    Escape(button) {
      const page = doc.querySelector('[data-control="Panel3"]');
      if (page && !page.classList.contains("hidden")) button.click();
      else simulation.act(() => api.clearMarkers(session));
    },
  };

  doc.addEventListener("keydown", (event) => {
    const name = shortcutName(event);
    if (!name || doc.querySelector("dialog[open]:modal")) return;
    if (name === "F12") {
      event.preventDefault();
      help.hidden = !help.hidden;
      return;
    }
    if (Object.hasOwn(FileCommands, name)) {
      event.preventDefault();
      if (!simulation.ended()) files[FileCommands[name]]();
      return;
    }
    const button = shownCommandButton(doc, CommandButtons[name]);
    if (!button) return;
    event.preventDefault();
    if (simulation.ended()) return;
    (commands[name] ?? ((b) => b.click()))(button);
  });
}
