// The command line of quirnaldo-dat: build, check, dump, normalize, spell.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_TOOL_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_TOOL_H_

#include <ostream>
#include <string>
#include <vector>

namespace quirnaldo::data {

inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;
// The status CTest reads as "skipped": the spell check without hunspell.
inline constexpr int kExitSkipped = 77;

// Runs one command; `args` are the command-line arguments after the program
// name. Reports go to `out`, refusals and errors to `err`.
int RunTool(const std::vector<std::string>& args, std::ostream& out,
            std::ostream& err);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_TOOL_H_
