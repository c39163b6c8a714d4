// Where the marks' pieces go, with no canvas in sight: the readout box beside the pointer, and
// the numbers the core hands over for each layer, copied and compared so that a layer is drawn
// again only when what it shows has changed.

// The readout stays inside the chart, on the side of the pointer where there is room. Boxes are
// counted in whole pixels as the window counts them: `right` is the last column inside, so a box
// moved to end at column r begins at r - width + 1.
export function readoutBox(pointer, lineWidths, lineHeight, chart) {
  const width = Math.max(0, ...lineWidths) + 8;
  const height = lineHeight * lineWidths.length + 6;
  const lastColumn = chart.width - 1;
  const lastRow = chart.height - 1;
  let left = pointer.x + 12;
  let top = pointer.y + 12;
  if (left + width - 1 > lastColumn) left = pointer.x - 12 - width + 1;
  if (top + height - 1 > lastRow) top = pointer.y - 12 - height + 1;
  // A readout wider than the room on either side stays inside the chart all the same.
  left = Math.min(Math.max(left, 0), Math.max(0, lastColumn - width));
  top = Math.min(Math.max(top, 0), Math.max(0, lastRow - height));
  return { left, top, width, height };
}

// The `length` numbers at `pointer` in the module's memory (8-byte aligned), copied at once.
export function copyNumbers(core, pointer, length) {
  if (!pointer || length <= 0) return new Float64Array(0);
  const at = pointer >> 3;
  return core.HEAPF64.slice(at, at + length);
}

// The whole array of one of the core's lists: its count, then `width` numbers an item after
// `skip` numbers of its own.
export function copyList(core, pointer, width, skip = 0) {
  if (!pointer) return new Float64Array(0);
  const count = core.HEAPF64[pointer >> 3];
  return copyNumbers(core, pointer, 1 + skip + width * count);
}

export function sameNumbers(a, b) {
  if (a === b) return true;
  if (!a || !b || a.length !== b.length) return false;
  for (let k = 0; k < a.length; ++k) {
    if (a[k] !== b[k] && !(Number.isNaN(a[k]) && Number.isNaN(b[k]))) return false;
  }
  return true;
}

// The items of a copied list, `width` numbers each after the count and `skip` numbers.
export function itemsOf(numbers, width, skip = 0) {
  const items = [];
  if (numbers.length === 0) return items;
  const count = numbers[0];
  for (let k = 0; k < count; ++k) {
    const at = 1 + skip + width * k;
    items.push(numbers.subarray(at, at + width));
  }
  return items;
}
