#include "browsers/fruit_browser.h"

namespace quirnaldo {

// Not built yet: the menu is drawn again at once.
void FruitBrowser(Console& /*console*/) {}

}  // namespace quirnaldo
