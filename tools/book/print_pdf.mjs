// Prints the whole book (libro.html) to quirnaldo.pdf beside it with
// headless Chromium: A4, the print stylesheet, page numbers at the foot.
//   node print_pdf.mjs SITE_BOOK_DIR
// Exits 77 with the reason when chromium or web/node_modules is missing.
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium, missingForChromium } from '../../web/chromium.mjs';

const folder = process.argv[2];
if (!folder) {
  console.error('usage: node print_pdf.mjs SITE_BOOK_DIR');
  process.exit(2);
}
const missing = missingForChromium();
if (missing) {
  console.log(`no PDF: ${missing}`);
  process.exit(77);
}
const browser = await launchChromium();
try {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(path.join(folder, 'libro.html')).href, { waitUntil: 'load' });
  await page.pdf({
    path: path.join(folder, 'quirnaldo.pdf'),
    format: 'A4',
    printBackground: false,
    displayHeaderFooter: true,
    headerTemplate: '<span></span>',
    footerTemplate: '<div style="font-size:9pt;width:100%;text-align:center">' +
      '<span class="pageNumber"></span> / <span class="totalPages"></span></div>',
    margin: { top: '18mm', bottom: '20mm', left: '16mm', right: '16mm' },
    outline: true,
  });
} finally {
  await browser.close();
}
console.log(`book: ${path.join(folder, 'quirnaldo.pdf')}`);
