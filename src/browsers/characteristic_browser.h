// Menu option 3: the characteristics and the fruits that have them.
#ifndef QUIRNALDO_BROWSERS_CHARACTERISTIC_BROWSER_H_
#define QUIRNALDO_BROWSERS_CHARACTERISTIC_BROWSER_H_

#include "console/console.h"

namespace quirnaldo {

void CharacteristicBrowser(Console& console);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BROWSERS_CHARACTERISTIC_BROWSER_H_
