// The cell for the space the screen has: whole device pixels, twice as tall
// as wide (the PC's 8x16), the largest that fits, so that the picture is
// drawn for the screen's own pixels and every line and block joins.

const COLUMNS = 80;
const ROWS = 25;
const CELL_SHAPE = 2;
// The narrowest cell, in device pixels.
const MIN_CELL_WIDTH = 2;

export function pixelRatio() {
  return window.devicePixelRatio || 1;
}

// `space` in CSS pixels; the cell in device pixels.
export function cellFor(space, ratio = pixelRatio()) {
  const across = (space.width * ratio) / COLUMNS;
  const down = (space.height * ratio) / ROWS / CELL_SHAPE;
  const width = Math.max(MIN_CELL_WIDTH, Math.floor(Math.min(across, down) + 1e-6));
  return { width, height: width * CELL_SHAPE };
}
