#include "pages/preparation_pages.h"

namespace quirnaldo {

// Not built yet: the menu is drawn again at once.
void PreparationPages(Console& /*console*/) {}

}  // namespace quirnaldo
