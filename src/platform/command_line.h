// The program's arguments: none to run, --help or --version to be told.
#ifndef QUIRNALDO_PLATFORM_COMMAND_LINE_H_
#define QUIRNALDO_PLATFORM_COMMAND_LINE_H_

#include <string>

namespace quirnaldo {

enum class CommandLineAction { kRun, kHelp, kVersion, kRefuse };

CommandLineAction ParseCommandLine(int argc, const char* const* argv);

std::string HelpText();
std::string VersionText(const char* version);
std::string UsageLine();

// Exit status for a refused argument or an output that is not a terminal.
inline constexpr int kUsageExitStatus = 2;

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_COMMAND_LINE_H_
