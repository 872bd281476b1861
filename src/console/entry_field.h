// The one-line entry over "░" placeholders: the program's only way of
// reading typed text.
#ifndef QUIRNALDO_CONSOLE_ENTRY_FIELD_H_
#define QUIRNALDO_CONSOLE_ENTRY_FIELD_H_

#include <string>

#include "console/console.h"

namespace quirnaldo {

// Reads at most `max_length` characters at the cursor, which the caller has
// placed, visible, on the first of the field's drawn "░" cells. Letters come
// back in upper case. Leaves the cursor hidden behind the last cell written,
// with blanks in the cells that hold no typed character.
std::string EntryField(Console& console, int max_length);

}  // namespace quirnaldo

#endif  // QUIRNALDO_CONSOLE_ENTRY_FIELD_H_
