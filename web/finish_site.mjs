// The last step of the site's build, once every other has written its
// files (the page, the book):
//   node finish_site.mjs SITE_DIR ICON_DIR
// copies the icons (and one as favicon.ico), writes the web app's manifest and a service worker
// that keeps every file of the site for use offline, in a cache named for
// the files' contents, and beside each file that compresses its gzip and
// Brotli forms, which the server sends to browsers that take them.
import { copyFileSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { APP_DESCRIPTION } from './src/texts.js';

const ICONS = [{ file: 'quirnaldo-192.png', size: 192 }, { file: 'quirnaldo-512.png', size: 512 }];
const MANIFEST = 'manifest.webmanifest';
const WORKER = 'sw.js';
// Compressed already. Other files get a compressed form where it saves a
// tenth or more (the icons too, whose PNG data is stored, not deflated).
const STORED_AS_IS = new Set(['.woff2', '.gz', '.br']);
const MIN_SAVING = 0.9;

function filesUnder(folder, prefix = '') {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const name = prefix + entry.name;
    if (entry.isDirectory()) return filesUnder(path.join(folder, entry.name), `${name}/`);
    return /\.(gz|br)$/.test(name) ? [] : [name];
  }).sort();
}

// favicon.ico, which browsers ask for on pages that name no icon (the
// book's): one PNG entry in an ICO container.
function favicon(png, size) {
  const header = Buffer.alloc(22);
  header.writeUInt16LE(1, 2);
  header.writeUInt16LE(1, 4);
  header.writeUInt8(size % 256, 6);
  header.writeUInt8(size % 256, 7);
  header.writeUInt16LE(1, 10);
  header.writeUInt16LE(32, 12);
  header.writeUInt32LE(png.length, 14);
  header.writeUInt32LE(header.length, 18);
  return Buffer.concat([header, png]);
}

function manifest() {
  return {
    name: 'Quirnaldo',
    short_name: 'Quirnaldo',
    description: APP_DESCRIPTION,
    lang: 'it',
    start_url: './',
    scope: './',
    display: 'standalone',
    background_color: '#000000',
    theme_color: '#0000aa',
    icons: ICONS.map(({ file, size }) => ({ src: file, sizes: `${size}x${size}`, type: 'image/png' })),
  };
}

// The worker keeps the site's files under one cache per version; a new
// version is complete before it takes over and then removes the old one.
function worker(files, version) {
  return `// Quirnaldo's offline copy (version ${version}).
const CACHE = 'quirnaldo-${version}';
const FILES = ${JSON.stringify(files)};
// What the site does not hold, with the network gone (a favicon.ico, say).
const offline = () => new Response('offline\\n', { status: 504, statusText: 'Offline' });
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })))).then(() => self.skipWaiting()));
});
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith('quirnaldo-') && name !== CACHE)
    .map((name) => caches.delete(name)))).then(() => self.clients.claim()));
});
self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  let url = new URL(request.url);
  url.search = '';
  if (url.pathname.endsWith('/')) url = new URL('index.html', url);
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(url.href))
    .then((kept) => kept ?? fetch(request).catch(offline)));
});
`;
}

function compress(site, files) {
  for (const name of files) {
    const file = path.join(site, name);
    for (const suffix of ['.gz', '.br']) rmSync(file + suffix, { force: true });
    if (STORED_AS_IS.has(path.extname(name))) continue;
    const bytes = readFileSync(file);
    const forms = {
      '.gz': gzipSync(bytes, { level: 9 }),
      '.br': brotliCompressSync(bytes, { params: {
        [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      } }),
    };
    for (const [suffix, packed] of Object.entries(forms)) {
      if (packed.length < bytes.length * MIN_SAVING) writeFileSync(file + suffix, packed);
    }
  }
}

function main() {
  const [site, iconDir] = process.argv.slice(2);
  if (!site || !iconDir) {
    console.error('usage: node finish_site.mjs SITE_DIR ICON_DIR');
    process.exit(2);
  }
  for (const { file } of ICONS) copyFileSync(path.join(iconDir, file), path.join(site, file));
  const [small] = ICONS;
  writeFileSync(path.join(site, 'favicon.ico'),
                favicon(readFileSync(path.join(iconDir, small.file)), small.size));
  writeFileSync(path.join(site, MANIFEST), `${JSON.stringify(manifest(), null, 2)}\n`);
  rmSync(path.join(site, WORKER), { force: true });
  const files = filesUnder(site);
  const hash = createHash('sha256');
  for (const name of files) hash.update(name).update('\0').update(readFileSync(path.join(site, name)));
  const version = hash.digest('hex').slice(0, 16);
  // The page asks for "./"; the worker answers it with index.html.
  writeFileSync(path.join(site, WORKER), worker(files, version));
  compress(site, [...files, WORKER]);
  const bytes = files.reduce((sum, name) => sum + statSync(path.join(site, name)).size, 0);
  console.log(`site finished: ${files.length} files (${bytes} B) kept offline, version ${version}`);
}

main();
