// The screen as a screen reader should hear it, in place of the terminal's
// own reading (which says the whole screen at every change, frame and all):
// the screen's text without the frame and shading characters, kept in a
// view the reader can walk through, and brief polite announcements: a new
// screen's first lines and the entry under its bar, or only the entry when
// the bar moves.

// Box drawing, blocks and shades: the screen's frames, bars and fields.
const FRAME_CHARACTERS = /[\u2500-\u259f]/g;
// A new screen says this many of its lines before the entry under the bar.
const HEADING_LINES = 2;
// Frames that come together (a screen drawn in steps) are read as one.
const SETTLE_MS = 120;

function cellText(text) {
  return text.replace(FRAME_CHARACTERS, ' ').replace(/\s+/g, ' ').trim();
}

// Each row's text, the frame left out; empty rows dropped.
function screenLines(term) {
  const buffer = term.buffer.active;
  const lines = [];
  for (let row = 0; row < term.rows; ++row) {
    const text = cellText(buffer.getLine(buffer.viewportY + row).translateToString());
    if (text) lines.push(text);
  }
  return lines;
}

const backgroundOf = (cell) => (cell.isBgDefault() ? -1 : cell.getBgColor());
const foregroundOf = (cell) => (cell.isFgDefault() ? -1 : cell.getFgColor());

// The entry under the bar: the run of cells whose foreground is the
// screen's most common background, on a background of their own (the
// program's bars are drawn so); empty when there is none.
function barText(term) {
  const buffer = term.buffer.active;
  const counts = new Map();
  const lines = [];
  for (let row = 0; row < term.rows; ++row) {
    const line = buffer.getLine(buffer.viewportY + row);
    const cells = [];
    for (let column = 0; column < term.cols; ++column) {
      const cell = line.getCell(column);
      const background = backgroundOf(cell);
      counts.set(background, (counts.get(background) ?? 0) + 1);
      cells.push({ chars: cell.getChars() || ' ', fg: foregroundOf(cell), bg: background });
    }
    lines.push(cells);
  }
  const [screenBackground] = [...counts.entries()].sort((a, b) => b[1] - a[1])[0];
  for (const cells of lines) {
    const inBar = cells.map((cell) => cell.fg === screenBackground && cell.bg !== screenBackground);
    const first = inBar.indexOf(true);
    if (first < 0) continue;
    const last = inBar.lastIndexOf(true);
    const text = cellText(cells.slice(first, last + 1).map((cell) => cell.chars).join(''));
    if (text) return text;
  }
  return '';
}

export class ScreenReading {
  // `view` shows the screen's text to assistive tools; `announcer` is a
  // polite live region.
  constructor(term, { view, announcer }) {
    this.term = term;
    this.view = view;
    this.announcer = announcer;
    this.subscription = null;
    this.timer = 0;
    this.lines = [];
    this.bar = '';
  }

  setEnabled(enabled) {
    this.view.hidden = !enabled;
    clearTimeout(this.timer);
    this.subscription?.dispose();
    this.subscription = null;
    this.lines = [];
    this.bar = '';
    this.announcer.textContent = '';
    if (!enabled) return;
    this.subscription = this.term.onWriteParsed(() => this.schedule());
    this.update();
  }

  schedule() {
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.update(), SETTLE_MS);
  }

  update() {
    const lines = screenLines(this.term);
    const bar = barText(this.term);
    const newScreen = lines.slice(0, HEADING_LINES).join() !== this.lines.slice(0, HEADING_LINES).join();
    const changed = lines.join('\n') !== this.lines.join('\n');
    if (changed) this.view.textContent = lines.join('\n');
    if (newScreen) {
      this.say([...lines.slice(0, HEADING_LINES), bar].filter(Boolean).join('. '));
    } else if (bar !== this.bar && bar) {
      this.say(bar);
    }
    this.lines = lines;
    this.bar = bar;
  }

  say(text) {
    this.announcer.textContent = text;
  }
}
