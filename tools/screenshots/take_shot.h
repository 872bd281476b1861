// Runs the whole program on an in-memory colour console, from start-up,
// and keeps the screen as it stands after the given keys.
#ifndef QUIRNALDO_TOOLS_SCREENSHOTS_TAKE_SHOT_H_
#define QUIRNALDO_TOOLS_SCREENSHOTS_TAKE_SHOT_H_

#include <span>

#include "console/key.h"
#include "console/text_screen.h"
#include "shot_list.h"

namespace quirnaldo::screenshots {

// The data files are read from the current folder, as the program does. A
// run that ends in a fatal error, or before the last key has been taken
// and the program waits again, raises FatalError. On a monochrome console
// there is no start-up picture: the first key goes to the main menu.
TextScreen TakeShot(std::span<const Key> keys,
                    DisplayKind kind = DisplayKind::kColour);

// The same for a shot of the list, whose screen must also show its text.
TextScreen TakeCheckedShot(const Shot& shot);

}  // namespace quirnaldo::screenshots

#endif  // QUIRNALDO_TOOLS_SCREENSHOTS_TAKE_SHOT_H_
