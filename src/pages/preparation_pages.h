// Menu option 7: the two pages on preparations.
#ifndef QUIRNALDO_PAGES_PREPARATION_PAGES_H_
#define QUIRNALDO_PAGES_PREPARATION_PAGES_H_

#include "console/console.h"

namespace quirnaldo {

void PreparationPages(Console& console);

}  // namespace quirnaldo

#endif  // QUIRNALDO_PAGES_PREPARATION_PAGES_H_
