// The framed list of the 27 elements contained in fruit, shown by the
// elements browser and by the element profiles.
#ifndef QUIRNALDO_BROWSERS_ELEMENT_LIST_H_
#define QUIRNALDO_BROWSERS_ELEMENT_LIST_H_

#include "console/text_screen.h"

namespace quirnaldo {

// Draws the list screen in the current colours.
void ElementList(TextScreen& screen);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BROWSERS_ELEMENT_LIST_H_
