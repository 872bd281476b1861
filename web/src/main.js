// The page: an xterm.js terminal of 80x25 cells, scaled to the window and
// centred on black, that runs the program's module; the on-screen keys and
// the screen-reader switch beside or below it.
import { Terminal } from '@xterm/xterm';
import { ProgramHost } from './program_host.js';
import { ProgramLoader } from './program_loader.js';
import { deviceCellSize, fitTerminal } from './fit.js';
import { measureGlyphs } from './glyph_widths.js';
import { ScreenReading } from './screen_reading.js';
import { exposeForTests } from './test_hook.js';
import {
  ENDED_LINES, KEYBOARD_LABEL, NOT_LOADED_LINES, SCREEN_KEYS,
} from './texts.js';

const FONT_FAMILY = 'Quirnaldo Mono';
const COLUMNS = 80;
const ROWS = 25;
const LIGHT_GREY = '#aaaaaa';
const BLACK = '#000000';

function createTerminal(element) {
  const term = new Terminal({
    cols: COLUMNS,
    rows: ROWS,
    fontFamily: `"${FONT_FAMILY}", monospace`,
    fontSize: 16,
    lineHeight: 1,
    letterSpacing: 0,
    scrollback: 0,
    cursorStyle: 'underline',
    cursorBlink: true,
    cursorInactiveStyle: 'underline',
    allowProposedApi: true,
    theme: { background: BLACK, foreground: LIGHT_GREY, cursor: LIGHT_GREY },
  });
  term.open(element);
  term.textarea.setAttribute('aria-label', KEYBOARD_LABEL);
  // Tab and Shift+Tab move the focus through the page, as everywhere else:
  // the program ignores Tab on every screen.
  term.attachCustomKeyEventHandler((event) => event.key !== 'Tab');
  return term;
}

// The image add-on shows the picture in sixel; without it the program
// draws the picture in half blocks. On the site the add-on is a script of
// its own, fetched alongside the page's, which the network may fail to
// bring. It loads while the font does.
const imageAddon = import('@xterm/addon-image').then(
  ({ ImageAddon }) => ImageAddon,
  (error) => {
    console.warn('pictures in half blocks:', error);
    return null;
  });

async function loadImages(term) {
  const ImageAddon = await imageAddon;
  if (ImageAddon) term.loadAddon(new ImageAddon({ sixelSupport: true, iipSupport: false }));
  return ImageAddon !== null;
}

// The on-screen keys, written into the page by the build in the order of
// SCREEN_KEYS.
function wireScreenKeys(container, send) {
  container.querySelectorAll('button').forEach((button, index) => {
    // A tap must not take the keyboard away from the terminal.
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', () => send(SCREEN_KEYS[index].data));
  });
}

// Once ticked or unticked, the keys go back to the program.
function makeScreenReaderSwitch(input, term) {
  const reading = new ScreenReading(term, {
    view: document.getElementById('screen-text'),
    announcer: document.getElementById('announcer'),
  });
  input.addEventListener('change', () => {
    reading.setEnabled(input.checked);
    term.focus();
  });
}

// A message of the page's own, centred on the 80x25 screen in light grey
// on black, a blank row between its lines.
function messageScreen(lines) {
  const top = Math.floor((ROWS - lines.length * 2 + 1) / 2);
  let text = '\x1b[0m\x1b[2J\x1b[?25l';
  lines.forEach((line, index) => {
    const column = Math.floor((COLUMNS - line.length) / 2);
    text += `\x1b[${top + index * 2 + 1};${column + 1}H${line}`;
  });
  return text;
}

// The terminal's size in cells and a cell's size in device pixels, for
// which the program draws the picture (the image add-on's layer counts in
// them too, see build.mjs).
function geometryOf(term) {
  const cell = deviceCellSize(term);
  return { columns: term.cols, rows: term.rows, cellWidth: cell.width, cellHeight: cell.height };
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

function nextTask() {
  return new Promise((resolve) => setTimeout(resolve, 0));
}

async function start(loader) {
  document.getElementById('not-started').remove();
  const area = document.getElementById('screen-area');
  // Keys typed before the first run wait for it.
  const early = [];
  let send = (data) => early.push(data);
  wireScreenKeys(document.getElementById('keys'), (data) => send(data));
  const term = createTerminal(document.getElementById('terminal'));
  makeScreenReaderSwitch(document.getElementById('screen-reader'), term);
  let host = null;
  // The keys come with the terminal, not while the page is still parsed
  // piece by piece: rows of keys growing under a screen shift it.
  document.getElementById('controls').hidden = false;
  const refit = () => {
    const box = area.getBoundingClientRect();
    if (fitTerminal(term, { width: box.width, height: box.height }) && host) host.resize();
  };
  // Fitted before it is first drawn, so that nothing shifts after.
  refit();
  // The steps of the start in tasks of their own: a slow phone stays
  // responsive between them.
  await nextTask();
  const showsSixel = await loadImages(term);
  await nextTask();

  let frames = 0;
  const countFrame = () => {
    frames += 1;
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
      term.write(messageScreen(NOT_LOADED_LINES));
      console.error('the program did not load:', error);
    }
  };

  // Each run has a fresh module and a fresh host, which takes the keys
  // from now on; they wait for the module.
  const run = () => {
    const current = new ProgramHost(term, {
      showsSixel,
      geometry: () => geometryOf(term),
      onFrame: countFrame,
      onEnd: () => term.write(messageScreen(ENDED_LINES)),
    });
    host = current;
    term.reset();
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

  exposeForTests({ term, framesShown: () => frames, currentRun: () => host });
  term.onData(send);
  area.addEventListener('pointerdown', () => {
    if (host?.ended) run();
  });
  new ResizeObserver(refit).observe(area);
  watchPixelRatio(refit);
  term.focus();
  await measureGlyphs(term);
  run();
  for (const data of early.splice(0)) host.send(data);
  keepOffline();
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
// terminal is set up.
const loader = new ProgramLoader({ selfContained: QUIRNALDO_SELF_CONTAINED });
loader.prepare();
document.fonts.load(`16px "${FONT_FAMILY}"`).then(() => start(loader));
