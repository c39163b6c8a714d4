// Reading a CSV file into the core. The core checks the size before a byte is read, and refuses
// a file over its limit in its own words; the bytes go to the core as they are
// in the file, through the module's memory: a text passed as a string argument is copied onto
// the module's stack with room for four bytes a character, and a table of a megabyte and a half
// overflows its five megabytes, corrupting the memory beside it.

import { DS_OK } from "./core.js";
import { filesText } from "./files-texts.js";

export function unreadableMessage(data, language, name, why) {
  return filesText(data, language, "%1 kann nicht gelesen werden: %2", [name, why], "DataFiles");
}

export function bindImport(core, importCsv) {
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

// One import at a time: a second one while a file is still being read is turned away, and the
// Import button shows it. An import ends as { outcome }, and when the core took the table, with
// the kind of table it took: { outcome: "imported", observations: true or false }.
export function makeImporter({ data, simulation, status, setBusy }) {
  const importBytes = bindImport(simulation.core, simulation.api.importCsv);
  let busy = false;

  function take(bytes, name) {
    const language = simulation.language();
    const outcome = simulation.act(() => importBytes(simulation.session, bytes));
    if (outcome !== DS_OK) return { outcome: "failed" };
    const count = simulation.api.observationCount(simulation.session);
    const observations = !simulation.api.measurementsShown(simulation.session);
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
      const { api, session } = simulation;
      if (simulation.act(() => api.checkTableSize(session, file.size)) !== DS_OK) return { outcome: "refused" };
      busy = true;
      setBusy(true);
      let bytes;
      try {
        bytes = new Uint8Array(await file.arrayBuffer());
      } catch (error) {
        simulation.showMessage(unreadableMessage(data, language, file.name, error.message));
        return { outcome: "unreadable" };
      } finally {
        busy = false;
        setBusy(false);
      }
      return take(bytes, file.name);
    },
  };
}
