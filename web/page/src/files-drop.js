// A file dropped anywhere on the page is imported, and while files are dragged over it a hint
// says so. A drag that carries files is always taken, even where nothing imports it: otherwise
// the browser would open the dropped file in place of the page and the session would be lost.

function dragCarriesFiles(event) {
  return Boolean(event.dataTransfer) && [...event.dataTransfer.types].includes("Files");
}

// `hint()` gives the hint's lines in the page's language; `take(file)` imports the first file.
export function makeDropTarget(doc, { hint, take }) {
  const note = doc.createElement("div");
  note.id = "drop-hint";
  note.setAttribute("role", "status");
  note.hidden = true;
  doc.body.append(note);
  // Entering a child element leaves its parent: the hint goes when the drag has left them all.
  let depth = 0;

  const show = () => {
    if (!note.hidden) return;
    note.replaceChildren(
      ...hint().map((line) => {
        const p = doc.createElement("p");
        p.textContent = line;
        return p;
      }),
    );
    note.hidden = false;
  };
  const hide = () => {
    depth = 0;
    note.hidden = true;
  };

  doc.addEventListener("dragenter", (event) => {
    if (!dragCarriesFiles(event)) return;
    event.preventDefault();
    ++depth;
    show();
  });
  doc.addEventListener("dragover", (event) => {
    if (!dragCarriesFiles(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = "copy";
    show();
  });
  doc.addEventListener("dragleave", (event) => {
    if (!dragCarriesFiles(event)) return;
    if (--depth <= 0) hide();
  });
  doc.addEventListener("drop", (event) => {
    if (!dragCarriesFiles(event)) return;
    event.preventDefault();
    hide();
    const [file] = event.dataTransfer.files;
    if (file) take(file);
  });
  return { element: note, shown: () => !note.hidden };
}
