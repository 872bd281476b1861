/*
 * Checks how SplitSceneSource cuts scene text into numbered lines, each a keyword with its
 * settings as plain strings. Values are not interpreted at this stage, and a bare "ground" passes
 * with no settings.
 */
#include "scene_source.h"

#include <gtest/gtest.h>

#include "scene_error.h"

namespace quirnaldo::orchard {
namespace {

TEST(SceneSourceTest, SplitsKeywordsAndSettingsSkippingComments) {
  const std::vector<SourceLine> lines = SplitSceneSource(
      "# a comment\n"
      "\n"
      "  sun x=-3\ty=4   # after the settings\n"
      "title text=\"La # frutta\" y=1\r\n"
      "ground");
  ASSERT_EQ(lines.size(), 3u);
  // Numbers count the lines of the source, not the lines kept: the comment and the blank line are
  // skipped, yet the first result is 3.
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[0].keyword, "sun");
  ASSERT_EQ(lines[0].settings.size(), 2u);
  EXPECT_EQ(lines[0].settings[0].name, "x");
  EXPECT_EQ(lines[0].settings[0].value, "-3");
  EXPECT_EQ(lines[0].settings[1].value, "4");
  EXPECT_EQ(lines[1].number, 4);
  ASSERT_EQ(lines[1].settings.size(), 2u);
  EXPECT_EQ(lines[1].settings[0].value, "La # frutta");  // '#' in quotes
  // The carriage return before the line feed does not end up in the value.
  EXPECT_EQ(lines[1].settings[1].value, "1");
  EXPECT_EQ(lines[2].number, 5);  // a last line without a line feed
  EXPECT_TRUE(lines[2].settings.empty());
}

TEST(SceneSourceTest, RefusesTextRunningOnAfterItsQuote) {
  try {
    SplitSceneSource("sky colour=black\ntitle text=\"A\"B y=1\n");
    FAIL();
  } catch (const SceneError& error) {
    EXPECT_EQ(error.line(), 2);
    EXPECT_STREQ(error.what(),
                 "line 2: expected a space after the closing quote");
  }
}

}  // namespace
}  // namespace quirnaldo::orchard
