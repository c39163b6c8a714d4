// Between the core's pictures and the page's canvases. The core keeps 32-bit pixels as B, G, R,
// A bytes; a canvas takes R, G, B, A. Its pictures are opaque, so alpha is always 255 here,
// whatever the core left in that byte.

// Copies the rectangle (left, top, width, height) of a core picture (B, G, R, A rows `stride`
// bytes apart, starting at `start` in `heap`) into `out`, an R, G, B, A array of width * height.
export function copyToRgba(heap, start, stride, rect, out) {
  const { left, top, width, height } = rect;
  let k = 0;
  for (let y = top; y < top + height; ++y) {
    let i = start + y * stride + left * 4;
    for (let x = 0; x < width; ++x, i += 4, k += 4) {
      out[k] = heap[i + 2];
      out[k + 1] = heap[i + 1];
      out[k + 2] = heap[i];
      out[k + 3] = 255;
    }
  }
  return out;
}

// R, G, B, A bytes as the core's B, G, R, A, in place.
export function swapRedAndBlue(bytes) {
  for (let i = 0; i < bytes.length; i += 4) {
    const red = bytes[i];
    bytes[i] = bytes[i + 2];
    bytes[i + 2] = red;
  }
  return bytes;
}

// A rectangle cut to the `width` x `height` that a canvas shows; null when nothing is left.
export function clipRect(rect, width, height) {
  const left = Math.max(0, rect.left);
  const top = Math.max(0, rect.top);
  const right = Math.min(width, rect.left + rect.width);
  const bottom = Math.min(height, rect.top + rect.height);
  if (right <= left || bottom <= top) return null;
  return { left, top, width: right - left, height: bottom - top };
}

// A picture of the page (a data URL) decoded into R, G, B, A bytes through a canvas.
export async function decodePicture(doc, url) {
  const img = new Image();
  img.src = url;
  await img.decode();
  const canvas = doc.createElement("canvas");
  canvas.width = img.naturalWidth;
  canvas.height = img.naturalHeight;
  const context = canvas.getContext("2d", { willReadFrequently: true });
  context.drawImage(img, 0, 0);
  const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
  return { width: canvas.width, height: canvas.height, rgba: data };
}
