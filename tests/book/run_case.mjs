// Runs one case of the book's tests:
//   node run_case.mjs CASE SITE_DIR DATA_DIR SOURCES_DIR
// SITE_DIR holds the book in libro/; DATA_DIR the data files the program
// reads, SOURCES_DIR their sources. Exits 0 when the case passes, 1 when it
// fails, 77 (skipped) when a case that needs chromium finds none.
import path from 'node:path';
import { pathToFileURL, fileURLToPath } from 'node:url';
import { CASES, Failure } from './cases.mjs';
import { missingForChromium } from '../../web/chromium.mjs';

const SKIPPED = 77;
const here = path.dirname(fileURLToPath(import.meta.url));
const [name, site, dataDir, sourcesDir] = process.argv.slice(2);
const runCase = CASES[name];
if (!runCase || !site || !dataDir || !sourcesDir) {
  console.error('usage: node run_case.mjs CASE SITE_DIR DATA_DIR SOURCES_DIR');
  process.exit(2);
}
if (runCase.browser) {
  const missing = missingForChromium();
  if (missing) {
    console.log(`skipped: ${missing}`);
    process.exit(SKIPPED);
  }
}
const { serveFolder } = await import(
  pathToFileURL(path.resolve(here, '../../web/serve.mjs')).href);
const server = await serveFolder(site);
const origin = `http://127.0.0.1:${server.address().port}`;
let status = 0;
try {
  await runCase.run({ bookDir: path.join(site, 'libro'), dataDir, sourcesDir, origin,
                      base: `${origin}/libro/` });
  console.log(`${name}: passed`);
} catch (error) {
  console.log(`${name}: ${error instanceof Failure ? error.message : error.stack}`);
  status = 1;
} finally {
  server.close();
}
process.exit(status);
