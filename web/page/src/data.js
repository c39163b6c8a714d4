// What the build put into the page: the designed window, the English texts and the pictures.

export function readPageData(doc) {
  const data = JSON.parse(doc.getElementById("page-data").textContent);
  const byName = new Map(data.design.controls.map((c) => [c.name, c]));
  return { ...data, byName };
}
