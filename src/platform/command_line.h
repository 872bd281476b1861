// The program's arguments: none to run, -h/--help or --version to be told.
#ifndef QUIRNALDO_PLATFORM_COMMAND_LINE_H_
#define QUIRNALDO_PLATFORM_COMMAND_LINE_H_

#include <string>

namespace quirnaldo {

enum class CommandLineAction { kRun, kHelp, kVersion, kRefuse };

struct CommandLine {
  CommandLineAction action;
  // For kRefuse: why, naming the first argument refused.
  std::string refusal;
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// The usage, the keys and where the data must be, for standard output.
std::string HelpText();
std::string VersionText(const char* version);
std::string UsageLine();
// A refused argument: its reason, the usage and where to read more.
std::string RefusalText(const std::string& refusal);

// Exit status for a refused argument or an output that is not a terminal.
inline constexpr int kUsageExitStatus = 2;

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_COMMAND_LINE_H_
