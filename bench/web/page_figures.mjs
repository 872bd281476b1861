// The figures of the page, one a line ("name: value unit"):
//   node page_figures.mjs SITE_DIR [RUNS]
// the bytes of each file of the site, raw and gzip-compressed, and what a
// first visit transfers; in headless Chromium against a local server, the
// time from navigation to the first complete frame and from a key to the
// complete menu (median of RUNS fresh visits, 10 by default): to the
// frame parsed into the terminal, to the terminal's drawing of it in the
// next animation frame, and to the end of that frame, laid out and
// painted; and the CPU the page takes over 10 s of waiting for a key at
// the menu, from Chromium's own metrics.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launchChromium } from '../../web/chromium.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const webDir = path.resolve(here, '../../web');
const [site, runsText = '10'] = process.argv.slice(2);
if (!site) {
  console.error('usage: node page_figures.mjs SITE_DIR [RUNS]');
  process.exit(2);
}
const runs = Number(runsText);
const IDLE_SECONDS = 10;
// What the page loads; quirnaldo.html is the offline file, fetched by
// nobody.
const FIRST_VISIT = ['index.html', 'quirnaldo.css', 'quirnaldo.js', 'quirnaldo-addon-image.js',
                     'quirnaldo-mono.woff2',
                     'quirnaldo-web.js', 'quirnaldo-web.wasm', 'quirnaldo-web.data'];

function figure(name, value, unit) {
  console.log(`${name}: ${value} ${unit}`);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function sizes() {
  let raw = 0;
  let gzip = 0;
  for (const name of readdirSync(site).sort()) {
    const bytes = readFileSync(path.join(site, name));
    const compressed = gzipSync(bytes, { level: 9 }).length;
    const key = name.replace(/[^a-z0-9]+/gi, '_');
    figure(`web_bytes_${key}`, `${bytes.length} raw, ${compressed} gzip`, 'bytes');
    if (FIRST_VISIT.includes(name)) {
      raw += bytes.length;
      gzip += compressed;
    }
  }
  figure('web_bytes_first_visit', `${raw} raw, ${gzip} gzip`, 'bytes');
}

// When each frame was parsed into the terminal ('written'), drawn by the
// terminal in the animation frame after it ('drawn'), and laid out and
// painted by the browser ('painted').
const marksOf = () => {
  const times = (name) => performance.getEntriesByName(name).map((mark) => mark.startTime);
  return { written: times('quirnaldo-written'), drawn: times('quirnaldo-frame'),
           painted: times('quirnaldo-painted') };
};

async function visit(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('quirnaldo-painted').length > 0);
  const start = await page.evaluate(marksOf);
  // Settled on the picture, then the key.
  await new Promise((resolve) => setTimeout(resolve, 200));
  await page.evaluate(() => {
    window.keyDownAt = null;
    addEventListener('keydown', (event) => { window.keyDownAt ??= event.timeStamp; },
                     { capture: true });
  });
  // A finger holds a key down for longer than the menu takes: its release
  // comes after.
  await page.keyboard.down('Space');
  await page.waitForFunction(() => window.term.buffer.active.getLine(4).translateToString()
    .includes('MENU PRINCIPALE'));
  await new Promise((resolve) => setTimeout(resolve, 200));
  await page.keyboard.up('Space');
  const keyDownAt = await page.evaluate(() => window.keyDownAt);
  const after = await page.evaluate(marksOf);
  const last = (times) => times.filter((time) => time > keyDownAt).pop() - keyDownAt;
  return {
    page, context,
    firstWritten: start.written[0], firstDrawn: start.drawn[0], firstPainted: start.painted[0],
    keyToWritten: last(after.written), keyToDrawn: last(after.drawn),
    keyToPainted: last(after.painted),
  };
}

async function idleCpu(page) {
  const before = await page.metrics();
  await new Promise((resolve) => setTimeout(resolve, IDLE_SECONDS * 1000));
  const after = await page.metrics();
  const busy = after.TaskDuration - before.TaskDuration;
  const elapsed = after.Timestamp - before.Timestamp;
  return (100 * busy) / elapsed;
}

async function main() {
  sizes();
  const { serveFolder } = await import(pathToFileURL(path.join(webDir, 'serve.mjs')).href);
  const server = await serveFolder(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launchChromium();
  try {
    const figures = { firstWritten: [], firstDrawn: [], firstPainted: [], keyToWritten: [],
                      keyToDrawn: [], keyToPainted: [] };
    for (let run = 0; run < runs; ++run) {
      const { context, ...times } = await visit(browser, url);
      for (const name of Object.keys(figures)) figures[name].push(times[name]);
      await context.close();
    }
    const show = (name, times) => figure(`${name}_median`, median(times).toFixed(1),
                                         `ms (of ${times.map((t) => t.toFixed(0)).join(' ')})`);
    show('web_navigation_to_first_frame_written', figures.firstWritten);
    show('web_navigation_to_first_frame_drawn', figures.firstDrawn);
    show('web_navigation_to_first_frame_painted', figures.firstPainted);
    show('web_key_to_menu_written', figures.keyToWritten);
    show('web_key_to_menu_drawn', figures.keyToDrawn);
    show('web_key_to_menu_painted', figures.keyToPainted);
    const { page, context } = await visit(browser, url);
    figure(`web_idle_cpu_menu_${IDLE_SECONDS}s`, (await idleCpu(page)).toFixed(2), '%');
    await context.close();
  } finally {
    await browser.close();
    server.close();
  }
}

await main();
