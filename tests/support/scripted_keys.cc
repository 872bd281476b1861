/*
 * Plays the user for the in-memory console and reads back what the screen holds. A poll yields no
 * key; a wait delivers the next burst whole, and the hooks run before any key arrives.
 */
#include "support/scripted_keys.h"

#include "console/cp437.h"

namespace quirnaldo::testing {

std::vector<Burst> Typed(std::string_view typed) {
  std::vector<Burst> bursts;
  // The cast keeps bytes above 127 from turning negative where char is signed.
  for (char c : typed) bursts.push_back({Key::Char(static_cast<uint8_t>(c))});
  return bursts;
}

ScriptedKeys::ScriptedKeys(std::vector<Burst> bursts)
    : bursts_(std::move(bursts)) {}

void ScriptedKeys::AddTyped(std::string_view typed) {
  for (Burst& burst : Typed(typed)) bursts_.push_back(std::move(burst));
}

void ScriptedKeys::Fetch(std::deque<Key>& keys, bool wait) {
  // Runs before either counter moves, whereas the wait hook below already finds its own wait
  // counted: waits() is 1 at the first.
  if (on_fetch_) on_fetch_();
  if (!wait) {
    ++polls_;
    return;
  }
  ++waits_;
  if (on_wait_) on_wait_();
  // Thrown after the hook, so the screen of the final, unanswered wait is still seen.
  if (next_ >= bursts_.size()) throw InputClosed();
  for (const Key& key : bursts_[next_]) keys.push_back(key);
  ++next_;
}

std::string ScreenText(const TextScreen& screen, int row, int first, int last) {
  std::string bytes;
  for (int column = first; column <= last; ++column) {
    bytes += static_cast<char>(screen.At(row, column).character);
  }
  return Utf8FromCp437(bytes);
}

bool RowIsBlank(const TextScreen& screen, int row) {
  for (int column = 1; column <= TextScreen::kColumns; ++column) {
    const uint8_t code = screen.At(row, column).character;
    if (code != 0 && code != ' ') return false;
  }
  return true;
}

bool RunHasAttribute(const TextScreen& screen, int row, int first, int last,
                     uint8_t attribute) {
  // Stops at the first cell that differs; an empty run, with `last` below `first`, counts as true.
  for (int column = first; column <= last; ++column) {
    if (screen.At(row, column).attribute != attribute) return false;
  }
  return true;
}

}  // namespace quirnaldo::testing
