// The page's own texts, in Italian like the program's. The build reads
// them too, so that the bundled font holds every glyph they need.

export const ENDED_LINES = [
  'Il programma è terminato.',
  'Premi un tasto o tocca lo schermo per avviarlo di nuovo.',
];

// When the program's files cannot be fetched (the network gone before the
// first visit ended, or the site's page opened from disk).
export const NOT_LOADED_LINES = [
  'Il programma non si è potuto caricare.',
  'Premi un tasto o tocca lo schermo per riprovare.',
  'Da disco si apre quirnaldo.html, che contiene tutto.',
];

// What the page and the installed app say they are.
export const APP_DESCRIPTION = 'Quirnaldo: le proprietà salutari della frutta';

export const SCREEN_LABEL = 'Schermo di Quirnaldo';
export const KEYS_LABEL = 'Tasti';
export const SCREEN_READER_LABEL = 'Modalità lettore di schermo';
// What a screen reader calls the screen's keyboard field, which takes the keys.
export const KEYBOARD_LABEL = 'Tastiera di Quirnaldo: Tab passa ai tasti sullo schermo';

// The on-screen keys: the label on the button, the name a screen reader
// says, and the bytes a terminal sends for that key.
export const SCREEN_KEYS = [
  { label: '1', name: '1', data: '1' },
  { label: '2', name: '2', data: '2' },
  { label: '3', name: '3', data: '3' },
  { label: '4', name: '4', data: '4' },
  { label: '5', name: '5', data: '5' },
  { label: '6', name: '6', data: '6' },
  { label: '7', name: '7', data: '7' },
  { label: '8', name: '8', data: '8' },
  { label: '←', name: 'Freccia sinistra', data: '\x1b[D' },
  { label: '↑', name: 'Freccia su', data: '\x1b[A' },
  { label: '↓', name: 'Freccia giù', data: '\x1b[B' },
  { label: '→', name: 'Freccia destra', data: '\x1b[C' },
  { label: 'Spazio', name: 'Spazio', data: ' ' },
  { label: 'Invio', name: 'Invio', data: '\r' },
  { label: 'P', name: 'P', data: 'p' },
  { label: 'M', name: 'M', data: 'm' },
  { label: 'Esc', name: 'Esc', data: '\x1b' },
];

// Every character of the texts above.
export function pageText() {
  const labels = SCREEN_KEYS.flatMap((key) => [key.label, key.name]);
  return [...ENDED_LINES, ...NOT_LOADED_LINES, SCREEN_LABEL, KEYS_LABEL, SCREEN_READER_LABEL,
          KEYBOARD_LABEL, ...labels]
    .join('');
}
