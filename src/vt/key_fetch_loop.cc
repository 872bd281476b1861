#include "vt/key_fetch_loop.h"

#include <algorithm>

#include "console/key_reader.h"

namespace quirnaldo {

// The changes are taken before every read and every wait: a host that
// learns of them through its input (a terminal's wake pipe) is woken by
// them, and one that lands between the two still ends the next wait.
void KeyFetchLoop::Fetch(std::deque<Key>& keys, bool wait) {
  if (closed_) throw InputClosed();
  const size_t had = keys.size();
  std::chrono::milliseconds timeout{0};
  for (;;) {
    input_.TakeChanges();
    input_.Show();
    ReadAndDecode(keys, timeout);
    if (!wait || keys.size() != had) return;
    timeout = WaitTimeout();
  }
}

void KeyFetchLoop::ReadAndDecode(std::deque<Key>& keys,
                                 std::chrono::milliseconds timeout) {
  const size_t had = keys.size();
  std::string bytes = std::move(early_);
  early_.clear();
  const bool open = input_.Read(timeout, bytes);
  if (!bytes.empty()) decoder_.Feed(bytes, keys);
  if (!open) return Close(keys, had);
  decoder_.FlushIfDue(keys);
  // Keys typed blind, while the screen is too small to be shown, must not
  // act: a "2" would open a list, an "8" would quit.
  if (input_.ScreenHidden()) keys.resize(had);
}

// An unfinished sequence waits only until the Esc timeout has passed.
std::chrono::milliseconds KeyFetchLoop::WaitTimeout() const {
  const std::chrono::milliseconds longest = input_.LongestWait();
  const auto left = decoder_.TimeLeft();
  if (!left) return longest;
  return longest.count() < 0 ? *left : std::min(*left, longest);
}

// Keys decoded before the end are still given; the next fetch ends.
void KeyFetchLoop::Close(std::deque<Key>& keys, size_t had) {
  decoder_.Flush(keys);
  closed_ = true;
  if (keys.size() == had) throw InputClosed();
}

}  // namespace quirnaldo
