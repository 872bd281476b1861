// Keys for the in-memory console: a script of bursts, each burst the keys
// that arrive together (as typed in one quick run). When the script is used
// up, waiting for a key throws InputClosed, which ends the program cleanly.
#ifndef QUIRNALDO_TESTS_SUPPORT_SCRIPTED_KEYS_H_
#define QUIRNALDO_TESTS_SUPPORT_SCRIPTED_KEYS_H_

#include <functional>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/key_reader.h"
#include "console/text_screen.h"

namespace quirnaldo::testing {

using Burst = std::vector<Key>;

// Each character of `typed` as its own key, one burst a key.
std::vector<Burst> Typed(std::string_view typed);

class ScriptedKeys : public KeySource {
 public:
  ScriptedKeys() = default;
  explicit ScriptedKeys(std::vector<Burst> bursts);

  void Add(Burst burst) { bursts_.push_back(std::move(burst)); }
  void AddKey(Key key) { bursts_.push_back({key}); }
  void AddTyped(std::string_view typed);

  // Called each time the program waits for a key, before the next burst
  // arrives: the moment a user would look at the screen.
  void OnWait(std::function<void()> hook) { on_wait_ = std::move(hook); }
  // Called each time the program looks for a key, waiting or not: the
  // moments a terminal is sent the screen.
  void OnFetch(std::function<void()> hook) { on_fetch_ = std::move(hook); }

  void Fetch(std::deque<Key>& keys, bool wait) override;

  int waits() const { return waits_; }
  int polls() const { return polls_; }
  size_t bursts_left() const { return bursts_.size() - next_; }

 private:
  std::vector<Burst> bursts_;
  size_t next_ = 0;
  int waits_ = 0;
  int polls_ = 0;
  std::function<void()> on_wait_;
  std::function<void()> on_fetch_;
};

// A screen, a script and a key reader together, ready to run a screen.
struct MemoryConsole {
  explicit MemoryConsole(DisplayKind kind = DisplayKind::kColour)
      : screen(kind), keys(script), console{screen, keys, files} {}
  TextScreen screen;
  ScriptedKeys script;
  KeyReader keys;
  FileNotes files;
  Console console;
};

// The text of a row, columns `first` to `last` (1-based), as UTF-8.
std::string ScreenText(const TextScreen& screen, int row, int first = 1,
                       int last = TextScreen::kColumns);

// Row `row` holds only blanks (code 0 or 32), whatever their colours.
bool RowIsBlank(const TextScreen& screen, int row);

// The attributes of a run of cells all equal `attribute`.
bool RunHasAttribute(const TextScreen& screen, int row, int first, int last,
                     uint8_t attribute);

}  // namespace quirnaldo::testing

#endif  // QUIRNALDO_TESTS_SUPPORT_SCRIPTED_KEYS_H_
