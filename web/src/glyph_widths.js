// xterm.js's DOM renderer measures a character's width the first time it
// draws it, each measure a forced layout of the page: the menu after the
// picture took 54 of them, two thirds of the time to draw it. Drawing every
// glyph of the screens once, concealed, before the program starts fills
// that cache before anyone waits for a screen.

// Every character of the CP437 table, put in by the build.
const GLYPHS = QUIRNALDO_CP437_GLYPHS;

// The glyphs go in a few parts, each drawn in a frame of its own, so that
// no one task keeps a slow phone busy for long.
const PARTS = 4;

function drawOnce(term, text) {
  return new Promise((resolve) => {
    term.write(text, () => {
      const rendered = term.onRender(() => {
        rendered.dispose();
        resolve();
      });
    });
  });
}

// Resolves once the terminal has drawn the glyphs, or at once in a hidden
// tab, which draws nothing; the caller resets it after.
export async function measureGlyphs(term) {
  if (document.hidden) return;
  const glyphs = [...GLYPHS];
  const size = Math.ceil(glyphs.length / PARTS);
  for (let start = 0; start < glyphs.length; start += size) {
    const part = glyphs.slice(start, start + size).join('');
    await drawOnce(term, `\x1b[0m\x1b[2J\x1b[H\x1b[8m${part}\x1b[0m`);
  }
}
