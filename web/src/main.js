// The page: the PC's 80x25 screen (see pc_screen.js), scaled to the window
// in whole device pixels and centred on black, that runs the program's
// module; the on-screen keys and the screen-reader switch beside or below
// it.
import { cellFor, pixelRatio } from './fit.js';
import { Keyboard } from './keyboard.js';
import { COLUMNS, PcScreen, ROWS } from './pc_screen.js';
import { ProgramHost } from './program_host.js';
import { ProgramLoader } from './program_loader.js';
import { ScreenReading } from './screen_reading.js';
import { exposeForTests } from './test_hook.js';
import {
  ENDED_LINES, KEYBOARD_LABEL, NOT_LOADED_LINES, SCREEN_KEYS,
} from './texts.js';

const FONT_FAMILY = 'Quirnaldo Mono';
// The page's own messages: light grey on black, as the PC starts.
const MESSAGE_COLOURS = { foreground: '#aaaaaa', background: '#000000' };

// The on-screen keys, written into the page by the build in the order of
// SCREEN_KEYS.
function wireScreenKeys(container, send) {
  container.querySelectorAll('button').forEach((button, index) => {
    // A tap must not take the keyboard away from the screen.
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', () => send(SCREEN_KEYS[index].data));
  });
}

// Once ticked or unticked, the keys go back to the program.
function makeScreenReaderSwitch(input, screen, keyboard) {
  const reading = new ScreenReading(screen, {
    view: document.getElementById('screen-text'),
    announcer: document.getElementById('announcer'),
  });
  input.addEventListener('change', () => {
    reading.setEnabled(input.checked);
    keyboard.focus();
  });
}

// The fewest whole CSS pixels that are whole device pixels: 1 at ratios 1,
// 2 and 3, 2 at 1.5, 4 at 1.25.
function wholeStep(ratio) {
  for (let step = 1; step < 64; ++step) {
    if (Math.abs(step * ratio - Math.round(step * ratio)) < 1e-6) return step;
  }
  return 1;
}

// Calls `refit` whenever the device pixels to the CSS pixel change (a zoom,
// a window moved to another screen), which need not resize anything.
function watchPixelRatio(refit) {
  const watch = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
      refit();
      watch();
    }, { once: true });
  };
  watch();
}

async function start(loader) {
  document.getElementById('not-started').remove();
  const area = document.getElementById('screen-area');
  // Keys typed before the first run wait for it.
  const early = [];
  let send = (data) => early.push(data);
  wireScreenKeys(document.getElementById('keys'), (data) => send(data));
  const element = document.getElementById('screen');
  const screen = new PcScreen(element, { fontFamily: FONT_FAMILY });
  const keyboard = new Keyboard(element, { label: KEYBOARD_LABEL, send: (data) => send(data) });
  makeScreenReaderSwitch(document.getElementById('screen-reader'), screen, keyboard);
  let host = null;
  // The keys come with the screen, not while the page is still parsed
  // piece by piece: rows of keys growing under a screen shift it.
  document.getElementById('controls').hidden = false;
  let fitted = { width: 0, height: 0, ratio: 0 };
  const refit = () => {
    const box = area.getBoundingClientRect();
    const ratio = pixelRatio();
    const cell = cellFor(box, ratio);
    if (cell.width !== fitted.width || ratio !== fitted.ratio) {
      fitted = { ...cell, ratio };
      screen.setCellSize(cell.width, cell.height, ratio);
      host?.resize();
    }
    // Centred, on a whole number of CSS pixels that is a whole number of
    // device pixels too (the layout counts in fractions of a CSS pixel that
    // a third of one is not): the picture's pixels and the rows' edges then
    // fall on the screen's.
    const step = wholeStep(ratio);
    const margin = (space, size) => `${Math.max(0, Math.round((space - size) / 2 / step) * step)}px`;
    element.style.left = margin(box.width, (cell.width * COLUMNS) / ratio);
    element.style.top = margin(box.height, (cell.height * ROWS) / ratio);
  };
  // Fitted before it is first drawn, so that nothing shifts after.
  refit();

  let frames = 0;
  const countFrame = () => {
    frames += 1;
    // The offline copy is fetched once the first screen is up, not while
    // the program starts.
    if (frames === 1) requestAnimationFrame(() => setTimeout(keepOffline, 0));
  };

  // The module of `current`, started in a task of its own: never on the
  // stack of the run that ended, which would keep that run's module alive.
  const startModule = async (current) => {
    try {
      const program = await loader.take();
      if (host !== current) return;
      program.page = current;
      program.callMain([]);
    } catch (error) {
      current.ended = true;
      screen.showMessage(NOT_LOADED_LINES, MESSAGE_COLOURS);
      console.error('the program did not load:', error);
    }
  };

  // Each run has a fresh module and a fresh host, which takes the keys
  // from now on; they wait for the module.
  const run = () => {
    const current = new ProgramHost(screen, {
      geometry: () => ({
        columns: COLUMNS, rows: ROWS, cellWidth: screen.cell.width, cellHeight: screen.cell.height,
      }),
      onFrame: countFrame,
      onEnd: () => screen.showMessage(ENDED_LINES, MESSAGE_COLOURS),
    });
    host = current;
    setTimeout(() => startModule(current), 0);
  };

  // A key on the ending screen starts the program again; it is not the
  // new run's.
  send = (data) => {
    if (!host) {
      early.push(data);
    } else if (host.ended) {
      run();
    } else {
      host.send(data);
    }
  };

  exposeForTests({ screen, keyboard, framesShown: () => frames, currentRun: () => host });
  // A tap anywhere on the screen's area keeps the keys coming, and on the
  // ending screen starts the program again.
  area.addEventListener('mousedown', (event) => {
    if (event.target !== keyboard.field) event.preventDefault();
  });
  area.addEventListener('pointerdown', () => {
    if (host?.ended) run();
  });
  area.addEventListener('click', () => keyboard.focus());
  // Its size in device pixels changes with the pixel ratio too, where the
  // browser can say so.
  const resized = new ResizeObserver(refit);
  try {
    resized.observe(area, { box: 'device-pixel-content-box' });
  } catch {
    resized.observe(area);
  }
  watchPixelRatio(refit);
  keyboard.focus();
  run();
  for (const data of early.splice(0)) host.send(data);
}

// The site's service worker keeps every file for visits without a network;
// the offline file has everything inside already.
function keepOffline() {
  if (QUIRNALDO_SELF_CONTAINED || !('serviceWorker' in navigator)) return;
  if (!location.protocol.startsWith('http')) return;
  navigator.serviceWorker.register('sw.js').catch((error) => {
    console.warn('no offline copy:', error);
  });
}

// The first run's module loads and starts up while the font does and the
// screen is set up.
const loader = new ProgramLoader({ selfContained: QUIRNALDO_SELF_CONTAINED });
loader.prepare();
document.fonts.load(`16px "${FONT_FAMILY}"`).then(() => start(loader));
