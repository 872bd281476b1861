// Menu option 7: the two pages on preparations.
#ifndef QUIRNALDO_PAGES_PREPARATION_PAGES_H_
#define QUIRNALDO_PAGES_PREPARATION_PAGES_H_

#include "console/console.h"

namespace quirnaldo {

// Two framed pages in white on magenta. The first asks for one character:
// "M" (or "m") goes back to the menu, anything else to the second page,
// which any key leaves.
void PreparationPages(Console& console);

}  // namespace quirnaldo

#endif  // QUIRNALDO_PAGES_PREPARATION_PAGES_H_
