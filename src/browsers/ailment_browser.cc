#include "browsers/ailment_browser.h"

namespace quirnaldo {

// Not built yet: the menu is drawn again at once.
void AilmentBrowser(Console& /*console*/) {}

}  // namespace quirnaldo
