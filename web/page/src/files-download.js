// A file for the browser to save: a Blob behind a link with the desktop's default file name,
// clicked. The browser reads the Blob's URL only after the click's task, and a URL revoked
// before that saves nothing, so it is revoked a little later.

export const FileNames = {
  observations: "beobachtungen.csv",
  curve: "kurve.csv",
  chart: "diagramm.png",
  scene: "szene.png",
  window: "fenster.png",
};
export const RevokeMilliseconds = 1000;

export function offerDownload(doc, blob, name) {
  const url = URL.createObjectURL(blob);
  const link = doc.createElement("a");
  link.href = url;
  link.download = name;
  link.hidden = true;
  doc.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), RevokeMilliseconds);
}

export function csvBlob(text) {
  return new Blob([text], { type: "text/csv;charset=utf-8" });
}

export function pngBlob(canvas) {
  return new Promise((resolve, reject) => {
    canvas.toBlob(
      (blob) => (blob ? resolve(blob) : reject(new Error("no PNG from the canvas"))),
      "image/png",
    );
  });
}
