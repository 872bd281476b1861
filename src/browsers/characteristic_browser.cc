#include "browsers/characteristic_browser.h"

namespace quirnaldo {

// Not built yet: the menu is drawn again at once.
void CharacteristicBrowser(Console& /*console*/) {}

}  // namespace quirnaldo
