#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quirnaldo {
namespace {

TEST(CommandLineTest, OnlyHelpAndVersionAreTaken) {
  struct Case {
    std::vector<const char*> arguments;
    CommandLineAction action;
  };
  const Case cases[] = {
      {{"quirnaldo"}, CommandLineAction::kRun},
      {{"quirnaldo", "--help"}, CommandLineAction::kHelp},
      {{"quirnaldo", "--version"}, CommandLineAction::kVersion},
      {{"quirnaldo", "-h"}, CommandLineAction::kRefuse},
      {{"quirnaldo", "--hel"}, CommandLineAction::kRefuse},
      {{"quirnaldo", "FRUTTA"}, CommandLineAction::kRefuse},
      {{"quirnaldo", ""}, CommandLineAction::kRefuse},
      {{"quirnaldo", "--help", "--version"}, CommandLineAction::kRefuse},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseCommandLine(static_cast<int>(c.arguments.size()),
                               c.arguments.data()),
              c.action)
        << c.arguments.size() << " " << c.arguments.back();
  }
}

TEST(CommandLineTest, TextsAreShortLines) {
  EXPECT_EQ(VersionText("1.2.3"), "quirnaldo 1.2.3\n");
  EXPECT_EQ(UsageLine().find("usage: quirnaldo"), 0u);
  const std::string help = HelpText();
  EXPECT_EQ(help.find(UsageLine()), 0u);
  EXPECT_LE(std::count(help.begin(), help.end(), '\n'), 3);
}

}  // namespace
}  // namespace quirnaldo
