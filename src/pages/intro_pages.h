// Menu option 1: the two introduction pages.
#ifndef QUIRNALDO_PAGES_INTRO_PAGES_H_
#define QUIRNALDO_PAGES_INTRO_PAGES_H_

#include "console/console.h"

namespace quirnaldo {

// Two framed pages of text, each left with any key, drawn in the colours the
// main menu leaves current (light cyan on blue).
void IntroPages(Console& console);

}  // namespace quirnaldo

#endif  // QUIRNALDO_PAGES_INTRO_PAGES_H_
