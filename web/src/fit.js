// Scales the 80x25 terminal to the space it has: the largest font size at
// which the whole screen fits, found from the cell size the terminal
// measures at a known size.

const MIN_FONT_SIZE = 4;
const FONT_STEP = 0.25;

// The terminal's cell in CSS pixels, as it lays the screen out.
export function cellSize(term) {
  const screen = term.element.querySelector('.xterm-screen');
  const box = screen.getBoundingClientRect();
  return { width: box.width / term.cols, height: box.height / term.rows };
}

function fits(term, space) {
  const cell = cellSize(term);
  return cell.width * term.cols <= space.width && cell.height * term.rows <= space.height;
}

// Sets the font size for `space` (the width and height free for the
// screen); returns true when it changed.
export function fitTerminal(term, space) {
  const before = term.options.fontSize;
  const cell = cellSize(term);
  const scale = Math.min(space.width / (cell.width * term.cols),
                         space.height / (cell.height * term.rows));
  let size = Math.max(MIN_FONT_SIZE, Math.floor((before * scale) / FONT_STEP) * FONT_STEP);
  term.options.fontSize = size;
  // Cells are rounded to whole device pixels, so the estimate can be a
  // step too large.
  while (size > MIN_FONT_SIZE && !fits(term, space)) {
    size -= FONT_STEP;
    term.options.fontSize = size;
  }
  return size !== before;
}
