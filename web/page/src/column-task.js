// "Aufgabe laden…": the desktop asks for the code in a small dialog, which offers a code that did
// not load again, to be corrected, and forgets it once one loads.

import { DeskContext, localText } from "./column-text.js";

export function makeTaskDialog(doc, english, language) {
  const dialog = doc.createElement("dialog");
  dialog.id = "load-task-dialog";
  dialog.className = "column-dialog";
  const title = doc.createElement("div");
  title.className = "column-dialog-title";
  title.id = "load-task-title";
  dialog.setAttribute("aria-labelledby", title.id);
  const form = doc.createElement("form");
  form.method = "dialog";
  const label = doc.createElement("label");
  label.htmlFor = "load-task-code";
  const field = doc.createElement("input");
  field.id = "load-task-code";
  field.className = "edit";
  field.type = "text";
  field.autocomplete = "off";
  field.spellcheck = false;
  const buttons = doc.createElement("div");
  buttons.className = "column-dialog-buttons";
  const ok = doc.createElement("button");
  ok.className = "button";
  ok.value = "ok";
  ok.textContent = "OK";
  const cancel = doc.createElement("button");
  cancel.className = "button";
  cancel.value = "cancel";
  buttons.append(ok, cancel);
  form.append(label, field, buttons);
  dialog.append(title, form);
  doc.body.append(dialog);

  let mistyped = "";
  let onCode = null;
  const showLanguage = (next) => {
    title.textContent = localText(english, next, DeskContext, "Aufgabe laden");
    label.textContent = localText(english, next, DeskContext, "Code der Aufgabe:");
    cancel.textContent = localText(english, next, "BackgroundFit", "Abbrechen");
  };
  showLanguage(language);
  dialog.addEventListener("close", () => {
    const take = onCode;
    onCode = null;
    if (dialog.returnValue !== "ok" || !take) return;
    const code = field.value;
    mistyped = code;
    if (take(code)) mistyped = "";
  });
  return {
    dialog,
    showLanguage,
    // Asks for a code; `take(code)` loads it and says whether it did.
    ask(take) {
      onCode = take;
      field.value = mistyped;
      dialog.returnValue = "";
      dialog.showModal();
      field.focus();
    },
  };
}
