/*
 * Feeds scene text to ParseScene and checks both ways it can end: the fields of the Scene returned
 * for good text, and the line number and message of the SceneError thrown for bad text. Each
 * malformed case adds one bad line to a valid frame, so the error has a known place. Separate
 * tests cover an error that belongs to no line and the counting of lines that hold no keyword.
 */
#include "scene_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "palette.h"
#include "scene_error.h"

namespace quirnaldo::orchard {
namespace {

// The three lines every scene needs.
constexpr std::string_view kFrame =
    "sky colour=black\n"
    "horizon y=100 vanish=160\n"
    "ground colour=brown\n";

TEST(SceneParserTest, ReadsEveryKeyword) {
  const Scene scene = ParseScene(
      std::string(kFrame) +
      "# a comment line\n"
      "\n"
      "sun x=150 y=90 radius=30 colour=red   # and a trailing one\n"
      "furrows colour=black count=5 spacing=40 width=6\n"
      "strip colour=green left=-150 right=-50\n"
      "treeline colour=green outline=black height=8 bump=5\n"
      "row x=-100 depth=105 step=55 count=8 crown=36 trunk=34 fruit=12 "
      "seed=3\n"
      "title text=\"QUI NO\" y=8 scale=4 colour=red shadow=brown offset=1\n"
      "subtitle text=\"è più\" x=20 y=48 scale=1 colour=green\n");

  EXPECT_EQ(scene.sky, kBlack);
  EXPECT_EQ(scene.camera.horizon_y, 100);
  EXPECT_EQ(scene.camera.vanish_x, 160);
  EXPECT_EQ(scene.ground, kBrown);
  // The size is asserted first because indexing an empty vector is undefined; the other lists, and
  // the optional tree line, are guarded in the same way.
  ASSERT_EQ(scene.suns.size(), 1u);
  EXPECT_EQ(scene.suns[0].radius, 30);
  EXPECT_EQ(scene.suns[0].colour, kRed);
  ASSERT_EQ(scene.furrows.size(), 1u);
  EXPECT_EQ(scene.furrows[0].count, 5);
  EXPECT_EQ(scene.furrows[0].width, 6);
  ASSERT_EQ(scene.strips.size(), 1u);
  EXPECT_EQ(scene.strips[0].left, -150);
  EXPECT_EQ(scene.strips[0].right, -50);
  ASSERT_TRUE(scene.tree_line.has_value());
  EXPECT_EQ(scene.tree_line->outline, kBlack);
  ASSERT_EQ(scene.rows.size(), 1u);
  const TreeRow& row = scene.rows[0];
  // The eight settings of the row line all have different values, so two fields filled from each
  // other's setting would be caught.
  EXPECT_EQ(row.x, -100);
  EXPECT_EQ(row.depth, 105);
  EXPECT_EQ(row.step, 55);
  EXPECT_EQ(row.count, 8);
  EXPECT_EQ(row.crown, 36);
  EXPECT_EQ(row.trunk, 34);
  EXPECT_EQ(row.fruit, 12);
  EXPECT_EQ(row.seed, 3);
  // Title and subtitle lines go into one list in the order they are read, and only the style tells
  // them apart.
  ASSERT_EQ(scene.letterings.size(), 2u);
  const Lettering& title = scene.letterings[0];
  EXPECT_EQ(title.style, LetterStyle::kTitle);
  EXPECT_EQ(title.text, "QUI NO");
  // An x left out stays empty rather than becoming 0, which would be a real column.
  EXPECT_FALSE(title.x.has_value());
  EXPECT_EQ(title.shadow, kBrown);
  EXPECT_EQ(title.offset, 1);
  const Lettering& subtitle = scene.letterings[1];
  EXPECT_EQ(subtitle.style, LetterStyle::kSubtitle);
  // The source text is UTF-8, with two bytes for each accented letter, while the parsed text holds
  // one: 7 bytes go in and 5 come out.
  EXPECT_EQ(subtitle.text, "\x8A pi\x97");  // CP437 è and ù
  EXPECT_EQ(subtitle.x, 20);
  EXPECT_FALSE(subtitle.shadow.has_value());
}

TEST(SceneParserTest, CentreIsTheSameAsNoX) {
  const Scene scene = ParseScene(std::string(kFrame) +
                                 "title text=\"A\" x=centre y=8 scale=4 "
                                 "colour=red\n");
  EXPECT_FALSE(scene.letterings.at(0).x.has_value());
}

// One bad line and the complaint it must raise. `what` becomes the test's name, so it must stay
// different from the others once spaces are dropped.
struct MalformedCase {
  const char* what;
  const char* line;  // comes as line 4, after the frame
  // Only a part of the error text; the test looks for it anywhere in the message.
  const char* message;
  friend void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.line;
  }
};

class MalformedLineTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedLineTest, IsRefusedNamingItsLine) {
  const MalformedCase& c = GetParam();
  try {
    // One more line follows the bad one, so the error must carry the number of the line at fault
    // and not that of the last line in the text.
    ParseScene(std::string(kFrame) + c.line + "\nsky colour=black\n");
    // Reached only when nothing was thrown. An exception of another type is not caught below and
    // fails the test as well.
    FAIL() << "accepted: " << c.line;
  } catch (const SceneError& error) {
    EXPECT_EQ(error.line(), 4);
    const std::string what = error.what();
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    EXPECT_EQ(what.rfind("line 4: ", 0), 0u) << what;
    EXPECT_NE(what.find(c.message), std::string::npos) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedLineTest,
    ::testing::Values(
        MalformedCase{"keyword", "tree x=1", "unknown keyword 'tree'"},
        MalformedCase{"setting", "strip colour=green left=1 rigth=2",
                      "'strip' has no setting 'rigth' (it takes colour, "
                      "left, right)"},
        MalformedCase{"missing", "strip colour=green left=1",
                      "'strip' needs a setting 'right'"},
        MalformedCase{"number", "sun x=1a y=2 radius=3 colour=red",
                      "'x' expects a whole number, found '1a'"},
        MalformedCase{"fraction", "sun x=1.5 y=2 radius=3 colour=red",
                      "'x' expects a whole number, found '1.5'"},
        MalformedCase{"range", "sun x=1 y=2 radius=0 colour=red",
                      "'radius' must be from 1 to 1000, found 0"},
        MalformedCase{"colour", "sun x=1 y=2 radius=3 colour=blue",
                      "expects black, green, red or brown, found 'blue'"},
        MalformedCase{"no equals", "strip colour=green left 1 right=2",
                      "expected a setting name=value, found 'left'"},
        MalformedCase{"no value", "strip colour= left=1 right=2",
                      "'colour' has no value"},
        MalformedCase{"open quote", "title text=\"QUI y=8 scale=4 colour=red",
                      "has no closing quote"},
        MalformedCase{"twice", "strip colour=green left=1 left=2 right=3",
                      "'left' is given twice"},
        MalformedCase{"order", "strip colour=green left=5 right=5",
                      "'left' must be less than 'right'"},
        MalformedCase{"shadow alone",
                      "title text=\"A\" y=8 scale=4 colour=red shadow=brown",
                      "'shadow' and 'offset' go together"},
        MalformedCase{"no glyph", "title text=\"ß\" y=8 scale=4 colour=red",
                      "no glyph for 'ß'"},
        MalformedCase{"not PC", "title text=\"A€\" y=8 scale=4 colour=red",
                      "cannot show, at byte 2"},
        MalformedCase{"empty text", "title text=\"\" y=8 scale=4 colour=red",
                      "'text' is empty"},
        MalformedCase{"too wide",
                      "title text=\"QUIRNALDO QUIRN\" y=8 scale=4 colour=red",
                      "356 pixels wide"},
        MalformedCase{"stray", "row x=1 & depth=2", "unexpected '&'"},
        MalformedCase{"second", "horizon y=90 vanish=160",
                      "a second 'horizon' line (the first is line 2)"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) {
      std::string name;
      for (const char* c = info.param.what; *c != '\0'; ++c) {
        // Test names may not hold spaces, so "no equals" becomes "noequals". The cast matters
        // because isalnum is undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      }
      return name;
    });

TEST(SceneParserTest, NamesALineThatIsMissing) {
  try {
    ParseScene("sky colour=black\nground colour=brown\n");
    FAIL() << "a scene without a horizon was accepted";
  } catch (const SceneError& error) {
    EXPECT_EQ(error.line(), 0);
    EXPECT_STREQ(error.what(), "the scene has no 'horizon' line");
  }
}

TEST(SceneParserTest, CountsBlankAndCommentLinesInLineNumbers) {
  try {
    ParseScene("# header\n\nsky colour=black\r\n\n  ground colour=pink\n");
    FAIL();
  } catch (const SceneError& error) {
    EXPECT_EQ(error.line(), 5);
  }
}

}  // namespace
}  // namespace quirnaldo::orchard
