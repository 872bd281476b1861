// The figures of the book, one a line ("name: value unit"):
//   node book_figures.mjs SITE_DIR [RUNS]
// SITE_DIR is the built site, with the book in libro/. The bytes of a
// book page (the page of Arancia and its stylesheet) and of the whole book,
// raw and gzip-compressed; Lighthouse's mobile scores for the book's home
// and the page of Arancia (the program's page has its own in
// page_figures.mjs); the first contentful paint of the page of Arancia
// against a bare page of the same text, median of RUNS fresh visits of
// each (10 by default) in one run, and their ratio.
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launchChromium } from '../../web/chromium.mjs';
import { figure, lighthouseScores, median } from './figures.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const webDir = path.resolve(here, '../../web');
const [site, runsText = '10'] = process.argv.slice(2);
if (!site) {
  console.error('usage: node book_figures.mjs SITE_DIR [RUNS]');
  process.exit(2);
}
const runs = Number(runsText);
const bookDir = path.join(site, 'libro');
const FRUIT = 'frutto-arancia.html';

function bytes(files) {
  let raw = 0;
  let gzip = 0;
  for (const file of files) {
    const data = readFileSync(file);
    raw += data.length;
    gzip += gzipSync(data, { level: 9 }).length;
  }
  return `${raw} B raw, ${gzip} B gzip`;
}

const { serveFolder } = await import(pathToFileURL(path.join(webDir, 'serve.mjs')).href);

// The book's own files, not the compressed copies the site's last step
// writes beside them.
const bookFiles = readdirSync(bookDir).map((file) => path.join(bookDir, file))
  .filter((file) => statSync(file).isFile() && !/\.(gz|br)$/.test(file));
figure('book_bytes_fruit_page', bytes([path.join(bookDir, FRUIT), path.join(bookDir, 'stile.css')]), '');
figure('book_bytes_html_pages', bytes(bookFiles.filter((file) => file.endsWith('.html'))), '');
figure('book_bytes_whole_without_pdf', bytes(bookFiles.filter((file) => !file.endsWith('.pdf'))), '');
figure('book_bytes_pdf', bytes(bookFiles.filter((file) => file.endsWith('.pdf'))), '');
figure('book_files', bookFiles.length, 'files');

// The bare page: the fruit page's main text, nothing else.
const scratch = mkdtempSync(path.join(tmpdir(), 'book-figures-'));
symlinkSync(path.resolve(site), path.join(scratch, 'site'));
const fruitHtml = readFileSync(path.join(bookDir, FRUIT), 'utf8');
const main = fruitHtml.slice(fruitHtml.indexOf('<main'), fruitHtml.indexOf('</main>') + 7);
const text = main.replace(/<[^>]*>/g, ' ').replace(/\s+/g, ' ').trim();
writeFileSync(path.join(scratch, 'bare.html'),
              `<!DOCTYPE html><html lang="it"><head><meta charset="utf-8"><title>Arancia</title></head><body><p>${text}</p></body></html>\n`);
const server = await serveFolder(scratch);
const origin = `http://127.0.0.1:${server.address().port}`;

try {
  figure('lighthouse_mobile_book_home',
         await lighthouseScores(`${origin}/site/libro/index.html`, 'mobile'), '');
  figure('lighthouse_mobile_book_fruit',
         await lighthouseScores(`${origin}/site/libro/${FRUIT}`, 'mobile'), '');

  // First contentful paint, each visit in a fresh page without cache.
  const browser = await launchChromium();
  try {
    const fcp = async (url) => {
      const page = await browser.newPage();
      await page.setCacheEnabled(false);
      await page.setViewport({ width: 390, height: 844, isMobile: true, deviceScaleFactor: 3 });
      await page.goto(url, { waitUntil: 'load' });
      const time = await page.evaluate(() => new Promise((resolve) => {
        const look = () => {
          const entry = performance.getEntriesByName('first-contentful-paint')[0];
          if (entry) resolve(entry.startTime); else requestAnimationFrame(look);
        };
        look();
      }));
      await page.close();
      return time;
    };
    const book = [];
    const bare = [];
    for (let run = 0; run < runs; ++run) {
      book.push(await fcp(`${origin}/site/libro/${FRUIT}`));
      bare.push(await fcp(`${origin}/bare.html`));
    }
    figure('book_fcp_fruit_page_median', median(book).toFixed(1), 'ms');
    figure('book_fcp_bare_page_median', median(bare).toFixed(1), 'ms');
    figure('book_fcp_ratio', (median(book) / median(bare)).toFixed(2), '');
  } finally {
    await browser.close();
  }
} finally {
  server.close();
  rmSync(scratch, { recursive: true, force: true });
}
