// The page's side of the program's module: the module calls these methods
// (as Module.page) to show a frame, take the keyboard's bytes, wait for
// them, and learn the terminal's size. One host serves one run.

const encoder = new TextEncoder();

export class ProgramHost {
  constructor(term, { showsSixel, cellSize, onEnd }) {
    this.term = term;
    this.sixel = showsSixel;
    this.cellSize = cellSize;
    this.onEnd = onEnd;
    this.input = [];
    this.resized = false;
    this.wake = null;
  }

  // From the page: what the terminal sent for the keyboard.
  send(data) {
    performance.mark('quirnaldo-key');
    for (const byte of encoder.encode(data)) this.input.push(byte);
    this.wakeUp();
  }

  // From the page: the terminal's font, and so its cell size, changed.
  resize() {
    this.resized = true;
    this.wakeUp();
  }

  wakeUp() {
    const wake = this.wake;
    this.wake = null;
    if (wake) wake();
  }

  // From the module, below.

  show(bytes) {
    performance.mark('quirnaldo-show');
    this.term.write(bytes, () => {
      performance.mark('quirnaldo-written');
      requestAnimationFrame(() => {
        performance.mark('quirnaldo-frame');
        // A task posted in the frame runs once the browser has laid it out
        // and painted it.
        const channel = new MessageChannel();
        channel.port1.onmessage = () => performance.mark('quirnaldo-painted');
        channel.port2.postMessage(null);
      });
    });
  }

  inputSize() {
    return this.input.length;
  }

  takeInput(size) {
    return Uint8Array.from(this.input.splice(0, size));
  }

  // Resolves at the next input or resize, or after `timeoutMs` (when not
  // negative); at once when one is already waiting.
  wait(timeoutMs) {
    if (this.input.length > 0 || this.resized) return Promise.resolve();
    return new Promise((resolve) => {
      let timer = 0;
      this.wake = () => {
        clearTimeout(timer);
        resolve();
      };
      if (timeoutMs >= 0) timer = setTimeout(() => this.wakeUp(), timeoutMs);
    });
  }

  takeResize() {
    const resized = this.resized;
    this.resized = false;
    return resized;
  }

  geometry() {
    const cell = this.cellSize();
    return {
      columns: this.term.cols,
      rows: this.term.rows,
      cellWidth: Math.floor(cell.width + 0.01),
      cellHeight: Math.floor(cell.height + 0.01),
    };
  }

  showsSixel() {
    return this.sixel;
  }

  end(status) {
    this.onEnd(status);
  }
}
