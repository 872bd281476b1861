// Headless Chromium for the page's tests, its benchmark and its
// screenshots: Debian's chromium (or the one CHROMIUM names), driven by the
// page's own puppeteer-core from web/node_modules.
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const webDir = path.dirname(fileURLToPath(import.meta.url));
const PUPPETEER = path.join(webDir, 'node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js');

export const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';

// What a run lacks, in words for the user; null when nothing is missing.
export function missingForChromium() {
  if (!existsSync(CHROMIUM)) {
    return `${CHROMIUM} is missing (tools/install-deps.sh installs chromium)`;
  }
  if (!existsSync(PUPPETEER)) return 'web/node_modules is missing (npm ci in web/ installs it)';
  return null;
}

// A headless browser, as root too (which has no sandbox), with `args` besides.
export async function launchChromium(args = []) {
  const { default: puppeteer } = await import(pathToFileURL(PUPPETEER).href);
  return puppeteer.launch({
    executablePath: CHROMIUM,
    args: ['--no-sandbox', '--disable-gpu', ...args],
  });
}
