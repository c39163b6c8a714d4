// Puts the window's texts and the pictures that carry text into one language.

import { translator } from "./translate.js";

export function applyLanguage(doc, data, language) {
  const translate = translator(data.english, language);
  for (const element of doc.querySelectorAll("[data-caption]")) {
    element.textContent = translate(element.dataset.caption);
  }
  for (const img of doc.querySelectorAll("img[data-picture]")) {
    const name = img.dataset.picture;
    const key = img.hasAttribute("data-localised") && language === "en" ? `${name}-en` : name;
    img.src = data.pictures[key];
  }
  const form = data.design.controls.find((c) => c.kind === "Window");
  doc.title = translate(form.caption);
  doc.documentElement.lang = language;
  for (const choice of doc.querySelectorAll("[data-language]")) {
    choice.setAttribute("aria-pressed", String(choice.dataset.language === language));
  }
}

// Two buttons, each language named in itself, the way language choices are offered.
export function makeLanguageSwitch(doc, onChoose) {
  const element = doc.createElement("div");
  element.id = "language-switch";
  element.setAttribute("role", "group");
  for (const [language, name] of [
    ["de", "Deutsch"],
    ["en", "English"],
  ]) {
    const choice = doc.createElement("button");
    choice.type = "button";
    choice.lang = language;
    choice.dataset.language = language;
    choice.textContent = name;
    choice.addEventListener("click", () => onChoose(language));
    element.append(choice);
  }
  return element;
}
