// Scales the 80x25 terminal to the space it has. Cells are whole CSS
// pixels, as in a terminal: the picture is drawn for a whole number of
// pixels per cell, and box drawing joins without seams. The font size is
// the one at which the font's advance is the widest cell that fits.

const MIN_CELL_WIDTH = 2;
// A font size a hair above the exact one, so that the measured advance is
// not a rounding below the whole pixel.
const ADVANCE_MARGIN = 1e-3;
const CORRECTIONS = 4;

// The terminal's cell in CSS pixels, as it lays the screen out.
export function cellSize(term) {
  const screen = term.element.querySelector('.xterm-screen');
  const box = screen.getBoundingClientRect();
  return { width: box.width / term.cols, height: box.height / term.rows };
}

// The advance is not quite proportional to the font size at small sizes:
// a few corrections from what the terminal measures bring it onto the
// whole pixel.
function setCellWidth(term, width, advance) {
  let fontSize = (width + ADVANCE_MARGIN) / advance;
  for (let attempt = 0; attempt < CORRECTIONS; ++attempt) {
    term.options.fontSize = fontSize;
    const measured = cellSize(term).width;
    if (Math.abs(measured - width) < ADVANCE_MARGIN * 4) return;
    fontSize *= (width + ADVANCE_MARGIN) / measured;
  }
}

function fits(term, space) {
  const cell = cellSize(term);
  return cell.width * term.cols <= space.width + 0.5 &&
         cell.height * term.rows <= space.height + 0.5;
}

// Sets the font size for `space` (the width and height free for the
// screen); returns true when the cell size changed.
export function fitTerminal(term, space) {
  const before = cellSize(term);
  const fontSize = term.options.fontSize;
  const advance = before.width / fontSize;
  const height = before.height / fontSize;
  let width = Math.floor(space.width / term.cols);
  // The line height grows with the font, so the height may need a
  // narrower cell still.
  width = Math.min(width, Math.floor((space.height / term.rows / height) * advance));
  width = Math.max(MIN_CELL_WIDTH, width);
  // A new font size, even a hair's, makes the terminal measure its glyphs
  // again.
  if (Math.abs(before.width - width) < ADVANCE_MARGIN * 4 && fits(term, space)) return false;
  for (; width >= MIN_CELL_WIDTH; --width) {
    setCellWidth(term, width, advance);
    if (fits(term, space)) break;
  }
  const after = cellSize(term);
  return Math.round(after.width) !== Math.round(before.width) ||
         Math.round(after.height) !== Math.round(before.height);
}
