// xterm.js's DOM renderer measures a character's width the first time it
// draws it, each measure a forced layout of the page: the menu after the
// picture took 54 of them, two thirds of the time to draw it. Drawing every
// glyph of the screens once, concealed, before the program starts fills
// that cache before anyone waits for a screen.

// Every character of the CP437 table, put in by the build.
const GLYPHS = QUIRNALDO_CP437_GLYPHS;

// Resolves once the terminal has drawn the glyphs, or at once in a hidden
// tab, which draws nothing; the caller resets it after.
export function measureGlyphs(term) {
  return new Promise((resolve) => {
    if (document.hidden) {
      resolve();
      return;
    }
    term.write(`\x1b[0m\x1b[2J\x1b[H\x1b[8m${GLYPHS}\x1b[0m`, () => {
      const rendered = term.onRender(() => {
        rendered.dispose();
        resolve();
      });
    });
  });
}
