// Where the column's parts lie, in the column's pixels (its left edge at the window's x 1012,
// its top at y 8), as the desktop lays them out: the evaluation panel, the observations box
// under it, and in the box each control at the place of its grid cell.

export const ObservationsPlace = { left: 0, top: 436, width: 340, height: 211 };

// [left, top, width, height] inside the observations box.
export const BoxPlaces = {
  Title: [12, 5, 316, 17],
  CountLabel: [12, 25, 72, 20],
  Count: [90, 25, 71, 20],
  SpanLabel: [167, 25, 64, 20],
  Span: [237, 25, 91, 20],
  SigmaLabel: [12, 50, 72, 19],
  Sigma: [90, 50, 71, 19],
  SigmaUnit: [167, 50, 161, 19],
  SeedLabel: [12, 74, 72, 18],
  Seed: [90, 74, 141, 18],
  Reroll: [237, 75, 91, 16],
  Observe: [12, 97, 72, 17],
  Fit: [90, 97, 71, 17],
  Clear: [167, 97, 64, 17],
  Export: [237, 95, 91, 20],
  HideModelCurve: [12, 119, 150, 15],
  QualityLine: [167, 119, 161, 15],
  NewTask: [12, 138, 219, 16],
  Resolve: [237, 138, 91, 16],
  CodeLabel: [12, 156, 72, 18],
  TaskCode: [90, 156, 238, 18],
  LoadTask: [12, 177, 101, 16],
  Import: [119, 177, 101, 16],
  Print: [227, 177, 101, 16],
};

export function placeInBox(element, [left, top, width, height]) {
  Object.assign(element.style, {
    left: `${left}px`,
    top: `${top}px`,
    width: `${width}px`,
    height: `${height}px`,
  });
}
