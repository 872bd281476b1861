#include "platform/command_line.h"

#include <string_view>

namespace quirnaldo {

CommandLineAction ParseCommandLine(int argc, const char* const* argv) {
  if (argc <= 1) return CommandLineAction::kRun;
  if (argc > 2) return CommandLineAction::kRefuse;
  const std::string_view argument = argv[1];
  if (argument == "--help") return CommandLineAction::kHelp;
  if (argument == "--version") return CommandLineAction::kVersion;
  return CommandLineAction::kRefuse;
}

std::string HelpText() {
  return UsageLine() +
         "An interactive reference, in Italian, on the health properties of "
         "fruit.\nRun it in a terminal of at least 80x25, in the folder that "
         "holds its data files.\n";
}

std::string VersionText(const char* version) {
  return std::string("quirnaldo ") + version + "\n";
}

std::string UsageLine() { return "usage: quirnaldo [--help | --version]\n"; }

}  // namespace quirnaldo
