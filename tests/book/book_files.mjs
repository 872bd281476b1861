// What the book's tests read without a browser: the book's pages as text,
// the program's data files and the data sources.
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';

// The upper half of CP437; the lower is ASCII.
const CP437_HIGH =
  'ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀' +
  'αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0';

export function cp437(bytes) {
  let text = '';
  for (const byte of bytes) text += byte < 0x80 ? String.fromCharCode(byte) : CP437_HIGH[byte - 0x80];
  return text;
}

// The five files as the program reads them: a name, lines of text, fruits.
export const DATA_FILES = [
  { file: 'FRUTTA.DAT', length: 730, name: 15, lines: [13, 55], fruits: [0, 0] },
  { file: 'CARAFRU.DAT', length: 120, name: 40, lines: [0, 0], fruits: [5, 15] },
  { file: 'AFFEFRU.DAT', length: 125, name: 35, lines: [0, 0], fruits: [6, 15] },
  { file: 'Elecofru.dat', length: 100, name: 20, lines: [0, 0], fruits: [5, 15] },
  { file: 'CAREFRU.DAT', length: 600, name: 15, lines: [7, 60], fruits: [6, 10] },
];

// Every record of `layout` in `dataDir`: { number, name, lines, fruits },
// each field trimmed.
export function readRecords(dataDir, layout) {
  const bytes = readFileSync(path.join(dataDir, layout.file));
  const records = [];
  for (let at = 0, number = 1; at + layout.length <= bytes.length; at += layout.length, ++number) {
    let offset = at;
    const field = (width) => {
      const text = cp437(bytes.subarray(offset, offset + width)).trim();
      offset += width;
      return text;
    };
    const name = field(layout.name);
    const lines = Array.from({ length: layout.lines[0] }, () => field(layout.lines[1]));
    const fruits = Array.from({ length: layout.fruits[0] }, () => field(layout.fruits[1]));
    records.push({ number, name, lines, fruits });
  }
  return records;
}

const ENTITIES = { amp: '&', lt: '<', gt: '>', quot: '"', '#39': "'" };

export function decode(text) {
  return text.replace(/&(amp|lt|gt|quot|#39);/g, (_, name) => ENTITIES[name]);
}

// Every page of the book: its file, HTML, text, h1 and links.
export function readPages(bookDir) {
  return readdirSync(bookDir).filter((file) => file.endsWith('.html')).sort().map((file) => {
    const html = readFileSync(path.join(bookDir, file), 'utf8');
    const main = html.slice(html.indexOf('<main'), html.indexOf('</main>'));
    const text = decode(main.replace(/<[^>]*>/g, ' ')).replace(/\s+/g, ' ');
    const h1 = decode(/<h1[^>]*>(.*?)<\/h1>/s.exec(html)?.[1] ?? '');
    const links = [...main.matchAll(/<a [^>]*href="([^"]*)"[^>]*>(.*?)<\/a>/gs)]
      .map(([, href, inner]) => ({ href: decode(href), text: decode(inner.replace(/<[^>]*>/g, '')) }));
    return { file, html, text, h1, links };
  });
}

// The record names of a source ("[3] Arancia") and, for the fruit source,
// the numbers on each fruit's key lines.
export function readSource(sourcesDir, file) {
  const records = [];
  for (const line of readFileSync(path.join(sourcesDir, file), 'utf8').split('\n')) {
    const header = /^\[(\d+)\] (.*)$/.exec(line);
    if (header) {
      records.push({ number: Number(header[1]), name: header[2].trim(), keys: {} });
      continue;
    }
    const key = /^(caratteristiche|affezioni|elementi): (.*)$/.exec(line);
    if (key && records.length > 0) {
      records.at(-1).keys[key[1]] = key[2].trim().split(/\s+/).map(Number);
    }
  }
  return records;
}
