// Menu option 5: the elements and the fruits that contain them.
#ifndef QUIRNALDO_BROWSERS_ELEMENT_BROWSER_H_
#define QUIRNALDO_BROWSERS_ELEMENT_BROWSER_H_

#include "console/console.h"

namespace quirnaldo {

void ElementBrowser(Console& console);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BROWSERS_ELEMENT_BROWSER_H_
