// The program's module for each run. The site fetches the compiled program
// and its data package once and gives every later run the same ones, so
// that a restart downloads nothing and works with the network gone; the
// offline file holds both inside its script.
const WASM_FILE = 'quirnaldo-web.wasm';
const DATA_FILE = 'quirnaldo-web.data';

async function fetched(name) {
  const response = await fetch(name);
  if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
  return response;
}

// A server that sends the wasm with another type still gets it compiled.
async function compile(response) {
  try {
    return await WebAssembly.compileStreaming(response.clone());
  } catch {
    return WebAssembly.compile(await response.arrayBuffer());
  }
}

export class ProgramLoader {
  // `selfContained`: the module's script carries the program and its data.
  constructor({ selfContained }) {
    this.selfContained = selfContained;
    this.files = null;
    this.next = null;
  }

  // Starts the downloads the site needs; a failed one is tried again at
  // the next run.
  prefetch() {
    if (this.selfContained || this.files) return this.files;
    this.files = Promise.all([
      fetched(WASM_FILE).then(compile),
      fetched(DATA_FILE).then((response) => response.arrayBuffer()),
    ]);
    this.files.catch(() => {
      this.files = null;
    });
    return this.files;
  }

  // Makes the next run's module ahead of time (the first run's, as the
  // page opens; a later run's is made when it starts, never on the stack
  // of the run that ended).
  prepare() {
    this.next = this.load();
    this.next.catch(() => {});
  }

  // The prepared module, or a fresh one.
  take() {
    const next = this.next ?? this.load();
    this.next = null;
    return next;
  }

  // A fresh instance of the module, its main not yet called.
  async load() {
    const settings = { noInitialRun: true, printErr: (text) => console.error(text) };
    if (!this.selfContained) {
      const [wasm, data] = await this.prefetch();
      settings.getPreloadedPackage = () => data;
      settings.instantiateWasm = (imports, receive) => {
        WebAssembly.instantiate(wasm, imports).then(
          (instance) => receive(instance, wasm),
          (error) => console.error('the program did not start:', error));
        return {};
      };
    }
    return window.createQuirnaldo(settings);
  }
}
