/*
 * Renders in-memory screens to terminal bytes and checks what a terminal would then show. A test
 * fills a TextScreen, often by running the real menu, and the Harness turns it into a frame and
 * feeds those bytes to a TerminalModel. The model's cells are then compared with styles and glyphs
 * worked out here, or its counters show how much was sent. Renderer and model both carry state
 * from frame to frame, so each frame must reach the model in order, and a counter must be emptied
 * before the frame it is to measure. Placement, use of the last row and glyph conversion are also
 * tested directly, without a frame.
 */
#include "vt/renderer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/main_menu.h"
#include "browsers/list_grids.h"
#include "browsers/selection_grid.h"
#include "console/cp437.h"
#include "support/display_modes.h"
#include "support/scripted_keys.h"
#include "vt/pc_palette.h"
#include "vt/terminal_model.h"

namespace quirnaldo {
namespace {

using ::quirnaldo::testing::DisplayMode;
using ::quirnaldo::testing::kDisplayModes;
using ::quirnaldo::testing::MemoryConsole;
using ::quirnaldo::testing::ModelCell;
using ::quirnaldo::testing::ModelColour;
using ::quirnaldo::testing::ModelStyle;
using ::quirnaldo::testing::TerminalModel;

// PC colour -> ANSI colour: blue and red trade places, and so do their
// bright and mixed forms.
constexpr int kExpectedAnsi[16] = {0, 4,  2,  6,  1, 5,  3,  7,
                                   8, 12, 10, 14, 9, 13, 11, 15};
// Indexed by PC colour. The entries follow a regular pattern of 0xAA and 0x55 levels except number
// 6, which is brown (0xAA5500) and not the dark yellow 0xAAAA00 that the pattern would give.
constexpr int kExpectedRgb[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
    0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
    0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Splits the attribute into a low nibble for the foreground and a high one for the background,
// then looks both up for the mode. For example, 0x1E is foreground 14 on background 1: in 16
// colours that becomes ANSI 11 on ANSI 4, in monochrome bold and reversed.
ModelStyle ExpectedStyle(ColourMode mode, uint8_t attribute) {
  const int foreground = attribute & 0x0F;
  const int background = attribute >> 4;
  switch (mode) {
    case ColourMode::kTrueColour:
      return {ModelColour::Rgb(kExpectedRgb[foreground]),
              ModelColour::Rgb(kExpectedRgb[background])};
    // The indices come from kPalette256FromPc and not from a table written out here, so an edit to
    // that table changes the expectation as well.
    case ColourMode::kPalette256:
      return {ModelColour::Indexed(kPalette256FromPc[foreground]),
              ModelColour::Indexed(kPalette256FromPc[background])};
    case ColourMode::kAnsi16:
      return {ModelColour::Ansi(kExpectedAnsi[foreground]),
              ModelColour::Ansi(kExpectedAnsi[background])};
    // Both colours stay at the terminal's default. Foregrounds 8-15 turn to bold and a background
    // other than 0 to reverse video, so 0x31 is reversed but not bold.
    case ColourMode::kMonochrome:
      return {{}, {}, foreground >= 8, background != 0};
  }
  // Each case above returns, so only a mode without a case gets this default style.
  return {};
}

// Code 0 is a blank on screen, so it is expected as a space whatever the glyph table holds at
// index 0.
char32_t ExpectedGlyph(uint8_t code) {
  return code == 0 ? U' ' : kCp437Glyphs[code];
}

// The terminal shows every cell of `screen` from (top, left), in the look
// `mode` gives its attribute (on a blank cell in black and white only the
// reverse video shows).
::testing::AssertionResult ShowsScreen(const TerminalModel& model,
                                       const TextScreen& screen,
                                       ColourMode mode, int top = 0,
                                       int left = 0,
                                       int rows = TextScreen::kRows) {
  // Screen cells count from 1 and model cells from 0, hence the -1 on both axes: with top 3 and
  // left 10, screen cell (1,1) is looked for at model cell (3,10). A smaller `rows` stops the
  // check early for terminals that cannot show row 25.
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const Cell& cell = screen.At(row, column);
      const auto& shown = model.At(top + row - 1, left + column - 1);
      ModelStyle expected = ExpectedStyle(mode, cell.attribute);
      ModelStyle actual = shown.style;
      const bool blank = cell.character == 0 || cell.character == ' ';
      // Bold has no visible effect on a blank, so a renderer may leave it out there. Clearing it
      // on both sides keeps the comparison to what can be seen, while reverse video is still
      // compared.
      if (mode == ColourMode::kMonochrome && blank) {
        expected.bold = actual.bold = false;
      }
      if (shown.glyph != ExpectedGlyph(cell.character) || actual != expected) {
        // Stops at the first wrong cell. The row and column are printed before std::hex takes
        // effect, so they stay decimal while both glyph codes come out in hexadecimal.
        return ::testing::AssertionFailure()
               << "cell " << row << "," << column << ": glyph U+" << std::hex
               << static_cast<uint32_t>(shown.glyph) << " expected U+"
               << static_cast<uint32_t>(ExpectedGlyph(cell.character))
               << (actual != expected ? ", wrong style" : "");
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The main menu as the program draws it.
void DrawMenu(MemoryConsole& memory) {
  // The key has to be queued before the call, because MainMenu takes its choice from the script
  // and returns it.
  memory.script.AddTyped("8");
  // A failed ASSERT leaves only this function, not the calling test, which goes on with whatever
  // was drawn; the failure is still recorded.
  ASSERT_EQ(MainMenu(memory.console), 8);
}

// Every foreground on every background, one cell each, on rows 1-16.
void DrawPalette(TextScreen& screen) {
  // Backgrounds stop at 7, and each foreground has its own row. Background b starts at column b *
  // 10 + 1, so the pairs stand at columns 1, 11 and so on up to 71, with blank cells between them
  // that force the renderer to jump or fill.
  for (int foreground = 0; foreground < 16; ++foreground) {
    for (int background = 0; background < 8; ++background) {
      screen.SetColors(foreground, background);
      screen.MoveCursor(foreground + 1, background * 10 + 1);
      screen.Write("Ab");
    }
  }
}

// Ties a renderer to a model of the same size, starting from a fresh terminal.
struct Harness {
  explicit Harness(ColourMode mode, int columns = 80, int rows = 25)
      : renderer(mode, GraphicsProtocol::kHalfBlocks), model(columns, rows) {
    // The renderer and the model must agree on the size. A test that resizes one has to resize the
    // other too before it draws again.
    renderer.SetGeometry({columns, rows, 8, 16});
  }
  // Each frame is fed to the model because later frames hold only differences: if one were
  // dropped, the model would no longer match what the renderer believes is shown. The bytes are
  // also returned, for tests that look at their size or content.
  std::string Draw(const TextScreen& screen) {
    std::string frame = renderer.Frame(screen);
    model.Feed(frame);
    return frame;
  }
  Renderer renderer;
  TerminalModel model;
};

// Each test runs with a screen of the display kind and a renderer of the
// colour mode that the program pairs.
class RendererModeTest : public ::testing::TestWithParam<DisplayMode> {
 protected:
  ColourMode colours() const { return GetParam().colours; }
  DisplayKind kind() const { return GetParam().kind; }
};

// The name of each mode becomes the suffix of its test names, so the names must be unique and use
// only characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(AllModes, RendererModeTest,
                         ::testing::ValuesIn(kDisplayModes),
                         [](const auto& info) { return info.param.name; });

TEST_P(RendererModeTest, FirstFrameShowsTheMenuInItsColours) {
  MemoryConsole memory(kind());
  DrawMenu(memory);
  Harness harness(colours());
  harness.Draw(memory.screen);
  EXPECT_TRUE(ShowsScreen(harness.model, memory.screen, colours()));
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list. The same pattern recurs below.
  EXPECT_TRUE(harness.model.problems().empty())
      << harness.model.problems().front();
}

TEST_P(RendererModeTest, EveryColourPairShows) {
  TextScreen screen(kind());
  DrawPalette(screen);
  Harness harness(colours());
  harness.Draw(screen);
  EXPECT_TRUE(ShowsScreen(harness.model, screen, colours()));
}

// The second frame is drawn from an unchanged screen, so even the cursor and colour sequences must
// be left out: the result has to be an empty string, not merely a short one.
TEST_P(RendererModeTest, NothingChangedSendsNothing) {
  MemoryConsole memory(kind());
  DrawMenu(memory);
  Harness harness(colours());
  harness.Draw(memory.screen);
  EXPECT_EQ(harness.Draw(memory.screen), "");
}

TEST_P(RendererModeTest, OneCellChangeSendsAFewBytes) {
  MemoryConsole memory(kind());
  DrawMenu(memory);
  Harness harness(colours());
  const size_t full = harness.Draw(memory.screen).size();
  memory.screen.MoveCursor(23, 70);
  memory.screen.Write("9");
  const std::string frame = harness.Draw(memory.screen);
  // Room for one cursor move, one colour change and one glyph. The move to row 23, column 70 alone
  // takes 8 bytes.
  EXPECT_LE(frame.size(), 32u) << ::testing::PrintToString(frame);
  // In colour every cell of the first frame is drawn; in black and white
  // the blanks of a cleared terminal already show.
  if (colours() != ColourMode::kMonochrome) {
    EXPECT_GT(full, 2000u);
    // The counter is not emptied between the two frames, so it holds the 80 * 25 = 2000 cells of
    // the first and the single cell of the second.
    EXPECT_EQ(harness.model.TakeGlyphCount(), 2000 + 1);
  }
  EXPECT_TRUE(ShowsScreen(harness.model, memory.screen, colours()));
}

TEST_P(RendererModeTest, OnlyChangedCellsAreSent) {
  MemoryConsole memory(kind());
  DrawMenu(memory);
  Harness harness(colours());
  harness.Draw(memory.screen);
  // Throws away the counts of the full first frame, so that the checks below see the second frame
  // alone.
  harness.model.TakeGlyphCount();
  harness.model.TakeMoveCount();
  memory.screen.SetColors(14, 1);
  // The three cells lie on different rows, too far apart to be joined by writing over the gap, so
  // each needs its own cursor move. The last is the bottom right cell, where a terminal could wrap
  // or scroll.
  for (auto [row, column] : {std::pair{3, 10}, {12, 40}, {25, 80}}) {
    memory.screen.MoveCursor(row, column);
    memory.screen.Write("*");
  }
  harness.Draw(memory.screen);
  EXPECT_EQ(harness.model.TakeGlyphCount(), 3);
  EXPECT_EQ(harness.model.TakeMoveCount(), 3);
  EXPECT_TRUE(ShowsScreen(harness.model, memory.screen, colours()));
}

// Random writes, recolourings, clears and scrolls: after every frame the
// terminal shows exactly the screen, at any size.
TEST_P(RendererModeTest, FramesAfterFramesKeepTheTerminalRight) {
  // The first size fits the screen exactly. The second leaves 3 spare columns and rows, which puts
  // the screen at top 1, left 1, so an offset that is forgotten or applied twice shows up.
  for (auto [columns, rows] : {std::pair{80, 25}, {83, 28}}) {
    const ScreenPlacement place = PlaceScreen(columns, rows);
    TextScreen screen(kind());
    Harness harness(colours(), columns, rows);
    // The fixed seed makes a failure repeatable with the same build. Other compilers or standard
    // libraries may give another sequence, since the distribution's algorithm and the order in
    // which arguments are evaluated are not fixed by the language.
    std::mt19937 random(1234);
    auto pick = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int frame = 0; frame < 300; ++frame) {
      const int steps = pick(1, 4);
      for (int step = 0; step < steps; ++step) {
        switch (pick(0, 9)) {
          case 0:
            screen.SetColors(pick(0, 15), pick(0, 7));
            screen.ClearScreen();
            break;
          case 1:
          case 2:
            // The ranges include empty areas and ones that reach past the right and bottom edges.
            // Attributes stop at 127, which keeps the background within 0-7.
            screen.PaintAttribute(pick(0, 79), pick(0, 24), pick(0, 40),
                                  pick(0, 3), pick(0, 127));
            break;
          case 3:
            screen.MoveCursor(24, pick(1, 80));
            screen.WriteLine("scroll");
            break;
          default: {
            screen.SetColors(pick(0, 15), pick(0, 7));
            screen.MoveCursor(pick(1, 25), pick(1, 80));
            // Up to 90 characters from any column, so a text often runs past the end of its row.
            // Codes start at 32 to keep out the low control codes, which would act on the screen
            // instead of being stored.
            std::string text(pick(1, 90), ' ');
            for (char& c : text) c = static_cast<char>(pick(32, 255));
            screen.Write(text);
          }
        }
      }
      screen.SetCursorVisible(pick(0, 1) == 1);
      harness.Draw(screen);
      // ASSERT and not EXPECT: the next frames build on this one, so after a first mismatch they
      // would only repeat the same failure.
      ASSERT_TRUE(
          ShowsScreen(harness.model, screen, colours(), place.top, place.left))
          << "frame " << frame << " at " << columns << "x" << rows;
    }
    EXPECT_TRUE(harness.model.problems().empty())
        << harness.model.problems().front();
  }
}

// The bar walked down the fruit list by the grid itself, in each display
// mode: every move sends the two spans' glyphs, a cursor move to each at
// most, and one colour change each with no reset in it, so no more than a
// full position, both colours and the glyphs per span.
TEST_P(RendererModeTest, BarMoveSendsTheLeastBytes) {
  MemoryConsole memory(kind());
  memory.screen.SetColors(14, 1);
  memory.screen.ClearScreen();
  for (int row = 1; row <= 24; ++row) {
    memory.screen.MoveCursor(row, 1);
    // Each row is filled with one letter, from 'b' on row 1 to 'y' on row 24. These are single
    // bytes in UTF-8, so the number of glyphs in a span is also its number of bytes.
    memory.screen.Write(std::string(80, static_cast<char>('a' + row)));
  }
  Harness harness(colours());
  harness.Draw(memory.screen);
  // Read before the grid runs, while no bar covers the cell.
  const uint8_t list = memory.screen.At(6, 6).attribute;
  const uint8_t bar = kFruitGrid.bar_attribute;
  // Upper bound for one span of 19 cells starting at column 5: the longest cursor move to it, the
  // colour change between the two attributes and 19 letters. The row matters only for its digits:
  // the move takes 6 bytes for row 6 and 7 for row 10.
  auto least_span = [&](int row, uint8_t from, uint8_t to) {
    return ("\x1b[" + std::to_string(row) + ";5H").size() +
           StyleChange(colours(), from, to).size() + 19;
  };
  int wait = 0;
  // The callback runs while the grid waits for a key, which is when its drawing for the previous
  // key is complete.
  memory.script.OnWait([&] {
    harness.model.TakeGlyphCount();
    harness.model.TakeSgrCount();
    const std::string frame = harness.Draw(memory.screen);
    EXPECT_TRUE(ShowsScreen(harness.model, memory.screen, colours()));
    // The first wait sees the grid's opening picture and not a move, so only the content is
    // checked. The increment comes before the later checks: at the first move `wait` is 2, and the
    // bar goes from row 4 + 2 = 6 to row 5 + 2 = 7.
    if (wait++ == 0) return;
    EXPECT_EQ(harness.model.TakeGlyphCount(), 2 * 19) << "move " << wait;
    EXPECT_EQ(harness.model.TakeSgrCount(), 2) << "move " << wait;
    EXPECT_LE(frame.size(),
              least_span(4 + wait, bar, list) + least_span(5 + wait, list, bar))
        << "move " << wait << ": " << ::testing::PrintToString(frame);
    // A parameter list starting with 0 would be a reset. Cursor moves cannot match this, as their
    // rows count from 1. Monochrome is exempt from the check.
    if (colours() != ColourMode::kMonochrome) {
      EXPECT_EQ(frame.find("\x1b[0"), std::string::npos) << "move " << wait;
    }
  });
  for (int move = 0; move < 4; ++move) {
    memory.script.AddKey(Key::Extended(scan::kDown));
  }
  memory.script.AddKey(Key::Char('m'));
  EXPECT_EQ(Choose(memory.console, kFruitGrid), GridResult::BackToMenu());
  // One wait for each of the five keys, four moves and the closing 'm'. Without this count the
  // test would pass even if the callback had never run.
  EXPECT_EQ(wait, 5);
  EXPECT_TRUE(harness.model.problems().empty())
      << harness.model.problems().front();
}

// Columns 10 and 12 change and column 11 does not. Sending the one unchanged blank again costs a
// single byte, less than a second cursor move, so one move has to serve both letters.
TEST(RendererTest, ShortGapsAreWrittenOverInsteadOfSkipped) {
  TextScreen screen;
  Harness harness(ColourMode::kAnsi16);
  harness.Draw(screen);
  harness.model.TakeMoveCount();
  screen.MoveCursor(5, 10);
  screen.Write("a");
  screen.MoveCursor(5, 12);
  screen.Write("b");
  harness.Draw(screen);
  EXPECT_EQ(harness.model.TakeMoveCount(), 1);
  EXPECT_TRUE(ShowsScreen(harness.model, screen, ColourMode::kAnsi16));
}

// All 2000 cells share one attribute, so the count must not grow with the number of cells or rows.
TEST(RendererTest, ColoursAreSentOnlyWhenTheyChange) {
  TextScreen screen;
  screen.SetColors(15, 1);
  screen.ClearScreen();
  Harness harness(ColourMode::kTrueColour);
  harness.Draw(screen);
  // A whole screen in one colour pair: one colour change after the reset.
  EXPECT_EQ(harness.model.TakeSgrCount(), 2);
}

TEST(RendererTest, ContentNeverReachesTheTerminalAsControlBytes) {
  TextScreen screen;
  // Ten codes are left out and 246 kept, which fill rows 3-5 and six cells of row 6. Codes 27 and
  // 127 are among them, so ESC and DEL must come out as glyphs.
  std::string every_code;
  for (int code = 0; code < 256; ++code) {
    // The console's own control codes act instead of being stored.
    if (code == 7 || code == 9 || code == 10 || code == 11 || code == 12 ||
        code == 13 || (code >= 28 && code <= 31)) {
      continue;
    }
    every_code += static_cast<char>(code);
  }
  screen.MoveCursor(3, 1);
  screen.Write(every_code);
  Harness harness(ColourMode::kAnsi16);
  const std::string frame = harness.Draw(screen);
  EXPECT_TRUE(harness.model.problems().empty())
      << harness.model.problems().front();
  // The only C0 byte is ESC, and each one opens a control sequence.
  for (size_t pos = 0; pos < frame.size(); ++pos) {
    const auto byte = static_cast<uint8_t>(frame[pos]);
    ASSERT_FALSE(byte < 0x20 && byte != 0x1B) << "byte " << int(byte);
    ASSERT_NE(byte, 0x7F);
    if (byte == 0x1B) {
      // This also catches a stored code 27 sent raw: the next code kept is 32, so a space would
      // follow it and not '['. If ESC were the last byte, frame[pos + 1] would be the string's
      // terminating zero and fail as well.
      ASSERT_EQ(frame[pos + 1], '[');
    }
  }
  EXPECT_TRUE(ShowsScreen(harness.model, screen, ColourMode::kAnsi16));
}

TEST(CellGlyphTest, EveryCodeIsOneGraphicCharacter) {
  for (int code = 0; code < 256; ++code) {
    const std::string_view glyph = CellGlyph(static_cast<uint8_t>(code));
    // Converting back proves that the glyph is valid UTF-8 and stands for exactly one character of
    // the code page. Code 0 is the exception, since it is drawn as a space and returns as 32.
    const Cp437Conversion back = Cp437FromUtf8(glyph);
    ASSERT_FALSE(back.bad_offset) << code;
    ASSERT_EQ(back.bytes.size(), 1u) << code;
    const auto round_trip = static_cast<uint8_t>(back.bytes[0]);
    EXPECT_EQ(round_trip, code == 0 ? ' ' : code) << code;
    for (char c : glyph) {
      const auto byte = static_cast<uint8_t>(c);
      EXPECT_FALSE(byte < 0x20 || byte == 0x7F) << code;
    }
    // No C1 control: U+0080-U+009F would start with 0xC2 0x80-0x9F.
    EXPECT_FALSE(glyph.size() == 2 && static_cast<uint8_t>(glyph[0]) == 0xC2 &&
                 static_cast<uint8_t>(glyph[1]) < 0xA0)
        << code;
  }
  // Fixed samples, because a round trip alone would also accept two conversions that were wrong in
  // the same way.
  EXPECT_EQ(CellGlyph(0), " ");
  EXPECT_EQ(CellGlyph(32), " ");
  EXPECT_EQ(CellGlyph(1), "☺");
  EXPECT_EQ(CellGlyph(127), "⌂");
  EXPECT_EQ(CellGlyph(176), "░");
}

TEST(RendererTest, MonochromeShowsBackgroundsReversedAndBrightInBold) {
  struct Case {
    uint8_t attribute;
    bool bold;
    bool reverse;
  };
  const Case cases[] = {
      {0x07, false, false}, {0x0F, true, false}, {0x0E, true, false},
      {0x70, false, true},  {0x1E, true, true},  {0x31, false, true},
      {0x08, true, false},
  };
  for (const Case& c : cases) {
    TextScreen screen(DisplayKind::kMonochrome);
    // Painted before the text is written, so the case depends on WriteReport keeping the cell's
    // attribute. PaintAttribute counts from 0 and MoveCursor from 1, so both mean the top left
    // cell. A letter is used because bold does not show on a blank.
    screen.PaintAttribute(0, 0, 1, 1, c.attribute);
    screen.MoveCursor(1, 1);
    screen.WriteReport("X");
    Harness harness(ColourMode::kMonochrome);
    harness.Draw(screen);
    const ModelStyle& style = harness.model.At(0, 0).style;
    EXPECT_EQ(style.bold, c.bold) << int(c.attribute);
    EXPECT_EQ(style.reverse, c.reverse) << int(c.attribute);
    EXPECT_EQ(style.foreground, ModelColour{}) << int(c.attribute);
    EXPECT_EQ(style.background, ModelColour{}) << int(c.attribute);
  }
}

// The spare space is halved and rounded down: 120x40 leaves 15 rows and 40 columns, so the screen
// starts at top 7, left 20, and a single spare row or column leaves it at 0.
TEST(ScreenPlacementTest, CentredInLargerTerminalsRefusedInSmaller) {
  struct Case {
    int columns, rows;
    bool fits;
    int top, left;
  };
  const Case cases[] = {
      {80, 25, true, 0, 0},   {81, 26, true, 0, 0},  {100, 31, true, 3, 10},
      {120, 40, true, 7, 20}, {79, 25, false, 0, 0}, {80, 23, false, 0, 0},
  };
  for (const Case& c : cases) {
    const ScreenPlacement place = PlaceScreen(c.columns, c.rows);
    EXPECT_EQ(place.fits, c.fits) << c.columns << "x" << c.rows;
    // Where the screen does not fit, top and left are not checked, so the zeros in those cases are
    // only fillers.
    if (!c.fits) continue;
    EXPECT_EQ(place.top, c.top) << c.columns << "x" << c.rows;
    EXPECT_EQ(place.left, c.left) << c.columns << "x" << c.rows;
  }
}

// On 24 rows the screen stands on the top row while row 25 is unused, and
// one row higher when it is in use.
TEST(ScreenPlacementTest, TwentyFourRowsShowTheRowsInUse) {
  struct Case {
    int columns, rows;
    bool uses_last_row;
    bool fits;
    int top, left;
  };
  const Case cases[] = {
      {80, 24, false, true, 0, 0},  {100, 24, false, true, 0, 10},
      {80, 24, true, true, -1, 0},  {80, 25, true, true, 0, 0},
      {80, 27, false, true, 1, 0},  {80, 23, false, false, 0, 0},
      {79, 24, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    const ScreenPlacement place =
        PlaceScreen(c.columns, c.rows, c.uses_last_row);
    EXPECT_EQ(place.fits, c.fits) << c.columns << "x" << c.rows;
    if (!c.fits) continue;
    EXPECT_EQ(place.top, c.top) << c.columns << "x" << c.rows;
    EXPECT_EQ(place.left, c.left) << c.columns << "x" << c.rows;
  }
}

// The steps build on one screen, so their order matters: the cursor is hidden again before code 0
// is written, or its presence on row 25 would hide the result.
TEST(ScreenPlacementTest, Row25IsInUseForACharacterOrTheCursorThere) {
  TextScreen screen;
  screen.SetColors(15, 1);
  screen.ClearScreen();  // blanks in colour are still blanks
  EXPECT_FALSE(UsesLastRow(screen));
  screen.MoveCursor(25, 80);
  EXPECT_FALSE(UsesLastRow(screen)) << "a hidden cursor does not count";
  screen.SetCursorVisible(true);
  EXPECT_TRUE(UsesLastRow(screen));
  screen.SetCursorVisible(false);
  // Built with an explicit length, because a plain "\0" literal would be taken as an empty string.
  // The write moves the cursor on, so it is placed again before the next one.
  screen.Write(std::string(1, '\0'));
  EXPECT_FALSE(UsesLastRow(screen)) << "code 0 is a blank";
  screen.MoveCursor(25, 80);
  screen.Write("x");
  EXPECT_TRUE(UsesLastRow(screen));
}

// Terminal rows [first, first + count) show screen rows from `screen_row`.
::testing::AssertionResult ShowsRows(const TerminalModel& model,
                                     const TextScreen& screen, int first_row,
                                     int count) {
  // Compares glyphs only, not styles. It serves the shifted view, where first_row 2 and count 24
  // cover screen rows 2-25; ShowsScreen with top -1 would ask the model for row -1.
  for (int i = 0; i < count; ++i) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const char32_t want =
          ExpectedGlyph(screen.At(first_row + i, column).character);
      if (model.At(i, column - 1).glyph != want) {
        return ::testing::AssertionFailure()
               << "terminal row " << i << ", column " << column;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// On 80x24 rows 1-24 show while row 25 is unused; once something is there,
// rows 2-25, and rows 1-24 again when it is blank once more.
TEST_P(RendererModeTest, TwentyFourRowsShowTheRowsInUse) {
  MemoryConsole memory(kind());
  DrawMenu(memory);
  Harness harness(colours(), 80, 24);
  harness.Draw(memory.screen);
  EXPECT_FALSE(harness.renderer.showing_too_small());
  EXPECT_TRUE(ShowsScreen(harness.model, memory.screen, colours(), 0, 0, 24));

  // Text on row 25 moves the whole view up by one, so the renderer has to redraw rows whose own
  // content did not change. Blanking the same 11 cells must bring the first view back.
  memory.screen.MoveCursor(25, 1);
  memory.screen.Write("Hit any key");
  harness.Draw(memory.screen);
  EXPECT_FALSE(harness.renderer.showing_too_small());
  EXPECT_TRUE(ShowsRows(harness.model, memory.screen, 2, 24));

  memory.screen.MoveCursor(25, 1);
  memory.screen.Write(std::string(11, ' '));
  harness.Draw(memory.screen);
  EXPECT_TRUE(ShowsScreen(harness.model, memory.screen, colours(), 0, 0, 24));
  EXPECT_TRUE(harness.model.problems().empty())
      << harness.model.problems().front();
}

// Below 24 rows the message says what is needed.
TEST(RendererTest, TheMessageAsksFor24Rows) {
  MemoryConsole memory;
  DrawMenu(memory);
  Harness harness(ColourMode::kAnsi16, 80, 23);
  harness.Draw(memory.screen);
  EXPECT_TRUE(harness.renderer.showing_too_small());
  std::u32string text;
  // The rows are joined into one string, so the test does not depend on which of them hold the
  // message.
  for (int row = 0; row < 23; ++row) text += harness.model.Text(row, 0, 80);
  EXPECT_NE(text.find(U"servono 80 x 24 caratteri,"), std::u32string::npos);
  EXPECT_NE(text.find(U"ora 80 x 23."), std::u32string::npos);
}

TEST(RendererTest, CentredScreenLeavesTheRestOfTheTerminalAlone) {
  MemoryConsole memory;
  DrawMenu(memory);
  Harness harness(ColourMode::kAnsi16, 100, 31);
  harness.Draw(memory.screen);
  EXPECT_TRUE(
      ShowsScreen(harness.model, memory.screen, ColourMode::kAnsi16, 3, 10));
  // The screen covers terminal rows 3-27 and columns 10-89. Four of the points lie directly
  // outside its edges and two are the terminal's corners; all must keep a blank in the default
  // style.
  for (auto [row, column] :
       {std::pair{0, 0}, {2, 50}, {28, 50}, {15, 9}, {15, 90}, {30, 99}}) {
    EXPECT_EQ(harness.model.At(row, column).glyph, U' ');
    EXPECT_EQ(harness.model.At(row, column).style, ModelStyle{});
  }
}

TEST(RendererTest, TooSmallTerminalShowsAMessageUntilItGrows) {
  MemoryConsole memory;
  DrawMenu(memory);
  Harness harness(ColourMode::kAnsi16, 79, 25);
  harness.Draw(memory.screen);
  bool found = false;
  for (int row = 0; row < 25; ++row) {
    const std::u32string text = harness.model.Text(row, 0, 79);
    found = found || text.find(U"troppo piccola") != std::u32string::npos;
    // The double line belongs to the menu's frame, so finding one would mean that part of the
    // screen was drawn along with the message.
    EXPECT_EQ(text.find(U'═'), std::u32string::npos);
  }
  EXPECT_TRUE(found);
  // The message follows the same rule as the screen: while nothing changes, it is not sent again.
  EXPECT_EQ(harness.Draw(memory.screen), "");

  harness.renderer.SetGeometry({80, 25, 8, 16});
  harness.model.Resize(80, 25);
  harness.Draw(memory.screen);
  EXPECT_TRUE(ShowsScreen(harness.model, memory.screen, ColourMode::kAnsi16));
}

// Even the phrase "servono 80 x 24 caratteri," has 26 characters and cannot fit in 10 columns.
// What remains of the message is not checked, only that the model finds no problem in the output.
TEST(RendererTest, TooSmallMessageFitsATinyTerminal) {
  TextScreen screen;
  Harness harness(ColourMode::kAnsi16, 10, 2);
  harness.Draw(screen);
  EXPECT_TRUE(harness.model.problems().empty())
      << harness.model.problems().front();
}

// Where the terminal's own shape cannot be given back, it is left alone.
TEST(RendererTest, CursorShapeLeftAloneWhenItCannotBeGivenBack) {
  MemoryConsole memory;
  DrawMenu(memory);
  memory.screen.SetCursorVisible(true);
  Renderer renderer(ColourMode::kAnsi16, GraphicsProtocol::kHalfBlocks,
                    kDefaultSixelLimit, /*sets_cursor_shape=*/false);
  renderer.SetGeometry({80, 25, 8, 16});
  // Looks for the end of the cursor shape sequence, whatever its number. The search runs over the
  // whole frame, so a menu word starting with q after a space could match it too.
  EXPECT_EQ(renderer.Frame(memory.screen).find(" q"), std::string::npos);
  Renderer shaping(ColourMode::kAnsi16, GraphicsProtocol::kHalfBlocks);
  shaping.SetGeometry({80, 25, 8, 16});
  EXPECT_NE(shaping.Frame(memory.screen).find("\x1b[3 q"), std::string::npos);
}

TEST(RendererTest, CursorIsAHiddenByDefaultBlinkingUnderline) {
  struct Case {
    bool visible;
    int row, column;
    int shown_row, shown_column;  // 0-based
  };
  const Case cases[] = {
      {false, 5, 5, -1, -1},
      {true, 23, 70, 22, 69},
      {true, 1, 1, 0, 0},
      {true, 25, 80, 24, 79},
  };
  for (const Case& c : cases) {
    TextScreen screen;
    Harness harness(ColourMode::kAnsi16);
    harness.Draw(screen);
    EXPECT_FALSE(harness.model.cursor_visible());
    screen.MoveCursor(c.row, c.column);
    screen.SetCursorVisible(c.visible);
    harness.Draw(screen);
    EXPECT_EQ(harness.model.cursor_visible(), c.visible);
    // Checked for the hidden cursor as well: the shape is set from the start and does not wait
    // until the cursor is shown.
    EXPECT_EQ(harness.model.cursor_shape(), 3);
    if (!c.visible) continue;
    EXPECT_EQ(harness.model.cursor_row(), c.shown_row);
    EXPECT_EQ(harness.model.cursor_column(), c.shown_column);
  }
}

// The terminal is wider than the screen on purpose. An unclamped cursor would stand visibly in the
// margin at column 10 + 80 = 90, while a terminal of 80 columns could hide the mistake by clamping
// it itself. The expected place is row 2 + 9 = 11, column 10 + 79 = 89.
TEST(RendererTest, CursorPastTheEndOfItsRowShowsOnColumn80) {
  TextScreen screen;
  screen.MoveCursor(10, 76);
  screen.Write("hello");  // ends in column 80: the cursor stands on 81
  ASSERT_EQ(screen.cursor_column(), 81);
  screen.SetCursorVisible(true);
  Harness harness(ColourMode::kAnsi16, 100, 30);
  harness.Draw(screen);
  const ScreenPlacement place = PlaceScreen(100, 30);
  EXPECT_EQ(harness.model.cursor_row(), place.top + 9);
  EXPECT_EQ(harness.model.cursor_column(), place.left + 79);
}

// The screen's cursor is at the same place in both frames, but writing "abc" has moved the
// terminal's own. Comparing only the screen's old and new positions would therefore leave the
// cursor behind on row 3.
TEST(RendererTest, CursorMovesBackAfterCellsAreWrittenElsewhere) {
  TextScreen screen;
  screen.MoveCursor(23, 70);
  screen.SetCursorVisible(true);
  Harness harness(ColourMode::kAnsi16);
  harness.Draw(screen);
  screen.MoveCursor(3, 3);
  screen.Write("abc");
  screen.MoveCursor(23, 70);
  harness.Draw(screen);
  EXPECT_EQ(harness.model.cursor_row(), 22);
  EXPECT_EQ(harness.model.cursor_column(), 69);
  screen.SetCursorVisible(false);
  harness.Draw(screen);
  EXPECT_FALSE(harness.model.cursor_visible());
}

TEST(RendererTest, BellRingsOncePerRing) {
  TextScreen screen;
  Harness harness(ColourMode::kAnsi16);
  harness.Draw(screen);
  EXPECT_EQ(harness.model.bells(), 0);
  screen.Write("\a");
  harness.Draw(screen);
  EXPECT_EQ(harness.model.bells(), 1);
  // The screen is drawn again without a new ring, so a renderer that merely looked at whether the
  // bell had ever rung would sound it twice.
  harness.Draw(screen);
  EXPECT_EQ(harness.model.bells(), 1);
}

// With autowrap on, a glyph in the last cell could make the terminal wrap and scroll the top row
// away.
TEST(RendererTest, BottomRightCellIsWrittenWithAutowrapOff) {
  TextScreen screen;
  screen.MoveCursor(25, 80);
  screen.Write("Z");
  Harness harness(ColourMode::kAnsi16);
  harness.Draw(screen);
  EXPECT_EQ(harness.model.At(24, 79).glyph, U'Z');
  EXPECT_FALSE(harness.model.autowrap());
  EXPECT_TRUE(harness.model.problems().empty())
      << harness.model.problems().front();
}

// All 80 * 25 = 2000 cells are sent although the screen did not change, as is needed when the
// terminal's content can no longer be relied on.
TEST(RendererTest, InvalidateRedrawsEverything) {
  MemoryConsole memory;
  DrawMenu(memory);
  Harness harness(ColourMode::kAnsi16);
  harness.Draw(memory.screen);
  harness.model.TakeGlyphCount();
  harness.renderer.Invalidate();
  harness.Draw(memory.screen);
  EXPECT_EQ(harness.model.TakeGlyphCount(), 2000);
}

TEST(RendererPictureTest, PictureIsDrawnOnceAndAgainWhenItChanges) {
  TextScreen screen;
  screen.SetGraphicsMode();
  screen.picture().SetColors(0, 4);
  Harness harness(ColourMode::kAnsi16);
  // Must equal the geometry that the Harness sets, because the expected picture is drawn
  // separately and searched for byte by byte in the frame.
  const TerminalGeometry geometry{80, 25, 8, 16};
  const std::string picture =
      DrawPicture(screen.picture(), GraphicsProtocol::kHalfBlocks, geometry,
                  ColourMode::kAnsi16);
  const std::string first = harness.Draw(screen);
  EXPECT_NE(first.find(picture), std::string::npos);
  EXPECT_EQ(harness.Draw(screen), "");
  screen.picture().Store(100, 0x55);
  const std::string changed =
      DrawPicture(screen.picture(), GraphicsProtocol::kHalfBlocks, geometry,
                  ColourMode::kAnsi16);
  EXPECT_NE(harness.Draw(screen).find(changed), std::string::npos);
  // Changes the colours but no byte of picture memory, so a renderer that compared only the memory
  // would miss it.
  screen.picture().SetColors(0, 5);
  EXPECT_NE(harness.Draw(screen), "");
}

// After the picture nothing is known of the terminal's colours: the first
// colour change resets them too, and in 24-bit colours the reset and the two
// colours together would be eleven parameters.
TEST_P(RendererModeTest, ReportOverThePictureKeepsEverySgrShort) {
  TextScreen screen(kind());
  screen.SetGraphicsMode();
  Harness harness(colours(), 100, 30);
  harness.model.Feed("\x1b[?7l");  // as the terminal is set up
  harness.Draw(screen);
  screen.SetColors(15, 1);
  screen.MoveCursor(2, 1);
  screen.WriteReport("Bad file mode");
  harness.Draw(screen);
  const ScreenPlacement place = PlaceScreen(100, 30);
  EXPECT_EQ(harness.model.Text(place.top + 1, place.left, 13),
            U"Bad file mode");
  EXPECT_TRUE(harness.model.problems().empty())
      << harness.model.problems().front();
}

// Kitty images stay above the text until deleted: the text that follows
// the picture deletes them, with the same quiet delete the picture itself
// sends before it draws.
TEST(RendererPictureTest, TextAfterAKittyPictureDeletesItsImages) {
  TextScreen screen;
  screen.SetGraphicsMode();
  // Used without a Harness, which is fixed to half blocks. The first frame is not looked at, but
  // it has to be made so that the renderer knows there are images to delete.
  Renderer renderer(ColourMode::kTrueColour, GraphicsProtocol::kKitty);
  renderer.SetGeometry({80, 25, 8, 16});
  renderer.Frame(screen);
  screen.SetTextMode();
  const std::string text = renderer.Frame(screen);
  EXPECT_NE(text.find(ErasePicture(GraphicsProtocol::kKitty)),
            std::string::npos)
      << ::testing::PrintToString(text.substr(0, 40));
}

TEST(RendererPictureTest, ReportTextShowsOverThePicture) {
  TextScreen screen;
  screen.SetGraphicsMode();
  // Every pixel lit, so that a blank left undrawn would show the picture.
  for (size_t offset = 0; offset < PictureMemory::kBytes; ++offset) {
    screen.picture().Store(offset, 0xFF);
  }
  Harness harness(ColourMode::kAnsi16, 100, 30);
  harness.Draw(screen);
  const ScreenPlacement place = PlaceScreen(100, 30);
  // The first cell after the 32 characters of the text, copied before the report is drawn so that
  // it can be compared afterwards.
  const ModelCell behind = harness.model.At(place.top + 1, place.left + 32);
  EXPECT_NE(harness.model.At(place.top + 1, place.left + 4).style, ModelStyle{})
      << "the picture shows";
  screen.MoveCursor(2, 1);
  screen.WriteReport("File not found in module PICTURE");
  harness.Draw(screen);
  EXPECT_EQ(harness.model.Text(place.top + 1, place.left, 32),
            U"File not found in module PICTURE");
  // The blanks between the words are the text's, not the picture's.
  EXPECT_EQ(harness.model.At(place.top + 1, place.left + 4).style,
            harness.model.At(place.top + 1, place.left).style);
  EXPECT_EQ(harness.model.At(place.top + 1, place.left + 32).style,
            behind.style)
      << "the picture goes on behind the text";
  EXPECT_FALSE(harness.model.cursor_visible());
}

// The menu is drawn in text mode after the picture has been shown. Glyph and style are compared in
// every cell, so colours left over from the picture would fail even under a blank.
TEST(RendererPictureTest, BackToTextRedrawsTheWholeScreen) {
  MemoryConsole memory;
  Harness harness(ColourMode::kTrueColour);
  memory.screen.SetGraphicsMode();
  harness.Draw(memory.screen);
  memory.screen.SetTextMode();
  DrawMenu(memory);
  harness.Draw(memory.screen);
  EXPECT_TRUE(
      ShowsScreen(harness.model, memory.screen, ColourMode::kTrueColour));
}

}  // namespace
}  // namespace quirnaldo
