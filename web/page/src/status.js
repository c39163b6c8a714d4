// The status line in the column, level with the run buttons, as in the desktop program: a
// message of the instruments (saved, imported, why a key does nothing now) stays ten seconds,
// and a screen reader hears it as it comes.

export const StatusPlace = { left: 1012, top: 663, width: 340, height: 49 };
export const ShownMilliseconds = 10000;

export function makeStatusLine(doc, column, columnPlace) {
  const line = doc.createElement("div");
  line.id = "status-line";
  line.setAttribute("role", "status");
  line.setAttribute("aria-live", "polite");
  Object.assign(line.style, {
    left: `${StatusPlace.left - columnPlace.left}px`,
    top: `${StatusPlace.top - columnPlace.top}px`,
    width: `${StatusPlace.width}px`,
    height: `${StatusPlace.height}px`,
  });
  column.append(line);
  let timer = 0;
  return {
    element: line,
    show(text) {
      line.textContent = text;
      clearTimeout(timer);
      timer = setTimeout(() => {
        line.textContent = "";
      }, ShownMilliseconds);
    },
  };
}
