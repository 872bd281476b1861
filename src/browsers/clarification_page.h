// The cautionary note shown before the element profiles: the elements are
// not found in fruit alone.
#ifndef QUIRNALDO_BROWSERS_CLARIFICATION_PAGE_H_
#define QUIRNALDO_BROWSERS_CLARIFICATION_PAGE_H_

#include "console/console.h"

namespace quirnaldo {

// Shows the note in white on red, waits for any key and leaves white on
// red as the current colours.
void ClarificationPage(Console& console);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BROWSERS_CLARIFICATION_PAGE_H_
