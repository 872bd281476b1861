#include "browsers/element_browser.h"

namespace quirnaldo {

// Not built yet: the menu is drawn again at once.
void ElementBrowser(Console& /*console*/) {}

}  // namespace quirnaldo
