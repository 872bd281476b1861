// Menu option 4: the ailments and the fruits indicated against them.
#ifndef QUIRNALDO_BROWSERS_AILMENT_BROWSER_H_
#define QUIRNALDO_BROWSERS_AILMENT_BROWSER_H_

#include "console/console.h"

namespace quirnaldo {

void AilmentBrowser(Console& console);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BROWSERS_AILMENT_BROWSER_H_
