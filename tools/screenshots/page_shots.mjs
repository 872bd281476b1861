// The README's pictures of the page, from the built site in headless
// Chromium: node page_shots.mjs SITE_DIR IMAGES_DIR
// writes web-desktop.png (the menu in a 1280x800 window) and web-phone.png
// (the list of fruits at a 390x844 phone viewport, its keys below), and,
// when the site holds the book, book-home.png and book-fruit.png (the
// book's home page and the page of Arancia on that phone).
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchChromium, missingForChromium } from '../../web/chromium.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const webDir = path.resolve(here, '../../web');
const [site, images] = process.argv.slice(2);
if (!site || !images) {
  console.error('usage: node page_shots.mjs SITE_DIR IMAGES_DIR');
  process.exit(2);
}
const missing = missingForChromium();
if (missing) {
  console.error(`page screenshots: ${missing}`);
  process.exit(1);
}
const { serveFolder } = await import(pathToFileURL(path.join(webDir, 'serve.mjs')).href);

const SHOTS = [
  { file: 'web-desktop.png', viewport: { width: 1280, height: 800 }, keys: ['Space'],
    shows: 'MENU PRINCIPALE' },
  { file: 'web-phone.png',
    viewport: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
    keys: ['Space', '2', 'ArrowDown', 'ArrowDown'], shows: 'Elenco frutti' },
];

const PHONE = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const BOOK_SHOTS = [
  { file: 'book-home.png', page: 'libro/index.html' },
  { file: 'book-fruit.png', page: 'libro/frutto-arancia.html' },
];

const server = await serveFolder(site);
const browser = await launchChromium();
try {
  for (const shot of SHOTS) {
    const page = await browser.newPage();
    await page.setViewport(shot.viewport);
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    // The program waits for a key at its picture (the page's test hook).
    await page.waitForFunction(() => window.quirnaldoTestHook?.run()?.waitingForKey);
    for (const key of shot.keys) await page.keyboard.press(key);
    await page.waitForFunction((text) => Array.from(
      { length: 25 }, (_, row) => window.quirnaldoTestHook.rowText(row)).some(
      (row) => row.includes(text)), {}, shot.shows);
    // The bar's last move painted, the cursor in its visible half.
    await new Promise((resolve) => setTimeout(resolve, 300));
    await page.screenshot({ path: path.join(images, shot.file) });
    console.log(path.join(images, shot.file));
    await page.close();
  }
  if (existsSync(path.join(site, 'libro/index.html'))) {
    for (const shot of BOOK_SHOTS) {
      const page = await browser.newPage();
      await page.setViewport(PHONE);
      await page.goto(`http://127.0.0.1:${server.address().port}/${shot.page}`,
                      { waitUntil: 'load' });
      await page.screenshot({ path: path.join(images, shot.file) });
      console.log(path.join(images, shot.file));
      await page.close();
    }
  }
} finally {
  await browser.close();
  server.close();
}
