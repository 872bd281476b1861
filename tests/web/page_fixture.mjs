// Opens the built page in headless Chromium, from the local server or from
// disk with every request refused, and reads its screen: the text of each
// row and the colours of each cell, as the user sees them.
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium } from '../../web/chromium.mjs';

export const VGA = {
  black: '000000', blue: '0000aa', green: '00aa00', cyan: '00aaaa', red: 'aa0000',
  magenta: 'aa00aa', brown: 'aa5500', lightGrey: 'aaaaaa', darkGrey: '555555',
  lightBlue: '5555ff', lightGreen: '55ff55', lightCyan: '55ffff', lightRed: 'ff5555',
  lightMagenta: 'ff55ff', yellow: 'ffff55', white: 'ffffff',
};

const WAIT_MS = 5000;
const POLL_MS = 20;

export class Failure extends Error {}

export function check(condition, message) {
  if (!condition) throw new Failure(message);
}

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Opens a browser page on the site; `mode` is 'server' or 'file'.
// `prepare`, when given, is called with the page before it navigates; it
// may return patterns of console messages the case expects.
export async function openPage({ site, mode, server, viewport, prepare }) {
  const browser = await launchChromium(['--font-render-hinting=none']);
  const page = await browser.newPage();
  await page.setViewport(viewport ?? { width: 1280, height: 800 });
  const problems = [];
  const expected = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (expected.some((pattern) => pattern.test(message.text()))) return;
    if (message.type() === 'error' || message.type() === 'warn') {
      problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  let url;
  if (mode === 'file') {
    url = pathToFileURL(path.join(site, 'quirnaldo.html')).href;
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      // Only the file itself and what it holds inside.
      if (request.url() === url || request.url().startsWith('data:')) {
        request.continue();
      } else {
        problems.push(`request refused: ${request.url().slice(0, 80)}`);
        request.abort();
      }
    });
  } else {
    url = `http://127.0.0.1:${server.address().port}/`;
    page.on('request', (request) => {
      if (!request.url().startsWith(url) && !request.url().startsWith('data:')) {
        problems.push(`request to another host: ${request.url().slice(0, 80)}`);
      }
    });
  }
  if (prepare) expected.push(...((await prepare(page, site)) ?? []));
  await page.goto(url);
  // The cases read the screen through the page's test hook, there once its
  // script has started.
  await page.waitForFunction(() => window.quirnaldoTestHook, { timeout: 10000 });
  return { browser, page, problems, url };
}

// The screen's 25 rows as text.
export function screenRows(page) {
  return page.evaluate(() => Array.from({ length: 25 },
                                        (_, row) => window.quirnaldoTestHook.rowText(row)));
}

// Row `row` (1-based) from column `first` to `last` (1-based, inclusive).
export async function rowText(page, row, first = 1, last = 80) {
  return (await screenRows(page))[row - 1].slice(first - 1, last);
}

// The foreground and background of each cell of row `row` from column
// `first` to `last`, as six hex digits, as the page shows them: a blank
// shows no foreground.
export function rowColours(page, row, first, last) {
  return page.evaluate((row, first, last) => {
    const colours = [];
    for (let column = first; column <= last; ++column) {
      const cell = window.quirnaldoTestHook.cell(column - 1, row - 1);
      colours.push({ fg: cell.foreground?.slice(1) ?? null, bg: cell.background?.slice(1) ?? null });
    }
    return colours;
  }, row, first, last);
}

// Every cell of the span in `fg` on `bg`; blanks on `bg`.
export async function expectColours(page, row, first, last, fg, bg) {
  const colours = await rowColours(page, row, first, last);
  const wrong = colours.findIndex((colour) => colour.bg !== bg || (colour.fg !== null && colour.fg !== fg));
  const seen = wrong < 0 ? '' : `${colours[wrong].fg ?? '(blank)'} on ${colours[wrong].bg}`;
  check(wrong < 0, `row ${row}, column ${first + wrong}: ${seen}, expected ${fg} on ${bg}`);
}

// Waits until `test` (given the screen's rows) holds.
export async function waitForScreen(page, what, test) {
  const deadline = Date.now() + WAIT_MS;
  let rows = [];
  while (Date.now() < deadline) {
    rows = await screenRows(page);
    if (test(rows)) return rows;
    await sleep(POLL_MS);
  }
  throw new Failure(`timed out waiting for ${what}; the screen:\n${rows.join('\n')}`);
}

export function waitForText(page, text) {
  return waitForScreen(page, `"${text}"`, (rows) => rows.some((row) => row.includes(text)));
}

export function waitForRow(page, row, first, text) {
  return waitForScreen(page, `"${text}" at row ${row}, column ${first}`,
                       (rows) => rows[row - 1].slice(first - 1).startsWith(text));
}

// Waits until the colours of a span are `fg` on `bg`.
export async function waitForColours(page, row, first, last, fg, bg) {
  const deadline = Date.now() + WAIT_MS;
  for (;;) {
    try {
      await expectColours(page, row, first, last, fg, bg);
      return;
    } catch (failure) {
      if (Date.now() > deadline) throw failure;
    }
    await sleep(POLL_MS);
  }
}

// A screenshot of `clip` (CSS pixels, taken in device pixels), decoded in
// the page and handed there to `analyse` as { width, height, data } (RGBA
// bytes) with `args`; what it returns.
export async function analyseScreenshot(page, clip, analyse, ...args) {
  const png = await page.screenshot({ clip, encoding: 'base64' });
  return page.evaluate(async (png, source, args) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d', { willReadFrequently: true });
    context.drawImage(image, 0, 0);
    const { data } = context.getImageData(0, 0, image.width, image.height);
    const analysis = new Function(`return (${source})`)();
    return analysis({ width: image.width, height: image.height, data }, ...args);
  }, png, analyse.toString(), args);
}

// How many pixels of the picture's four colours, exactly the VGA ones, the
// screen's canvas holds.
export function pictureColours(page) {
  return page.evaluate(() => {
    const counts = { black: 0, green: 0, red: 0, brown: 0, other: 0 };
    const colours = { black: [0, 0, 0], green: [0, 170, 0], red: [170, 0, 0], brown: [170, 85, 0] };
    const nameOf = (r, g, b) => Object.keys(colours).find((name) => {
      const [cr, cg, cb] = colours[name];
      return r === cr && g === cg && b === cb;
    }) ?? 'other';
    const screen = window.quirnaldoTestHook.canvas;
    const copy = document.createElement('canvas');
    copy.width = screen.width;
    copy.height = screen.height;
    const context = copy.getContext('2d', { willReadFrequently: true });
    context.drawImage(screen, 0, 0);
    const { data } = context.getImageData(0, 0, copy.width, copy.height);
    for (let i = 0; i < data.length; i += 4) {
      counts[nameOf(data[i], data[i + 1], data[i + 2])] += 1;
    }
    return counts;
  });
}

export async function waitForPicture(page) {
  const deadline = Date.now() + WAIT_MS;
  let counts;
  while (Date.now() < deadline) {
    counts = await pictureColours(page);
    if (counts.green > 1000 && counts.red > 1000 && counts.brown > 1000) return counts;
    await sleep(POLL_MS);
  }
  throw new Failure(`no picture in green, red and brown: ${JSON.stringify(counts)}`);
}

// The boxes of the area free for the screen and of the screen itself.
export function screenBoxes(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const { left, top, right, bottom } = element.getBoundingClientRect();
      return { left, top, right, bottom };
    };
    return {
      area: box(document.getElementById('screen-area')),
      screen: box(window.quirnaldoTestHook.element),
      cell: window.quirnaldoTestHook.cellSize(),
      ratio: window.devicePixelRatio,
    };
  });
}
