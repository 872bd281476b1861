#include "browsers/element_profile_view.h"

namespace quirnaldo {

// Not built yet: the menu is drawn again at once.
void ElementProfileView(Console& /*console*/) {}

}  // namespace quirnaldo
