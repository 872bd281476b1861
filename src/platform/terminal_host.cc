#include "platform/terminal_host.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "console/console.h"
#include "console/key_reader.h"
#include "console/text_screen.h"
#include "platform/command_line.h"
#include "platform/graphics_probe.h"
#include "platform/standard_descriptors.h"
#include "platform/start_hints.h"
#include "platform/terminal.h"
#include "platform/terminal_environment.h"
#include "platform/terminal_key_source.h"
#include "platform/terminal_modes.h"
#include "platform/terminal_signals.h"
#include "platform/terminfo.h"
#include "platform/wake_pipe.h"
#include "vt/renderer.h"

namespace quirnaldo {

namespace {

constexpr CellSize kDefaultCell{kDefaultCellWidth, kDefaultCellHeight};

// The terminal's description, read once for every question asked of it.
TerminalDescription DescriptionOf(const TerminalEnvironment& environment) {
  if (!environment.term) return {};
  return DescribeTerminal(*environment.term, TerminfoDirectories());
}

// Inside tmux or screen nothing is asked: they show no pictures, and their
// answers would be the outer terminal's. The replies come on the terminal,
// so nothing is asked either when the keys come from elsewhere.
GraphicsAnswer AskForGraphics(Terminal& terminal, DisplayKind kind,
                              const TerminalEnvironment& environment) {
  if (kind == DisplayKind::kMonochrome || !terminal.input_is_terminal() ||
      InsideMultiplexer(environment)) {
    return {};
  }
  const TerminalGeometry size = terminal.Size();
  return ProbeGraphics(
      terminal,
      /*ask_cell_size=*/size.cell_width <= 0 || size.cell_height <= 0);
}

// A terminal that cannot place the cursor cannot show the screen; it is told
// so before anything is sent to it.
bool RefuseCursorlessTerminal(const TerminalEnvironment& environment,
                              const TerminalDescription& description) {
  if (!CannotPlaceCursor(environment, description.moves_cursor)) return false;
  std::fputs(CursorlessTerminalMessage(*environment.term).c_str(), stderr);
  return true;
}

// Once the terminal is restored: the data files the run missed or created.
void TellAboutFiles(const FileNotes& files) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  std::fputs(FileNotesMessage(files, FolderInNotes(folder, error)).c_str(),
             stderr);
}

int RunInTerminal(ConsoleProgram program,
                  const TerminalEnvironment& environment,
                  const TerminalDescription& description) {
  const DisplayKind kind =
      ChooseDisplayKind(environment, description.max_colors);
  WakePipe wake;
  TerminalSignals signals(wake.write_fd());
  Terminal terminal(STDIN_FILENO, STDOUT_FILENO);
  FileNotes files;
  try {
    terminal.Enter();
    GraphicsAnswer graphics = AskForGraphics(terminal, kind, environment);
    // The PC's underline cursor only where the user's shape can be given
    // back.
    if (graphics.cursor_shape) SetCursorShapeToRestore(*graphics.cursor_shape);
    Renderer renderer(
        ChooseColourMode(kind, environment, description.max_colors),
        graphics.protocol, graphics.sixel_limit,
        graphics.cursor_shape.has_value());
    TextScreen screen(kind);
    TerminalKeySource source(terminal, screen, renderer, wake,
                             graphics.cell.value_or(kDefaultCell));
    // A key typed while the program waited for the replies is kept.
    source.TakeEarlyInput(std::move(graphics.input));
    renderer.SetGeometry(source.Geometry());
    KeyReader keys(source);
    Console console{screen, keys, files};
    const int status = program(console);
    terminal.Leave();
    TellAboutFiles(files);
    return status;
  } catch (const std::exception& error) {
    terminal.Leave();
    std::fprintf(stderr, "quirnaldo: %s\n", error.what());
    TellAboutFiles(files);
    return 1;
  }
}

}  // namespace

int RunTerminalHost(int argc, char** argv, const char* version,
                    ConsoleProgram program) {
  const CommandLine command_line = ParseCommandLine(argc, argv);
  switch (command_line.action) {
    case CommandLineAction::kHelp:
      std::fputs(HelpText().c_str(), stdout);
      return 0;
    case CommandLineAction::kVersion:
      std::fputs(VersionText(version).c_str(), stdout);
      return 0;
    case CommandLineAction::kRefuse:
      std::fputs(RefusalText(command_line.refusal).c_str(), stderr);
      return kUsageExitStatus;
    case CommandLineAction::kRun:
      break;
  }
  if (const auto closed = CheckStandardDescriptors()) {
    std::fprintf(stderr, "quirnaldo: %s\n", closed->c_str());
    return kUsageExitStatus;
  }
  if (isatty(STDOUT_FILENO) != 1) {
    std::fputs("quirnaldo: standard output is not a terminal\n", stderr);
    return kUsageExitStatus;
  }
  const TerminalEnvironment environment = ReadTerminalEnvironment();
  const TerminalDescription description = DescriptionOf(environment);
  if (RefuseCursorlessTerminal(environment, description)) {
    return kUsageExitStatus;
  }
  return RunInTerminal(program, environment, description);
}

}  // namespace quirnaldo
