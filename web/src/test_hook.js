// The one thing the page lends its tests: window.quirnaldoTestHook, frozen,
// with the terminal (to read its cells), the number of frames it has
// parsed, and the current run's record of pauses, key arrivals and whether
// it waits for a key. Nothing in the page reads it back.
export function exposeForTests({ term, framesShown, currentRun }) {
  Object.defineProperty(window, 'quirnaldoTestHook', {
    value: Object.freeze({
      terminal: term,
      framesShown,
      run() {
        const host = currentRun();
        return host && {
          pauses: host.pauses.map((pause) => ({ ...pause })),
          keyTimes: [...host.keyTimes],
          waitingForKey: host.waitingForKey,
          ended: host.ended,
        };
      },
    }),
  });
}
