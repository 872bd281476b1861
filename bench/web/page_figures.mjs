// The figures of the page, one a line ("name: value unit"), measured in one
// run beside a static page of the same 80x25 text:
//   node page_figures.mjs SITE_DIR [RUNS] [--no-lighthouse]
// In headless Chromium against the site's own server (compressed forms and
// all), median of RUNS fresh visits (5 by default): navigation to the first
// painted screen, and a key to the painted menu; the bytes a first visit
// transfers (as sent, compressed) and a restart; the CPU over 10 s waiting
// at the menu; the script heap and the wasm memories alive after 200
// restarts; Lighthouse's scores, mobile and desktop (lighthouse from
// web/node_modules, CHROME_PATH or /usr/bin/chromium).
//
// Everything is measured from outside the page: a script injected before
// the page's own notes, at each animation frame, whether the screen it
// waits for is there, and takes the end of that frame (a task posted from
// it, run once the frame is laid out and painted) as its paint.
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { launchChromium } from '../../web/chromium.mjs';
import { figure, lighthouseScores, median } from './figures.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const webDir = path.resolve(here, '../../web');
const args = process.argv.slice(2);
const lighthouse = !args.includes('--no-lighthouse');
const [site, runsText = '5'] = args.filter((arg) => !arg.startsWith('--'));
if (!site) {
  console.error('usage: node page_figures.mjs SITE_DIR [RUNS] [--no-lighthouse]');
  process.exit(2);
}
const runs = Number(runsText);
const IDLE_SECONDS = 10;
const RESTARTS = 200;
const VIEWPORT = { width: 1280, height: 800 };

// Injected before any script of the page: window.benchPaint(test) resolves
// with the time the first frame in which test() holds was painted, and how
// many frames had run their animation callbacks since the key (that one
// included).
function paintWatcher() {
  window.benchPaint = (test) => new Promise((resolve) => {
    let frames = 0;
    const frame = () => {
      if (window.benchKeyDown !== null) frames += 1;
      if (!test()) {
        requestAnimationFrame(frame);
        return;
      }
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve({ time: performance.now(), frames });
      channel.port2.postMessage(null);
    };
    requestAnimationFrame(frame);
  });
  window.benchKeyDown = null;
  addEventListener('keydown', (event) => { window.benchKeyDown ??= event.timeStamp; },
                   { capture: true });
  // Every wasm memory, followed weakly.
  window.benchMemories = [];
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async (...parts) => {
    const result = await instantiate.apply(WebAssembly, parts);
    const instance = result instanceof WebAssembly.Instance ? result : result.instance;
    for (const value of Object.values(instance.exports)) {
      if (value instanceof WebAssembly.Memory) window.benchMemories.push(new WeakRef(value));
    }
    return result;
  };
}

// What each page shows first and after the key, as seen from outside.
const SCREENS = {
  program: {
    first: () => window.quirnaldoTestHook?.framesShown() > 0,
    menu: () => window.quirnaldoTestHook.rowText(4).includes('MENU PRINCIPALE'),
  },
  static: {
    first: () => document.fonts.status === 'loaded' && document.getElementById('first'),
    menu: () => document.getElementById('menu')?.hidden === false,
  },
};

// The static page: the menu's cells as the program's page shows them, in
// the same font, size and colours; a key shows the menu in place of the
// first screen, as the program's page does after its picture.
async function staticPage(browser, url, folder) {
  const page = await browser.newPage();
  await page.setViewport(VIEWPORT);
  await page.goto(url);
  await page.waitForFunction(() => window.quirnaldoTestHook?.run()?.waitingForKey);
  await page.keyboard.press('Space');
  await page.waitForFunction(SCREENS.program.menu);
  const { html, fontSize } = await page.evaluate(() => {
    const hook = window.quirnaldoTestHook;
    const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;');
    let text = '';
    for (let row = 0; row < 25; ++row) {
      let run = '';
      let style = '';
      let foreground = '#aaaaaa';
      for (let column = 0; column < 80; ++column) {
        const cell = hook.cell(column, row);
        // A blank keeps the colour of the run it is in.
        foreground = cell.foreground ?? foreground;
        const next = `color:${foreground};background:${cell.background}`;
        if (next !== style && run) {
          text += `<span style="${style}">${escape(run)}</span>`;
          run = '';
        }
        style = next;
        run += cell.glyph.trim() ? cell.glyph : ' ';
      }
      text += `<span style="${style}">${escape(run)}</span>\n`;
    }
    // The font size at which the text is as wide as the program's screen.
    const width = hook.element.getBoundingClientRect().width;
    return { html: text, fontSize: width / 80 / 0.6021 };
  });
  await page.goto('about:blank');
  const pre = (id, hidden) => `<pre id="${id}"${hidden ? ' hidden' : ''}>${html}</pre>`;
  const document = `<!doctype html><html lang="it"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Quirnaldo, statico</title><style>
@font-face{font-family:Q;src:url(quirnaldo-mono.woff2) format('woff2');font-display:block}
html,body{margin:0;height:100%;background:#000}
body{display:flex;align-items:center;justify-content:center}
pre{margin:0;font:${fontSize}px/1 Q,monospace}
</style>
<link rel="preload" href="quirnaldo-mono.woff2" as="font" type="font/woff2" crossorigin>
</head><body>${pre('first', false)}${pre('menu', true)}
<script>addEventListener('keydown',()=>{first.hidden=true;menu.hidden=false},{once:true})</script>
</body></html>\n`;
  writeFileSync(path.join(folder, 'index.html'), document);
  copyFileSync(path.join(site, 'quirnaldo-mono.woff2'), path.join(folder, 'quirnaldo-mono.woff2'));
  const bytes = Buffer.from(document);
  writeFileSync(path.join(folder, 'index.html.gz'), gzipSync(bytes, { level: 9 }));
  writeFileSync(path.join(folder, 'index.html.br'), brotliCompressSync(bytes));
}

// One fresh visit: the times, and the bytes as transferred.
async function visit(browser, url, screens) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(VIEWPORT);
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  let bytes = 0;
  session.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
  await page.evaluateOnNewDocument(paintWatcher);
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  const { time: first } = await page.evaluate(`benchPaint(${screens.first})`);
  const start = await page.evaluate(() => performance.timeOrigin);
  // Settled on the first screen, the key held down for longer than the
  // menu takes, as a finger does.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));
  const painted = page.evaluate(`benchPaint(${screens.menu})`);
  await page.keyboard.down('Space');
  const menu = await painted;
  await page.keyboard.up('Space');
  const keyDown = await page.evaluate(() => window.benchKeyDown);
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 500)));
  return {
    context, page, session, start, first, keyToMenu: menu.time - keyDown, menuFrames: menu.frames,
    bytes: () => bytes,
  };
}

async function idleCpu(page) {
  const before = await page.metrics();
  await new Promise((resolve) => setTimeout(resolve, IDLE_SECONDS * 1000));
  const after = await page.metrics();
  return (100 * (after.TaskDuration - before.TaskDuration)) / (after.Timestamp - before.Timestamp);
}

// Ends and starts the program RESTARTS times; the bytes those restarts
// transferred, and what stays in memory.
async function restarts({ page, session, bytes }) {
  const sent = bytes();
  const row = (n) => page.evaluate((n) => window.quirnaldoTestHook.rowText(n), n);
  const waitFor = async (what) => {
    await page.waitForFunction(what, { polling: 20 });
  };
  for (let count = 0; count < RESTARTS; ++count) {
    if (!(await row(22)).includes('Premi il numero')) {
      await waitFor(() => window.quirnaldoTestHook.run()?.waitingForKey);
      await page.keyboard.press('Space');
      await waitFor(() => window.quirnaldoTestHook.rowText(22).includes('Premi il numero'));
    }
    await page.keyboard.press('8');
    await waitFor(() => window.quirnaldoTestHook.run()?.ended);
    await page.keyboard.press('x');
  }
  await waitFor(() => window.quirnaldoTestHook.run()?.waitingForKey);
  await session.send('HeapProfiler.collectGarbage');
  const heap = await session.send('Runtime.getHeapUsage');
  const memories = await page.evaluate(() => window.benchMemories
    .map((memory) => memory.deref()).filter(Boolean).map((memory) => memory.buffer.byteLength));
  return { sent: bytes() - sent, heap: heap.usedSize, memories };
}

async function main() {
  const { serveFolder } = await import(pathToFileURL(path.join(webDir, 'serve.mjs')).href);
  const staticFolder = mkdtempSync(path.join(os.tmpdir(), 'quirnaldo-static-'));
  const server = await serveFolder(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launchChromium();
  let staticServer;
  try {
    await staticPage(browser, url, staticFolder);
    staticServer = await serveFolder(staticFolder);
    const urls = { program: url, static: `http://127.0.0.1:${staticServer.address().port}/` };
    const figures = {};
    for (const name of Object.keys(urls)) {
      figures[name] = { first: [], keyToMenu: [], menuFrames: [], bytes: [] };
    }
    for (let run = 0; run < runs; ++run) {
      for (const name of Object.keys(urls)) {
        const result = await visit(browser, urls[name], SCREENS[name]);
        figures[name].first.push(result.first);
        figures[name].keyToMenu.push(result.keyToMenu);
        figures[name].menuFrames.push(result.menuFrames);
        figures[name].bytes.push(result.bytes());
        await result.context.close();
      }
    }
    const show = (name, times) => figure(`${name}_median`, median(times).toFixed(1),
                                         `ms (of ${times.map((t) => t.toFixed(0)).join(' ')})`);
    for (const name of Object.keys(urls)) {
      show(`web_${name}_navigation_to_first_painted_screen`, figures[name].first);
      show(`web_${name}_key_to_painted_menu`, figures[name].keyToMenu);
      figure(`web_${name}_frames_from_key_to_painted_menu`, figures[name].menuFrames.join(' '),
             '(1: the first frame after the key)');
      figure(`web_${name}_bytes_first_visit`, median(figures[name].bytes), 'bytes sent');
    }
    const ratio = (what) => (median(figures.program[what]) / median(figures.static[what])).toFixed(1);
    figure('web_first_painted_screen_against_static', ratio('first'), 'x');
    figure('web_key_to_painted_menu_against_static', ratio('keyToMenu'), 'x');
    for (const name of Object.keys(urls)) {
      const result = await visit(browser, urls[name], SCREENS[name]);
      figure(`web_${name}_idle_cpu_menu_${IDLE_SECONDS}s`, (await idleCpu(result.page)).toFixed(2), '%');
      if (name === 'program') {
        const after = await restarts(result);
        figure(`web_bytes_${RESTARTS}_restarts`, after.sent, 'bytes sent');
        figure(`web_heap_after_${RESTARTS}_restarts`, after.heap, 'bytes');
        figure(`web_wasm_memory_after_${RESTARTS}_restarts`,
               `${after.memories.reduce((sum, size) => sum + size, 0)} bytes in ${after.memories.length}`,
               'memories');
      }
      await result.context.close();
    }
    if (lighthouse) {
      for (const name of Object.keys(urls)) {
        for (const preset of ['mobile', 'desktop']) {
          figure(`web_${name}_lighthouse_${preset}`, await lighthouseScores(urls[name], preset), '');
        }
      }
    }
  } finally {
    await browser.close();
    server.close();
    staticServer?.close();
    rmSync(staticFolder, { recursive: true, force: true });
  }
}

await main();
