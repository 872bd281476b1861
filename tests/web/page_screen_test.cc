/*
 * Checks what PageScreen hands to its PageOutput when a TextScreen is shown. A recording output
 * keeps a copy of each frame and picture; the tests change the screen or the geometry, call Show,
 * then count the records and look into them. The counts matter as much as the contents, since a
 * Show after no visible change must send nothing. Screen calls take rows and columns from 1, while
 * the cursor in a frame counts from 0.
 */
#include "web/page_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/cp437.h"

namespace quirnaldo {
namespace {

// What the page was handed, frame by frame.
struct Frame {
  std::vector<PageCell> cells;
  PageCursor cursor;
  bool picture_mode = false;
};
struct Picture {
  PicturePlacement place;
  std::vector<uint32_t> pixels;
  int background = -1;
};

class RecordedPage : public PageOutput {
 public:
  void ShowCells(std::span<const PageCell> cells, const PageCursor& cursor,
                 bool picture_mode) override {
    // A span only borrows its memory, so the cells are copied; otherwise a later Show could change
    // what an earlier record holds.
    frames.push_back({{cells.begin(), cells.end()}, cursor, picture_mode});
  }
  void ShowPicture(const PicturePlacement& place,
                   std::span<const uint32_t> pixels, int background) override {
    pictures.push_back({place, {pixels.begin(), pixels.end()}, background});
  }
  std::vector<Frame> frames;
  std::vector<Picture> pictures;
};

constexpr TerminalGeometry kCells8x16{80, 25, 8, 16};
constexpr TerminalGeometry kCells10x20{80, 25, 10, 20};

// Takes row and column from 1, as MoveCursor does. With 80 columns, row 3, column 4 is cell 2 * 80
// + 3 = 163.
PageCell At(const Frame& frame, int row, int column) {
  return frame.cells[(row - 1) * TextScreen::kColumns + (column - 1)];
}
uint32_t GlyphOf(PageCell cell) { return cell & 0xFFFF; }
// The attribute sits in bits 16 to 23, just above the 16 bits of the glyph.
int AttributeOf(PageCell cell) { return (cell >> 16) & 0xFF; }
bool Drawn(PageCell cell) { return (cell & kCellDrawn) != 0; }

class PageScreenTest : public ::testing::Test {
 protected:
  PageScreenTest() : page_(output_) { page_.SetGeometry(kCells8x16); }
  // Declared before page_, which is built on it: members are constructed in this order and
  // destroyed in reverse.
  RecordedPage output_;
  PageScreen page_;
  TextScreen screen_;
};

TEST_F(PageScreenTest, SendsAFrameOnlyWhenSomethingShownChanged) {
  page_.Show(screen_);
  page_.Show(screen_);
  // ASSERT rather than EXPECT where the test goes on to index frames, so that a missing frame ends
  // the test instead of reading past the vector.
  ASSERT_EQ(output_.frames.size(), 1u);
  screen_.SetCursorVisible(true);
  page_.Show(screen_);
  ASSERT_EQ(output_.frames.size(), 2u);
  EXPECT_TRUE(output_.frames[1].cursor.visible);
  screen_.MoveCursor(3, 4);
  page_.Show(screen_);
  ASSERT_EQ(output_.frames.size(), 3u);
  EXPECT_EQ(output_.frames[2].cursor, (PageCursor{2, 3, true}));
  screen_.SetColors(14, 1);
  page_.Show(screen_);  // a colour set, nothing written: nothing to show
  EXPECT_EQ(output_.frames.size(), 3u);
  screen_.Write("A");
  page_.Show(screen_);
  ASSERT_EQ(output_.frames.size(), 4u);
  EXPECT_EQ(GlyphOf(At(output_.frames[3], 3, 4)), U'A');
  // Background 1 in the high four bits and foreground 14 in the low four: 1 * 16 + 14 = 0x1E.
  EXPECT_EQ(AttributeOf(At(output_.frames[3], 3, 4)), 0x1E);
  EXPECT_TRUE(output_.pictures.empty());
}

TEST_F(PageScreenTest, CellsCarryTheirGlyphsAndEveryTextCellIsDrawn) {
  screen_.MoveCursor(1, 1);
  screen_.Write(Cp437("╔░é"));
  // A plain "\0" literal would convert to an empty string, so the one-byte string is built by
  // length.
  screen_.Write(std::string(1, '\0'));
  page_.Show(screen_);
  ASSERT_EQ(output_.frames.size(), 1u);
  const Frame& frame = output_.frames[0];
  EXPECT_EQ(GlyphOf(At(frame, 1, 1)), U'╔');
  EXPECT_EQ(GlyphOf(At(frame, 1, 2)), U'░');
  EXPECT_EQ(GlyphOf(At(frame, 1, 3)), U'é');
  EXPECT_EQ(GlyphOf(At(frame, 1, 4)), U' ');  // code 0 shows as a blank
  for (PageCell cell : frame.cells) EXPECT_TRUE(Drawn(cell));
}

TEST_F(PageScreenTest, CursorPastTheRowShowsOnItsLastColumn) {
  screen_.SetCursorVisible(true);
  screen_.MoveCursor(5, 1);
  // Eighty characters fill row 5 and leave no column for the cursor to move to; the frame must
  // then show it at index 79.
  screen_.Write(std::string(80, 'x'));
  page_.Show(screen_);
  EXPECT_EQ(output_.frames.back().cursor, (PageCursor{4, 79, true}));
}

TEST_F(PageScreenTest, PictureModeSendsThePictureAndOnlyTheTextOverIt) {
  screen_.SetGraphicsMode();
  screen_.SetGraphicsColors(1, 0);
  screen_.picture().SetPixel(0, 0, 2);
  screen_.MoveCursor(2, 1);
  // The two trailing blanks are written on purpose: over a picture, a written blank must stay as
  // undrawn as a cell never touched.
  screen_.Write("AB  ");
  screen_.SetCursorVisible(true);
  page_.Show(screen_);
  ASSERT_EQ(output_.pictures.size(), 1u);
  const Picture& picture = output_.pictures[0];
  EXPECT_EQ(picture.background, 1);
  // 640x400 pixels: the 4:3 picture is 533x400, centred, doubled in height.
  EXPECT_EQ(picture.place, (PicturePlacement{53, 0, 533, 400}));
  ASSERT_EQ(picture.pixels.size(), 320u * 200u);
  // Alpha is in the top byte and red in the lowest, so 0xAA at the low end is red and 0xAA in the
  // third byte is blue.
  EXPECT_EQ(picture.pixels[0], 0xFF0000AAu);  // red, the even palette's 2
  EXPECT_EQ(picture.pixels[1], 0xFFAA0000u);  // blue, the background
  const Frame& frame = output_.frames.back();
  EXPECT_TRUE(frame.picture_mode);
  EXPECT_FALSE(frame.cursor.visible);
  EXPECT_TRUE(Drawn(At(frame, 2, 2)));
  EXPECT_FALSE(Drawn(At(frame, 2, 3)));
  EXPECT_FALSE(Drawn(At(frame, 1, 1)));
}

TEST_F(PageScreenTest, PictureIsSentAgainForANewSizeOrNewColoursOnly) {
  screen_.SetGraphicsMode();
  page_.Show(screen_);
  page_.Show(screen_);
  EXPECT_EQ(output_.pictures.size(), 1u);
  page_.SetGeometry(kCells10x20);
  page_.Show(screen_);
  ASSERT_EQ(output_.pictures.size(), 2u);
  EXPECT_NE(output_.pictures[1].place, output_.pictures[0].place);
  EXPECT_EQ(output_.pictures[1].place,
            FitPicture(GraphicsProtocol::kKitty, kCells10x20));
  // The pixels keep their colour numbers here; just the palette and background differ, and that
  // alone must send the picture again.
  screen_.SetGraphicsColors(0, 1);
  page_.Show(screen_);
  EXPECT_EQ(output_.pictures.size(), 3u);
  screen_.picture().SetPixel(10, 10, 3);
  page_.Show(screen_);
  EXPECT_EQ(output_.pictures.size(), 4u);
  // Back to text: the picture is not sent, every cell drawn again.
  screen_.SetTextMode();
  page_.Show(screen_);
  EXPECT_EQ(output_.pictures.size(), 4u);
  EXPECT_FALSE(output_.frames.back().picture_mode);
  EXPECT_TRUE(Drawn(At(output_.frames.back(), 1, 1)));
}

TEST_F(PageScreenTest, ANewSizeResendsTheTextFrameToo) {
  page_.Show(screen_);
  page_.SetGeometry(kCells10x20);
  page_.Show(screen_);
  // The text is the same in both calls, so the second frame can come from the new geometry alone.
  EXPECT_EQ(output_.frames.size(), 2u);
}

}  // namespace
}  // namespace quirnaldo
