// The one thing the page lends its tests: window.quirnaldoTestHook, frozen,
// with the screen as the page shows it (each row's text and each cell's
// colours read back from the page itself, the screen's element and its
// picture), the keyboard's field, the number of frames shown, and the
// current run's record of pauses, key arrivals and whether it waits for a
// key. Nothing in the page reads it back.
import { COLUMNS } from './pc_screen.js';

// "rgb(170, 85, 0)" as "#aa5500"; null for a clear colour.
function hex(colour) {
  const parts = /^rgba?\((\d+), (\d+), (\d+)(, ([\d.]+))?\)$/.exec(colour);
  if (!parts || parts[5] === '0') return null;
  return `#${parts.slice(1, 4).map((part) => Number(part).toString(16).padStart(2, '0')).join('')}`;
}

// The colour a row's background shows at `x` CSS pixels from its left: its
// gradient's stops come in pairs, a colour from one place to the next.
function backgroundAt(row, x) {
  const style = getComputedStyle(row);
  const stops = [...style.backgroundImage.matchAll(/(rgba?\([^)]*\)|transparent) ([\d.]+)px/g)];
  if (stops.length === 0) return hex(style.backgroundColor);
  for (let i = 0; i + 1 < stops.length; i += 2) {
    if (x >= Number(stops[i][2]) && x < Number(stops[i + 1][2])) return hex(stops[i][1]);
  }
  return null;
}

// The glyph at `column` of a row and the colour it is written in; a blank
// shows no colour of its own.
function glyphAt(row, column) {
  let start = 0;
  for (const span of row.children) {
    const text = span.textContent;
    if (column < start + text.length) {
      const glyph = text[column - start];
      return { glyph, foreground: glyph.trim() ? hex(getComputedStyle(span).color) : null };
    }
    start += text.length;
  }
  return { glyph: ' ', foreground: null };
}

export function exposeForTests({ screen, keyboard, framesShown, currentRun }) {
  Object.defineProperty(window, 'quirnaldoTestHook', {
    value: Object.freeze({
      // Rows and columns from 0.
      rowText: (row) => screen.rows[row].textContent,
      // The glyph and the colours (#rrggbb) of a cell, as it shows them.
      cell(column, row) {
        const element = screen.rows[row];
        const width = element.getBoundingClientRect().width / COLUMNS;
        return { ...glyphAt(element, column), background: backgroundAt(element, (column + 0.5) * width) };
      },
      // The screen as laid out, and the picture's canvas.
      element: screen.element,
      canvas: screen.canvas,
      // The cell's size in device pixels.
      cellSize: () => ({ ...screen.cell }),
      keyboard: keyboard.field,
      // Where the cursor is (a cell, from 0), whether it shows, its colour
      // and its box on the page.
      cursor() {
        const element = screen.cursorElement;
        const { left, top, right, bottom } = element.getBoundingClientRect();
        return { ...screen.cursor, shown: !element.hidden, colour: element.style.backgroundColor,
                 box: { left, top, right, bottom } };
      },
      framesShown,
      run() {
        const host = currentRun();
        return host && {
          pauses: host.pauses.map((pause) => ({ ...pause })),
          keyTimes: [...host.keyTimes],
          waitingForKey: host.waitingForKey,
          ended: host.ended,
        };
      },
    }),
  });
}
