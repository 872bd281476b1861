// The site's server: each file in the compressed form the request takes,
// the same bytes once decompressed; validators and 304; the wasm's type;
// nothing outside the folder.
//   node serve_test.mjs SITE_DIR
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { request } from 'node:http';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

const here = path.dirname(fileURLToPath(import.meta.url));
const { serveFolder } = await import(pathToFileURL(path.resolve(here, '../../web/serve.mjs')).href);
const [site] = process.argv.slice(2);
if (!existsSync(path.join(site ?? '', 'index.html'))) {
  console.log(`skipped: the site is not built in ${site} (the web.site step builds it)`);
  process.exit(77);
}
const failures = [];
const check = (condition, message) => {
  if (!condition) failures.push(message);
};

function get(port, url, headers = {}) {
  return new Promise((resolve, reject) => {
    const sent = request({ host: '127.0.0.1', port, path: url, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers,
                                          body: Buffer.concat(chunks) }));
    });
    sent.on('error', reject);
    sent.setTimeout(10000, () => sent.destroy(new Error(`no answer for ${url}`)));
    sent.end();
  });
}

const DECODE = { br: brotliDecompressSync, gzip: gunzipSync };
const server = await serveFolder(site);
const { port } = server.address();
try {
  const files = readdirSync(site, { withFileTypes: true })
    .filter((entry) => entry.isFile() && !/\.(gz|br)$/.test(entry.name))
    .map((entry) => entry.name);
  check(files.includes('sw.js') && files.includes('manifest.webmanifest'),
        `the site is not finished: ${files}`);
  for (const name of ['index.html', 'quirnaldo.js', 'quirnaldo-web.wasm', 'quirnaldo-web.data']) {
    check(existsSync(path.join(site, `${name}.br`)) && existsSync(path.join(site, `${name}.gz`)),
          `${name} has no compressed forms`);
  }
  for (const name of files) {
    const raw = readFileSync(path.join(site, name));
    for (const [accept, want] of [['br, gzip', 'br'], ['gzip', 'gzip'], ['identity', undefined],
                                  ['gzip;q=0, br;q=0', undefined]]) {
      const answer = await get(port, `/${name}`, { 'accept-encoding': accept });
      const encoding = answer.headers['content-encoding'];
      const compressible = existsSync(path.join(site, `${name}.gz`));
      check(answer.status === 200, `${name} (${accept}): status ${answer.status}`);
      check(encoding === (compressible ? want : undefined),
            `${name} (${accept}): sent as ${encoding ?? 'itself'}`);
      const body = encoding ? DECODE[encoding](answer.body) : answer.body;
      check(body.equals(raw), `${name} (${accept}): not the file's bytes`);
      check(answer.headers.vary === 'Accept-Encoding', `${name}: no Vary`);
    }
  }
  const first = await get(port, '/quirnaldo-web.wasm', { 'accept-encoding': 'br' });
  check(first.headers['content-type'] === 'application/wasm',
        `the wasm is sent as ${first.headers['content-type']}`);
  check(first.headers.etag && first.headers['last-modified'], 'no validators');
  const again = await get(port, '/quirnaldo-web.wasm',
                          { 'accept-encoding': 'br', 'if-none-match': first.headers.etag });
  check(again.status === 304 && again.body.length === 0, `If-None-Match: ${again.status}`);
  const other = await get(port, '/quirnaldo-web.wasm',
                          { 'accept-encoding': 'gzip', 'if-none-match': first.headers.etag });
  check(other.status === 200, `the Brotli ETag matched the gzip form: ${other.status}`);
  const since = await get(port, '/index.html',
                          { 'if-modified-since': first.headers['last-modified'] });
  check(since.status === 304, `If-Modified-Since: ${since.status}`);
  const root = await get(port, '/');
  check(root.status === 200 && root.body.equals(readFileSync(path.join(site, 'index.html'))),
        '/ is not index.html');
  for (const url of ['/../CMakeCache.txt', '/%2e%2e/CMakeCache.txt', '/nothing.js', '/%zz']) {
    check((await get(port, url)).status === 404, `${url} is not refused`);
  }
} finally {
  server.close();
}
if (failures.length > 0) {
  console.log(failures.join('\n'));
  process.exit(1);
}
console.log('serve: passed');
