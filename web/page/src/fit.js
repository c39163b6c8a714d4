// A screen smaller than the design shows the whole window scaled down, never a cut-off control;
// a larger one shows it at its designed pixels.

export function fitScale(viewportWidth, viewportHeight, pageWidth, pageHeight) {
  return Math.min(1, viewportWidth / pageWidth, viewportHeight / pageHeight);
}

export function fitToViewport(frame, page) {
  const fit = () => {
    const view = document.documentElement;
    const scale = fitScale(view.clientWidth, view.clientHeight, page.width, page.height);
    frame.style.transform = scale === 1 ? "" : `scale(${scale})`;
  };
  fit();
  window.addEventListener("resize", fit);
}
