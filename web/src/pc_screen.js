// The PC's 80x25 screen: the program hands it every cell (a glyph and an
// attribute byte) and the cursor, and in picture mode the picture's pixels
// and where they go. The text is 25 rows of the page's own text, each cell
// a whole number of device pixels wide and tall, only the rows that changed
// written again; the picture is a canvas of its 320x200 pixels under it,
// scaled by the browser to the device pixels the program chose, each
// showing the picture pixel under its centre; the cursor an element over
// both that blinks by itself.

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
const ESCAPES = { '&': '&amp;', '<': '&lt;', '>': '&gt;' };

function hex(rgb) {
  return `#${rgb.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

function escape(text) {
  return text.replace(/[&<>]/g, (character) => ESCAPES[character]);
}

export class PcScreen {
  // `fontFamily` must be loaded before the first frame.
  constructor(element, { fontFamily }) {
    this.element = element;
    this.canvas = document.createElement('canvas');
    this.canvas.setAttribute('aria-hidden', 'true');
    this.canvas.hidden = true;
    this.canvas.width = PICTURE_WIDTH;
    this.canvas.height = PICTURE_HEIGHT;
    this.text = document.createElement('div');
    this.text.className = 'text';
    this.text.setAttribute('aria-hidden', 'true');
    this.rows = Array.from({ length: ROWS }, () => {
      const row = document.createElement('div');
      row.className = 'row';
      this.text.append(row);
      return row;
    });
    this.cursorElement = document.createElement('div');
    this.cursorElement.className = 'cursor';
    this.cursorElement.hidden = true;
    element.append(this.canvas, this.text, this.cursorElement);
    this.context = this.canvas.getContext('2d', { alpha: false });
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
    this.colours = Array.from({ length: 16 }, (_, i) => hex([...rgb.slice(3 * i, 3 * i + 3)]));
  }

  // The cell's size in device pixels, and the device pixels to the CSS
  // pixel; everything is drawn again, the picture as it was until the
  // program sends it again for the new size.
  setCellSize(width, height, ratio) {
    // Until then the picture keeps its place on the screen, scaled.
    if (this.picture && this.cell.width > 0) {
      const across = width / this.cell.width;
      const down = height / this.cell.height;
      const { left, top, width: wide, height: tall } = this.picture.place;
      this.picture.place = {
        left: left * across, top: top * down, width: wide * across, height: tall * down,
      };
    }
    this.cell = { width, height };
    this.ratio = ratio;
    const css = (pixels) => `${pixels / ratio}px`;
    this.element.style.width = css(width * COLUMNS);
    this.element.style.height = css(height * ROWS);
    this.text.style.font = `${this.fontSize() / ratio}px/${css(height)} "${this.fontFamily}"`;
    // Each row placed by a transform, in exact fractions of a CSS pixel
    // where the layout would round them, and reaching a device pixel into
    // the next row, which is drawn over it: no line of pixels is left
    // between two rows at any ratio.
    this.rows.forEach((row, index) => {
      row.style.transform = `translateY(${css(index * height)})`;
      row.style.height = css(height + 1);
    });
    if (this.picture) this.placePicture();
    this.drawAll();
  }

  // The font size, in device pixels, at which a glyph's advance is the
  // cell's width and its line fits the cell's height; the line is centred
  // in the row.
  fontSize() {
    const context = this.context;
    context.font = `100px "${this.fontFamily}"`;
    const metrics = context.measureText('\u2588');
    const advance = metrics.width / 100;
    const line = (metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent) / 100;
    return Math.min(this.cell.width / advance, this.cell.height / line);
  }

  // A frame from the program.
  showCells(cells, cursor, pictureMode) {
    const everything = pictureMode !== this.pictureMode;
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
    if (everything || pictureMode) {
      this.drawAll();
    } else {
      for (const row of changed) this.drawRow(row);
    }
    this.cursor = { ...cursor };
    this.placeCursor();
    for (const listener of this.listeners) listener();
  }

  // The picture: `pixels` its 320x200 pixels' red, green, blue and alpha
  // bytes, `place` the rectangle of device pixels it is scaled to,
  // `background` the PC colour around it.
  showPicture(place, pixels, background) {
    const image = new ImageData(new Uint8ClampedArray(pixels.buffer, pixels.byteOffset,
                                                      pixels.length), PICTURE_WIDTH);
    this.context.putImageData(image, 0, 0);
    this.picture = { place, background };
    this.placePicture();
  }

  // Placed by a transform, which counts in exact fractions of a CSS pixel
  // where the layout rounds them: its edges then fall on device pixels at
  // every ratio, not between two.
  placePicture() {
    const { left, top, width, height } = this.picture.place;
    const ratio = this.ratio;
    this.canvas.style.transform = `matrix(${width / ratio / PICTURE_WIDTH}, 0, 0, ` +
      `${height / ratio / PICTURE_HEIGHT}, ${left / ratio}, ${top / ratio})`;
  }

  // A message of the page's own in place of the program's screen: the
  // lines centred in `foreground` on `background`, a blank row between
  // them; no cursor.
  showMessage(lines, { foreground, background }) {
    this.pictureMode = false;
    this.cells.fill(0);
    const top = Math.floor((ROWS - lines.length * 2 + 1) / 2);
    lines.forEach((line, index) => {
      const start = Math.floor((COLUMNS - line.length) / 2);
      [...line].forEach((glyph, column) => {
        this.cells[(top + index * 2) * COLUMNS + start + column] =
          glyph.charCodeAt(0) | (0x07 << 16) | DRAWN;
      });
    });
    this.showPictureLayer(false);
    this.rows.forEach((element, row) => {
      element.innerHTML = `<span style="color:${foreground}">${escape(this.rowText(row))}</span>`;
      element.style.background = background;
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

  // Only picture mode shows the picture, on its background; the canvas is
  // emptied on the way out.
  showPictureLayer(shown) {
    const visible = shown && this.picture?.place.width > 0;
    this.element.style.background = shown ? this.colours[this.picture?.background ?? 0] : '';
    if (visible === !this.canvas.hidden) return;
    this.canvas.hidden = !visible;
    if (!visible) this.context.clearRect(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
  }

  drawAll() {
    if (!this.colours || this.cell.width === 0) return;
    this.showPictureLayer(this.pictureMode);
    for (let row = 0; row < ROWS; ++row) this.drawRow(row);
  }

  // One row: its text in runs of one colour, its backgrounds in runs as
  // the stops of one gradient, each edge on a whole device pixel; over the
  // picture, the cells not drawn are left clear.
  drawRow(row) {
    if (!this.colours) return;
    const start = row * COLUMNS;
    let html = '';
    for (let column = 0; column < COLUMNS;) {
      const foreground = foregroundOf(this.cells[start + column]);
      let text = '';
      let end = column;
      for (; end < COLUMNS; ++end) {
        const next = this.cells[start + end];
        const shown = (next & DRAWN) && !BLANKS.has(next & GLYPH_BITS);
        if (shown && foregroundOf(next) !== foreground) break;
        text += shown ? glyphOf(next) : ' ';
      }
      html += `<span style="color:${this.colours[foreground]}">${escape(text)}</span>`;
      column = end;
    }
    const element = this.rows[row];
    element.innerHTML = html;
    element.style.background = this.rowBackground(start);
  }

  rowBackground(start) {
    const cellWidth = this.cell.width / this.ratio;
    const stops = [];
    for (let column = 0; column < COLUMNS;) {
      const cell = this.cells[start + column];
      const drawn = cell & DRAWN;
      const background = backgroundOf(cell);
      let end = column + 1;
      while (end < COLUMNS && (this.cells[start + end] & DRAWN) === drawn &&
             backgroundOf(this.cells[start + end]) === background) {
        ++end;
      }
      stops.push(`${drawn ? this.colours[background] : 'transparent'} ` +
                 `${column * cellWidth}px ${end * cellWidth}px`);
      column = end;
    }
    return stops.length === 1 ? stops[0].split(' ')[0] : `linear-gradient(90deg, ${stops.join(', ')})`;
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
