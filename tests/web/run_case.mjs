// Runs one case of cases.mjs against the built site:
//   node run_case.mjs CASE server|file SITE_DIR
// Exits 0 when it passes, 1 when it fails, 77 (skipped) when chromium or
// the page's npm packages are missing.
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { CASES, PREPARE } from './cases.mjs';
import { Failure, openPage, screenRows } from './page_fixture.mjs';
import { missingForChromium } from '../../web/chromium.mjs';

const SKIPPED = 77;
const PHONE = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
const PHONE_LANDSCAPE = { ...PHONE, width: 844, height: 390, isLandscape: true };
const DESKTOP = { width: 1280, height: 800 };
const VIEWPORTS = { phone_keys: PHONE, phone_landscape: PHONE_LANDSCAPE, phone_input: PHONE };

const here = path.dirname(fileURLToPath(import.meta.url));
const webDir = path.resolve(here, '../../web');
const [name, mode, site] = process.argv.slice(2);
if (!CASES[name] || !['server', 'file'].includes(mode) || !site) {
  console.error('usage: node run_case.mjs CASE server|file SITE_DIR');
  process.exit(2);
}
const missing = missingForChromium();
if (missing) {
  console.log(`skipped: ${missing}`);
  process.exit(SKIPPED);
}
const { serveFolder } = await import(pathToFileURL(path.join(webDir, 'serve.mjs')).href);

const viewport = VIEWPORTS[name] ?? DESKTOP;
const server = mode === 'server' ? await serveFolder(site) : null;
const opened = await openPage({ site, mode, server, viewport, prepare: PREPARE[name] });
// Within the test's own limit (TIMEOUT in CMakeLists.txt, in seconds, given
// as QUIRNALDO_CASE_SECONDS), the case stops itself and shows the screen.
const limit = Number(process.env.QUIRNALDO_CASE_SECONDS ?? 120) - 15;
const watchdog = setTimeout(async () => {
  console.log(`${name} (${mode}): no end after ${limit} s; the screen:`);
  try {
    console.log((await screenRows(opened.page)).join('\n'));
  } catch (error) {
    console.log(`(no screen: ${error.message})`);
  }
  if (opened.problems.length > 0) console.log(opened.problems.join('\n'));
  process.exit(1);
}, limit * 1000);
let status = 0;
try {
  await CASES[name]({ ...opened, viewport, server, site });
  // Whatever the page still had to say, once it has drawn a frame and run
  // the tasks queued before it.
  await opened.page.evaluate(() => new Promise(
    (resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
  if (opened.problems.length > 0) throw new Failure(opened.problems.join('\n'));
  console.log(`${name} (${mode}): passed`);
} catch (error) {
  console.log(`${name} (${mode}): ${error instanceof Failure ? error.message : error.stack}`);
  if (opened.problems.length > 0) console.log(opened.problems.join('\n'));
  status = 1;
} finally {
  clearTimeout(watchdog);
  await opened.browser.close();
  server?.close();
}
process.exit(status);
