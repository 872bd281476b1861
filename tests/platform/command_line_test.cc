/*
 * Checks how an argument list becomes an action with an optional refusal text, and what the
 * version and help texts hold. The parsing cases are a table run through ParseCommandLine, with
 * the program's name as the first argument, as main receives it.
 */
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quirnaldo {
namespace {

TEST(CommandLineTest, OnlyHelpAndVersionAreTakenAndTheFirstWrongOneIsNamed) {
  struct Case {
    std::vector<const char*> arguments;
    CommandLineAction action;
    std::string refusal;
  };
  // An unknown word with a leading dash is an "option", other words are an "argument". A second
  // word after a valid option is refused as an argument even if it is an option itself, as in
  // --help --version. Control bytes are spelled out in the refusal: ESC becomes \x1B and BEL \x07.
  const Case cases[] = {
      {{"quirnaldo"}, CommandLineAction::kRun, ""},
      {{"quirnaldo", "--help"}, CommandLineAction::kHelp, ""},
      {{"quirnaldo", "-h"}, CommandLineAction::kHelp, ""},
      {{"quirnaldo", "--version"}, CommandLineAction::kVersion, ""},
      {{"quirnaldo", "--x"},
       CommandLineAction::kRefuse,
       "unknown option \"--x\""},
      {{"quirnaldo", "--hel"},
       CommandLineAction::kRefuse,
       "unknown option \"--hel\""},
      {{"quirnaldo", "-v"},
       CommandLineAction::kRefuse,
       "unknown option \"-v\""},
      {{"quirnaldo", "FRUTTA"},
       CommandLineAction::kRefuse,
       "unexpected argument \"FRUTTA\""},
      {{"quirnaldo", ""},
       CommandLineAction::kRefuse,
       "unexpected argument \"\""},
      {{"quirnaldo", "--help", "--version"},
       CommandLineAction::kRefuse,
       "unexpected argument \"--version\""},
      {{"quirnaldo", "FRUTTA\x1b]0;pwned\a"},
       CommandLineAction::kRefuse,
       "unexpected argument \"FRUTTA\\x1B]0;pwned\\x07\""},
      {{"quirnaldo", "--bad", "--help"},
       CommandLineAction::kRefuse,
       "unknown option \"--bad\""},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(
        static_cast<int>(c.arguments.size()), c.arguments.data());
    EXPECT_EQ(line.action, c.action) << c.arguments.back();
    EXPECT_EQ(line.refusal, c.refusal) << c.arguments.back();
  }
}

TEST(CommandLineTest, HelpTellsTheOptionsTheKeysAndTheDataFolder) {
  EXPECT_EQ(VersionText("1.2.3"), "quirnaldo 1.2.3\n");
  const std::string help = HelpText();
  // Position 0 means that the help opens with the usage line.
  EXPECT_EQ(help.find(UsageLine()), 0u);
  for (const char* part :
       {"-h, --help", "--version", "80x25", "8 leaves", "Enter", "Elecofru.dat",
        "frutteto.scr", "current folder", "make run"}) {
    EXPECT_NE(help.find(part), std::string::npos) << part;
  }
  // Every line fits an 80-column terminal.
  size_t start = 0;
  for (size_t end; (end = help.find('\n', start)) != std::string::npos;
       start = end + 1) {
    // The difference leaves out the newline, so a line may hold 79 bytes and the 80th column stays
    // free.
    EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
  }
}

}  // namespace
}  // namespace quirnaldo
