// The hub: the framed menu of eight options and the one-character choice.
#ifndef QUIRNALDO_APP_MAIN_MENU_H_
#define QUIRNALDO_APP_MAIN_MENU_H_

#include "console/console.h"

namespace quirnaldo {

inline constexpr int kExitChoice = 8;

// Draws the menu from scratch and asks until a choice 1-8 is typed; returns
// it. Leaves light cyan on blue as the current colours.
int MainMenu(Console& console);

// The value of the typed text: its leading digit, 0 for anything else.
int ChoiceValue(const std::string& text);

}  // namespace quirnaldo

#endif  // QUIRNALDO_APP_MAIN_MENU_H_
