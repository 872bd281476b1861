// Menu option 2: the fruit list and each fruit's page.
#ifndef QUIRNALDO_BROWSERS_FRUIT_BROWSER_H_
#define QUIRNALDO_BROWSERS_FRUIT_BROWSER_H_

#include "console/console.h"

namespace quirnaldo {

void FruitBrowser(Console& console);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BROWSERS_FRUIT_BROWSER_H_
