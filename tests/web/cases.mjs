// What the page must do, one case a function; each gets an opened page
// (see page_fixture.mjs) and throws Failure when the page falls short.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import {
  VGA, check, expectColours, halfBlockPicture, pictureColours, rowText, screenBoxes, screenRows,
  sleep,
  waitForColours,
  waitForPicture, waitForRow, waitForScreen, waitForText,
} from './page_fixture.mjs';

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

async function pictureThenMenu(page, press) {
  await waitForPicture(page);
  const rows = await waitForScreen(page, 'the picture alone', () => true);
  check(!rows.join('').includes('MENU PRINCIPALE'), 'the menu shows before any key');
  await press('Space');
  await expectMenu(page);
  const left = await pictureColours(page);
  check(left.green + left.red + left.brown === 0,
        `the picture stays under the menu: ${JSON.stringify(left)}`);
}

// Every on-screen key inside the viewport, large enough to tap, and the
// screen as wide as the viewport allows.
async function expectPhoneLayout(page, viewport) {
  const layout = await page.evaluate(() => [...document.querySelectorAll('#keys button')].map(
    (button) => {
      const box = button.getBoundingClientRect();
      return { label: button.textContent, left: box.left, right: box.right,
               top: box.top, bottom: box.bottom, height: box.height, width: box.width };
    }));
  check(layout.length === 17, `${layout.length} on-screen keys`);
  for (const key of layout) {
    check(key.left >= 0 && key.right <= viewport.width && key.top >= 0 &&
          key.bottom <= viewport.height, `key ${key.label} outside the viewport`);
    check(key.height >= 40 && key.width >= 40, `key ${key.label} is ${key.width}x${key.height}`);
  }
  const boxes = await screenBoxes(page);
  const { screen } = boxes;
  check(screen.left >= 0 && screen.right <= viewport.width, 'the screen is wider than the phone');
  expectCentred(boxes);
  const overlap = layout.some((key) => key.top < screen.bottom);
  check(!overlap, 'a key covers the screen');
}

function expectCentred({ area, screen }) {
  const free = [screen.left - area.left, area.right - screen.right,
                screen.top - area.top, area.bottom - screen.bottom];
  check(free.every((gap) => gap >= -0.5), `the screen overflows its area: ${free}`);
  check(Math.abs(free[0] - free[1]) <= 1.5, `not centred across: ${free}`);
  check(Math.abs(free[2] - free[3]) <= 1.5, `not centred down: ${free}`);
  // Cells are whole pixels, and one pixel wider would not fit.
  const width = (screen.right - screen.left) / 80;
  check(Math.abs(width - Math.round(width)) < 0.01, `cells ${width} pixels wide`);
  const wider = (width + 1) / width;
  check((width + 1) * 80 > area.right - area.left ||
        wider * (screen.bottom - screen.top) > area.bottom - area.top,
        `the screen is smaller than it need be: ${free}`);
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

// The image add-on's script refused on its way from the server, as when
// the network fails.
async function refuseImageAddon(page) {
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (request.url().endsWith('/quirnaldo-addon-image.js')) {
      request.abort('failed');
    } else {
      request.continue();
    }
  });
  return [/^Failed to load resource: net::ERR_FAILED$/, /^pictures in half blocks:/];
}

export const PREPARE = { fatal: shortPicture, half_blocks: refuseImageAddon };

function framesWritten(page) {
  return page.evaluate(() => performance.getEntriesByName('quirnaldo-written').length);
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
    // The screen-reader switch gives the screen's text to assistive tools.
    await page.click('#screen-reader');
    await page.waitForFunction(() => document.querySelector('.xterm-accessibility-tree')
      ?.textContent.includes('MENU PRINCIPALE'), { timeout: 5000 });
    check(await page.evaluate(() => window.term.options.screenReaderMode), 'no screen reader mode');
  },

  // A fatal error: its report over the picture, a pause in which keys are
  // dropped, then one key, and the page says the program has ended.
  async fatal({ page }) {
    const press = keyboardOf(page);
    await waitForText(page, 'Hit any key to return to system');
    const rows = await screenRows(page);
    check(rows.some((row) => /^Bad file mode in module .{8} at address [0-9A-F]{4}:[0-9A-F]{4}$/
      .test(row.trimEnd())), `no report line:\n${rows.join('\n')}`);
    await press('x');
    await sleep(600);
    check((await screenRows(page)).some((row) => row.includes('Hit any key to return to system')),
          'a key typed during the pause ended the report');
    await press('x');
    await waitForRow(page, 12, 28, 'Il programma è terminato.');
  },

  // Without the image add-on the picture is drawn in block characters, in
  // its own colours and the means of them where a quadrant covers two,
  // before any key; a key still brings the menu.
  async half_blocks({ page }) {
    const deadline = Date.now() + 5000;
    let picture;
    for (;;) {
      picture = await halfBlockPicture(page);
      if (picture.halfBlocks > 200) break;
      check(Date.now() < deadline, `no half-block picture: ${JSON.stringify(picture)}`);
      await sleep(20);
    }
    const { colours } = picture;
    for (const colour of ['green', 'red', 'brown']) {
      check(colours[colour] > 100, `little ${colour} in the picture: ${JSON.stringify(picture)}`);
    }
    // A mean of black, green (00aa00), red (aa0000) and brown (aa5500) has
    // no blue, and neither red nor green above aa.
    const isMean = (name) => {
      const match = /^other ([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/.exec(name);
      return match !== null && parseInt(match[1], 16) <= 0xaa &&
        parseInt(match[2], 16) <= 0xaa && match[3] === '00';
    };
    const others = Object.keys(colours).filter(
      (name) => !['black', 'green', 'red', 'brown', 'default'].includes(name) && !isMean(name));
    check(others.length === 0, `colours outside the picture's: ${JSON.stringify(others)}`);
    check(Object.values(await pictureColours(page)).every((pixels) => pixels === 0),
          'a sixel picture although the add-on did not load');
    const rows = await screenRows(page);
    check(!rows.join('').includes('MENU PRINCIPALE'), 'the menu shows before any key');
    await keyboardOf(page)('Space');
    await expectMenu(page);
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

  // A smaller and then a larger window: the screen refits, stays centred,
  // and the picture is drawn again at the new size.
  async resize({ page }) {
    await waitForPicture(page);
    const before = await screenBoxes(page);
    expectCentred(before);
    const framesBefore = await framesWritten(page);
    await page.setViewport({ width: 700, height: 900 });
    const narrow = await waitForFit(page, (boxes) => boxes.fontSize < before.fontSize);
    expectCentred(narrow);
    // The program draws the picture again for the new cells.
    await page.waitForFunction((count) => performance.getEntriesByName('quirnaldo-written')
      .length > count, { timeout: 5000 }, framesBefore);
    await waitForPicture(page);
    await keyboardOf(page)('Space');
    await expectMenu(page);
    await page.setViewport({ width: 1600, height: 700 });
    const wide = await waitForFit(page, (boxes) => boxes.fontSize > narrow.fontSize);
    expectCentred(wide);
    await expectMenu(page);
  },

  // Option 8 ends the program and says so; a key starts it again, and so
  // does a tap.
  async ending({ page }) {
    const press = keyboardOf(page);
    await waitForPicture(page);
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
  },
};
