// The page's side of the program's module: the module calls these methods
// (as Module.page) to show a frame, take the keyboard's bytes, wait for
// them or for time to pass, and learn the screen's size. One host serves
// one run; keys sent before its module starts wait for it.

const encoder = new TextEncoder();
const KEY_TIMES_KEPT = 64;

export class ProgramHost {
  constructor(screen, { geometry, onEnd, onFrame }) {
    this.screen = screen;
    this.geometryOf = geometry;
    this.onEnd = onEnd;
    this.onFrame = onFrame;
    this.input = [];
    this.resized = false;
    this.wake = null;
    this.ended = false;
    // For the page's tests (see test_hook.js): when each pause began and
    // ended, when each key arrived, and whether the run waits for a key.
    this.pauses = [];
    this.keyTimes = [];
    this.waitingForKey = false;
  }

  // From the page: the keyboard's bytes, as a terminal sends them.
  send(data) {
    if (this.ended) return;
    this.keyTimes.push(performance.now());
    // The latest are enough for the tests; a long run keys on.
    if (this.keyTimes.length > KEY_TIMES_KEPT) this.keyTimes.shift();
    for (const byte of encoder.encode(data)) this.input.push(byte);
    this.wakeUp();
  }

  // From the page: the screen's cell changed size.
  resize() {
    this.resized = true;
    this.wakeUp();
  }

  wakeUp() {
    const wake = this.wake;
    this.wake = null;
    this.waitingForKey = false;
    if (wake) wake();
  }

  // From the module, below.

  palette(rgb) {
    this.screen.setPalette(rgb);
  }

  showCells(cells, cursor, pictureMode) {
    this.screen.showCells(cells, cursor, pictureMode);
    this.onFrame();
  }

  showPicture(place, pixels, background) {
    this.screen.showPicture(place, pixels, background);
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
      if (timeoutMs >= 0) {
        timer = setTimeout(() => this.wakeUp(), timeoutMs);
      } else {
        this.waitingForKey = true;
      }
    });
  }

  // Lets `durationMs` pass; keys typed meanwhile wait in the input.
  sleep(durationMs) {
    const pause = { from: performance.now(), to: null };
    this.pauses.push(pause);
    return new Promise((resolve) => setTimeout(() => {
      pause.to = performance.now();
      resolve();
    }, durationMs));
  }

  takeResize() {
    const resized = this.resized;
    this.resized = false;
    return resized;
  }

  geometry() {
    return this.geometryOf();
  }

  end(status) {
    this.ended = true;
    this.input = [];
    this.onEnd(status);
  }
}
