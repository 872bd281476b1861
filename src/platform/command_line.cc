/*
 * Turns the arguments into one action and holds the texts printed for it. ParseCommandLine judges
 * the first argument, then refuses a second one whatever it is; a refusal carries its reason,
 * which RefusalText wraps with the program's name and the usage. HelpText and RefusalText share
 * UsageLine, so the two cannot disagree.
 */
#include "platform/command_line.h"

#include <string_view>

#include "console/quoted_text.h"

namespace quirnaldo {

namespace {

constexpr std::string_view kHelpBody =
    "An interactive reference, in Italian, on the health properties of fruit,\n"
    "on an 80x25 screen: the terminal must be at least 80 columns by 25 "
    "rows.\n"
    "\n"
    "Options:\n"
    "  -h, --help   print this help and exit\n"
    "  --version    print the version and exit\n"
    "\n"
    "Keys: at the main menu type the number of an option, no Enter needed;\n"
    "8 leaves the program. On the lists the arrows and the space bar move "
    "the\n"
    "bar, Enter opens the entry under it, P changes page and M goes back to "
    "the\n"
    "menu. Any key leaves a record page or a text page.\n"
    "\n"
    "Data: FRUTTA.DAT, CARAFRU.DAT, AFFEFRU.DAT, Elecofru.dat, CAREFRU.DAT "
    "and\n"
    "frutteto.scr are read from the current folder. The installed command\n"
    "starts the program in its data folder; in the source tree, `make run` "
    "does.\n";

// `extra` marks an argument after an accepted one. It is called unexpected even when it starts
// with a dash, since "--version" after "--help" is a known option, only one too many.
CommandLine Refuse(std::string_view argument, bool extra) {
  if (!extra && argument.starts_with('-')) {
    return {CommandLineAction::kRefuse, "unknown option " + Quoted(argument)};
  }
  return {CommandLineAction::kRefuse,
          "unexpected argument " + Quoted(argument)};
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  // Also covers an argc of 0, where argv[1] must not be read.
  if (argc <= 1) return {CommandLineAction::kRun, {}};
  const std::string_view argument = argv[1];
  CommandLineAction action;
  if (argument == "-h" || argument == "--help") {
    action = CommandLineAction::kHelp;
  } else if (argument == "--version") {
    action = CommandLineAction::kVersion;
  } else {
    return Refuse(argument, /*extra=*/false);
  }
  // Checked only once the first argument is accepted, so "--bogus more" is refused for "--bogus"
  // and "--help more" for "more".
  if (argc > 2) return Refuse(argv[2], /*extra=*/true);
  return {action, {}};
}

std::string HelpText() { return UsageLine() + std::string(kHelpBody); }

std::string VersionText(const char* version) {
  return std::string("quirnaldo ") + version + "\n";
}

std::string UsageLine() {
  return "usage: quirnaldo [-h | --help | --version]\n";
}

// `refusal` goes in the middle of a line, so it must bring neither the program's name nor a
// newline.
std::string RefusalText(const std::string& refusal) {
  return "quirnaldo: " + refusal + "\n" + UsageLine() +
         "Run 'quirnaldo --help' for the keys and the data files.\n";
}

}  // namespace quirnaldo
