// The page's keyboard: a text field of its own, laid over the screen (a tap
// on the screen focuses it, and on a phone brings up the keyboard), that
// turns each key into the bytes xterm sends for it. The program decodes
// them as it decodes a real terminal's. Text that comes as input rather
// than as keys (a phone's keyboard, dead keys, an input method) is sent as
// it is committed. Tab is left to the page, to move the focus.

// The keys that are no text, as xterm sends them without modifiers:
// a CSI or SS3 sequence ending in a letter, or a CSI number and a tilde.
const LETTER_KEYS = {
  ArrowUp: 'A', ArrowDown: 'B', ArrowRight: 'C', ArrowLeft: 'D', Home: 'H', End: 'F',
};
const SS3_KEYS = { F1: 'P', F2: 'Q', F3: 'R', F4: 'S' };
const TILDE_KEYS = {
  Insert: 2, Delete: 3, PageUp: 5, PageDown: 6, F5: 15, F6: 17, F7: 18, F8: 19, F9: 20,
  F10: 21, F11: 23, F12: 24,
};
const CONTROL_KEYS = { Enter: '\r', Backspace: '\x7f', Escape: '\x1b' };

// xterm's modifier parameter: 1 plus shift 1, alt 2, control 4.
function modifiers(event) {
  return 1 + (event.shiftKey ? 1 : 0) + (event.altKey ? 2 : 0) + (event.ctrlKey ? 4 : 0);
}

// Control with a letter or one of @[\]^_ gives the C0 code; with a space, NUL.
function controlCode(key) {
  if (key === ' ') return '\x00';
  const code = key.toUpperCase().charCodeAt(0);
  return key.length === 1 && code >= 0x40 && code <= 0x5f ? String.fromCharCode(code & 0x1f) : null;
}

// What a terminal sends for `event`, or null where the key is no concern
// of the program's (a lone modifier, a shortcut with the command key, the
// paste shortcut).
// On a Mac, Option types characters: it is no Alt there.
export function bytesForKey(event, { mac = false } = {}) {
  const { key } = event;
  const mod = modifiers(event);
  if (key in LETTER_KEYS) {
    return mod === 1 ? `\x1b[${LETTER_KEYS[key]}` : `\x1b[1;${mod}${LETTER_KEYS[key]}`;
  }
  if (key in SS3_KEYS) return mod === 1 ? `\x1bO${SS3_KEYS[key]}` : `\x1b[1;${mod}${SS3_KEYS[key]}`;
  if (key in TILDE_KEYS) {
    return mod === 1 ? `\x1b[${TILDE_KEYS[key]}~` : `\x1b[${TILDE_KEYS[key]};${mod}~`;
  }
  if (key in CONTROL_KEYS) return (event.altKey ? '\x1b' : '') + CONTROL_KEYS[key];
  // AltGr (Control and Alt together on some systems) types text.
  const altGraph = event.getModifierState?.('AltGraph');
  if ([...key].length !== 1 || event.metaKey) return null;
  if (event.ctrlKey && !altGraph) {
    // Control and V pastes, as everywhere in a browser.
    if (key.toLowerCase() === 'v' && !event.altKey) return null;
    const code = controlCode(key);
    return code === null ? null : (event.altKey ? '\x1b' : '') + code;
  }
  if (event.altKey && !altGraph && !mac) return `\x1b${key}`;
  return key;
}

// What an edit of the field sends, where it comes as input rather than as
// a key (a phone's keyboard gives Backspace and Enter so): the bytes, or
// null for an edit that is no key.
const EDITS = {
  deleteContentBackward: '\x7f',
  insertLineBreak: '\r',
  insertParagraph: '\r',
};

const PASTED = ['insertFromPaste', 'insertFromDrop'];

export class Keyboard {
  // `label` names the field for assistive tools; `send` takes the bytes.
  constructor(element, { label, send }) {
    const field = document.createElement('textarea');
    field.className = 'keyboard';
    field.setAttribute('aria-label', label);
    field.setAttribute('autocapitalize', 'off');
    field.setAttribute('autocomplete', 'off');
    field.setAttribute('autocorrect', 'off');
    field.spellcheck = false;
    element.append(field);
    this.field = field;
    this.send = send;
    this.mac = /^Mac/.test(navigator.platform);
    field.addEventListener('keydown', (event) => this.keyDown(event));
    field.addEventListener('beforeinput', (event) => this.beforeInput(event));
    field.addEventListener('compositionend', (event) => {
      if (event.data) this.send(event.data);
      field.value = '';
    });
  }

  focus() {
    this.field.focus({ preventScroll: true });
  }

  keyDown(event) {
    // Keys that make up composed text, and a phone keyboard's keys, which
    // arrive as input.
    if (event.isComposing || event.keyCode === 229 || event.key === 'Tab') return;
    const bytes = bytesForKey(event, { mac: this.mac });
    if (bytes === null) return;
    event.preventDefault();
    this.send(bytes);
  }

  // Text and edits that came as input, sent before they reach the field,
  // which stays empty: an empty field still takes a Backspace. Composed
  // text cannot be held back; it is sent once committed. Pasted or dropped
  // text is typed, as a terminal types it, its line breaks as Enter.
  beforeInput(event) {
    if (event.isComposing || event.inputType === 'insertCompositionText') return;
    event.preventDefault();
    if (event.inputType in EDITS) {
      this.send(EDITS[event.inputType]);
    } else if (event.inputType === 'insertText' && event.data) {
      this.send(event.data);
    } else if (PASTED.includes(event.inputType)) {
      const text = event.dataTransfer?.getData('text/plain') ?? event.data ?? '';
      if (text) this.send(text.replace(/\r?\n/g, '\r'));
    }
  }
}
