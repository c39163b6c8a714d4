// The observations box's decimal fields, written and read with the page's decimal separator,
// the way the desktop's spin boxes show one decimal in the language's format.

const DecimalSeparators = { de: ",", en: "." };

export function formatDecimal(value, decimals, language) {
  return value.toFixed(decimals).replace(".", DecimalSeparators[language] ?? ",");
}

// The number typed, rounded to `decimals` as a spin box keeps it; NaN for a text that is none.
export function parseDecimal(text, decimals, language) {
  const separator = DecimalSeparators[language] ?? ",";
  const other = separator === "," ? "." : ",";
  const trimmed = text.trim();
  if (trimmed.includes(other) || !/^[-+]?\d*([.,]\d*)?$/.test(trimmed) || !/\d/.test(trimmed)) return NaN;
  const value = Number(trimmed.replace(separator, "."));
  const scale = 10 ** decimals;
  return Math.round(value * scale) / scale;
}
