// Bytes the terminal gets for whole screens, from the built program in a
// pseudo-terminal, in each colour mode: the menu after the start-up
// picture's key (monochrome: from the start, the terminal's setting up
// included), the menu and the fruit list drawn again whole after a resize,
// the fruit list reached from the menu, and a refused choice at the menu
// (the 9 shown in its cell and the placeholder put back).
// One figure a line: "name: value unit".
#include <cstdio>
#include <string>

#include "bench/program_session.h"
#include "bench/pty_session.h"

namespace quirnaldo {
namespace {

void Report(const char* figure, const char* mode, long bytes) {
  if (bytes < 0) {
    std::printf("%s_%s: failed\n", figure, mode);
  } else {
    std::printf("%s_%s: %ld bytes\n", figure, mode, bytes);
  }
}

// A window one row taller centres the screen where it was: everything is
// drawn again in place. Back to 80x25 after.
long RedrawnWhole(PtySession& session) {
  const size_t before = session.output().size();
  session.Resize(80, 26);
  if (!session.ReadUntil([&] { return session.output().size() > before; },
                         kGiveUp) ||
      !session.ReadUntilQuiet(kSettled, kGiveUp)) {
    return -1;
  }
  const long bytes = static_cast<long>(session.output().size() - before);
  const size_t resized = session.output().size();
  session.Resize(80, 25);
  session.ReadUntil([&] { return session.output().size() > resized; }, kGiveUp);
  session.ReadUntilQuiet(kSettled, kGiveUp);
  return bytes;
}

bool Measure(const PresentedMode& mode, const std::string& program) {
  PtySession session({program}, ProgramEnvironment(mode));
  size_t picture_end = 0;
  if (mode.display == Display::kColour) {
    if (!session.ReadUntil([&] { return !session.output().empty(); },
                           kGiveUp) ||
        !session.ReadUntilQuiet(std::chrono::milliseconds(150), kGiveUp)) {
      return false;
    }
    picture_end = session.output().size();
    session.Type("\r");
  }
  if (!session.ReadUntil([&] { return session.ShowsSomewhere(kMenuPrompt); },
                         kGiveUp) ||
      !session.ReadUntilQuiet(kSettled, kGiveUp)) {
    return false;
  }
  Report("menu_frame", mode.name,
         static_cast<long>(session.output().size() - picture_end));
  Report("menu_redrawn", mode.name, RedrawnWhole(session));
  Report("refused_choice", mode.name, TypeAndMeasure(session, "9"));
  Report("fruit_list_over_menu", mode.name, TypeAndMeasure(session, "2"));
  Report("fruit_list_redrawn", mode.name, RedrawnWhole(session));
  TypeAndMeasure(session, "M");
  return LeaveProgram(session).has_value();
}

}  // namespace
}  // namespace quirnaldo

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: frame_bytes PROGRAM\n");
    return 2;
  }
  bool ok = true;
  for (const quirnaldo::PresentedMode& mode : quirnaldo::kPresentedModes) {
    if (!quirnaldo::Measure(mode, argv[1])) {
      std::printf("frame_bytes_%s: failed\n", mode.name);
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
