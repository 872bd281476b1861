// Bytes the terminal gets when a list's highlight bar moves, from the built
// program in a pseudo-terminal, for each of the seven lists in each colour
// mode, against the least any renderer could send for that move from what
// the terminal then showed (bench/least_move_bytes.h): the first move down
// after the list's full frame, the next one down, and one across to the next
// column. One figure a line: "name: value unit".
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench/least_move_bytes.h"
#include "bench/program_session.h"
#include "bench/pty_session.h"

namespace quirnaldo {
namespace {

constexpr std::string_view kDown = "\x1b[B";
constexpr std::string_view kRight = "\x1b[C";

// The keys from the menu to each list, and back.
struct ListRoute {
  const char* name;
  std::vector<std::string_view> to_list;
};
const ListRoute kRoutes[] = {
    {"fruit", {"2"}},
    {"characteristics_1", {"3"}},
    {"characteristics_2", {"3", "P"}},
    {"ailments_1", {"4"}},
    {"ailments_2", {"4", "P"}},
    {"elements", {"5"}},
    {"element_profiles", {"6", "\r"}},
};

struct Move {
  const char* figure;
  std::string_view key;
};
constexpr Move kMoves[] = {{"bar_move", kDown},
                           {"later_bar_move", kDown},
                           {"across_bar_move", kRight}};

bool MeasureList(PtySession& session, const ListRoute& route,
                 const char* mode) {
  for (std::string_view key : route.to_list) {
    if (TypeAndMeasure(session, key) < 0) return false;
  }
  for (const Move& move : kMoves) {
    const testing::TerminalModel before = session.terminal();
    const long bytes = TypeAndMeasure(session, move.key);
    const LeastChange least = LeastChangeBytes(before, session.terminal());
    // Two spans, or one where the entries are side by side.
    if (bytes < 0 || least.runs < 1 || least.runs > 2) {
      std::printf("%s_%s_%s: failed (%d runs of changed cells)\n", move.figure,
                  route.name, mode, least.runs);
      return false;
    }
    // The program's own bytes are one way to make the move: a least above
    // them is no least.
    if (static_cast<size_t>(bytes) < least.bytes) {
      std::printf("%s_%s_%s: failed (%ld bytes, below the least %zu)\n",
                  move.figure, route.name, mode, bytes, least.bytes);
      return false;
    }
    std::printf("%s_%s_%s: %ld bytes (least %zu, %.2fx)\n", move.figure,
                route.name, mode, bytes, least.bytes,
                static_cast<double>(bytes) / least.bytes);
  }
  return TypeAndMeasure(session, "M") >= 0;
}

bool Measure(const PresentedMode& mode, const std::string& program) {
  PtySession session({program}, ProgramEnvironment(mode));
  if (!ReachMenu(session, mode.display).reached_menu) return false;
  for (const ListRoute& route : kRoutes) {
    if (!MeasureList(session, route, mode.name)) return false;
  }
  return LeaveProgram(session).has_value();
}

}  // namespace
}  // namespace quirnaldo

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bar_move_bytes PROGRAM\n");
    return 2;
  }
  bool ok = true;
  for (const quirnaldo::PresentedMode& mode : quirnaldo::kPresentedModes) {
    if (!quirnaldo::Measure(mode, argv[1])) {
      std::printf("bar_move_%s: failed\n", mode.name);
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
