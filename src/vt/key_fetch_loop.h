// The loop every host fetches keys with: take what changed (a new size; in
// a terminal, a continue too), show the frame, read, and wait again while
// the decoder waits for the rest of a sequence. The host gives the steps;
// the loop is the same in a terminal and in a page.
#ifndef QUIRNALDO_VT_KEY_FETCH_LOOP_H_
#define QUIRNALDO_VT_KEY_FETCH_LOOP_H_

#include <chrono>
#include <deque>
#include <string>

#include "console/key.h"
#include "vt/timed_key_decoder.h"

namespace quirnaldo {

// A host's part of the loop.
class KeyInput {
 public:
  virtual ~KeyInput() = default;
  // Takes what changed since the last call: a new size into the renderer.
  virtual void TakeChanges() = 0;
  // Sends what changed on the screen.
  virtual void Show() = 0;
  // Waits up to `timeout` (negative: as long as it takes) for input, and
  // appends what came to `bytes`. False once the input has ended.
  virtual bool Read(std::chrono::milliseconds timeout, std::string& bytes) = 0;
  // The longest wait for input while the decoder waits for nothing;
  // negative for no limit.
  virtual std::chrono::milliseconds LongestWait() const = 0;
  // True while the screen cannot be seen (a terminal too small for it):
  // keys typed then are dropped.
  virtual bool ScreenHidden() const = 0;
};

inline constexpr std::chrono::milliseconds kNoTimeLimit{-1};

class KeyFetchLoop {
 public:
  explicit KeyFetchLoop(KeyInput& input) : input_(input) {}

  // KeySource::Fetch: appends every key that is ready, with `wait` at least
  // one. Throws InputClosed once the input has ended and its last keys
  // have been given.
  void Fetch(std::deque<Key>& keys, bool wait);

  // Bytes read before the loop ran (by a question to the terminal), decoded
  // before anything else: keys typed meanwhile come first.
  void TakeEarlyInput(std::string bytes) { early_ += bytes; }

 private:
  void ReadAndDecode(std::deque<Key>& keys, std::chrono::milliseconds timeout);
  std::chrono::milliseconds WaitTimeout() const;
  void Close(std::deque<Key>& keys, size_t had);

  KeyInput& input_;
  TimedKeyDecoder decoder_;
  std::string early_;
  bool closed_ = false;
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_VT_KEY_FETCH_LOOP_H_
