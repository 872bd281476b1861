// Scales the 80x25 terminal to the space it has. The font's advance, the
// cell's width, is a whole number of device pixels (the terminal makes the
// height whole itself, and lays the screen out to the nearest CSS pixel):
// the program draws the picture for the screen's own pixels, and the
// screen fills its space to within one device pixel per cell. The font
// size is the one at which the advance is the widest such cell that fits.

// The narrowest cell, in device pixels.
const MIN_CELL_WIDTH = 2;
// A font size a hair above the exact one, so that the measured advance is
// not a rounding below the whole device pixel.
const ADVANCE_MARGIN = 1e-3;
const CORRECTIONS = 4;

function pixelRatio() {
  return window.devicePixelRatio || 1;
}

// The terminal's cell in CSS pixels, as it lays the screen out.
export function cellSize(term) {
  const screen = term.element.querySelector('.xterm-screen');
  const box = screen.getBoundingClientRect();
  return { width: box.width / term.cols, height: box.height / term.rows };
}

// The terminal's cell in whole device pixels.
export function deviceCellSize(term) {
  const cell = cellSize(term);
  const ratio = pixelRatio();
  return { width: Math.round(cell.width * ratio), height: Math.round(cell.height * ratio) };
}

// The advance is not quite proportional to the font size at small sizes:
// a few corrections from what the terminal measures bring it onto the
// device pixel. `width` is in CSS pixels.
function setCellWidth(term, width, advance) {
  const margin = ADVANCE_MARGIN / pixelRatio();
  let fontSize = (width + margin) / advance;
  for (let attempt = 0; attempt < CORRECTIONS; ++attempt) {
    term.options.fontSize = fontSize;
    const measured = cellSize(term).width;
    if (Math.abs(measured - width) < margin * 4) return;
    fontSize *= (width + margin) / measured;
  }
}

function fits(term, space) {
  const cell = cellSize(term);
  return cell.width * term.cols <= space.width + 0.5 &&
         cell.height * term.rows <= space.height + 0.5;
}

// Sets the font size for `space` (the width and height free for the
// screen, in CSS pixels); returns true when the cell's size in device
// pixels changed.
export function fitTerminal(term, space) {
  const ratio = pixelRatio();
  const before = cellSize(term);
  const beforeDevice = deviceCellSize(term);
  const fontSize = term.options.fontSize;
  const advance = before.width / fontSize;
  const height = before.height / fontSize;
  // In device pixels from here on.
  let width = Math.floor((space.width * ratio) / term.cols);
  // The line height grows with the font, so the height may need a
  // narrower cell still.
  width = Math.min(width, Math.floor(((space.height * ratio) / term.rows / height) * advance));
  width = Math.max(MIN_CELL_WIDTH, width);
  // A new font size, even a hair's, makes the terminal measure its glyphs
  // again.
  if (Math.abs(before.width * ratio - width) < ADVANCE_MARGIN * 4 && fits(term, space)) return false;
  for (; width >= MIN_CELL_WIDTH; --width) {
    setCellWidth(term, width / ratio, advance);
    if (fits(term, space)) break;
  }
  const after = deviceCellSize(term);
  return after.width !== beforeDevice.width || after.height !== beforeDevice.height;
}
