// The keyboard: keys come from a source (the terminal, or a script in
// tests) and wait in the order typed until the program takes them.
#ifndef QUIRNALDO_CONSOLE_KEY_READER_H_
#define QUIRNALDO_CONSOLE_KEY_READER_H_

#include <chrono>
#include <deque>
#include <stdexcept>

#include "console/key.h"

namespace quirnaldo {

// Thrown when no key will ever come again (standard input ended, the
// terminal went away, a test script ran out). The program then ends cleanly.
class InputClosed : public std::runtime_error {
 public:
  InputClosed() : std::runtime_error("input closed") {}
};

class KeySource {
 public:
  virtual ~KeySource() = default;
  // Appends every key that is ready to `keys`. With `wait`, blocks until at
  // least one key is ready. Before it looks for keys, a source that shows a
  // screen brings that screen up to date. Throws InputClosed when no key can
  // come any more.
  virtual void Fetch(std::deque<Key>& keys, bool wait) = 0;
  // Lets `duration` pass without taking keys. Sleeps the thread; a host that
  // must not block while time passes (a browser page) gives its own.
  virtual void Pause(std::chrono::milliseconds duration);
};

class KeyReader {
 public:
  explicit KeyReader(KeySource& source) : source_(source) {}

  // The next key, or an empty key at once when none is waiting.
  Key PollKey();
  // The next key, waiting as long as it takes. This is the poll-until-a-key
  // loop of the screens, without the spinning.
  Key ReadKey();
  // Waits for a key and discards it.
  void WaitKey() { ReadKey(); }
  // Drops every key typed so far and not yet taken.
  void DiscardTypeAhead();
  // Lets `duration` pass; keys typed meanwhile wait.
  void Pause(std::chrono::milliseconds duration) { source_.Pause(duration); }

 private:
  KeySource& source_;
  std::deque<Key> pending_;
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_CONSOLE_KEY_READER_H_
