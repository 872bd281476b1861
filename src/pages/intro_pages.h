// Menu option 1: the two introduction pages.
#ifndef QUIRNALDO_PAGES_INTRO_PAGES_H_
#define QUIRNALDO_PAGES_INTRO_PAGES_H_

#include "console/console.h"

namespace quirnaldo {

void IntroPages(Console& console);

}  // namespace quirnaldo

#endif  // QUIRNALDO_PAGES_INTRO_PAGES_H_
