// Reads a Qt Linguist translation file (.ts) into plain maps, so that the page shows the very
// English the desktop window shows. Only finished translations count: an unfinished or vanished
// one would put a German text or a stale one on the page.

const Entities = { lt: "<", gt: ">", amp: "&", quot: '"', apos: "'" };

export function decodeXmlText(text) {
  return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
    if (name.startsWith("#x")) return String.fromCodePoint(parseInt(name.slice(2), 16));
    if (name.startsWith("#")) return String.fromCodePoint(parseInt(name.slice(1), 10));
    if (name in Entities) return Entities[name];
    throw new Error(`unknown XML entity ${whole}`);
  });
}

function firstMatch(text, pattern) {
  const found = pattern.exec(text);
  return found ? found : null;
}

function messageTranslation(message) {
  if (/<message\b[^>]*numerus="yes"/.test(message)) return null;
  const source = firstMatch(message, /<source>([\s\S]*?)<\/source>/);
  const translation = firstMatch(message, /<translation\b([^>]*?)(?:\/>|>([\s\S]*?)<\/translation>)/);
  if (!source || !translation) return null;
  if (/\btype="(unfinished|vanished|obsolete)"/.test(translation[1])) return null;
  const english = translation[2] === undefined ? "" : decodeXmlText(translation[2]);
  if (english === "") return null;
  return [decodeXmlText(source[1]), english];
}

// { context: { german source: english } } for every finished translation.
export function readTranslations(xml) {
  const contexts = {};
  for (const [, body] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = firstMatch(body, /<name>([\s\S]*?)<\/name>/);
    if (!name) throw new Error("a context without a name");
    const table = (contexts[decodeXmlText(name[1])] ??= {});
    for (const [message] of body.matchAll(/<message\b[\s\S]*?<\/message>/g)) {
      const pair = messageTranslation(message);
      if (pair) table[pair[0]] = pair[1];
    }
  }
  return contexts;
}
