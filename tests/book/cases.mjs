// The cases of the book's tests. Each gets the book's folder, the data
// files, their sources and the address the book is served at.
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium } from '../../web/chromium.mjs';
import { DATA_FILES, readPages, readRecords, readSource } from './book_files.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const webDir = path.resolve(here, '../../web');
const WAIT_MS = 10000;

export class Failure extends Error {}

function check(condition, message) {
  if (!condition) throw new Failure(message);
}

// All problems at once, so that one run names every broken page.
function checkNone(problems, what) {
  check(problems.length === 0, `${what}:\n${problems.slice(0, 40).join('\n')}` +
        (problems.length > 40 ? `\n... and ${problems.length - 40} more` : ''));
}

// One page of each kind.
const KINDS = [
  'index.html', 'introduzione.html', 'frutti.html', 'frutto-arancia.html',
  'caratteristiche.html', 'caratteristica-diuretico.html', 'affezioni.html',
  'affezione-diabete.html', 'elementi.html', 'elemento-calcio.html', 'precisazione.html',
  'preparazioni.html', 'fonti.html', 'cerca.html?q=aranc', 'libro.html',
];
const PROGRAM = '../index.html';

// A browser page that notes every console error or warning, page error and
// failed or refused request.
async function withBrowser(viewport, use) {
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.setViewport(viewport ?? { width: 1280, height: 800 });
    const problems = [];
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('console', (message) => {
      if (['error', 'warn'].includes(message.type())) {
        problems.push(`console ${message.type()}: ${message.text()}`);
      }
    });
    page.on('requestfailed', (request) => problems.push(`failed: ${request.url()}`));
    page.on('response', (response) => {
      if (response.status() >= 400) problems.push(`${response.status()}: ${response.url()}`);
    });
    await use(page, problems);
  } finally {
    await browser.close();
  }
}

// Every page loads with no problem; every link inside the book leads to a
// page that is there and to an id that page has; the only link out is the
// program's page; every page is reached from the home page.
async function pages({ bookDir, base }) {
  const files = readdirSync(bookDir).filter((file) => file.endsWith('.html')).sort();
  const problems = [];
  const seen = new Map();  // file -> { ids, links }
  await withBrowser(null, async (page, pageProblems) => {
    for (const file of files) {
      pageProblems.length = 0;
      await page.goto(base + file, { waitUntil: 'load' });
      const found = await page.evaluate(() => ({
        ids: [...document.querySelectorAll('[id]')].map((element) => element.id),
        links: [...document.querySelectorAll('a[href]')].map((a) => ({
          raw: a.getAttribute('href'), url: a.href })),
      }));
      seen.set(file, found);
      problems.push(...pageProblems.map((problem) => `${file}: ${problem}`));
    }
  });
  const reached = new Set(['index.html']);
  const queue = ['index.html'];
  while (queue.length > 0) {
    const file = queue.shift();
    const { links } = seen.get(file);
    if (!links.some((link) => link.raw === PROGRAM)) problems.push(`${file}: no link to the program`);
    for (const { raw, url } of links) {
      if (raw === PROGRAM) continue;
      const target = new URL(url);
      if (!target.href.startsWith(base)) {
        problems.push(`${file}: a link out of the book: ${raw}`);
        continue;
      }
      const name = decodeURIComponent(target.pathname.slice(new URL(base).pathname.length)) || 'index.html';
      if (!existsSync(path.join(bookDir, name))) {
        problems.push(`${file}: ${raw} leads nowhere`);
        continue;
      }
      if (!name.endsWith('.html')) continue;
      const fragment = decodeURIComponent(target.hash.slice(1));
      if (fragment && !seen.get(name).ids.includes(fragment)) {
        problems.push(`${file}: ${raw}: ${name} has no id "${fragment}"`);
      }
      if (!reached.has(name)) {
        reached.add(name);
        queue.push(name);
      }
    }
  }
  for (const file of files) {
    if (!reached.has(file)) problems.push(`${file} is not reached from the home page`);
  }
  checkNone(problems, 'pages');
  check(files.length > 180, `only ${files.length} pages`);
}

// Words of a field, for a search in a page's text: the blanks and the
// hyphens of a word split at a line's end do not count.
const squeeze = (text) => text.replace(/[\s-]+/g, '');

// Every record of the five files has one page, with every field on it, and
// stands once in the whole book.
async function records({ bookDir, dataDir }) {
  const pagesByName = new Map();
  const all = readPages(bookDir);
  for (const page of all) {
    if (page.file === 'libro.html') continue;
    pagesByName.set(page.h1, [...(pagesByName.get(page.h1) ?? []), page]);
  }
  const whole = all.find((page) => page.file === 'libro.html');
  const problems = [];
  let count = 0;
  for (const layout of DATA_FILES) {
    for (const record of readRecords(dataDir, layout)) {
      count += 1;
      const where = `${layout.file} record ${record.number} (${record.name})`;
      // An element's page takes the name field of its record, which may
      // add to the list's name ("Arsenico: tracce") what the profile's
      // shorter field cannot.
      const headings = [...pagesByName.keys()];
      const heading = [record.name, ...[': ', '? ', ' ('].map((separator) => record.name + separator)]
        .map((start) => headings.find((h1) => h1 === start || (start !== record.name && h1.startsWith(start))))
        .find(Boolean);
      const found = (pagesByName.get(heading) ?? []);
      if (found.length !== 1) {
        problems.push(`${where}: ${found.length} pages`);
        continue;
      }
      const [page] = found;
      const inWhole = whole.html.split(`>${heading.replace(/&/g, '&amp;')}</h3>`).length - 1;
      if (inWhole !== 1) problems.push(`${where}: ${inWhole} times in the whole book`);
      const text = squeeze(page.text);
      for (const line of record.lines.filter(Boolean)) {
        if (!text.includes(squeeze(line))) problems.push(`${where}: no "${line}"`);
      }
      // A profile's fruits may be short forms ("Mora gelso"): each of their
      // words must be in the name of a fruit the page links to.
      const fruitLinks = page.links.filter((link) => link.href.startsWith('frutto-'));
      for (const fruit of record.fruits.filter(Boolean)) {
        const words = fruit.split(/\s+/);
        if (!fruitLinks.some((link) => words.every((word) => link.text.includes(word)))) {
          problems.push(`${where}: no link to the fruit "${fruit}"`);
        }
      }
    }
  }
  checkNone(problems, 'records');
  check(count === 45 + 52 + 52 + 27 + 27, `${count} records in the data files`);
}

// Each fruit page links to every characteristic, ailment and element its
// source names, and each of those pages links back to the fruit.
async function crossLinks({ bookDir, sourcesDir }) {
  const pages = readPages(bookDir).filter((page) => page.file !== 'libro.html');
  const byName = (prefix, name) => pages.find((page) => page.file.startsWith(prefix) && page.h1 === name);
  const kinds = [
    { key: 'caratteristiche', source: 'carafru.txt', prefix: 'caratteristica-' },
    { key: 'affezioni', source: 'affefru.txt', prefix: 'affezione-' },
    { key: 'elementi', source: 'elecofru.txt', prefix: 'elemento-' },
  ];
  const problems = [];
  let links = 0;
  for (const fruit of readSource(sourcesDir, 'frutta.txt')) {
    const fruitPage = byName('frutto-', fruit.name);
    if (!fruitPage) {
      problems.push(`no page for the fruit ${fruit.name}`);
      continue;
    }
    for (const { key, source, prefix } of kinds) {
      const names = readSource(sourcesDir, source);
      for (const number of fruit.keys[key] ?? []) {
        const name = names.find((record) => record.number === number)?.name;
        const page = name && byName(prefix, name);
        if (!page) {
          problems.push(`${fruit.name}: no page for ${key} ${number}`);
          continue;
        }
        links += 1;
        if (!fruitPage.links.some((link) => link.href === page.file)) {
          problems.push(`${fruitPage.file} does not link to ${page.file}`);
        }
        if (!page.links.some((link) => link.href === fruitPage.file)) {
          problems.push(`${page.file} does not link back to ${fruitPage.file}`);
        }
      }
    }
  }
  checkNone(problems, 'links between fruits and records');
  check(links > 500, `only ${links} links named by the fruit pages`);
}

async function resultsFor(page) {
  await page.waitForFunction(() => document.getElementById('stato').textContent !== '',
                             { timeout: WAIT_MS });
  return page.$$eval('#risultati a', (links) => links.map((a) => ({
    text: a.textContent, href: a.getAttribute('href') })));
}

// "aranc" finds Arancia, "diabet" the diabetes page, typed on the search
// page and sent from the form of another page; nonsense finds nothing.
async function search({ base }) {
  await withBrowser(null, async (page, problems) => {
    await page.goto(`${base}cerca.html?q=aranc`, { waitUntil: 'load' });
    let results = await resultsFor(page);
    check(results[0]?.text === 'Arancia' && results[0].href === 'frutto-arancia.html',
          `"aranc" first finds ${JSON.stringify(results[0])}`);
    await page.$eval('#q', (input) => { input.value = ''; });
    await page.type('#q', 'DIABET');
    await page.waitForFunction(() => document.getElementById('stato').textContent.includes('DIABET'),
                               { timeout: WAIT_MS });
    results = await resultsFor(page);
    check(results.some((result) => result.href === 'affezione-diabete.html'),
          `"DIABET" finds ${JSON.stringify(results.map((result) => result.text))}`);

    await page.goto(`${base}frutto-mela.html`, { waitUntil: 'load' });
    await page.type('#cerca-q', 'diabet');
    await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
    check(page.url().endsWith('cerca.html?q=diabet'), `the form led to ${page.url()}`);
    results = await resultsFor(page);
    check(results[0]?.href === 'affezione-diabete.html',
          `"diabet" first finds ${JSON.stringify(results[0])}`);

    await page.goto(`${base}cerca.html?q=zzzqqq`, { waitUntil: 'load' });
    results = await resultsFor(page);
    check(results.length === 0, `"zzzqqq" finds ${results.length} pages`);
    checkNone(problems, 'search');
  });
}

// At 390x844 and at 320 pixels wide, every text of one page of each kind
// is 16 CSS pixels or more and nothing scrolls sideways.
async function phone({ base }) {
  const problems = [];
  for (const width of [390, 320]) {
    const viewport = { width, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
    await withBrowser(viewport, async (page, pageProblems) => {
      for (const file of KINDS) {
        await page.goto(base + file, { waitUntil: 'load' });
        const found = await page.evaluate(() => {
          const small = [];
          const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
          for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            const element = node.parentElement;
            if (!node.textContent.trim() || !element.checkVisibility()) continue;
            const size = parseFloat(getComputedStyle(element).fontSize);
            if (size < 16) small.push(`${size}px "${node.textContent.trim().slice(0, 30)}"`);
          }
          return {
            small,
            scrollWidth: document.documentElement.scrollWidth,
            width: window.innerWidth,
          };
        });
        for (const text of found.small.slice(0, 3)) problems.push(`${width}px ${file}: ${text}`);
        if (found.scrollWidth > found.width) {
          problems.push(`${width}px ${file}: ${found.scrollWidth}px wide in ${found.width}px`);
        }
      }
      problems.push(...pageProblems);
    });
  }
  checkNone(problems, 'on a phone');
}

// axe-core finds no violation on one page of each kind.
async function axe({ base }) {
  const axePath = path.join(webDir, 'node_modules/axe-core/axe.min.js');
  const problems = [];
  await withBrowser({ width: 390, height: 844, isMobile: true }, async (page, pageProblems) => {
    for (const file of KINDS) {
      await page.goto(base + file, { waitUntil: 'load' });
      await page.addScriptTag({ path: axePath });
      const violations = await page.evaluate(async () => {
        const result = await window.axe.run(document, { resultTypes: ['violations'] });
        return result.violations.map((violation) =>
          `${violation.id}: ${violation.help} (${violation.nodes.map((node) => node.target.join(' ')).slice(0, 3).join(', ')})`);
      });
      problems.push(...violations.map((violation) => `${file}: ${violation}`));
    }
    problems.push(...pageProblems);
  });
  checkNone(problems, 'axe-core');
}

// Every page is valid HTML by html-validate's recommended rules.
async function valid({ bookDir }) {
  const { HtmlValidate } = await import(
    path.join(webDir, 'node_modules/html-validate/dist/es/index.js'));
  const validator = new HtmlValidate({ extends: ['html-validate:recommended'] });
  const problems = [];
  const files = readdirSync(bookDir).filter((file) => file.endsWith('.html'));
  for (const file of files) {
    const report = await validator.validateString(readFileSync(path.join(bookDir, file), 'utf8'), file);
    for (const result of report.results) {
      for (const message of result.messages) {
        problems.push(`${file}:${message.line}:${message.column}: ${message.ruleId}: ${message.message}`);
      }
    }
  }
  checkNone(problems, 'html-validate');
  check(files.length > 180, `only ${files.length} pages`);
}

// The PDF is there, a PDF, with at least one page per fruit.
async function pdf({ bookDir, dataDir }) {
  const file = path.join(bookDir, 'quirnaldo.pdf');
  check(existsSync(file), 'quirnaldo.pdf is missing');
  const bytes = readFileSync(file);
  check(bytes.subarray(0, 5).toString() === '%PDF-', 'quirnaldo.pdf is no PDF');
  const pageCount = (bytes.toString('latin1').match(/\/Type\s*\/Page(?![s\w])/g) ?? []).length;
  const fruits = readRecords(dataDir, DATA_FILES[0]).length;
  check(fruits === 45, `${fruits} fruits in the data`);
  check(pageCount >= fruits, `${pageCount} pages for ${fruits} fruits`);
}

export const CASES = {
  pages: { browser: true, run: pages },
  records: { run: records },
  cross_links: { run: crossLinks },
  search: { browser: true, run: search },
  phone: { browser: true, run: phone },
  axe: { browser: true, run: axe },
  valid: { run: valid },
  pdf: { run: pdf },
};
