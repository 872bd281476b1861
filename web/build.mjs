// Builds the page around the program's module:
//   node build.mjs --program=DIR --site=DIR --font=TTF --python=PYTHON --glyphs=CP437_SOURCE
// DIR of --program holds quirnaldo-web.{js,wasm,data} and the
// self-contained quirnaldo-web-single.js. Writes into the site folder the
// page (index.html), its bundled script and style, the font cut down to
// the glyphs it shows, the module's files, and quirnaldo.html, which holds
// all of them and works opened from disk.
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as esbuild from 'esbuild';
import { SCREEN_KEYS, SCREEN_READER_LABEL, pageText } from './src/texts.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const FONT_FILE = 'quirnaldo-mono.woff2';
const MODULE_FILES = ['quirnaldo-web.js', 'quirnaldo-web.wasm', 'quirnaldo-web.data'];
const SINGLE_MODULE = 'quirnaldo-web-single.js';

function options() {
  const wanted = ['program', 'site', 'font', 'python', 'glyphs'];
  const values = {};
  for (const argument of process.argv.slice(2)) {
    const match = /^--([a-z]+)=(.*)$/.exec(argument);
    if (!match || !wanted.includes(match[1])) throw new Error(`unknown argument ${argument}`);
    values[match[1]] = match[2];
  }
  for (const name of wanted) {
    if (!values[name]) throw new Error(`--${name}= is missing`);
  }
  return values;
}

// The bundle's files: the entry's first, then any chunks split from it.
async function bundle(entry, extra) {
  const result = await esbuild.build({
    entryPoints: [path.join(here, 'src', entry)],
    bundle: true,
    minify: true,
    write: false,
    // The packages' licences ask for their notices to go with every copy.
    legalComments: 'eof',
    target: ['es2020', 'chrome100', 'firefox100', 'safari15'],
    logLevel: 'warning',
    ...extra,
  });
  return result.outputFiles;
}

// The on-screen keys and the switch's label written into the page, so
// that they are laid out from the first paint and nothing moves when the
// script starts.
function withControls(html) {
  const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');
  const buttons = SCREEN_KEYS.map((key) => `<button type="button" aria-label="${escape(key.name)}">` +
                                          `${escape(key.label)}</button>`).join('');
  const keys = '<nav id="keys" aria-label="Tasti"></nav>';
  const label = '<input type="checkbox" id="screen-reader"> </label>';
  if (!html.includes(keys) || !html.includes(label)) {
    throw new Error('index.html has no place for the keys or the switch\'s label');
  }
  return html.replace(keys, keys.replace('></nav>', `>${buttons}</nav>`))
    .replace(label, `<input type="checkbox" id="screen-reader"> ${escape(SCREEN_READER_LABEL)}</label>`);
}

// Inside an inline <script>, "</script" would end it early.
function inlineScript(code) {
  return code.replaceAll('</script', '<\\/script');
}

function singleFile(html, css, script, module, font) {
  const fontUrl = `data:font/woff2;base64,${font.toString('base64')}`;
  const inlineCss = css.replaceAll(FONT_FILE, fontUrl);
  return html
    .replace(/<link rel="(module)?preload"[^>]*>\n/g, '')
    // The site's own files, which a file opened from disk has no way to.
    .replace(/<link rel="(icon|manifest)"[^>]*>\n/g, '')
    .replace('<link rel="stylesheet" href="quirnaldo.css">', () => `<style>${inlineCss}</style>`)
    .replace('<script src="quirnaldo-web.js" defer></script>',
             () => `<script>${inlineScript(module)}</script>`)
    .replace('<script type="module" src="quirnaldo.js"></script>',
             () => `<script type="module">${inlineScript(script)}</script>`);
}

async function main() {
  const { program, site, font, python, glyphs } = options();
  mkdirSync(site, { recursive: true });

  const fontPath = path.join(site, FONT_FILE);
  const html = withControls(readFileSync(path.join(here, 'src', 'index.html'), 'utf8'));
  const htmlText = html.replace(/<[^>]*>/g, '');
  execFileSync(python,
                            [path.join(here, 'subset_font.py'), font, glyphs, fontPath,
                             pageText() + htmlText],
                            { stdio: ['ignore', 'inherit', 'inherit'] });

  const define = { QUIRNALDO_SELF_CONTAINED: 'false' };
  const [{ text: siteScript }] = await bundle('main.js', { format: 'esm', define });
  const [{ text: script }] = await bundle('main.js', {
    format: 'esm', define: { ...define, QUIRNALDO_SELF_CONTAINED: 'true' },
  });
  const [{ text: css }] = await bundle('style.css', { loader: { '.css': 'css' },
                                                     external: ['*.woff2'] });

  writeFileSync(path.join(site, 'quirnaldo.js'), siteScript);
  writeFileSync(path.join(site, 'quirnaldo.css'), css);
  writeFileSync(path.join(site, 'index.html'), html);
  for (const name of MODULE_FILES) copyFileSync(path.join(program, name), path.join(site, name));

  const single = singleFile(html, css, script,
                            readFileSync(path.join(program, SINGLE_MODULE), 'utf8'),
                            readFileSync(fontPath));
  writeFileSync(path.join(site, 'quirnaldo.html'), single);
}

await main();
