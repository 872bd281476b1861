#include "pages/intro_pages.h"

namespace quirnaldo {

// Not built yet: the menu is drawn again at once.
void IntroPages(Console& /*console*/) {}

}  // namespace quirnaldo
