// The book's search: the beginnings of words, in any order, against the
// index the build made; the folding matches the build's (small letters,
// no accents, anything else a blank).
import { PAGINE } from './indice.js';

const fold = (text) => text.normalize('NFD').replace(/[\u0300-\u036f]/g, '')
  .toLowerCase().replace(/[^a-z0-9]+/g, ' ').trim();

// Each page that has a word beginning with every term, best first: the
// terms found in the title count most.
export function search(query) {
  const terms = fold(query).split(' ').filter((term) => term.length > 0);
  if (terms.length === 0) return [];
  const found = [];
  for (const [file, title, kind, words] of PAGINE) {
    const titleWords = fold(title).split(' ');
    const pageWords = words.split(' ');
    let score = 0;
    const matchesAll = terms.every((term) => {
      if (titleWords.some((word) => word.startsWith(term))) {
        score += 10;
        return true;
      }
      if (pageWords.some((word) => word.startsWith(term))) {
        score += 1;
        return true;
      }
      return false;
    });
    if (matchesAll) found.push({ file, title, kind, score });
  }
  return found.sort((a, b) => b.score - a.score || a.title.localeCompare(b.title, 'it'));
}

function show(query) {
  const list = document.getElementById('risultati');
  const status = document.getElementById('stato');
  list.replaceChildren();
  const found = search(query);
  if (query.trim() === '') {
    status.textContent = '';
    return;
  }
  status.textContent = found.length === 0
    ? `Nessuna pagina per «${query}».`
    : `${found.length} ${found.length === 1 ? 'pagina' : 'pagine'} per «${query}»:`;
  for (const { file, title, kind } of found) {
    const item = document.createElement('li');
    const link = document.createElement('a');
    link.href = file;
    link.textContent = title;
    const what = document.createElement('span');
    what.className = 'tipo';
    what.textContent = ` · ${kind}`;
    item.append(link, what);
    list.append(item);
  }
}

const input = document.getElementById('q');
const form = document.getElementById('ricerca');
if (input && form) {
  input.value = new URLSearchParams(location.search).get('q') ?? '';
  show(input.value);
  input.addEventListener('input', () => show(input.value));
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    history.replaceState(null, '', `?q=${encodeURIComponent(input.value)}`);
    show(input.value);
  });
}
