#include "vt/screen_placement.h"

#include "console/text_screen.h"

namespace quirnaldo {

ScreenPlacement PlaceScreen(int terminal_columns, int terminal_rows) {
  if (terminal_columns < TextScreen::kColumns ||
      terminal_rows < TextScreen::kRows) {
    return {false, 0, 0};
  }
  return {true, (terminal_rows - TextScreen::kRows) / 2,
          (terminal_columns - TextScreen::kColumns) / 2};
}

}  // namespace quirnaldo
