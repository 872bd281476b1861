// Keys for a screenshot: a person who types one key each time the program
// waits, and at the wait after the last key looks at the screen. Having
// looked, the person leaves: the input closes and the program ends.
#ifndef QUIRNALDO_TOOLS_SCREENSHOTS_SNAPSHOT_KEYS_H_
#define QUIRNALDO_TOOLS_SCREENSHOTS_SNAPSHOT_KEYS_H_

#include <deque>
#include <optional>
#include <span>

#include "console/key_reader.h"
#include "console/text_screen.h"

namespace quirnaldo::screenshots {

class SnapshotKeys : public KeySource {
 public:
  SnapshotKeys(const TextScreen& screen, std::span<const Key> keys)
      : screen_(screen), keys_(keys) {}

  void Fetch(std::deque<Key>& keys, bool wait) override;

  // The screen as it stood at the wait after the last key; nothing if the
  // program never waited again.
  const std::optional<TextScreen>& snapshot() const { return snapshot_; }
  // The screen at the latest wait, whichever it was: what went wrong when
  // the program ended early.
  const std::optional<TextScreen>& last_look() const { return last_look_; }

 private:
  const TextScreen& screen_;
  std::span<const Key> keys_;
  size_t next_ = 0;
  std::optional<TextScreen> last_look_;
  std::optional<TextScreen> snapshot_;
};

}  // namespace quirnaldo::screenshots

#endif  // QUIRNALDO_TOOLS_SCREENSHOTS_SNAPSHOT_KEYS_H_
