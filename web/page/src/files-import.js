// Reading a CSV file into the core. The size is checked before a byte is read, against the
// core's own limit for a table, with the core's own words; the bytes go to the core as they are
// in the file, through the module's memory: a text passed as a string argument is copied onto
// the module's stack with room for four bytes a character, and a table of a megabyte and a half
// overflows its five megabytes, corrupting the memory beside it.

import { DS_OK } from "./core.js";
import { filesText, showFilesError } from "./files-texts.js";

// As the core's table reader: its limit in bytes and in lines, and the text it refuses with.
export const MaxTableBytes = 10_000_000;
export const MaxTableRows = 100_000;
export const TooLargeText =
  "Die Datei ist zu groß für eine Tabelle der Stunde: gelesen werden bis %1 MB und %2 Zeilen";

export function tooLargeMessage(data, language) {
  const args = [String(MaxTableBytes / 1_000_000), String(MaxTableRows)];
  return filesText(data, language, TooLargeText, args, "Csv");
}

export function unreadableMessage(data, language, name, why) {
  return filesText(data, language, "%1 kann nicht gelesen werden: %2", [name, why], "DataFiles");
}

export function bindImport(core) {
  const importCsv = core.cwrap("ds_import_csv", "number", ["number", "number"]);
  return (session, bytes) => {
    const at = core._malloc(bytes.length + 1);
    core.HEAPU8.set(bytes, at);
    core.HEAPU8[at + bytes.length] = 0;
    try {
      return importCsv(session, at);
    } finally {
      core._free(at);
    }
  };
}

// The separator of a header line, as the core finds it.
function csvHeaderSeparator(header) {
  if (header.includes(";")) return ";";
  return header.includes("\t") && !header.includes(",") ? "\t" : ",";
}

// Whether the core took an imported table for the program's own observations rather than for
// measurements: as it decides, by a column "tick" in the first line that is neither empty nor a
// comment, its names compared without blanks, quotes and case. The core's interface does not say
// which of the two it took, and the status line says it as the desktop does.
export function namesObservations(text) {
  for (const line of text.split("\n")) {
    const header = line.replace(/^[ \t\r]+|[ \t\r]+$/g, "");
    if (header === "" || header.startsWith("#")) continue;
    return header
      .split(csvHeaderSeparator(header))
      .map((name) => name.replace(/[ \t"'\r]/g, "").replace(/[A-Z]/g, (c) => c.toLowerCase()))
      .includes("tick");
  }
  return false;
}

// One import at a time: a second one while a file is still being read is turned away, and the
// Import button shows it. An import ends as { outcome }, and when the core took the table, with
// the kind of table it took: { outcome: "imported", observations: true or false }.
export function makeImporter({ doc, data, simulation, status, setBusy }) {
  const importBytes = bindImport(simulation.core);
  let busy = false;

  function take(bytes, name) {
    const language = simulation.language();
    const outcome = simulation.act(() => importBytes(simulation.session, bytes));
    if (outcome !== DS_OK) return { outcome: "failed" };
    const count = simulation.api.observationCount(simulation.session);
    const observations = namesObservations(new TextDecoder().decode(bytes));
    const line = observations ? "Beobachtungen importiert: %1 aus %2" : "Messungen importiert: %1 aus %2";
    status.show(filesText(data, language, line, [String(count), name]));
    return { outcome: "imported", observations };
  }

  return {
    busy: () => busy,
    async importFile(file) {
      if (busy) return { outcome: "busy" };
      if (simulation.ended()) return { outcome: "ended" };
      const language = simulation.language();
      if (file.size > MaxTableBytes) {
        showFilesError(doc, tooLargeMessage(data, language));
        return { outcome: "refused" };
      }
      busy = true;
      setBusy(true);
      let bytes;
      try {
        bytes = new Uint8Array(await file.arrayBuffer());
      } catch (error) {
        showFilesError(doc, unreadableMessage(data, language, file.name, error.message));
        return { outcome: "unreadable" };
      } finally {
        busy = false;
        setBusy(false);
      }
      return take(bytes, file.name);
    },
  };
}
