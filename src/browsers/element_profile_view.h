// Menu option 6: the cautionary note and the element profiles.
#ifndef QUIRNALDO_BROWSERS_ELEMENT_PROFILE_VIEW_H_
#define QUIRNALDO_BROWSERS_ELEMENT_PROFILE_VIEW_H_

#include "console/console.h"

namespace quirnaldo {

void ElementProfileView(Console& console);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BROWSERS_ELEMENT_PROFILE_VIEW_H_
