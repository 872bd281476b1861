// The pictures of the program made for its documentation: each one the
// screen after a few keys from the start.
#ifndef QUIRNALDO_TOOLS_SCREENSHOTS_SHOT_LIST_H_
#define QUIRNALDO_TOOLS_SCREENSHOTS_SHOT_LIST_H_

#include <span>
#include <string_view>

#include "console/key.h"

namespace quirnaldo::screenshots {

struct Shot {
  std::string_view file;
  std::span<const Key> keys;
  // A text the screen must show (UTF-8), so that a change in the program's
  // keys cannot put a picture of the wrong screen in the documentation.
  std::string_view shows;
};

inline constexpr Key kAnyKey = Key::Char(' ');
inline constexpr Key kDown = Key::Extended(scan::kDown);
inline constexpr Key kEnter = Key::Char(keycode::kEnter);

// The first key leaves the start-up picture.
inline constexpr Key kMenuKeys[] = {kAnyKey};
// Option 2, the bar moved to entry 3 (Arancia), and its page.
inline constexpr Key kFruitListKeys[] = {kAnyKey, Key::Char('2'), kDown, kDown};
inline constexpr Key kFruitPageKeys[] = {kAnyKey, Key::Char('2'), kDown, kDown,
                                         kEnter};
// Option 6: past the cautionary note to the list, then element 3 (Calcio).
inline constexpr Key kElementProfileKeys[] = {kAnyKey, Key::Char('6'), kAnyKey,
                                              kDown,   kDown,          kEnter};

inline constexpr Shot kShots[] = {
    {"menu.png", kMenuKeys, "MENU PRINCIPALE"},
    {"fruit-list.png", kFruitListKeys, "Elenco frutti"},
    {"fruit-page.png", kFruitPageKeys, "N.  3 - Arancia"},
    {"element-profile.png", kElementProfileKeys, "N.  3 - Calcio"},
};

}  // namespace quirnaldo::screenshots

#endif  // QUIRNALDO_TOOLS_SCREENSHOTS_SHOT_LIST_H_
