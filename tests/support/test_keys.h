// The keys the tests type, as the PC keyboard gives them.
#ifndef QUIRNALDO_TESTS_SUPPORT_TEST_KEYS_H_
#define QUIRNALDO_TESTS_SUPPORT_TEST_KEYS_H_

#include "console/key.h"

namespace quirnaldo::testing {

inline constexpr Key kUp = Key::Extended(scan::kUp);
inline constexpr Key kDown = Key::Extended(scan::kDown);
inline constexpr Key kLeft = Key::Extended(scan::kLeft);
inline constexpr Key kRight = Key::Extended(scan::kRight);
inline constexpr Key kSpace = Key::Char(' ');
inline constexpr Key kEnter = Key::Char(keycode::kEnter);
inline constexpr Key kEscape = Key::Char(keycode::kEscape);
inline constexpr Key kBackspace = Key::Char(keycode::kBackspace);
// A key that means nothing on a list and leaves a page.
inline constexpr Key kAnyKey = Key::Char('x');

}  // namespace quirnaldo::testing

#endif  // QUIRNALDO_TESTS_SUPPORT_TEST_KEYS_H_
