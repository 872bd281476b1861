/*
 * Reads typed text one key at a time, echoing each accepted character over its placeholder so that
 * the text and the cursor advance together. ENTER, Escape or a full field ends the loop; then the
 * cursor is hidden and the unused cells are blanked.
 */
#include "console/entry_field.h"

#include <cstdint>

namespace quirnaldo {

namespace {

constexpr char kCursorLeft = 29;
constexpr uint8_t kPlaceholder = 176;  // "░"

bool IsBackspace(const Key& key) {
  return key.IsExtended() ? key.scan() == scan::kLeft
                          : key.code() == keycode::kBackspace;
}

// Codes the field takes as typed characters; the others are ignored.
bool IsAccepted(uint8_t code) {
  return (code >= 1 && code <= 7) || (code >= 14 && code <= 26) || code >= 32;
}

void MoveLeft(TextScreen& screen, size_t cells) {
  screen.Write(std::string(cells, kCursorLeft));
}

}  // namespace

std::string EntryField(Console& console, int max_length) {
  TextScreen& screen = console.screen;
  std::string text;
  for (;;) {
    const Key key = console.keys.ReadKey();
    if (IsBackspace(key)) {
      // In an empty field the cursor is on the first cell, and a step left would leave the field.
      if (text.empty()) continue;
      MoveLeft(screen, 1);
      screen.Write(std::string(1, static_cast<char>(kPlaceholder)));
      MoveLeft(screen, 1);
      text.pop_back();
      continue;
    }
    if (key.IsExtended()) continue;
    uint8_t code = key.code();
    // Only a-z change; accented letters keep their codes.
    if (code >= 'a' && code <= 'z') code -= 32;
    if (code == keycode::kEscape) {
      // Back to the field's first cell, so that every cell is blanked.
      MoveLeft(screen, text.size());
      text.clear();
      break;
    }
    if (code == keycode::kEnter) break;
    if (!IsAccepted(code)) continue;
    screen.Write(std::string(1, static_cast<char>(code)));
    text += static_cast<char>(code);
    if (static_cast<int>(text.size()) >= max_length) break;
  }
  screen.SetCursorVisible(false);
  // With 3 of 8 characters typed, 5 blanks follow; after Escape, all 8.
  screen.Write(std::string(max_length - text.size(), ' '));
  return text;
}

}  // namespace quirnaldo
