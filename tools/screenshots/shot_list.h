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
    {"menu.png", kMenuKeys},
    {"fruit-list.png", kFruitListKeys},
    {"fruit-page.png", kFruitPageKeys},
    {"element-profile.png", kElementProfileKeys},
};

}  // namespace quirnaldo::screenshots

#endif  // QUIRNALDO_TOOLS_SCREENSHOTS_SHOT_LIST_H_
