// A static server for the built site, on 127.0.0.1 only:
//   node serve.mjs FOLDER [PORT]
// Port 0 takes a free port. Prints the address once it listens. Sends a
// file's Brotli or gzip form (made by finish_site.mjs) to a browser that
// takes it, with an ETag and Last-Modified, and 304 when the browser's copy
// is current; every answer is revalidated, so a new build shows at once.
// Also used by the tests and the benchmark, through serveFolder().
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.woff2': 'font/woff2',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
};
// In the order the server prefers them.
const ENCODINGS = [{ name: 'br', suffix: '.br' }, { name: 'gzip', suffix: '.gz' }];

function statOf(file) {
  try {
    const stat = statSync(file);
    return stat.isFile() ? stat : null;
  } catch {
    return null;
  }
}

function fileFor(root, url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, 'http://127.0.0.1').pathname);
  } catch {
    return null;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  // Nothing outside the folder is served.
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  return statOf(file) ? file : null;
}

// The encodings the request accepts (a q of 0 refuses one).
function accepted(request) {
  const header = request.headers['accept-encoding'] ?? '';
  return new Set(header.split(',').map((part) => part.trim().split(';'))
    .filter(([, q]) => !q || Number(q.trim().replace(/^q=/, '')) > 0)
    .map(([name]) => name.trim().toLowerCase()));
}

// The form of `file` to send: the compressed one the browser takes, else
// the file itself.
function formFor(file, request) {
  const takes = accepted(request);
  for (const { name, suffix } of ENCODINGS) {
    const stat = takes.has(name) && statOf(file + suffix);
    if (stat) return { path: file + suffix, stat, encoding: name };
  }
  return { path: file, stat: statOf(file), encoding: null };
}

function isCurrent(request, etag, modified) {
  const match = request.headers['if-none-match'];
  if (match) return match.split(',').some((tag) => tag.trim() === etag || tag.trim() === '*');
  const since = Date.parse(request.headers['if-modified-since'] ?? '');
  return !Number.isNaN(since) && Math.floor(modified / 1000) <= Math.floor(since / 1000);
}

function answer(root, request, response) {
  const file = request.method === 'GET' || request.method === 'HEAD'
    ? fileFor(root, request.url) : null;
  if (!file) {
    response.writeHead(404, { 'content-type': 'text/plain' });
    response.end('not found\n');
    return;
  }
  const form = formFor(file, request);
  const etag = `"${form.stat.size.toString(16)}-${Math.floor(form.stat.mtimeMs).toString(16)}` +
               `${form.encoding ? `-${form.encoding}` : ''}"`;
  const headers = {
    'content-type': TYPES[path.extname(file)] ?? 'application/octet-stream',
    'cache-control': 'no-cache',
    etag,
    'last-modified': form.stat.mtime.toUTCString(),
    vary: 'Accept-Encoding',
  };
  if (isCurrent(request, etag, form.stat.mtimeMs)) {
    response.writeHead(304, headers);
    response.end();
    return;
  }
  if (form.encoding) headers['content-encoding'] = form.encoding;
  headers['content-length'] = form.stat.size;
  response.writeHead(200, headers);
  if (request.method === 'HEAD') {
    response.end();
  } else {
    createReadStream(form.path).pipe(response);
  }
}

export function serveFolder(folder, port = 0) {
  const root = path.resolve(folder);
  const server = createServer((request, response) => answer(root, request, response));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = '8080'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const server = await serveFolder(folder, Number(port));
  console.log(`Quirnaldo: http://127.0.0.1:${server.address().port}/`);
}
