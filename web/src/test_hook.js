// The one thing the page lends its tests: window.quirnaldoTestHook, frozen,
// with the screen (to read its cells, find it and its picture), the keyboard's
// field, the number of frames shown, and the current run's record of
// pauses, key arrivals and whether it waits for a key. Nothing in the page
// reads it back.
import { COLUMNS, backgroundOf, foregroundOf, glyphOf } from './pc_screen.js';

export function exposeForTests({ screen, keyboard, framesShown, currentRun }) {
  Object.defineProperty(window, 'quirnaldoTestHook', {
    value: Object.freeze({
      // Rows and columns from 0.
      rowText: (row) => screen.rowText(row),
      // The glyph and the colours (#rrggbb) of a cell.
      cell(column, row) {
        const cell = screen.cells[row * COLUMNS + column];
        return {
          glyph: glyphOf(cell),
          foreground: screen.colours?.[foregroundOf(cell)],
          background: screen.colours?.[backgroundOf(cell)],
        };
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
