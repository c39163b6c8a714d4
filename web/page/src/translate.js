// The window's texts are German, its source language; English comes from the desktop's own
// translation file, converted when the page was built.

export const Languages = ["de", "en"];

// A function from a German text of `context` to its text in `language`; a text without a
// translation stays German, as it does in the desktop window.
export function translator(english, language, context = "Design") {
  if (language !== "en") return (german) => german;
  const table = english[context] ?? {};
  return (german) => (Object.hasOwn(table, german) ? table[german] : german);
}

// German unless the address asks for English: never guessed from the browser's locale.
export function languageFromAddress(search) {
  const asked = new URLSearchParams(search).get("lang");
  return Languages.includes(asked) ? asked : "de";
}

// %1 ... %9 of a translated text, each put in where it stands.
export function fillArgs(pattern, args) {
  return pattern.replace(/%([1-9])/g, (whole, k) => (Number(k) <= args.length ? args[Number(k) - 1] : whole));
}

// A text the core wrote ({context, id, args, text}: its German already filled in) in `language`,
// translated as the desktop translates it; "" for none.
export function coreText(english, language, text) {
  if (!text || text.id === "") return "";
  if (language !== "en") return text.text;
  return fillArgs(translator(english, "en", text.context)(text.id), text.args);
}
