// Joins the page's ES modules into the one module script of the self-contained page: each
// module's imports are dropped (every module lands in the same scope) and its exports become
// plain declarations. Modules come in the order given, so a module follows those it imports.

import { readFileSync } from "node:fs";
import path from "node:path";

const ImportLine = /^import\s*\{([^}]*)\}\s*from\s*"\.\/([\w-]+\.js)";\s*$/;

function moduleBody(file, known) {
  const lines = readFileSync(file, "utf8").split("\n");
  const kept = [];
  for (const line of lines) {
    const imported = ImportLine.exec(line);
    if (imported) {
      if (!known.has(imported[2])) {
        throw new Error(`${path.basename(file)} imports ${imported[2]}, which comes later or not at all`);
      }
      continue;
    }
    if (/^\s*import\b/.test(line))
      throw new Error(`${path.basename(file)}: an import the page cannot bundle: ${line}`);
    kept.push(line.replace(/^export (?=(async )?function |const |let |class )/, ""));
  }
  return kept.join("\n");
}

// The modules `entry` needs, each after those it imports: the order bundleModules takes.
export function moduleOrder(folder, entry) {
  const order = [];
  const state = new Map(); // name -> "visiting" | "done"
  const visit = (name, from) => {
    if (state.get(name) === "done") return;
    if (state.get(name) === "visiting") throw new Error(`${from} and ${name} import each other`);
    state.set(name, "visiting");
    for (const line of readFileSync(path.join(folder, name), "utf8").split("\n")) {
      const imported = ImportLine.exec(line);
      if (imported) visit(imported[2], name);
    }
    state.set(name, "done");
    order.push(name);
  };
  visit(entry, entry);
  return order;
}

export function bundleModules(folder, names) {
  const known = new Set();
  const parts = [];
  for (const name of names) {
    parts.push(`// ${name}\n${moduleBody(path.join(folder, name), known)}`);
    known.add(name);
  }
  return parts.join("\n");
}
