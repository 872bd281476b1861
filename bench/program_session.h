// The built program in a pseudo-terminal, led by the keys a user types:
// past the start-up picture to the menu, and from screen to screen.
#ifndef QUIRNALDO_BENCH_PROGRAM_SESSION_H_
#define QUIRNALDO_BENCH_PROGRAM_SESSION_H_

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "bench/pty_session.h"

namespace quirnaldo {

// The last texts each screen draws: a screen showing it is complete.
inline constexpr std::string_view kMenuPrompt =
    "Premi il numero corrispondente all'opzione scelta (1-8) :";
inline constexpr std::string_view kFruitListEnd =
    "con ENTER. Premi M per tornare al menu principale.";
inline constexpr std::string_view kFruitPageEnd =
    " Premi un tasto per continuare";

// The program waits for a key once its output has been quiet this long.
inline constexpr std::chrono::milliseconds kSettled{40};
// Any screen is up well within this.
inline constexpr std::chrono::milliseconds kGiveUp{10000};

// A colour display (the start-up picture first) or a monochrome one.
enum class Display { kColour, kMonochrome };

std::vector<std::string> ProgramEnvironment(Display display);

// The four ways the program presents colour, each with the terminal's
// environment that brings it about and the name its figures carry.
struct PresentedMode {
  const char* name;
  Display display;
  const char* term;
  std::vector<std::string> extra_environment;
};
extern const PresentedMode kPresentedModes[4];
std::vector<std::string> ProgramEnvironment(const PresentedMode& mode);

// What the picture took: from the start to its last byte.
struct StartUp {
  bool reached_menu = false;
  double picture_ms = -1;        // colour only
  double key_to_menu_ms = -1;    // colour: from the key that ends the picture
  double start_to_menu_ms = -1;  // monochrome: from the start
};

// Waits for the picture (colour), types a key to end it, waits for the
// complete menu.
StartUp ReachMenu(PtySession& session, Display display);

// Types `keys`, then waits until the program waits again.
bool TypeAndSettle(PtySession& session, std::string_view keys);

// Types `keys`, waits for the program's answer and until it waits again;
// the bytes the terminal got, or -1 when nothing came.
long TypeAndMeasure(PtySession& session, std::string_view keys);

// Types "8" at the menu and waits for the end.
std::optional<rusage> LeaveProgram(PtySession& session);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BENCH_PROGRAM_SESSION_H_
