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
// The page's script and the image add-on's, as index.html names them.
const SITE_SCRIPTS = ['quirnaldo-addon-image.js', 'quirnaldo.js'];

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

// Sixel gives colours in whole percent, so the VGA levels #AA and #55 come
// back from the image add-on's decoder one off (67 % is #AB, 33 % #54).
// Each decoded picture's channels within one of a third of the scale are
// set to it: the picture's colours are the text's.
const SIXEL_PIXELS = 'putImageData(new ImageData(this._dec.data8,';
const SIXEL_THIRDS = 'putImageData(new ImageData((d=>{for(let i=0;i<d.length;++i){' +
  'const t=Math.round(d[i]/85)*85;if(Math.abs(d[i]-t)<=1)d[i]=t}return d})(this._dec.data8),';
// The add-on keeps, places and draws its pictures in CSS pixels, so that
// a picture made for CSS pixels is scaled up, blurred, on a screen with
// more device pixels to the CSS pixel. Its layer's view of the terminal's
// sizes (the only one it takes them from) is made the layer's own device
// pixels: the canvas then holds one pixel for each device pixel it covers
// (its CSS size is set in style.css), the page gives the program the cell
// in device pixels, and a picture is drawn as it comes, pixel for pixel.
const LAYER_SIZES = 'get dimensions(){return this._renderService?.dimensions}';
const LAYER_DEVICE_SIZES = 'get dimensions(){let d=this._renderService?.dimensions;if(!d)return d;' +
  'let r=window.devicePixelRatio||1,w=Math.round(d.css.canvas.width*r),' +
  'h=Math.round(d.css.canvas.height*r);return{css:{canvas:{width:w,height:h},' +
  'cell:{width:w/this._terminal.cols,height:h/this._terminal.rows}}}}';
const addonPatches = [
  { name: "the sixel picture's drawing", from: SIXEL_PIXELS, to: SIXEL_THIRDS },
  { name: "the image layer's sizes", from: LAYER_SIZES, to: LAYER_DEVICE_SIZES },
];
// Each patch replaces one place in the add-on's code: the build fails if
// the code is not the one they were written for.
const patchedImageAddon = {
  name: 'patched-image-addon',
  setup(build) {
    build.onLoad({ filter: /addon-image\.mjs$/ }, (args) => {
      let code = readFileSync(args.path, 'utf8');
      for (const { name, from, to } of addonPatches) {
        if (code.split(from).length !== 2) {
          throw new Error(`${args.path}: ${name} is not the expected code`);
        }
        code = code.replace(from, () => to);
      }
      return { contents: code, loader: 'js' };
    });
  },
};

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
    plugins: [patchedImageAddon],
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
  const cp437 = execFileSync(python,
                            [path.join(here, 'subset_font.py'), font, glyphs, fontPath,
                             pageText() + htmlText],
                            { stdio: ['ignore', 'pipe', 'inherit'], encoding: 'utf8' });

  const define = { QUIRNALDO_CP437_GLYPHS: JSON.stringify(cp437), QUIRNALDO_SELF_CONTAINED: 'false' };
  // The site's script leaves the image add-on in a file of its own, which
  // the page may fail to load; the offline file holds it inside.
  const siteScripts = await bundle('main.js', {
    format: 'esm', define, splitting: true, outdir: site, entryNames: 'quirnaldo',
    chunkNames: 'quirnaldo-[name]',
  });
  const [{ text: script }] = await bundle('main.js', {
    format: 'esm', define: { ...define, QUIRNALDO_SELF_CONTAINED: 'true' },
  });
  const [{ text: css }] = await bundle('style.css', { loader: { '.css': 'css' },
                                                     external: ['*.woff2'] });

  const names = siteScripts.map((file) => path.basename(file.path)).sort();
  if (names.join() !== SITE_SCRIPTS.join()) {
    throw new Error(`the site's scripts are ${names.join(', ')}, not ${SITE_SCRIPTS.join(', ')}`);
  }
  for (const file of siteScripts) writeFileSync(file.path, file.text);
  writeFileSync(path.join(site, 'quirnaldo.css'), css);
  writeFileSync(path.join(site, 'index.html'), html);
  for (const name of MODULE_FILES) copyFileSync(path.join(program, name), path.join(site, name));

  const single = singleFile(html, css, script,
                            readFileSync(path.join(program, SINGLE_MODULE), 'utf8'),
                            readFileSync(fontPath));
  writeFileSync(path.join(site, 'quirnaldo.html'), single);
}

await main();
