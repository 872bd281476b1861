// The page: an xterm.js terminal of 80x25 cells, scaled to the window and
// centred on black, that runs the program's module; the on-screen keys and
// the screen-reader switch below it.
import { Terminal } from '@xterm/xterm';
import { ProgramHost } from './program_host.js';
import { cellSize, fitTerminal } from './fit.js';
import { measureGlyphs } from './glyph_widths.js';
import { ENDED_LINES, NOT_LOADED_LINES, SCREEN_KEYS, SCREEN_READER_LABEL } from './texts.js';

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
  return term;
}

// The image add-on shows the picture in sixel; without it the program
// draws the picture in half blocks. On the site the add-on is a script of
// its own, fetched alongside the page's, which the network may fail to
// bring.
async function loadImages(term) {
  try {
    const { ImageAddon } = await import('@xterm/addon-image');
    term.loadAddon(new ImageAddon({ sixelSupport: true, iipSupport: false }));
    return true;
  } catch (error) {
    console.warn('pictures in half blocks:', error);
    return false;
  }
}

function makeScreenKeys(container, send) {
  for (const key of SCREEN_KEYS) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = key.label;
    button.setAttribute('aria-label', key.name);
    // The button must not take the keyboard away from the terminal.
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', () => send(key.data));
    container.append(button);
  }
}

function makeScreenReaderSwitch(input, label, term) {
  label.append(SCREEN_READER_LABEL);
  input.addEventListener('change', () => {
    term.options.screenReaderMode = input.checked;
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

// The program's module, fetched and compiled with its data; it runs when
// its main is called.
function loadProgram() {
  return window.createQuirnaldo({ noInitialRun: true, printErr: (text) => console.error(text) });
}

async function start(firstProgram) {
  document.getElementById('not-started').remove();
  const area = document.getElementById('screen-area');
  const term = createTerminal(document.getElementById('terminal'));
  window.term = term;
  const showsSixel = await loadImages(term);

  let host = null;
  let ended = false;

  const refit = () => {
    const box = area.getBoundingClientRect();
    if (fitTerminal(term, { width: box.width, height: box.height }) && host) host.resize();
  };

  // Each run has a fresh module; the next one loads as soon as a run ends.
  let next = firstProgram;
  const run = async () => {
    ended = false;
    await measureGlyphs(term);
    term.reset();
    host = new ProgramHost(term, {
      showsSixel,
      cellSize: () => cellSize(term),
      onEnd: () => {
        ended = true;
        next = loadProgram();
        term.write(messageScreen(ENDED_LINES));
      },
    });
    try {
      const program = await next;
      program.page = host;
      program.callMain([]);
    } catch (error) {
      term.write(messageScreen(NOT_LOADED_LINES));
      console.error('the program did not load:', error);
    }
  };

  const send = (data) => {
    if (ended) {
      run();
    } else if (host) {
      host.send(data);
    }
  };

  term.onData(send);
  area.addEventListener('pointerdown', () => {
    if (ended) run();
  });
  makeScreenKeys(document.getElementById('keys'), send);
  makeScreenReaderSwitch(document.getElementById('screen-reader'),
                         document.getElementById('screen-reader-label'), term);
  new ResizeObserver(refit).observe(area);
  refit();
  term.focus();
  await run();
}

// The module loads while the font does and the terminal is set up.
const firstProgram = loadProgram();
document.fonts.load(`16px "${FONT_FAMILY}"`).then(() => start(firstProgram));
