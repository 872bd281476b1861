// What the page's and the book's benchmarks share: how a figure is printed,
// the median, and Lighthouse's scores for a page.
import { execFile } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { CHROMIUM } from '../../web/chromium.mjs';

const webDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../web');

export function figure(name, value, unit) {
  console.log(`${name}: ${value} ${unit}`);
}

export function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Lighthouse (from web/node_modules) in a process of its own, so that the
// caller's event loop goes on serving the pages; `preset` is 'mobile' or
// 'desktop'. Chromium refuses to start as root without --no-sandbox.
export async function lighthouseScores(url, preset) {
  const cli = path.join(webDir, 'node_modules/lighthouse/cli/index.js');
  const flags = ['--headless=new', '--disable-gpu', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];
  const { stdout: output } = await promisify(execFile)(process.execPath, [
    cli, url, '--quiet', '--output=json', `--chrome-flags=${flags.join(' ')}`,
    '--only-categories=performance,accessibility,best-practices,seo',
    ...(preset === 'desktop' ? ['--preset=desktop'] : []),
  ], { env: { ...process.env, CHROME_PATH: CHROMIUM }, maxBuffer: 1 << 28, encoding: 'utf8',
       timeout: 180000 });
  const report = JSON.parse(output);
  const scores = Object.values(report.categories)
    .map((category) => `${category.id} ${category.score}`).join(', ');
  const audits = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
                  'cumulative-layout-shift']
    .map((id) => `${id} ${report.audits[id].displayValue}`).join(', ');
  return `${scores}; ${audits}`;
}
