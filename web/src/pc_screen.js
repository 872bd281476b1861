// The PC's 80x25 screen on a canvas of the page's own, one canvas pixel to
// each device pixel: the program hands it every cell (a glyph and an
// attribute byte) and the cursor, and in picture mode the picture's pixels
// already placed and scaled for the cells. Only the rows that changed are
// drawn again; the cursor is an element over the canvas that blinks by
// itself.

export const COLUMNS = 80;
export const ROWS = 25;

// A cell as the program packs it (see src/web/page_screen.h).
const GLYPH_BITS = 0xffff;
const DRAWN = 1 << 24;
const attributeOf = (cell) => (cell >>> 16) & 0xff;
export const glyphOf = (cell) => String.fromCharCode(cell & GLYPH_BITS);
export const foregroundOf = (cell) => attributeOf(cell) & 0x0f;
export const backgroundOf = (cell) => attributeOf(cell) >> 4;

// The PC's cursor: the cell's last two scan lines of sixteen.
const CURSOR_SHARE = 2 / 16;
const BLANKS = new Set([0, 0x20]);
const PICTURE_WIDTH = 320;
const PICTURE_HEIGHT = 200;

function hex(rgb) {
  return `#${rgb.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

export class PcScreen {
  // `fontFamily` must be loaded before the first frame.
  constructor(element, { fontFamily }) {
    this.canvas = document.createElement('canvas');
    this.canvas.setAttribute('aria-hidden', 'true');
    this.cursorElement = document.createElement('div');
    this.cursorElement.className = 'cursor';
    this.cursorElement.hidden = true;
    element.append(this.canvas, this.cursorElement);
    this.context = this.canvas.getContext('2d', { alpha: false, desynchronized: true });
    this.fontFamily = fontFamily;
    // What the page shows: the cells, whether they lie over the picture.
    this.cells = new Uint32Array(COLUMNS * ROWS);
    this.pictureMode = false;
    this.picture = null;
    this.cursor = { row: 0, column: 0, visible: false };
    this.colours = null;
    this.cell = { width: 0, height: 0 };
    this.listeners = [];
  }

  // The 16 PC colours, 48 bytes of red, green and blue.
  setPalette(rgb) {
    this.rgb = Array.from({ length: 16 }, (_, i) => [...rgb.slice(3 * i, 3 * i + 3)]);
    this.colours = this.rgb.map(hex);
  }

  // The cell's size in device pixels, and the device pixels to the CSS
  // pixel; everything is drawn again but the picture, which the program
  // sends again for the new size.
  setCellSize(width, height, ratio) {
    this.cell = { width, height };
    this.canvas.width = width * COLUMNS;
    this.canvas.height = height * ROWS;
    this.canvas.style.width = `${(width * COLUMNS) / ratio}px`;
    this.canvas.style.height = `${(height * ROWS) / ratio}px`;
    this.ratio = ratio;
    this.setFont();
    this.picture = null;
    this.drawAll();
  }

  // The font size at which a glyph's advance is the cell's width and its
  // line fits the cell's height; the line centred in the cell.
  setFont() {
    const context = this.context;
    context.font = `100px "${this.fontFamily}"`;
    const metrics = context.measureText('\u2588');
    const advance = metrics.width / 100;
    const ascent = metrics.fontBoundingBoxAscent / 100;
    const line = ascent + metrics.fontBoundingBoxDescent / 100;
    const size = Math.min(this.cell.width / advance, this.cell.height / line);
    context.font = `${size}px "${this.fontFamily}"`;
    context.textBaseline = 'alphabetic';
    this.baseline = (this.cell.height - line * size) / 2 + ascent * size;
  }

  // A frame from the program.
  showCells(cells, cursor, pictureMode) {
    const everything = pictureMode || pictureMode !== this.pictureMode;
    const changed = [];
    for (let row = 0; row < ROWS; ++row) {
      const start = row * COLUMNS;
      for (let column = 0; column < COLUMNS; ++column) {
        if (cells[start + column] !== this.cells[start + column]) {
          changed.push(row);
          break;
        }
      }
    }
    this.cells.set(cells);
    this.pictureMode = pictureMode;
    if (everything) {
      this.drawAll();
    } else {
      for (const row of changed) this.drawRow(row);
    }
    this.cursor = { ...cursor };
    this.placeCursor();
    for (const listener of this.listeners) listener();
  }

  // The picture: `pixels` its 320x200 values 0-3, `place` the rectangle
  // of device pixels it is scaled to, `colours` the PC colour of each
  // value; the screen around it shows value 0.
  showPicture(place, pixels, colours) {
    const image = new ImageData(PICTURE_WIDTH, PICTURE_HEIGHT);
    const words = new Uint32Array(image.data.buffer);
    // ImageData's bytes are red, green, blue, alpha: little-endian words.
    const packed = colours.map((colour) => {
      const [red, green, blue] = this.rgb[colour];
      return ((255 << 24) | (blue << 16) | (green << 8) | red) >>> 0;
    });
    for (let i = 0; i < pixels.length; ++i) words[i] = packed[pixels[i]];
    this.pictureCanvas ??= document.createElement('canvas');
    this.pictureCanvas.width = PICTURE_WIDTH;
    this.pictureCanvas.height = PICTURE_HEIGHT;
    this.pictureCanvas.getContext('2d').putImageData(image, 0, 0);
    this.picture = { place, background: colours[0] };
  }

  // A message of the page's own in place of the program's screen: the
  // lines centred in `foreground` on `background`, a blank row between
  // them; no cursor.
  showMessage(lines, { foreground, background }) {
    const context = this.context;
    this.pictureMode = false;
    this.cells.fill(0);
    context.fillStyle = background;
    context.fillRect(0, 0, this.canvas.width, this.canvas.height);
    context.fillStyle = foreground;
    const top = Math.floor((ROWS - lines.length * 2 + 1) / 2);
    lines.forEach((line, index) => {
      const row = top + index * 2;
      const start = Math.floor((COLUMNS - line.length) / 2);
      [...line].forEach((glyph, column) => {
        this.cells[row * COLUMNS + start + column] = glyph.charCodeAt(0) | (0x07 << 16) | DRAWN;
        context.fillText(glyph, (start + column) * this.cell.width,
                         row * this.cell.height + this.baseline);
      });
    });
    this.cursor = { row: 0, column: 0, visible: false };
    this.placeCursor();
    for (const listener of this.listeners) listener();
  }

  // Calls `listener` after every frame.
  onChange(listener) {
    this.listeners.push(listener);
    return () => {
      this.listeners = this.listeners.filter((other) => other !== listener);
    };
  }

  // The text of row `row` (0-based), as the cells show it.
  rowText(row) {
    let text = '';
    for (let column = 0; column < COLUMNS; ++column) {
      const cell = this.cells[row * COLUMNS + column];
      text += BLANKS.has(cell & GLYPH_BITS) ? ' ' : glyphOf(cell);
    }
    return text;
  }

  drawAll() {
    if (!this.colours || this.cell.width === 0) return;
    const context = this.context;
    if (this.pictureMode) {
      const picture = this.picture;
      context.fillStyle = this.colours[picture?.background ?? 0];
      context.fillRect(0, 0, this.canvas.width, this.canvas.height);
      if (picture && picture.place.width > 0) {
        // Each screen pixel shows the picture pixel under its centre.
        context.imageSmoothingEnabled = false;
        const { left, top, width, height } = picture.place;
        context.drawImage(this.pictureCanvas, left, top, width, height);
      }
    }
    for (let row = 0; row < ROWS; ++row) this.drawRow(row);
  }

  // One row: the backgrounds in runs, then each glyph within the row, so
  // that the frame's lines, which reach past the font's line, join the
  // rows above and below and end at the row's edge.
  drawRow(row) {
    if (!this.colours) return;
    const context = this.context;
    const { width, height } = this.cell;
    const top = row * height;
    const start = row * COLUMNS;
    for (let column = 0; column < COLUMNS;) {
      const cell = this.cells[start + column];
      let end = column + 1;
      const background = backgroundOf(cell);
      const drawn = cell & DRAWN;
      while (end < COLUMNS && backgroundOf(this.cells[start + end]) === background &&
             (this.cells[start + end] & DRAWN) === drawn) {
        ++end;
      }
      if (drawn) {
        context.fillStyle = this.colours[background];
        context.fillRect(column * width, top, (end - column) * width, height);
      }
      column = end;
    }
    context.save();
    context.beginPath();
    context.rect(0, top, COLUMNS * width, height);
    context.clip();
    // The glyphs in runs of one colour: a glyph's advance is the cell's
    // width, so each lands on its cell.
    for (let column = 0; column < COLUMNS;) {
      const cell = this.cells[start + column];
      const foreground = foregroundOf(cell);
      let end = column;
      let text = '';
      for (; end < COLUMNS; ++end) {
        const next = this.cells[start + end];
        if (!(next & DRAWN)) break;
        const blank = BLANKS.has(next & GLYPH_BITS);
        if (!blank && foregroundOf(next) !== foreground) break;
        text += blank ? ' ' : glyphOf(next);
      }
      if (text.trim()) {
        context.fillStyle = this.colours[foreground];
        context.fillText(text, column * width, top + this.baseline);
      }
      column = Math.max(end, column + 1);
    }
    context.restore();
  }

  // The cursor in the colour of its cell's character, in CSS pixels.
  placeCursor() {
    const { row, column, visible } = this.cursor;
    const style = this.cursorElement.style;
    this.cursorElement.hidden = !visible || !this.colours || this.cell.width === 0;
    if (this.cursorElement.hidden) return;
    const { width, height } = this.cell;
    const thickness = Math.max(1, Math.round(height * CURSOR_SHARE));
    const ratio = this.ratio;
    style.left = `${(column * width) / ratio}px`;
    style.top = `${((row + 1) * height - thickness) / ratio}px`;
    style.width = `${width / ratio}px`;
    style.height = `${thickness / ratio}px`;
    style.background = this.colours[foregroundOf(this.cells[row * COLUMNS + column])];
  }
}
