/*
 * Drives the program through a pseudo-terminal session and times or sizes its answers. A fresh
 * session goes through ReachMenu first, the typing helpers then move between screens, and
 * LeaveProgram ends the run from the menu. They all work on the session's growing output and its
 * terminal model, and each wait has its own time limit.
 */
#include "bench/program_session.h"

namespace quirnaldo {

namespace {

// The picture is sent in one frame; a pause this long after it means the
// program waits for its key.
constexpr std::chrono::milliseconds kPictureQuiet{150};

}  // namespace

std::vector<std::string> ProgramEnvironment(Display display) {
  if (display == Display::kMonochrome) {
    return BenchEnvironment("xterm-256color", {"NO_COLOR=1"});
  }
  return BenchEnvironment("xterm-256color");
}

// xterm's plain description gives 8 colours, so the 16 ANSI colours.
const PresentedMode kPresentedModes[4] = {
    {"truecolour", Display::kColour, "xterm-256color", {"COLORTERM=truecolor"}},
    {"palette256", Display::kColour, "xterm-256color", {}},
    {"ansi16", Display::kColour, "xterm", {}},
    {"monochrome", Display::kMonochrome, "xterm-256color", {"NO_COLOR=1"}},
};

std::vector<std::string> ProgramEnvironment(const PresentedMode& mode) {
  return BenchEnvironment(mode.term, mode.extra_environment);
}

// On a timeout or ended output, the times not yet taken stay at -1 and reached_menu stays false.
StartUp ReachMenu(PtySession& session, Display display) {
  StartUp start;
  auto menu_shown = [&] { return session.ShowsSomewhere(kMenuPrompt); };
  if (display == Display::kColour) {
    // The first byte is awaited separately, because silence before it would already count as
    // quiet.
    if (!session.ReadUntil([&] { return !session.output().empty(); },
                           kGiveUp) ||
        !session.ReadUntilQuiet(kPictureQuiet, kGiveUp)) {
      return start;
    }
    // Measured to the last byte, so the quiet pause that proves the picture complete is not
    // included.
    start.picture_ms = Milliseconds(session.last_output() - session.started());
    const auto key = BenchClock::now();
    session.Type("\r");
    if (!session.ReadUntil(menu_shown, kGiveUp)) return start;
    start.key_to_menu_ms = Milliseconds(BenchClock::now() - key);
  } else {
    if (!session.ReadUntil(menu_shown, kGiveUp)) return start;
    start.start_to_menu_ms =
        Milliseconds(BenchClock::now() - session.started());
  }
  // The menu times are already taken, so settling does not lengthen them.
  start.reached_menu = session.ReadUntilQuiet(kSettled, kGiveUp);
  return start;
}

// Silence alone satisfies this wait, even if the keys brought no output; TypeAndMeasure insists on
// at least one byte.
bool TypeAndSettle(PtySession& session, std::string_view keys) {
  session.Type(keys);
  return session.ReadUntilQuiet(kSettled, kGiveUp);
}

long TypeAndMeasure(PtySession& session, std::string_view keys) {
  // Output still arriving from an earlier key would be counted too, so call this on a settled
  // session.
  const size_t before = session.output().size();
  session.Type(keys);
  if (!session.ReadUntil([&] { return session.output().size() > before; },
                         kGiveUp) ||
      !session.ReadUntilQuiet(kSettled, kGiveUp)) {
    return -1;
  }
  return static_cast<long>(session.output().size() - before);
}

std::optional<rusage> LeaveProgram(PtySession& session) {
  session.Type("8");
  return session.Finish(kGiveUp);
}

}  // namespace quirnaldo
