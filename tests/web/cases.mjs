// What the page must do, one case a function; each gets an opened page
// (see page_fixture.mjs) and throws Failure when the page falls short.
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import {
  Failure, VGA, analyseScreenshot, check, expectColours, pictureColours, rowText, screenBoxes, screenRows,
  sleep,
  waitForColours,
  waitForPicture, waitForRow, waitForScreen, waitForText,
} from './page_fixture.mjs';
import { KEYBOARD_LABEL, SCREEN_KEYS } from '../../web/src/texts.js';

const PROMPT = " Premi il numero corrispondente all'opzione scelta (1-8) : ";

// The keys a step presses, on the keyboard and on the page's own buttons
// (by the name a screen reader gives them).
const KEYBOARD = {
  Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight', Space: 'Space',
  Enter: 'Enter', Esc: 'Escape', P: 'p', M: 'm',
};
const BUTTONS = {
  Up: 'Freccia su', Down: 'Freccia giù', Left: 'Freccia sinistra', Right: 'Freccia destra',
  Space: 'Spazio', Enter: 'Invio', Esc: 'Esc', P: 'P', M: 'M',
};

// The wasm memories alive and the script's heap in use, after a garbage
// collection; the memories as followed by watchWasmMemories().
async function memoryInUse(page) {
  const session = await page.createCDPSession();
  await session.send('HeapProfiler.collectGarbage');
  const wasmMemories = await page.evaluate(
    () => window.wasmMemoriesSeen.filter((memory) => memory.deref()).length);
  const { usedSize } = await session.send('Runtime.getHeapUsage');
  await session.detach();
  return { wasmMemories, heapUsed: usedSize };
}

// Before the page's scripts: every wasm instance's memory, followed by a
// weak reference that lets it go.
async function watchWasmMemories(page) {
  await page.evaluateOnNewDocument(() => {
    window.wasmMemoriesSeen = [];
    const follow = (instance) => {
      for (const value of Object.values(instance.exports)) {
        if (value instanceof WebAssembly.Memory) window.wasmMemoriesSeen.push(new WeakRef(value));
      }
    };
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = async (...args) => {
      const result = await instantiate.apply(WebAssembly, args);
      follow(result instanceof WebAssembly.Instance ? result : result.instance);
      return result;
    };
    const streaming = WebAssembly.instantiateStreaming;
    WebAssembly.instantiateStreaming = async (...args) => {
      const result = await streaming.apply(WebAssembly, args);
      follow(result.instance);
      return result;
    };
  });
}

export function keyboardOf(page) {
  return (key) => page.keyboard.press(KEYBOARD[key] ?? key);
}

export function buttonsOf(page) {
  return (key) => page.tap(`#keys button[aria-label="${BUTTONS[key] ?? key}"]`);
}

async function expectMenu(page) {
  await waitForRow(page, 23, 11, PROMPT);
  check(await rowText(page, 4, 36, 44) === 'QUIRNALDO', 'no title on row 4');
  check(await rowText(page, 5, 34, 48) === 'MENU PRINCIPALE', 'no heading on row 5');
  check(await rowText(page, 10, 8, 20) === '1) Istruzioni', 'option 1 missing');
  check(await rowText(page, 13, 8, 34) === '2) Proprietà singoli frutti', 'option 2 missing');
  check(await rowText(page, 19, 44, 66) === '8) Uscita dal programma', 'option 8 missing');
  check(await rowText(page, 2, 3, 78) === `╔${'═'.repeat(74)}╗`, 'top border');
  check(await rowText(page, 7, 3, 78) === `╠${'═'.repeat(74)}╣`, 'separator');
  check(await rowText(page, 21, 3, 78) === `╚${'═'.repeat(74)}╝`, 'bottom border');
  check(await rowText(page, 23, 70, 70) === '░', 'no placeholder at row 23, column 70');
  await expectColours(page, 1, 1, 80, VGA.white, VGA.blue);
  await expectColours(page, 2, 3, 78, VGA.white, VGA.blue);
  await expectColours(page, 4, 36, 44, VGA.lightRed, VGA.blue);
  await expectColours(page, 10, 8, 20, VGA.white, VGA.blue);
  await expectColours(page, 23, 11, 70, VGA.lightCyan, VGA.blue);
  await expectColours(page, 25, 1, 80, VGA.white, VGA.blue);
}

// The walk through the options, pressing keys with `press`.
async function walk(page, press) {
  // A fruit page, the bar moved on the way.
  await press('2');
  await waitForText(page, 'Elenco frutti');
  await waitForColours(page, 5, 5, 23, VGA.blue, VGA.brown);
  await expectColours(page, 6, 5, 23, VGA.yellow, VGA.blue);
  await press('Down');
  await press('Down');
  await waitForColours(page, 7, 5, 23, VGA.blue, VGA.brown);
  await expectColours(page, 5, 5, 23, VGA.yellow, VGA.blue);
  await expectColours(page, 6, 5, 23, VGA.yellow, VGA.blue);
  await press('Enter');
  await waitForRow(page, 2, 23, 'N.  3 - Arancia');
  check(await rowText(page, 4, 2, 21) === 'Caratteristiche    |', 'no label on row 4');
  await expectColours(page, 4, 1, 80, VGA.yellow, VGA.blue);
  // Esc alone leaves the page: the decoder's wait ends it.
  await press('Esc');
  await waitForText(page, 'Elenco frutti');
  await waitForColours(page, 5, 5, 23, VGA.blue, VGA.brown);
  await press('M');
  await expectMenu(page);

  // A two-page list turned with P.
  await press('3');
  await waitForText(page, 'Elenco  Caratteristiche');
  await waitForColours(page, 6, 5, 38, VGA.green, VGA.brown);
  await press('P');
  await waitForText(page, 'Elenco  Caratteristiche (2)');
  check(await rowText(page, 6, 6, 39) === '27) Equilibratore della nutrizione', `row 6 of page 2: ${await rowText(page, 6)}`);
  await waitForColours(page, 6, 5, 40, VGA.green, VGA.brown);
  await expectColours(page, 7, 5, 40, VGA.yellow, VGA.green);
  await expectColours(page, 6, 41, 75, VGA.yellow, VGA.green);
  await press('M');
  await expectMenu(page);

  // An element profile, behind its note.
  await press('6');
  await waitForRow(page, 4, 28, 'Una doverosa precisazione');
  await press('Enter');
  await waitForRow(page, 5, 16, 'Elenco principali elementi contenuti nella frutta');
  await waitForColours(page, 8, 6, 26, VGA.red, VGA.lightGrey);
  await expectColours(page, 9, 6, 26, VGA.white, VGA.red);
  await press('Down');
  await waitForColours(page, 9, 6, 26, VGA.red, VGA.lightGrey);
  await press('Enter');
  await waitForRow(page, 2, 2, 'N.  2 - ');
  check(await rowText(page, 5, 2, 18) === 'Caratteristiche |', 'no label on row 5');
  check(await rowText(page, 16, 2, 35) === "E' contenuto nei seguenti frutti :", 'row 16');
  await expectColours(page, 16, 2, 35, VGA.white, VGA.red);
  await press('Space');
  await waitForRow(page, 5, 16, 'Elenco principali elementi contenuti nella frutta');
  await press('M');
  await expectMenu(page);

  // The preparation pages: M in the field goes back, Esc goes on.
  await press('7');
  await waitForRow(page, 21, 26, 'o premi M per tornare al menu ░');
  await expectColours(page, 10, 1, 80, VGA.white, VGA.magenta);
  await press('M');
  await expectMenu(page);
  await press('7');
  await waitForRow(page, 21, 26, 'o premi M per tornare al menu ░');
  await press('Esc');
  await waitForText(page, 'Modi di impiego  (2)');
  check(await rowText(page, 21, 28, 60) === 'Premere ENTER per tornare al menu', 'row 21 of page 2');
  await press('Space');
  await expectMenu(page);
}

// The layout shifts the page has had, summed as the browser reports them.
function layoutShift(page) {
  return page.evaluate(() => new Promise((resolve) => {
    new PerformanceObserver((list, observer) => {
      observer.disconnect();
      resolve(list.getEntries().reduce((sum, entry) => sum + entry.value, 0));
    }).observe({ type: 'layout-shift', buffered: true });
    // With no shift at all the observer is never called.
    requestAnimationFrame(() => setTimeout(() => resolve(0), 0));
  }));
}

// The cursor as the page shows it: at the cell where the program put it,
// an underline along the cell's bottom in the colour of its character.
async function expectCursor(page, row, column, colour) {
  const { cursor, screen } = await page.evaluate(() => ({
    cursor: window.quirnaldoTestHook.cursor(),
    screen: window.quirnaldoTestHook.element.getBoundingClientRect().toJSON(),
  }));
  check(cursor.shown && cursor.row === row - 1 && cursor.column === column - 1,
        `the cursor: ${JSON.stringify(cursor)}, expected at row ${row}, column ${column}`);
  const cell = { width: screen.width / 80, height: screen.height / 25 };
  const near = (a, b) => Math.abs(a - b) < 0.5;
  const { box } = cursor;
  check(near(box.left, screen.left + (column - 1) * cell.width) &&
        near(box.right, screen.left + column * cell.width) &&
        near(box.bottom, screen.top + row * cell.height) &&
        box.bottom - box.top > 0 && box.bottom - box.top <= cell.height / 4,
        `the cursor's box ${JSON.stringify(box)} is not the underline of its cell ${JSON.stringify(cell)}`);
  const rgb = `rgb(${colour.match(/../g).map((part) => parseInt(part, 16)).join(', ')})`;
  check(cursor.colour === rgb, `the cursor is ${cursor.colour}, expected ${rgb}`);
}

async function pictureThenMenu(page, press) {
  await waitForPicture(page);
  const cursorShown = await page.evaluate(() => window.quirnaldoTestHook.cursor().shown);
  check(!cursorShown, 'a cursor over the picture');
  const shift = await layoutShift(page);
  check(shift < 0.01, `the page shifted its layout by ${shift.toFixed(3)} as it started`);
  const rows = await screenRows(page);
  check(!rows.join('').includes('MENU PRINCIPALE'), 'the menu shows before any key');
  await press('Space');
  await expectMenu(page);
  await expectCursor(page, 23, 70, VGA.lightCyan);
  const left = await pictureColours(page);
  check(left.green + left.red + left.brown === 0,
        `the picture stays under the menu: ${JSON.stringify(left)}`);
}

function keyLayout(page) {
  return page.evaluate(() => [...document.querySelectorAll('#keys button')].map((button) => {
    const box = button.getBoundingClientRect();
    return { label: button.textContent, left: box.left, right: box.right,
             top: box.top, bottom: box.bottom, height: box.height, width: box.width };
  }));
}

// Every on-screen key inside the viewport, large enough to tap, and the
// screen as wide as the viewport allows.
async function expectPhoneLayout(page, viewport) {
  const layout = await keyLayout(page);
  check(layout.length === 17, `${layout.length} on-screen keys`);
  for (const key of layout) {
    check(key.left >= 0 && key.right <= viewport.width && key.top >= 0 &&
          key.bottom <= viewport.height, `key ${key.label} outside the viewport`);
    check(key.height >= 40 && key.width >= 40, `key ${key.label} is ${key.width}x${key.height}`);
  }
  const boxes = await screenBoxes(page);
  const { screen } = boxes;
  check(screen.left >= 0 && screen.right <= viewport.width, 'the screen is wider than the phone');
  // Upright, the width is what limits the screen: it takes nearly all of it.
  const share = (screen.right - screen.left) / viewport.width;
  check(share >= 0.95, `the screen takes ${(share * 100).toFixed(1)} % of the phone's width`);
  expectCentred(boxes);
  const overlap = layout.some((key) => key.top < screen.bottom);
  check(!overlap, 'a key covers the screen');
}

function expectCentred({ area, screen, ratio }) {
  const free = [screen.left - area.left, area.right - screen.right,
                screen.top - area.top, area.bottom - screen.bottom];
  check(free.every((gap) => gap >= -0.5), `the screen overflows its area: ${free}`);
  // The screen sits on whole device pixels: at 1.5 of them to the CSS
  // pixel, on every second CSS pixel.
  check(Math.abs(free[0] - free[1]) <= 2.5, `not centred across: ${free}`);
  check(Math.abs(free[2] - free[3]) <= 2.5, `not centred down: ${free}`);
  // Cells one device pixel wider would not fit.
  const width = ((screen.right - screen.left) / 80) * ratio;
  const wider = (width + 1) / width;
  check(((width + 1) * 80) / ratio > area.right - area.left ||
        wider * (screen.bottom - screen.top) > area.bottom - area.top,
        `the screen is smaller than it need be: ${free}, cells ${width} device pixels wide`);
}

// The page's data package with the picture's header announcing more bytes
// than the file holds: the program then ends with a fatal error.
async function shortPicture(page, site) {
  const script = readFileSync(path.join(site, 'quirnaldo-web.js'), 'utf8');
  const entry = /"filename":"\/data\/frutteto.scr","start":(\d+)/.exec(script);
  check(entry, 'the data package does not list frutteto.scr');
  const data = readFileSync(path.join(site, 'quirnaldo-web.data'));
  const lengthAt = Number(entry[1]) + 5;
  data[lengthAt] = 0xff;
  data[lengthAt + 1] = 0xff;
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (request.url().endsWith('/quirnaldo-web.data')) {
      request.respond({ status: 200, contentType: 'application/octet-stream', body: data });
    } else {
      request.continue();
    }
  });
}

export const PREPARE = {
  fatal: shortPicture, restarts: watchWasmMemories,
};

function framesWritten(page) {
  return page.evaluate(() => window.quirnaldoTestHook.framesShown());
}

// The left side of the list's frame (column 3, rows 3 to 22, yellow on
// blue), in device pixels: the pixel columns that are the line's at the
// middle of row 10, and the rows of the screenshot where any of them is
// not.
async function frameSeams(page) {
  const { left, top, cellWidth, cellHeight, ratio } = await page.evaluate(() => {
    const box = window.quirnaldoTestHook.element.getBoundingClientRect();
    return { left: box.left, top: box.top, cellWidth: box.width / 80, cellHeight: box.height / 25,
             ratio: devicePixelRatio };
  });
  const clip = { x: left + 2 * cellWidth, y: top + 2 * cellHeight, width: cellWidth,
                 height: 20 * cellHeight };
  return analyseScreenshot(page, clip, (image, cellHeight, ratio) => {
    const { data } = image;
    // How yellow a pixel is over the blue: its red and green.
    const strength = (x, y) => {
      const at = (y * image.width + x) * 4;
      return (data[at] + data[at + 1]) / 2;
    };
    const middle = Math.round(7.5 * cellHeight * ratio);
    const columns = [];
    for (let x = 0; x < image.width; ++x) if (strength(x, middle) > 100) columns.push(x);
    const broken = [];
    for (let y = 1; y < image.height - 1; ++y) {
      const off = columns.filter((x) => strength(x, y) < 0.6 * strength(x, middle));
      if (off.length > 0) broken.push(`pixel row ${y} of ${image.height}, columns ${off}`);
    }
    return { lines: columns.length, broken, debug: `${image.width}x${image.height} middle ${middle}: ${[...Array(image.width).keys()].map((x) => Math.round(strength(x, middle)))}` };
  }, cellHeight, ratio);
}

// Waits until the current run's record (see the page's test hook)
// satisfies `test`; returns it.
async function waitForRun(page, what, test) {
  const deadline = Date.now() + 5000;
  for (;;) {
    const run = await page.evaluate(() => window.quirnaldoTestHook.run());
    if (run && test(run)) return run;
    if (Date.now() > deadline) {
      throw new Failure(`timed out waiting for ${what}: ${JSON.stringify(run)}\n` +
                        (await screenRows(page)).join('\n'));
    }
    await sleep(20);
  }
}

// The picture's canvas, and the screen it is on, in device pixels; and, in
// a screenshot of the screen (device pixels), how many pixels are lit and
// how many of them are not exactly one of the picture's colours, as a
// picture scaled up with blending has at every edge; and how many rows the
// lit pixels span.
async function pictureSharpness(page) {
  const layer = await page.evaluate(() => {
    const device = (box) => [Math.round(box.width * devicePixelRatio),
                             Math.round(box.height * devicePixelRatio)];
    const { canvas, element } = window.quirnaldoTestHook;
    if (canvas.hidden) return null;
    const screen = element.getBoundingClientRect();
    return { x: screen.left, y: screen.top, width: screen.width, height: screen.height,
             screenPixels: device(screen), pictureDevicePixels: device(canvas.getBoundingClientRect()) };
  });
  if (!layer) return { layer };
  const clip = { x: layer.x, y: layer.y, width: layer.width, height: layer.height };
  const shot = await analyseScreenshot(page, clip, (image, colours) => {
    const { data } = image;
    const exact = new Set(colours);
    let lit = 0;
    let blended = 0;
    let top = image.height;
    let bottom = 0;
    for (let at = 0; at < data.length; at += 4) {
      const hex = ((data[at] << 16) | (data[at + 1] << 8) | data[at + 2]).toString(16).padStart(6, '0');
      if (hex !== '000000') {
        lit += 1;
        const row = Math.floor(at / 4 / image.width);
        top = Math.min(top, row);
        bottom = Math.max(bottom, row + 1);
      }
      if (!exact.has(hex)) blended += 1;
    }
    return { size: [image.width, image.height], lit, blended, litRows: Math.max(0, bottom - top) };
  }, [VGA.black, VGA.green, VGA.red, VGA.brown]);
  return { layer, ...shot };
}

// Waits until the screen's boxes satisfy `test`, then for the layout to
// settle.
async function waitForFit(page, test) {
  const deadline = Date.now() + 5000;
  for (;;) {
    const boxes = await screenBoxes(page);
    if (test(boxes)) break;
    check(Date.now() < deadline, `no refit: ${JSON.stringify(boxes)}`);
    await sleep(20);
  }
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
  return screenBoxes(page);
}

export const CASES = {
  // The picture before any key, then the menu in its texts and colours.
  async start({ page }) {
    await pictureThenMenu(page, keyboardOf(page));
  },

  // The screen-reader switch: the screen's text without its frame for
  // assistive tools, and brief polite announcements, of a new screen's
  // heading and of the entry the bar moves to.
  async reading({ page }) {
    const press = keyboardOf(page);
    await pictureThenMenu(page, press);
    await page.click('#screen-reader');
    const view = () => page.evaluate(() => document.getElementById('screen-text').textContent);
    const said = () => page.evaluate(() => document.getElementById('announcer').textContent);
    const waitToSay = async (what, test) => {
      const deadline = Date.now() + 5000;
      for (;;) {
        const text = await said();
        if (test(text)) return text;
        check(Date.now() < deadline, `never said ${what}; said "${text}"`);
        await sleep(20);
      }
    };
    await waitToSay('the menu', (text) => text.includes('MENU PRINCIPALE'));
    const text = await view();
    check(text.includes('1) Istruzioni') && text.includes('8) Uscita dal programma'),
          `the screen's text: ${text}`);
    check(!/[\u2500-\u259f]/.test(text), `frame characters in the screen's text: ${text}`);
    const live = await page.evaluate(() => [...document.querySelectorAll('[aria-live]')]
      .map((element) => element.getAttribute('aria-live')));
    check(live.length > 0 && live.every((value) => value === 'polite'), `live regions: ${live}`);
    await press('2');
    const list = await waitToSay('the list', (said) => said.includes('Elenco frutti'));
    const first = (await rowText(page, 5, 5, 23)).trim();
    check(list.includes(first), `the list's announcement "${list}" lacks the entry "${first}"`);
    check(list.length < 160, `a long announcement: ${list}`);
    await press('Down');
    const second = (await rowText(page, 6, 5, 23)).trim();
    const moved = await waitToSay('the entry under the bar', (said) => said === second);
    check(!moved.includes('Elenco'), `the bar's move said ${moved}`);
    // Unticked, the page says nothing more.
    await page.click('#screen-reader');
    await press('Down');
    await waitForColours(page, 7, 5, 23, VGA.blue, VGA.brown);
    check(await said() === '', `unticked, the page said "${await said()}"`);
  },

  // A fatal error: its report over the picture, a pause in which keys are
  // dropped, then one key, and the page says the program has ended. A key
  // that a loaded machine delivers after the pause ends the report, as any
  // key then does: the case starts the program again and tries anew.
  async fatal({ page }) {
    const press = keyboardOf(page);
    for (let attempt = 1; ; ++attempt) {
      await waitForText(page, 'Hit any key to return to system');
      const rows = await screenRows(page);
      check(rows.some((row) => /^Bad file mode in module .{8} at address [0-9A-F]{4}:[0-9A-F]{4}$/
        .test(row.trimEnd())), `no report line:\n${rows.join('\n')}`);
      await waitForRun(page, 'the pause', (run) => run.pauses.length > 0);
      await press('x');
      const run = await waitForRun(page, 'the wait after the pause',
                                   (state) => state.waitingForKey || state.ended);
      const [pause] = run.pauses;
      if (pause.to !== null && run.keyTimes.at(-1) < pause.to) {
        check(!run.ended && (await screenRows(page)).some(
          (row) => row.includes('Hit any key to return to system')),
              'a key typed during the pause ended the report');
        break;
      }
      check(attempt < 5, 'the key came after the pause in every one of 5 runs');
      await waitForRow(page, 12, 28, 'Il programma è terminato.');
      await press('x');
    }
    // The report is written over the picture, which shows around it.
    const seen = await pictureSharpness(page);
    check(seen.layer && seen.lit > 0.3 * seen.size[0] * seen.size[1],
          `the picture does not show around the report: ${JSON.stringify(seen)}`);
    await press('x');
    await waitForRow(page, 12, 28, 'Il programma è terminato.');
  },

  async walk({ page }) {
    const press = keyboardOf(page);
    await pictureThenMenu(page, press);
    await walk(page, press);
  },

  // The same walk at a phone's size, on the page's own keys.
  async phone_keys({ page, viewport }) {
    const press = buttonsOf(page);
    await waitForPicture(page);
    await expectPhoneLayout(page, viewport);
    await press('Space');
    await expectMenu(page);
    await walk(page, press);
  },

  // A phone on its side: the keys beside the screen, every one inside the
  // viewport and large enough to tap, and the screen as tall as the phone
  // allows.
  async phone_landscape({ page, viewport }) {
    await waitForPicture(page);
    const layout = await keyLayout(page);
    const boxes = await screenBoxes(page);
    for (const key of layout) {
      check(key.left >= 0 && key.right <= viewport.width && key.top >= 0 &&
            key.bottom <= viewport.height, `key ${key.label} outside the viewport`);
      check(key.height >= 40 && key.width >= 40, `key ${key.label} is ${key.width}x${key.height}`);
      check(key.left >= boxes.screen.right, `key ${key.label} is not beside the screen`);
    }
    const height = boxes.screen.bottom - boxes.screen.top;
    check(height >= viewport.height * 0.8, `the screen is ${height} of ${viewport.height} pixels tall`);
    expectCentred(boxes);
    await buttonsOf(page)('Space');
    await expectMenu(page);
  },

  // The frame's double lines join from row to row, without a seam, at a
  // desktop's size, at phones' with three and with 2.625 device pixels to
  // the CSS pixel, and at windows between, 1.5 and 1.25 (where the layout's
  // rounding falls between device pixels).
  async box_lines({ page }) {
    const sizes = [{ width: 1280, height: 800 },
                   { width: 390, height: 844, deviceScaleFactor: 3 },
                   { width: 412, height: 915, deviceScaleFactor: 2.625 },
                   { width: 1000, height: 700, deviceScaleFactor: 1.5 },
                   { width: 1200, height: 790, deviceScaleFactor: 1.25 }];
    await waitForPicture(page);
    await keyboardOf(page)('Space');
    await expectMenu(page);
    await keyboardOf(page)('2');
    await waitForText(page, 'Elenco frutti');
    for (const size of sizes) {
      await page.setViewport(size);
      // Refitted, and drawn again at the new size.
      let before = null;
      await waitForFit(page, (boxes) => {
        const settled = before && JSON.stringify(before) === JSON.stringify(boxes) &&
          boxes.screen.right <= size.width;
        before = boxes;
        return settled;
      });
      await waitForColours(page, 5, 5, 23, VGA.blue, VGA.brown);
      const seams = await frameSeams(page);
      check(seams.lines > 0, `no frame line found at ${JSON.stringify(size)}: ${seams.debug}`);
      check(seams.broken.length === 0, `the frame's line is broken at ${JSON.stringify(size)}: ` +
            `${seams.broken.slice(0, 5).join('; ')}`);
    }
  },

  // The picture drawn for the screen's own pixels, wherever there are more
  // of them to the CSS pixel: as large as the screen allows, in the
  // picture's exact colours only, no edge blurred.
  async sharp_picture({ page }) {
    const sizes = [{ width: 390, height: 844, deviceScaleFactor: 3 },
                   { width: 412, height: 915, deviceScaleFactor: 2.625 },
                   { width: 1000, height: 700, deviceScaleFactor: 1.5 },
                   { width: 1200, height: 790, deviceScaleFactor: 1.25 },
                   { width: 1280, height: 800, deviceScaleFactor: 2 }];
    await waitForPicture(page);
    for (const size of sizes) {
      await page.setViewport(size);
      // Until the program has drawn the picture again for the new cells.
      const deadline = Date.now() + 5000;
      for (;;) {
        const seen = await pictureSharpness(page);
        const { layer } = seen;
        // The picture as large as the screen allows, not held to a smaller
        // cap than the program's own: the screen's height, less what fits
        // a whole scale.
        if (layer && layer.pictureDevicePixels[1] >= 0.9 * layer.screenPixels[1] &&
            seen.lit > 0 && seen.blended <= seen.lit * 0.002 &&
            seen.litRows >= seen.size[1] * 0.6) break;
        check(Date.now() < deadline, `the picture blurred or held small at ${JSON.stringify(size)}: ` +
              `${JSON.stringify(seen)}`);
        await sleep(20);
      }
    }
  },

  // A smaller and then a larger window: the screen refits, stays centred,
  // and the picture is drawn again at the new size.
  async resize({ page }) {
    await waitForPicture(page);
    const before = await screenBoxes(page);
    expectCentred(before);
    const framesBefore = await framesWritten(page);
    await page.setViewport({ width: 700, height: 900 });
    const narrow = await waitForFit(page, (boxes) => boxes.cell.width < before.cell.width);
    expectCentred(narrow);
    // The program draws the picture again for the new cells.
    await page.waitForFunction((count) => window.quirnaldoTestHook.framesShown() > count,
                               { timeout: 5000 }, framesBefore);
    await waitForPicture(page);
    await keyboardOf(page)('Space');
    await expectMenu(page);
    await page.setViewport({ width: 1600, height: 700 });
    const wide = await waitForFit(page, (boxes) => boxes.cell.width > narrow.cell.width);
    expectCentred(wide);
    await expectMenu(page);
  },

  // Option 8 ends the program and says so; a key starts it again, and so
  // does a tap, from what the page has loaded already.
  async ending({ page }) {
    const press = keyboardOf(page);
    await waitForPicture(page);
    const fetchedAgain = [];
    page.on('request', (request) => {
      if (/quirnaldo-web\.(js|wasm|data)$/.test(request.url())) fetchedAgain.push(request.url());
    });
    await press('Space');
    await expectMenu(page);
    await press('8');
    await waitForRow(page, 12, 28, 'Il programma è terminato.');
    check((await rowText(page, 14)).trim() ===
          'Premi un tasto o tocca lo schermo per avviarlo di nuovo.', 'no hint on row 14');
    await press('x');
    await waitForPicture(page);
    await press('Enter');
    await expectMenu(page);
    await press('8');
    await waitForRow(page, 12, 28, 'Il programma è terminato.');
    await page.click('#screen-area');
    await waitForPicture(page);
    check(fetchedAgain.length === 0, `a restart fetched ${fetchedAgain.join(', ')}`);
  },

  // 200 ends and restarts in a row: each run's module is let go, so the
  // live wasm memories stay one or two and the script's heap stays flat.
  async restarts({ page }) {
    const press = keyboardOf(page);
    const RESTARTS = 200;
    let early = null;
    for (let restart = 1; restart <= RESTARTS; ++restart) {
      await waitForRun(page, 'the picture\'s wait', (run) => run.waitingForKey);
      await press('Space');
      await waitForRow(page, 23, 11, PROMPT);
      await press('8');
      await waitForRow(page, 12, 28, 'Il programma è terminato.');
      await press('x');
      if (restart === 20) early = await memoryInUse(page);
    }
    await waitForPicture(page);
    const late = await memoryInUse(page);
    check(late.wasmMemories > 0, 'no wasm memory followed');
    check(late.wasmMemories <= 2, `${late.wasmMemories} wasm memories alive after ` +
          `${RESTARTS} restarts (${early.wasmMemories} after 20)`);
    const growth = late.heapUsed - early.heapUsed;
    check(growth < 4 * 1024 * 1024, `the heap grew ${growth} bytes from restart 20 to ${RESTARTS}`);
    console.log(`after ${RESTARTS} restarts: ${late.wasmMemories} wasm memories, heap ` +
                `${late.heapUsed} B (${early.heapUsed} B after 20)`);
  },

  // Keys typed on the ending screen: the first starts the program again,
  // the next reach the new run in order, in a hidden tab too.
  async restart_keys({ page, browser }) {
    const press = keyboardOf(page);
    await waitForPicture(page);
    await press('Space');
    await expectMenu(page);
    await press('8');
    await waitForRow(page, 12, 28, 'Il programma è terminato.');
    await page.keyboard.type('x 2');
    await waitForText(page, 'Elenco frutti');
    await press('M');
    await expectMenu(page);
    await press('8');
    await waitForRow(page, 12, 28, 'Il programma è terminato.');
    const other = await browser.newPage();
    await other.bringToFront();
    check(await page.evaluate(() => document.visibilityState) === 'hidden', 'the tab is not hidden');
    await page.keyboard.type('x 3');
    await waitForText(page, 'Elenco  Caratteristiche');
    await page.bringToFront();
    await other.close();
    await waitForColours(page, 6, 5, 38, VGA.green, VGA.brown);
  },

  // A phone's keyboard, which gives its keys as input rather than as keys
  // (key code 229): text, Enter and Backspace as edits of the field, a
  // letter composed and committed. Each reaches the program once, and the
  // field stays empty.
  async phone_input({ page }) {
    const session = await page.target().createCDPSession();
    // A key the phone reports only as "being composed", doing `command`.
    const phoneKey = (command) => session.send('Input.dispatchKeyEvent', {
      type: 'keyDown', key: 'Unidentified', windowsVirtualKeyCode: 229, commands: [command],
    });
    const keysSoFar = async () => (await page.evaluate(() => window.quirnaldoTestHook.run())).keyTimes.length;
    const fieldIsEmpty = async (what) => {
      const value = await page.evaluate(() => window.quirnaldoTestHook.keyboard.value);
      check(value === '', `after ${what} the field holds ${JSON.stringify(value)}`);
    };
    await waitForPicture(page);
    await page.tap('#screen');
    await session.send('Input.insertText', { text: ' ' });
    await expectMenu(page);
    await session.send('Input.insertText', { text: '2' });
    await waitForText(page, 'Elenco frutti');
    await fieldIsEmpty('typing');
    await waitForColours(page, 5, 5, 23, VGA.blue, VGA.brown);
    await phoneKey('insertNewline');
    await waitForRow(page, 2, 23, 'N.  1 - ');
    await fieldIsEmpty('Enter');
    const before = await keysSoFar();
    await phoneKey('deleteBackward');
    await waitForRun(page, 'the Backspace', (run) => run.keyTimes.length === before + 1);
    await fieldIsEmpty('Backspace');
    // A letter composed, then committed: sent once, when committed.
    await session.send('Input.imeSetComposition', { text: 'è', selectionStart: 1, selectionEnd: 1 });
    check(await keysSoFar() === before + 1, 'a letter still composed reached the program');
    await session.send('Input.insertText', { text: 'è' });
    await waitForText(page, 'Elenco frutti');
    check(await keysSoFar() === before + 2, `the composed letter came ${await keysSoFar() - before - 1} times`);
    await fieldIsEmpty('a composed letter');
    await session.detach();
  },

  // Keys typed on the keyboard outside ASCII: the euro sign leaves the
  // picture as any key does, ø (which CP437 lacks) moves no bar, è leaves
  // a record page.
  async accents({ page }) {
    await waitForPicture(page);
    await page.keyboard.type('€');
    await expectMenu(page);
    await page.keyboard.type('2');
    await waitForText(page, 'Elenco frutti');
    await waitForColours(page, 5, 5, 23, VGA.blue, VGA.brown);
    await page.keyboard.type('ø');
    await page.keyboard.press('ArrowDown');
    await waitForColours(page, 6, 5, 23, VGA.blue, VGA.brown);
    await page.keyboard.press('Enter');
    await waitForRow(page, 2, 23, 'N.  2 - ');
    await page.keyboard.type('è');
    await waitForText(page, 'Elenco frutti');
    await waitForColours(page, 5, 5, 23, VGA.blue, VGA.brown);
  },

  // Tab and Shift+Tab lead out of the screen's keyboard to the on-screen keys and
  // the screen-reader switch and back; the switch, once ticked, hands the
  // keys back to the program. Every control has an Italian name.
  async keyboard({ page, browser, url }) {
    await waitForPicture(page);
    const focused = () => page.evaluate(() => {
      const element = document.activeElement;
      if (element === window.quirnaldoTestHook.keyboard) return 'screen';
      return element.getAttribute('aria-label') ?? element.id;
    });
    check(await focused() === 'screen', `the page starts with ${await focused()} focused`);
    const label = await page.evaluate(() => window.quirnaldoTestHook.keyboard
      .getAttribute('aria-label'));
    check(label === KEYBOARD_LABEL, `the screen's keyboard is labelled "${label}"`);
    await page.keyboard.press('Tab');
    check(await focused() === SCREEN_KEYS[0].name, `Tab went to ${await focused()}`);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    check(await focused() === 'screen', `Shift+Tab went to ${await focused()}`);
    const passed = [];
    while (passed.length < 40 && await focused() !== 'screen-reader') {
      await page.keyboard.press('Tab');
      passed.push(await focused());
    }
    check(await focused() === 'screen-reader', `Tab never reached the switch: ${passed}`);
    check(SCREEN_KEYS.every((key) => passed.includes(key.name)), `Tab passed ${passed}`);
    await page.keyboard.press('Space');
    check(await page.evaluate(() => document.getElementById('screen-reader').checked),
          'Space did not tick the switch');
    check(await focused() === 'screen', `the switch left ${await focused()} focused`);
    await page.keyboard.press('Space');
    await expectMenu(page);
    check(await page.evaluate(() => document.getElementById('screen-reader').checked),
          'the next Space unticked the switch');
    await page.keyboard.press('2');
    await waitForText(page, 'Elenco frutti');
    // A focused on-screen key works from the keyboard too.
    await page.focus(`#keys button[aria-label="${BUTTONS.M}"]`);
    await page.keyboard.press('Enter');
    await expectMenu(page);
    // A click on the black beside the screen keeps the keys going to it.
    const { area, screen } = await screenBoxes(page);
    check(screen.left - area.left >= 4, `no margin beside the screen: ${JSON.stringify({ area, screen })}`);
    await page.mouse.click(area.left + 2, (area.top + area.bottom) / 2);
    check(await focused() === 'screen', `a click beside the screen left ${await focused()} focused`);
    await page.keyboard.press('2');
    await waitForText(page, 'Elenco frutti');
    // Control and V pastes, and the pasted text is typed, its line break as
    // Enter: the list's first fruit opens (a page from disk may not use the
    // clipboard).
    if (url.startsWith('http')) {
      await browser.defaultBrowserContext().overridePermissions(
        new URL(url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      await page.evaluate(() => navigator.clipboard.writeText('\n'));
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyV');
      await page.keyboard.up('Control');
      await waitForRow(page, 2, 23, 'N.  1 - ');
      const value = await page.evaluate(() => window.quirnaldoTestHook.keyboard.value);
      check(value === '', `the paste stayed in the field: ${JSON.stringify(value)}`);
    }
  },

  // The site installs as an app; after one visit it works with the server
  // gone: the program starts, ends and starts again, and every page of the
  // book loads.
  async offline({ page, server, site, url }) {
    await waitForPicture(page);
    await page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.ready;
      return registration.active?.state === 'activated' && navigator.serviceWorker.controller;
    }, { timeout: 20000 });
    // Chromium's own judgement of the manifest, the icons and the worker.
    const session = await page.target().createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0,
          `not installable: ${installabilityErrors.map((error) => error.errorId).join(', ')}`);
    await session.detach();
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
    const gone = await fetch(url).then(() => false, () => true);
    check(gone, 'the server still answers');
    // The browser's own failed requests, if any, are not the page's.
    await page.reload();
    await waitForPicture(page);
    const press = keyboardOf(page);
    await press('Space');
    await expectMenu(page);
    await press('8');
    await waitForRow(page, 12, 28, 'Il programma è terminato.');
    await press('x');
    await waitForPicture(page);
    const book = path.join(site, 'libro');
    const pages = existsSync(book)
      ? readdirSync(book, { recursive: true }).filter((name) => name.endsWith('.html')) : [];
    for (const name of pages) {
      const response = await page.goto(new URL(`libro/${name}`, url).href);
      check(response.ok(), `libro/${name}: ${response.status()}`);
      const text = await page.evaluate(() => document.body.innerText.trim());
      check(text.length > 0, `libro/${name} is empty offline`);
    }
    console.log(`offline: the program and ${pages.length} pages of the book`);
  },
};
