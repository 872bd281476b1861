#include "snapshot_keys.h"

namespace quirnaldo::screenshots {

// A poll finds no key: keys come only when the program waits, one at a
// time, as typed by a person who reads each screen first.
void SnapshotKeys::Fetch(std::deque<Key>& keys, bool wait) {
  if (!wait) return;
  last_look_ = screen_;
  if (next_ < keys_.size()) {
    keys.push_back(keys_[next_++]);
    return;
  }
  snapshot_ = last_look_;
  throw InputClosed();
}

}  // namespace quirnaldo::screenshots
