// The page's keyboard and fit, without a browser: the bytes each key sends
// (those a terminal sends, which the program's decoder takes), and the cell
// chosen for a space.
//   node keys_test.mjs
import { cellFor } from '../../web/src/fit.js';
import { bytesForKey } from '../../web/src/keyboard.js';

const failures = [];
const shown = (value) => (value === null ? 'null' : JSON.stringify(value));

// A key event as the browser gives it; `altGraph` for AltGr held.
function key(name, modifiers = {}) {
  const { altGraph = false, ...flags } = modifiers;
  return {
    key: name, shiftKey: false, altKey: false, ctrlKey: false, metaKey: false, ...flags,
    getModifierState: (which) => which === 'AltGraph' && altGraph,
  };
}

const KEYS = [
  [key('ArrowUp'), '\x1b[A'],
  [key('ArrowLeft'), '\x1b[D'],
  [key('ArrowDown', { shiftKey: true }), '\x1b[1;2B'],
  [key('ArrowRight', { ctrlKey: true }), '\x1b[1;5C'],
  [key('Home'), '\x1b[H'],
  [key('End', { altKey: true }), '\x1b[1;3F'],
  [key('PageUp'), '\x1b[5~'],
  [key('PageDown', { ctrlKey: true }), '\x1b[6;5~'],
  [key('Insert'), '\x1b[2~'],
  [key('Delete'), '\x1b[3~'],
  [key('F1'), '\x1bOP'],
  [key('F4', { shiftKey: true }), '\x1b[1;2S'],
  [key('F5'), '\x1b[15~'],
  [key('F12'), '\x1b[24~'],
  [key('Enter'), '\r'],
  [key('Enter', { altKey: true }), '\x1b\r'],
  [key('Backspace'), '\x7f'],
  [key('Escape'), '\x1b'],
  [key(' '), ' '],
  [key('5'), '5'],
  [key('P', { shiftKey: true }), 'P'],
  [key('è'), 'è'],
  [key('€'), '€'],
  [key('c', { ctrlKey: true }), '\x03'],
  [key('C', { ctrlKey: true, shiftKey: true }), '\x03'],
  [key('[', { ctrlKey: true }), '\x1b'],
  [key(' ', { ctrlKey: true }), '\x00'],
  [key('x', { ctrlKey: true, altKey: true }), '\x1b\x18'],
  [key('m', { altKey: true }), '\x1bm'],
  // AltGr on an Italian keyboard: Control and Alt held, and '@' typed.
  [key('@', { ctrlKey: true, altKey: true, altGraph: true }), '@'],
  [key('è', { ctrlKey: true }), null],
  // Control and V is the browser's paste.
  [key('v', { ctrlKey: true }), null],
  [key('V', { ctrlKey: true, shiftKey: true }), null],
  [key('v', { ctrlKey: true, altKey: true }), '\x1b\x16'],
  [key('c', { metaKey: true }), null],
  [key('Tab'), null],
  [key('Shift', { shiftKey: true }), null],
  [key('Dead'), null],
  [key('Unidentified'), null],
];
for (const [event, want] of KEYS) {
  const got = bytesForKey(event);
  if (got !== want) failures.push(`${shown(event.key)} ${JSON.stringify(event)}: ${shown(got)}, expected ${shown(want)}`);
}
// Option on a Mac types a character of its own.
const option = bytesForKey(key('µ', { altKey: true }), { mac: true });
if (option !== 'µ') failures.push(`Option+µ on a Mac: ${shown(option)}`);

// [space in CSS pixels, device pixels to the CSS pixel, cell expected]
const CELLS = [
  [{ width: 1280, height: 650 }, 1, { width: 13, height: 26 }],
  [{ width: 1280, height: 800 }, 1, { width: 16, height: 32 }],
  // A phone upright: the width decides.
  [{ width: 390, height: 600 }, 3, { width: 14, height: 28 }],
  // Sideways: the height decides.
  [{ width: 700, height: 390 }, 3, { width: 23, height: 46 }],
  [{ width: 1000, height: 600 }, 1.5, { width: 18, height: 36 }],
  // Exactly 80 device pixels of 10 across.
  [{ width: 800, height: 500 }, 1, { width: 10, height: 20 }],
  [{ width: 0, height: 0 }, 1, { width: 2, height: 4 }],
];
for (const [space, ratio, want] of CELLS) {
  const got = cellFor(space, ratio);
  if (got.width !== want.width || got.height !== want.height) {
    failures.push(`cell for ${JSON.stringify(space)} at ${ratio}: ${JSON.stringify(got)}, ` +
                  `expected ${JSON.stringify(want)}`);
  }
}

if (failures.length > 0) {
  console.log(failures.join('\n'));
  process.exit(1);
}
console.log(`keys and cells: ${KEYS.length + 1} keys, ${CELLS.length} spaces`);
