// The page from the keyboard and for screen readers: the window's shortcut keys and slider
// keys, the controls' accessible names and descriptions, the canvases' descriptions, and the
// dialogs that hold the focus.

import { installShortcuts } from "./keys-shortcuts.js";
import { installSliderKeys } from "./keys-sliders.js";
import { installReaders } from "./access.js";
import { holdFocusInDialogs } from "./access-dialogs.js";

export function installKeyboardAndReaders(simulation, { status, data, column, files }) {
  installShortcuts(document, simulation, { status, data, column, files });
  installSliderKeys(document);
  installReaders(document, simulation, data);
  holdFocusInDialogs(document);
}
