// The screen as a screen reader should hear it (the screen itself is hidden
// from assistive tools, frame characters and all):
// the screen's text without the frame and shading characters, kept in a
// view the reader can walk through, and brief polite announcements: a new
// screen's first lines and the entry under its bar, or only the entry when
// the bar moves.

import { COLUMNS, ROWS, backgroundOf, foregroundOf, glyphOf } from './pc_screen.js';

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
function screenLines(screen) {
  const lines = [];
  for (let row = 0; row < ROWS; ++row) {
    const text = cellText(screen.rowText(row));
    if (text) lines.push(text);
  }
  return lines;
}

// The entry under the bar: the run of cells whose foreground is the
// screen's most common background, on a background of their own (the
// program's bars are drawn so); empty when there is none.
function barText(screen) {
  const counts = new Map();
  for (const cell of screen.cells) {
    const background = backgroundOf(cell);
    counts.set(background, (counts.get(background) ?? 0) + 1);
  }
  const [screenBackground] = [...counts.entries()].sort((a, b) => b[1] - a[1])[0];
  for (let row = 0; row < ROWS; ++row) {
    const cells = screen.cells.subarray(row * COLUMNS, (row + 1) * COLUMNS);
    const inBar = [...cells].map((cell) => foregroundOf(cell) === screenBackground &&
                                           backgroundOf(cell) !== screenBackground);
    const first = inBar.indexOf(true);
    if (first < 0) continue;
    const last = inBar.lastIndexOf(true);
    const text = cellText([...cells.subarray(first, last + 1)].map(glyphOf).join(''));
    if (text) return text;
  }
  return '';
}

export class ScreenReading {
  // `view` shows the screen's text to assistive tools; `announcer` is a
  // polite live region.
  constructor(screen, { view, announcer }) {
    this.screen = screen;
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
    this.subscription?.();
    this.subscription = null;
    this.lines = [];
    this.bar = '';
    this.announcer.textContent = '';
    if (!enabled) return;
    this.subscription = this.screen.onChange(() => this.schedule());
    this.update();
  }

  schedule() {
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.update(), SETTLE_MS);
  }

  update() {
    const lines = screenLines(this.screen);
    const bar = barText(this.screen);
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
