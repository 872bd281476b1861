/*
 * Hooks into the script's waits to store the screen and the state of a file each time, and offers
 * searches over a screen's cells. Screens are stored as copies, since the program goes on drawing
 * on the live one.
 */
#include "support/wait_recorder.h"

#include "support/temp_folder.h"

namespace quirnaldo::testing {

WaitRecorder::WaitRecorder(MemoryConsole& console, std::string watched_file) {
  // The hook holds `this` and `console` by address, so both must stay in place while the script
  // can still wait; the file name is copied.
  console.script.OnWait([this, &console, watched_file] {
    seen_.push_back({console.screen, !watched_file.empty() &&
                                         IsOpenInThisProcess(watched_file)});
  });
}

std::string Highlighted(const TextScreen& screen, uint8_t normal) {
  std::string runs;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const uint8_t attribute = screen.At(row, column).attribute;
      if (attribute == normal) continue;
      // A run ends at a change of attribute: columns 4-6 and 7-9 of row 3 in two different colours
      // give "3:4-6 3:7-9".
      int last = column;
      while (last < TextScreen::kColumns &&
             screen.At(row, last + 1).attribute == attribute) {
        ++last;
      }
      if (!runs.empty()) runs += " ";
      runs += std::to_string(row) + ":" + std::to_string(column) + "-" +
              std::to_string(last);
      // The loop's own increment then moves on to the cell behind the run.
      column = last;
    }
  }
  return runs;
}

bool ScreenHolds(const TextScreen& screen, char c) {
  for (const Cell& cell : screen.cells()) {
    // Compared as unsigned, so that codes above 127 match where char is signed.
    if (cell.character == static_cast<uint8_t>(c)) return true;
  }
  return false;
}

}  // namespace quirnaldo::testing
