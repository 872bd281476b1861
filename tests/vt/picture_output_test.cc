/*
 * Draws small made-up CGA pictures with DrawPicture and checks what a terminal would then show. A
 * test fills a PictureMemory through MakePicture, picks a TerminalGeometry, and passes the
 * returned bytes to a reader written here: DecodeSixel, KittyCommands with Base64Decode, or
 * Terminal::Run. The pixels, cells and colours that come back are compared with the source
 * picture, while FitPicture supplies or is itself checked for the placement. Further tests cover
 * the colour tables, the base64 encoder, and the choice of protocol from a terminal's replies. The
 * tests share constants but no changing state, and the noise comes from fixed seeds, so they can
 * run in any order.
 */
#include "vt/picture_output.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vt/base64.h"
#include "vt/pc_palette.h"
#include "vt/picture_fit.h"

namespace quirnaldo {
namespace {

// ---------------------------------------------------------------------------
// Pictures

// Fills the memory through its CGA layout, independently of Pixel().
void SetPixel(PictureMemory& memory, int x, int y, int value) {
  // Even rows lie in the first 8192 bytes and odd rows in the second, 80 bytes to a row and four
  // pixels to a byte, the leftmost in the top two bits. Pixel x 5, y 3 is at 8192 + 1 * 80 + 1 =
  // 8273, with a shift of 4.
  const size_t offset = (y % 2 ? 8192 : 0) + (y / 2) * 80 + x / 4;
  const int shift = 6 - 2 * (x % 4);
  const uint8_t byte = memory.Byte(offset);
  // The pixel's two bits are cleared first, so a pixel can be set again. The value must be 0 to 3,
  // as a larger one would spill into the neighbour on the left.
  memory.Store(offset,
               static_cast<uint8_t>((byte & ~(3 << shift)) | (value << shift)));
}

// Asks value_at(x, y) for the pixel value of each of the 320 x 200 positions, row by row; it must
// give 0 to 3. A caller may still call SetColors on the result, which changes the colours shown
// and leaves the pixel values alone.
template <typename ValueAt>
PictureMemory MakePicture(ValueAt value_at) {
  PictureMemory memory;
  memory.SetColors(0, 0);  // black, green, red, brown
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) SetPixel(memory, x, y, value_at(x, y));
  }
  return memory;
}

// A linear congruential generator with a fixed seed, so each run sees the same picture. The
// unsigned state wraps at 32 bits by design. Bits 16 and 17 are taken because the lowest bits of
// such a generator repeat after a few steps, and a regular pattern could hide a shifted row or
// column.
PictureMemory NoisePicture() {
  uint32_t state = 12345;
  std::vector<int> values(320 * 200);
  for (int& value : values) {
    state = state * 1103515245 + 12345;
    value = (state >> 16) & 3;
  }
  return MakePicture([&](int x, int y) { return values[y * 320 + x]; });
}

// The colours under SetColors(0, 0), with kValueColors indexed by pixel value. After SetColors(1,
// 0) entry 0 no longer holds, since the background is then blue.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kGreen{0x00, 0xAA, 0x00};
constexpr Rgb kRed{0xAA, 0x00, 0x00};
constexpr Rgb kBrown{0xAA, 0x55, 0x00};
constexpr Rgb kValueColors[] = {kBlack, kGreen, kRed, kBrown};

// ---------------------------------------------------------------------------
// Reading the bytes back

// Every byte below 0x20 must open an escape sequence: no raw controls.
void ExpectOnlyEscapeControls(const std::string& out) {
  // Bytes from 0x80 up pass, as the block glyphs are UTF-8. The cast to unsigned matters: where
  // char is signed those bytes would be negative and fail the comparison. A failed ASSERT leaves
  // this function but not the test that called it.
  for (size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<uint8_t>(out[i]);
    ASSERT_TRUE((c >= 0x20 && c != 0x7F) || c == 0x1B)
        << "raw control byte " << int(c) << " at " << i;
  }
}

// The "ESC [ row ; column H" that comes last before `before`.
std::optional<std::pair<int, int>> LastCursorMove(const std::string& out,
                                                  size_t before) {
  // Scans forward and keeps the latest match. The loop also ends when find returns npos, even if
  // `before` is npos, because npos is not less than itself.
  std::optional<std::pair<int, int>> found;
  for (size_t at = out.find("\x1b["); at < before;
       at = out.find("\x1b[", at + 1)) {
    int row = 0, column = 0;
    char final = 0;
    // Three conversions are not enough to know a cursor move: "ESC [ 38;2;0..." also gives 38, 2
    // and a character, but that character is ';'. Moves with fewer than two parameters are not
    // recognised.
    if (std::sscanf(out.c_str() + at, "\x1b[%d;%d%c", &row, &column, &final) ==
            3 &&
        final == 'H') {
      found = {{row, column}};
    }
  }
  return found;
}

// Sixel colours are percentages.
struct Percent {
  int red, green, blue;
  friend bool operator==(const Percent&, const Percent&) = default;
};
Percent PercentOf(const quirnaldo::Rgb& c) {
  auto percent = [](int level) {
    // Rounds to the nearest per cent: level 170 is 66.7 and becomes 67, level 85 is 33.3 and
    // becomes 33. The registers are compared for equality, so truncation would fail here.
    return static_cast<int>(std::lround(level * 100.0 / 255));
  };
  return {percent(c.red), percent(c.green), percent(c.blue)};
}

// A sixel decoder written from the format: the image as register numbers,
// -1 where nothing was painted.
struct SixelImage {
  std::vector<int> params;  // before 'q'
  int aspect_numerator = 0, aspect_denominator = 0;
  int width = 0, height = 0;  // from the raster attributes
  std::map<int, Percent> registers;
  std::vector<std::vector<int>> pixels;
  size_t start = 0;  // where the DCS began in the output

  // Rows and columns grow only as far as something was painted, so a position beyond them counts
  // as unpainted and gives -1. Neither x nor y may be negative.
  int At(int x, int y) const {
    if (y >= static_cast<int>(pixels.size())) return -1;
    if (x >= static_cast<int>(pixels[y].size())) return -1;
    return pixels[y][x];
  }
};

// Moves i past the digits and stops at the first other byte. Without a digit it returns 0 and
// leaves i alone, so an omitted parameter reads as 0.
int ReadNumber(const std::string& s, size_t& i) {
  int n = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    n = n * 10 + (s[i++] - '0');
  }
  return n;
}

// The result has at least one element, and empty places count as 0: "1;;3" gives 1, 0, 3. On
// return i stands on the byte that ended the list, which callers read as the final byte of the
// sequence.
std::vector<int> ReadNumbers(const std::string& s, size_t& i) {
  std::vector<int> numbers{ReadNumber(s, i)};
  while (i < s.size() && s[i] == ';') {
    ++i;
    numbers.push_back(ReadNumber(s, i));
  }
  return numbers;
}

// Walks the image data with a current column, band and register. It returns a value, so it reports
// with ADD_FAILURE and EXPECT; the fatal ASSERT macros need a void function.
SixelImage DecodeSixel(const std::string& out) {
  SixelImage image;
  image.start = out.find("\x1bP");
  if (image.start == std::string::npos) ADD_FAILURE() << "no DCS";
  size_t i = image.start + 2;
  image.params = ReadNumbers(out, i);
  EXPECT_EQ(out[i++], 'q');
  int x = 0, band = 0, color = 0;
  // Paints `count` columns with one six-bit pattern, bit 0 being the top row of the band: bit 3 in
  // band 2 is row 15. A zero bit leaves what is there, which lets several colours share a band,
  // and x moves on even when the pattern is empty.
  auto paint = [&](int bits, int count) {
    for (int k = 0; k < count; ++k, ++x) {
      for (int r = 0; r < 6; ++r) {
        if (!(bits & (1 << r))) continue;
        const int y = band * 6 + r;
        if (static_cast<int>(image.pixels.size()) <= y) {
          image.pixels.resize(y + 1);
        }
        if (static_cast<int>(image.pixels[y].size()) <= x) {
          // The gap up to x is filled with -1, so that skipped pixels are told apart from those
          // painted with register 0.
          image.pixels[y].resize(x + 1, -1);
        }
        image.pixels[y][x] = color;
      }
    }
  };
  while (i < out.size()) {
    const char c = out[i];
    if (c == '\x1b') {
      // If ESC is the last byte, out[i + 1] is the string's terminating null, so a cut-off image
      // fails the check without reading past the end.
      EXPECT_EQ(out[i + 1], '\\') << "the image ends with ST";
      break;
    }
    ++i;
    if (c == '"') {
      const std::vector<int> raster = ReadNumbers(out, i);
      EXPECT_EQ(raster.size(), 4u);
      image.aspect_numerator = raster[0];
      image.aspect_denominator = raster[1];
      image.width = raster[2];
      image.height = raster[3];
    } else if (c == '#') {
      const std::vector<int> n = ReadNumbers(out, i);
      // One number selects a register; five define it and select it as well. "#2;2;67;0;0" sets
      // register 2 to 67 % red, the second 2 naming the RGB colour space.
      color = n[0];
      if (n.size() == 5) {
        EXPECT_EQ(n[1], 2) << "RGB colour space";
        image.registers[n[0]] = {n[2], n[3], n[4]};
      }
    } else if (c == '!') {
      // A repeat count stands before the sixel it applies to: "!12~" paints twelve columns with
      // all six bits set, as '~' is 126 and 126 - 63 = 63.
      const int count = ReadNumber(out, i);
      paint(out[i++] - 63, count);
    } else if (c == '$') {
      // Returns to the left edge of the same band, so the next colour can be laid over it. The '-'
      // below also moves down one band of six rows.
      x = 0;
    } else if (c == '-') {
      x = 0;
      ++band;
    } else if (c >= 63 && c <= 126) {
      paint(c - 63, 1);
    } else {
      ADD_FAILURE() << "unexpected sixel byte " << int(c);
      break;
    }
  }
  return image;
}

// Collects six bits per character and takes out a byte as soon as eight are there. "Zg==" is 25
// and 32, together 1632 in 12 bits; shifted right by 4 that is 102, the letter f, and the four
// spare bits are dropped at the '='. Old bits run off the top of the unsigned word harmlessly, as
// the cast keeps the low eight.
std::vector<uint8_t> Base64Decode(const std::string& text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::vector<uint8_t> bytes;
  uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    if (c == '=') break;
    const int v = value(c);
    EXPECT_GE(v, 0) << "not base64: " << c;
    bits = bits << 6 | v;
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes.push_back(static_cast<uint8_t>(bits >> count));
    }
  }
  return bytes;
}

struct KittyCommand {
  std::map<std::string, std::string> keys;
  std::string payload;
  size_t start = 0;
};

std::vector<KittyCommand> KittyCommands(const std::string& out) {
  std::vector<KittyCommand> commands;
  for (size_t at = out.find("\x1b_G"); at != std::string::npos;
       at = out.find("\x1b_G", at + 1)) {
    const size_t end = out.find("\x1b\\", at);
    EXPECT_NE(end, std::string::npos);
    const std::string body = out.substr(at + 3, end - at - 3);
    const size_t semicolon = body.find(';');
    KittyCommand command;
    command.start = at;
    command.payload =
        semicolon == std::string::npos ? "" : body.substr(semicolon + 1);
    const std::string keys = body.substr(0, semicolon);
    for (size_t k = 0; k < keys.size();) {
      size_t comma = keys.find(',', k);
      if (comma == std::string::npos) comma = keys.size();
      const std::string pair = keys.substr(k, comma - k);
      const size_t equals = pair.find('=');
      command.keys[pair.substr(0, equals)] = pair.substr(equals + 1);
      k = comma + 1;
    }
    commands.push_back(command);
  }
  return commands;
}

// A small terminal for the half-block output: cursor moves, clears, SGR
// colours and printed characters. Colours are kept as their SGR spelling
// ("rgb 170 0 0", "index 130", "ansi 1"); redundant SGR is counted.
struct TermCell {
  // An empty colour stands for the terminal's default, as after a reset.
  std::string glyph = " ";
  std::string fg, bg;
};

struct Terminal {
  int rows, columns;
  std::vector<TermCell> cells;
  std::string fg, bg;
  int row = 1, column = 1;
  int redundant_sgr = 0;

  Terminal(int r, int c) : rows(r), columns(c), cells(r * c) {}
  // Rows and columns count from 1, as in the escape sequences, while the cells are stored row by
  // row from 0.
  TermCell& At(int r, int c) { return cells[(r - 1) * columns + (c - 1)]; }

  // Reads one colour starting at p[i] and moves i past it, so that Run can take a foreground and a
  // background from the same sequence: five numbers for 38;2;r;g;b, three for 38;5;n, one for a
  // basic colour. The flag fg tells the caller which of the two was set.
  static std::string Color(const std::vector<int>& p, size_t& i, bool& fg) {
    const int code = p[i];
    if (code == 38 || code == 48) {
      fg = code == 38;
      if (p[i + 1] == 5) {
        i += 3;
        return "index " + std::to_string(p[i - 1]);
      }
      EXPECT_EQ(p[i + 1], 2);
      std::string rgb = "rgb " + std::to_string(p[i + 2]) + " " +
                        std::to_string(p[i + 3]) + " " +
                        std::to_string(p[i + 4]);
      i += 5;
      return rgb;
    }
    // The code is consumed before it is judged, so an unexpected one is reported and Run's loop
    // still goes on. Bright codes continue the numbering: 90 - 82 and 100 - 92 are both 8. The
    // comma in each return sets fg first and then yields the text.
    ++i;
    if (code >= 30 && code <= 37)
      return fg = true, "ansi " + std::to_string(code - 30);
    if (code >= 90 && code <= 97)
      return fg = true, "ansi " + std::to_string(code - 82);
    if (code >= 40 && code <= 47)
      return fg = false, "ansi " + std::to_string(code - 40);
    if (code >= 100 && code <= 107)
      return fg = false, "ansi " + std::to_string(code - 92);
    ADD_FAILURE() << "unexpected SGR " << code;
    return "";
  }

  // Applies the output byte by byte to the cells. Anything outside the three kinds of sequence
  // known here fails and ends the run, so later cells keep their earlier contents.
  void Run(const std::string& out) {
    for (size_t i = 0; i < out.size();) {
      if (out[i] == '\x1b') {
        ASSERT_EQ(out[i + 1], '[');
        i += 2;
        const std::vector<int> p = ReadNumbers(out, i);
        const char final = out[i++];
        if (final == 'H') {
          row = p[0];
          column = p.size() > 1 ? p[1] : 1;
        } else if (final == 'J') {
          ASSERT_EQ(p[0], 2);
          // A cleared cell takes the background colour in force at that moment. The tests rely on
          // this for the margins: the output has to set the background before it clears.
          for (TermCell& cell : cells) cell = {" ", "", bg};
        } else if (final == 'm') {
          // A reset empties both colours and is not counted as redundant. Only a 0 on its own is
          // taken as a reset; in a longer list it would reach Color and fail.
          if (p == std::vector<int>{0}) {
            fg.clear();
            bg.clear();
            continue;
          }
          bool changed = false;
          for (size_t k = 0; k < p.size();) {
            bool is_fg = false;
            const std::string color = Color(p, k, is_fg);
            std::string& target = is_fg ? fg : bg;
            if (target != color) changed = true;
            target = color;
          }
          // Redundancy is judged per sequence: one that sets both colours is fine if at least one
          // of them changes.
          if (!changed) ++redundant_sgr;
        } else {
          FAIL() << "unexpected sequence ending " << final;
        }
        continue;
      }
      // The length comes from the UTF-8 lead byte. The block glyphs take three bytes (the upper
      // half block is E2 96 80) yet fill one column, so counting bytes would misplace what
      // follows.
      size_t length = 1;
      const auto lead = static_cast<uint8_t>(out[i]);
      if (lead >= 0xE0)
        length = 3;
      else if (lead >= 0xC0)
        length = 2;
      // There is no wrapping here: a character after the last column is a failure, because in a
      // real terminal it would go to the next row and break the picture.
      ASSERT_LE(column, columns) << "wrote past the last column";
      At(row, column) = {out.substr(i, length), fg, bg};
      ++column;
      i += length;
    }
  }
};

// Spells a colour just as Terminal::Color does, so the two can be compared as text. From here on a
// plain Rgb names this function, and the type has to be written quirnaldo::Rgb.
std::string Rgb(const quirnaldo::Rgb& c) {
  return "rgb " + std::to_string(c.red) + " " + std::to_string(c.green) + " " +
         std::to_string(c.blue);
}

// ---------------------------------------------------------------------------
// Fitting

struct FitCase {
  const char* name;
  GraphicsProtocol protocol;
  TerminalGeometry geometry;
  PicturePlacement want;
};

class FitPictureTest : public ::testing::TestWithParam<FitCase> {};

// A terminal that allows sixel images of any size it can show.
constexpr PixelSize kNoSixelLimit{100000, 100000};

TEST_P(FitPictureTest, PlacesThePicture) {
  const FitCase& c = GetParam();
  // The limit is passed explicitly, as the default one would shrink the larger sixel cases.
  // Placements are left, top, width and height, counted in pixels for sixel and kitty, and in
  // columns and half rows for half blocks.
  EXPECT_EQ(FitPicture(c.protocol, c.geometry, kNoSixelLimit), c.want);
}

constexpr auto kHalf = GraphicsProtocol::kHalfBlocks;
constexpr auto kSixel = GraphicsProtocol::kSixel;
constexpr auto kKitty = GraphicsProtocol::kKitty;

// The sums behind two of them: Kitty80x25 has 400 pixels of height, so the width is 400 * 4 / 3 =
// 533 and the left margin (640 - 533) / 2 = 53. HalfBlocks80x25 has 50 half rows, giving 66
// columns and a margin of 7. A cell size of 0 must give the same as 8 x 16 in half blocks, and an
// area without room gives an all-zero placement.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FitPictureTest,
    ::testing::Values(
        // 80 x 50 half cells of square shape: 66 x 50, centred.
        FitCase{"HalfBlocks80x25", kHalf, {80, 25, 8, 16}, {7, 0, 66, 50}},
        FitCase{"HalfBlocksUnknownCell", kHalf, {80, 25, 0, 0}, {7, 0, 66, 50}},
        FitCase{"HalfBlocks80x24", kHalf, {80, 24, 8, 16}, {8, 0, 64, 48}},
        // Wide cells: 4:3 is reached by the width.
        FitCase{
            "HalfBlocksNarrowWindow", kHalf, {40, 25, 8, 16}, {0, 10, 40, 30}},
        // 640 x 400 pixels: twice 200 rows, 533 columns.
        FitCase{"Kitty80x25", kKitty, {80, 25, 8, 16}, {53, 0, 533, 400}},
        // Sixel keeps the last row free: 640 x 384.
        FitCase{"Sixel80x25", kSixel, {80, 25, 8, 16}, {64, 0, 512, 384}},
        // 1600 x 1200 is exactly 5 x 6 times the picture.
        FitCase{"KittyFiveBySix", kKitty, {200, 75, 8, 16}, {0, 0, 1600, 1200}},
        FitCase{"SixelFiveBySix", kSixel, {200, 76, 8, 16}, {0, 0, 1600, 1200}},
        // 1280 x 1008: 4 x 5 times (1280 x 1000) is within the shape's
        // tolerance, so both sides are whole.
        FitCase{
            "KittyFourByFive", kKitty, {160, 63, 8, 16}, {0, 4, 1280, 1000}},
        // 1000 x 600: three times 200 rows, 800 columns.
        FitCase{
            "KittyThreeRows", kKitty, {100, 30, 10, 20}, {100, 0, 800, 600}},
        FitCase{"NoRoom", kHalf, {0, 25, 8, 16}, {0, 0, 0, 0}},
        FitCase{"NoRowAboveTheLast", kSixel, {80, 1, 8, 16}, {0, 0, 0, 0}},
        FitCase{"NegativeSize", kKitty, {-5, -3, 8, 16}, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Over many terminals: the picture fits, is centred, keeps 4:3 within a
// twelfth, and is nearly as large as the terminal allows.
TEST(FitPictureTest, FitsCentredAndKeepsItsShapeEverywhere) {
  for (GraphicsProtocol protocol : {kHalf, kSixel, kKitty}) {
    for (TerminalGeometry g :
         {TerminalGeometry{0, 0, 8, 16}, TerminalGeometry{0, 0, 10, 20},
          TerminalGeometry{0, 0, 9, 18}, TerminalGeometry{0, 0, 7, 15}}) {
      for (g.columns = 40; g.columns <= 320; g.columns += 7) {
        for (g.rows = 12; g.rows <= 100; g.rows += 5) {
          const bool half = protocol == kHalf;
          const int area_width = half ? g.columns : g.columns * g.cell_width;
          const int area_height =
              half ? 2 * g.rows
                   : (protocol == kSixel ? g.rows - 1 : g.rows) * g.cell_height;
          // Width over height of one unit of the placement. A half cell of an 8 x 16 cell is
          // square, so 1.0; of a 7 x 15 cell it is 14 / 15. Without this factor the 4:3 check
          // would be wrong for half blocks.
          const double unit_shape =
              half ? 2.0 * g.cell_width / g.cell_height : 1.0;
          // The picture grows no larger than its cap: six times the PC's
          // 320 x 240 (at 4:3) in pixels, once in half blocks.
          const int scale = half ? 1 : 6;
          const int capped_width = std::min(area_width, scale * 320);
          const int capped_height = std::min(area_height, scale * 240);
          const PicturePlacement p = FitPicture(protocol, g, kNoSixelLimit);
          SCOPED_TRACE(::testing::Message()
                       << int(protocol) << " " << g.columns << "x" << g.rows
                       << " cell " << g.cell_width << "x" << g.cell_height);
          // An empty placement would make the ratios below meaningless, so the test stops here.
          ASSERT_GT(p.width, 0);
          EXPECT_LE(p.left + p.width, area_width);
          EXPECT_LE(p.top + p.height, area_height);
          // Centring is compared at double size to stay in whole numbers: 533 in 640 gives 2 * 53
          // + 533 - 640 = -1, the odd pixel that cannot be shared.
          EXPECT_LE(std::abs(2 * p.left + p.width - area_width), 1);
          EXPECT_LE(std::abs(2 * p.top + p.height - area_height), 1);
          const double shape = p.width * unit_shape / p.height;
          // The twelfth is the tolerance that lets both sides be whole multiples of the picture; 2
          // / height adds room for rounding, which weighs most in small pictures.
          EXPECT_NEAR(shape / (4.0 / 3.0), 1.0, 1.0 / 12 + 2.0 / p.height);
          EXPECT_LE(p.width, capped_width);
          EXPECT_LE(p.height, capped_height);
          // Only the better filled side is judged, since a 4:3 picture in an area of another shape
          // has to leave room on the other.
          EXPECT_GE(std::max(double(p.width) / capped_width,
                             double(p.height) / capped_height),
                    11.0 / 12 - 1.0 / p.height);
        }
      }
    }
  }
}

// A huge terminal gets the picture at its cap, centred, in bytes that do
// not grow with the terminal.
TEST(FitPictureTest, HugeTerminalsGetAPictureOfBoundedSize) {
  PictureMemory picture;
  for (size_t offset = 0; offset < PictureMemory::kBytes; ++offset) {
    // 37 is odd, so the bytes run through all 256 values before they repeat. A flat picture would
    // compress to short runs and say little about the largest output.
    picture.Store(offset, static_cast<uint8_t>(offset * 37));
  }
  struct Case {
    GraphicsProtocol protocol;
    int most_width;
    int most_height;
    size_t most_bytes;
  };
  // The sizes are 320 x 240 times 1 or 6. For kitty, 1920 * 1440 * 3 bytes are 8,294,400, or
  // 11,059,200 in base64, which leaves about 0.9 million for the command framing.
  const Case cases[] = {
      {kHalf, 320, 240, 2'000'000},
      {kSixel, 1920, 1440, 4'000'000},
      {kKitty, 1920, 1440, 12'000'000},
  };
  for (const Case& c : cases) {
    for (const TerminalGeometry g : {TerminalGeometry{10000, 10000, 8, 16},
                                     TerminalGeometry{1000, 1000, 8, 16}}) {
      SCOPED_TRACE(::testing::Message() << int(c.protocol) << " " << g.columns);
      const PicturePlacement p = FitPicture(c.protocol, g, kNoSixelLimit);
      EXPECT_LE(p.width, c.most_width);
      EXPECT_LE(p.height, c.most_height);
      EXPECT_GE(p.width, c.most_width * 11 / 12);
      EXPECT_LE(
          DrawPicture(picture, c.protocol, g, ColourMode::kTrueColour).size(),
          c.most_bytes);
    }
  }
}

// A terminal too small for a picture gets only the clear and the reset.
TEST(DrawPictureTest, DegenerateTerminalsGetOnlyTheClear) {
  const PictureMemory picture = NoisePicture();
  for (GraphicsProtocol protocol : {kHalf, kSixel, kKitty}) {
    for (TerminalGeometry g :
         {TerminalGeometry{0, 0, 8, 16}, TerminalGeometry{-1, 25, 8, 16},
          TerminalGeometry{80, -2, 0, 0}}) {
      const std::string out =
          DrawPicture(picture, protocol, g, ColourMode::kTrueColour);
      ExpectOnlyEscapeControls(out);
      // These are the marks of a sixel image, a kitty picture and a half block. The search is for
      // "a=T" and not for ESC _ G, so a command that deletes earlier images is still allowed.
      EXPECT_EQ(out.find("\x1bP"), std::string::npos);
      EXPECT_EQ(out.find("a=T"), std::string::npos);
      EXPECT_EQ(out.find("▀"), std::string::npos);
      EXPECT_NE(out.find("\x1b[2J"), std::string::npos);
    }
  }
}

// ---------------------------------------------------------------------------
// Sixel

TEST(SixelPictureTest, DecodesToThePicturePixelsAtWholeFactors) {
  const PictureMemory picture = NoisePicture();
  // One row more than the picture needs, because sixel leaves the last one free: 75 * 16 = 1200
  // and 200 * 8 = 1600, exactly 6 and 5 times the picture. At whole factors the source of each
  // output pixel is plain division, without rounding.
  const TerminalGeometry g{200, 76, 8, 16};
  const std::string out =
      DrawPicture(picture, kSixel, g, ColourMode::kTrueColour, kNoSixelLimit);
  ExpectOnlyEscapeControls(out);
  const SixelImage image = DecodeSixel(out);
  EXPECT_EQ(image.aspect_numerator, 1);
  EXPECT_EQ(image.aspect_denominator, 1);
  ASSERT_EQ(image.width, 1600);
  ASSERT_EQ(image.height, 1200);
  EXPECT_EQ(LastCursorMove(out, image.start), (std::pair{1, 1}));
  for (int value = 0; value < 4; ++value) {
    EXPECT_EQ(image.registers.at(value), PercentOf(kValueColors[value]));
  }
  for (int y = 0; y < 1200; ++y) {
    for (int x = 0; x < 1600; ++x) {
      // ASSERT stops at the first wrong pixel; with EXPECT a shifted image could print over a
      // million failures.
      ASSERT_EQ(image.At(x, y), picture.Pixel(x / 5, y / 6))
          << "at " << x << "," << y;
    }
  }
}

// The sixel image, margins included, stays within what the terminal shows:
// xterm's 1000 x 1000 where it did not say, else what it said; the picture
// as large as that allows.
TEST(SixelPictureTest, StaysWithinTheTerminalsLargestImage) {
  const PictureMemory picture = NoisePicture();
  for (const PixelSize limit : {kDefaultSixelLimit, PixelSize{800, 480},
                                PixelSize{1000, 2000}, PixelSize{4096, 4096}}) {
    for (const TerminalGeometry g :
         {TerminalGeometry{158, 52, 8, 16}, TerminalGeometry{120, 40, 10, 21},
          TerminalGeometry{237, 61, 9, 17}, TerminalGeometry{80, 25, 8, 16}}) {
      SCOPED_TRACE(::testing::Message()
                   << limit.width << "x" << limit.height << " in " << g.columns
                   << "x" << g.rows);
      const SixelImage image = DecodeSixel(
          DrawPicture(picture, kSixel, g, ColourMode::kTrueColour, limit));
      EXPECT_LE(image.width, limit.width);
      EXPECT_LE(image.height, limit.height);
      const PicturePlacement p = FitPicture(kSixel, g, limit);
      // Two cells are taken off in each direction for the margin that brings the image to whole
      // cells. For 158 x 52 cells of 8 x 16 under a 1000 x 1000 limit the room is 984 x 784, so
      // the picture must be at least 902 wide or 719 high.
      const int room_width =
          std::min(g.columns * g.cell_width, limit.width) - 2 * g.cell_width;
      const int room_height =
          std::min((g.rows - 1) * g.cell_height, limit.height) -
          2 * g.cell_height;
      EXPECT_GE(std::max(double(p.width) / room_width,
                         double(p.height) / room_height),
                11.0 / 12)
          << "the picture could be larger";
    }
  }
}

// The window of the report: 1264 x 840 pixels sent a 1080 x 817 image.
TEST(SixelPictureTest, ALargeXtermWindowGetsAnImageItShows) {
  const TerminalGeometry g{158, 52, 8, 16};
  // Here the width limit decides: 51 usable rows are 816 pixels, enough for a width of 1088, more
  // than the 1000 allowed. The lower bound of 960 keeps the box from passing by simply being
  // small.
  const PictureBox box = BoxFor(kSixel, g);
  EXPECT_LE(box.width, 1000);
  EXPECT_LE(box.height, 1000);
  EXPECT_GE(box.width, 960);
}

// 640 x 384 pixels: 512 x 384, from pixel 64 (cell 9 of row 1). Each quarter
// of the picture in its own value shows as a quarter of the image, the
// border within one pixel of where the scale puts it.
TEST(SixelPictureTest, ScalesBetweenWholeFactorsByNearestNeighbour) {
  // Values 0 and 1 fill the upper quarters, 2 and 3 the lower. The scales are 1.6 and 1.92, so the
  // borders at 160 and 100 land on 256 and 192; the loop leaves out the pixels around them, where
  // rounding may go either way.
  const PictureMemory picture =
      MakePicture([](int x, int y) { return (x >= 160) + 2 * (y >= 100); });
  const std::string out = DrawPicture(
      picture, kSixel, TerminalGeometry{80, 25, 8, 16}, ColourMode::kAnsi16);
  const SixelImage image = DecodeSixel(out);
  EXPECT_EQ(LastCursorMove(out, image.start), (std::pair{1, 9}));
  ASSERT_EQ(image.width, 512);
  ASSERT_EQ(image.height, 384);
  for (int y = 0; y < 384; ++y) {
    for (int x = 0; x < 512; ++x) {
      if (std::abs(x - 256) <= 1 || std::abs(y - 192) <= 1) continue;
      ASSERT_EQ(image.At(x, y), (x > 256) + 2 * (y > 192)) << x << "," << y;
    }
  }
}

TEST(SixelPictureTest, MarginsShowTheBackgroundAndTheImageLeavesTheLastRow) {
  PictureMemory picture = MakePicture([](int, int) { return 2; });
  // Changing the colours after filling keeps all pixels at value 2, so register 0 can appear in
  // the margin alone.
  picture.SetColors(1, 0);  // blue background, never used by a pixel
  for (TerminalGeometry g :
       {TerminalGeometry{80, 25, 8, 16}, TerminalGeometry{132, 43, 9, 17},
        TerminalGeometry{50, 40, 10, 20}}) {
    SCOPED_TRACE(::testing::Message() << g.columns << "x" << g.rows);
    const std::string out =
        DrawPicture(picture, kSixel, g, ColourMode::kAnsi16);
    const SixelImage image = DecodeSixel(out);
    const auto move = LastCursorMove(out, image.start);
    ASSERT_TRUE(move);
    EXPECT_EQ(image.width % g.cell_width, 0);
    EXPECT_EQ(image.height % g.cell_height, 0);
    // move->second - 1 is the number of cells left of the image, which together with its width
    // must fit the row. The next check keeps the last row free, since a sixel image that reaches
    // it can scroll the screen.
    EXPECT_LE(move->second - 1 + image.width / g.cell_width, g.columns);
    EXPECT_LE(move->first - 1 + image.height / g.cell_height, g.rows - 1);
    EXPECT_EQ(image.registers.at(0), (Percent{0, 0, 67}));
    // Every pixel painted: the picture's red, the box's margin blue.
    int red = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const int reg = image.At(x, y);
        // An unpainted pixel reads as -1 and fails here, so gaps in the margin are caught. The
        // count of red pixels then has to match the placement's area exactly, which rules out a
        // picture cut off by the box.
        ASSERT_TRUE(reg == 0 || reg == 2) << x << "," << y;
        red += reg == 2;
      }
    }
    const PicturePlacement p = FitPicture(kSixel, g);
    EXPECT_EQ(red, p.width * p.height);
    // The terminal's own clear paints the rest in the background too.
    EXPECT_LT(out.find("\x1b[44m\x1b[2J"), image.start);
  }
}

// ---------------------------------------------------------------------------
// Kitty

TEST(KittyPictureTest, Base64DecodesToTheScaledPixels) {
  const PictureMemory picture = NoisePicture();
  const std::string out =
      DrawPicture(picture, kKitty, TerminalGeometry{200, 75, 8, 16},
                  ColourMode::kTrueColour);
  ExpectOnlyEscapeControls(out);
  std::vector<KittyCommand> commands = KittyCommands(out);
  // commands[1] is read below, so fewer than two commands must end the test.
  ASSERT_GE(commands.size(), 2u);
  // First the earlier images go, then the picture is sent.
  EXPECT_EQ(commands[0].keys.at("a"), "d");
  const KittyCommand& first = commands[1];
  EXPECT_EQ(first.keys.at("a"), "T");
  EXPECT_EQ(first.keys.at("f"), "24");
  EXPECT_EQ(first.keys.at("s"), "1600");
  EXPECT_EQ(first.keys.at("v"), "1200");
  EXPECT_EQ(first.keys.at("c"), "200");
  EXPECT_EQ(first.keys.at("r"), "75");
  EXPECT_EQ(first.keys.at("C"), "1") << "the cursor stays";
  EXPECT_EQ(LastCursorMove(out, first.start), (std::pair{1, 1}));
  std::string data;
  // The picture is sent in chunks with m=1 until the last one, which has m=0. A full chunk of 4096
  // characters is a multiple of four and decodes to 3072 bytes, so the payloads can be joined and
  // decoded as one text.
  for (size_t i = 1; i < commands.size(); ++i) {
    const KittyCommand& c = commands[i];
    EXPECT_EQ(c.keys.at("q"), "2") << "no replies";
    EXPECT_EQ(c.keys.at("m"), i + 1 < commands.size() ? "1" : "0");
    EXPECT_LE(c.payload.size(), 4096u);
    if (i + 1 < commands.size()) {
      EXPECT_EQ(c.payload.size(), 4096u);
    }
    if (i > 1) {
      EXPECT_EQ(c.keys.size(), 2u) << "later chunks: only m and q";
    }
    data += c.payload;
  }
  const std::vector<uint8_t> rgb = Base64Decode(data);
  ASSERT_EQ(rgb.size(), 1600u * 1200u * 3u);
  for (int y = 0; y < 1200; ++y) {
    for (int x = 0; x < 1600; ++x) {
      const quirnaldo::Rgb& want = kValueColors[picture.Pixel(x / 5, y / 6)];
      const size_t at = (static_cast<size_t>(y) * 1600 + x) * 3;
      ASSERT_EQ((quirnaldo::Rgb{rgb[at], rgb[at + 1], rgb[at + 2]}), want)
          << x << "," << y;
    }
  }
}

// 80 x 25 cells of 8 x 16: the 533-pixel picture from pixel 53 needs the 68
// cells from column 7 (pixels 48-591), with 5 pixels of background before
// it and 6 after.
TEST(KittyPictureTest, CoversWholeCellsWithTheMarginInTheBackground) {
  const PictureMemory picture = MakePicture([](int, int) { return 3; });
  const std::string out = DrawPicture(
      picture, kKitty, TerminalGeometry{80, 25, 8, 16}, ColourMode::kAnsi16);
  const std::vector<KittyCommand> commands = KittyCommands(out);
  ASSERT_GE(commands.size(), 2u);
  EXPECT_EQ(commands[1].keys.at("c"), "68");
  EXPECT_EQ(commands[1].keys.at("r"), "25");
  EXPECT_EQ(LastCursorMove(out, commands[1].start), (std::pair{1, 7}));
  std::string data;
  for (size_t i = 1; i < commands.size(); ++i) data += commands[i].payload;
  const std::vector<uint8_t> rgb = Base64Decode(data);
  ASSERT_EQ(rgb.size(), 544u * 400u * 3u);
  for (int x = 0; x < 544; ++x) {
    // The image begins at pixel 48 and the picture at 53, hence 5 pixels of margin on the left;
    // 544 - 5 - 533 leaves 6 on the right. One row in the middle is enough, as the picture fills
    // the full height of 400. The exact RGB is expected although the mode is kAnsi16.
    const bool inside = x >= 5 && x < 5 + 533;
    const quirnaldo::Rgb want = inside ? kBrown : kBlack;
    const size_t at = (200 * 544 + x) * 3;
    ASSERT_EQ((quirnaldo::Rgb{rgb[at], rgb[at + 1], rgb[at + 2]}), want) << x;
  }
  EXPECT_EQ(ErasePicture(kKitty), "\x1b_Ga=d,d=A,q=2\x1b\\");
  EXPECT_EQ(ErasePicture(kSixel), "");
  EXPECT_EQ(ErasePicture(kHalf), "");
}

// ---------------------------------------------------------------------------
// Half blocks

Terminal ShowHalfBlocks(const PictureMemory& picture, TerminalGeometry g,
                        ColourMode colours) {
  // The usual path for the block tests: draw, check for raw controls, replay into a Terminal of
  // the same size, and require that no colour sequence was wasted. Callers look at the cells by
  // row and column.
  const std::string out = DrawPicture(picture, kHalf, g, colours);
  ExpectOnlyEscapeControls(out);
  Terminal terminal(g.rows, g.columns);
  terminal.Run(out);
  EXPECT_EQ(terminal.redundant_sgr, 0) << "SGR only where colours change";
  return terminal;
}

// The glyph of each set of quadrants in the foreground (bit 0 top left,
// 1 top right, 2 bottom left, 3 bottom right).
const std::map<std::string, int> kQuadrantsOf = {
    {" ", 0},  {"▘", 1},  {"▝", 2},  {"▀", 3},  {"▖", 4},  {"▌", 5},
    {"▞", 6},  {"▛", 7},  {"▗", 8},  {"▚", 9},  {"▐", 10}, {"▜", 11},
    {"▄", 12}, {"▙", 13}, {"▟", 14}, {"█", 15},
};

// The colour each quadrant of a cell shows: top left, top right, bottom
// left, bottom right.
std::array<std::string, 4> Quadrants(const TermCell& cell) {
  // Tests compare quadrant colours and not glyphs, because one look has two spellings: an upper
  // half block in red on green equals a lower one in green on red. An unknown glyph is reported
  // and treated as blank, so the end iterator is not read.
  const auto found = kQuadrantsOf.find(cell.glyph);
  EXPECT_NE(found, kQuadrantsOf.end()) << "glyph " << cell.glyph;
  const int shape = found == kQuadrantsOf.end() ? 0 : found->second;
  std::array<std::string, 4> colours;
  for (int q = 0; q < 4; ++q) colours[q] = (shape >> q) & 1 ? cell.fg : cell.bg;
  return colours;
}

// The colours a cell shows on top and at the bottom, where each half is
// one colour.
std::pair<std::string, std::string> Halves(const TermCell& cell) {
  const std::array<std::string, 4> q = Quadrants(cell);
  EXPECT_EQ(q[0], q[1]);
  EXPECT_EQ(q[2], q[3]);
  return {q[0], q[2]};
}

// 40 x 20 cells of 4 x 12 take the picture on rows 6-15 exactly: each cell
// is 8 x 20 picture pixels, each quadrant 4 x 10.
constexpr TerminalGeometry kExact{40, 20, 4, 12};

TEST(BlockPictureTest, TheExactGeometryIsExact) {
  // Fixes the geometry the tests below count on. The window is 160 pixels wide, so 4:3 needs 120
  // pixels, which is 10 rows or 20 half rows; the remaining 20 half rows put the top at 10.
  EXPECT_EQ(FitPicture(kHalf, kExact), (PicturePlacement{0, 10, 40, 20}));
}

// The texts follow the spelling of Terminal::Color. In the 256-colour mode black is entry 16 and
// not 0, as the first 16 entries can be redefined by the user.
struct ModeColours {
  ColourMode mode;
  const char* green;
  const char* red;
  const char* black;
};
constexpr ModeColours kModeColours[] = {
    {ColourMode::kTrueColour, "rgb 0 170 0", "rgb 170 0 0", "rgb 0 0 0"},
    {ColourMode::kPalette256, "index 34", "index 124", "index 16"},
    {ColourMode::kAnsi16, "ansi 2", "ansi 1", "ansi 0"},
};

// Each of the 16 ways of filling a cell's quadrants, red on green, shows
// as it is, in every colour mode: cell (row 10, column 3 + 2 x shape).
TEST(BlockPictureTest, EveryShapeShowsWhereThePictureHasIt) {
  // Shapes sit in picture columns 2, 4, up to 32 of picture row 4, with green cells between them.
  // Counted from 1 and after five margin rows, that is terminal row 10, column 3 + 2 * shape.
  // Shape 6 has bits 1 and 2 set, so its top right and bottom left quadrants are red.
  const PictureMemory picture = MakePicture([](int x, int y) {
    const int column = x / 8;
    const int row = y / 20;
    if (row != 4 || column % 2 != 0 || column / 2 < 1 || column / 2 > 16) {
      return 1;
    }
    const int shape = column / 2 - 1;
    const int quadrant = (y % 20 >= 10) * 2 + (x % 8 >= 4);
    return (shape >> quadrant) & 1 ? 2 : 1;
  });
  for (const ModeColours& m : kModeColours) {
    Terminal t = ShowHalfBlocks(picture, kExact, m.mode);
    for (int shape = 0; shape < 16; ++shape) {
      const std::array<std::string, 4> q = Quadrants(t.At(10, 3 + 2 * shape));
      for (int quadrant = 0; quadrant < 4; ++quadrant) {
        EXPECT_EQ(q[quadrant], (shape >> quadrant) & 1 ? m.red : m.green)
            << "mode " << int(m.mode) << ", shape " << shape << ", quadrant "
            << quadrant;
      }
    }
    EXPECT_EQ(Quadrants(t.At(8, 38))[0], m.green);
    EXPECT_EQ(t.At(3, 20).bg, m.black) << "the margin in the background";
  }
}

// Colours are the area-weighted mean of what a quadrant covers: 8 of its 40
// pixels red, 32 green, gives a fifth of red's level and four fifths of
// green's in truecolour; in 16 colours the nearest, green.
TEST(BlockPictureTest, AQuadrantShowsTheMeanOfItsArea) {
  // Picture column 40 begins cell 6 and row 80 begins terminal row 10, so the red strip lies
  // wholly in the top left quadrant. Its mean is 170 * 8 / 40 = 34 red and 170 * 32 / 40 = 136
  // green; the other quadrants must stay pure.
  const PictureMemory picture = MakePicture(
      [](int x, int y) { return (x == 40 && y >= 80 && y < 88) ? 2 : 1; });
  Terminal truecolour =
      ShowHalfBlocks(picture, kExact, ColourMode::kTrueColour);
  const std::array<std::string, 4> q = Quadrants(truecolour.At(10, 6));
  EXPECT_EQ(q[0], "rgb 34 136 0");
  EXPECT_EQ(q[1], "rgb 0 170 0");
  EXPECT_EQ(q[2], "rgb 0 170 0");
  Terminal sixteen = ShowHalfBlocks(picture, kExact, ColourMode::kAnsi16);
  EXPECT_EQ(Quadrants(sixteen.At(10, 6))[0], "ansi 2");
}

TEST(HalfBlockPictureTest, UniformCellsAreBlanksAndMarginsTheBackground) {
  const PictureMemory picture = MakePicture([](int, int) { return 1; });
  Terminal t =
      ShowHalfBlocks(picture, {80, 25, 8, 16}, ColourMode::kTrueColour);
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const TermCell& cell = t.At(row, column);
      ASSERT_EQ(cell.glyph, " ") << row << "," << column;
      // The placement is 7 columns in and 66 wide, so the picture takes columns 8 to 73. It fills
      // all 25 rows, and a margin is left at the sides only. Single-colour cells must be spaces
      // that show their background.
      const bool inside = column >= 8 && column <= 73;
      ASSERT_EQ(cell.bg, Rgb(inside ? kGreen : kBlack)) << row << "," << column;
    }
  }
}

// One-pixel brown lines across a green field, one down and one across, at
// 80 x 25 cells of 8 x 16, where a quadrant is about 2.4 x 2 pixels: every
// cell they cross shows them, in a quadrant that is no longer green.
TEST(HalfBlockPictureTest, ThinLinesSurviveTheReduction) {
  const PictureMemory picture =
      MakePicture([](int x, int y) { return (x == 101 || y == 77) ? 3 : 1; });
  for (const ColourMode mode :
       {ColourMode::kTrueColour, ColourMode::kPalette256}) {
    SCOPED_TRACE(int(mode));
    Terminal t = ShowHalfBlocks(picture, {80, 25, 8, 16}, mode);
    const std::string green =
        mode == ColourMode::kTrueColour ? Rgb(kGreen) : std::string("index 34");
    auto shows_line = [&](int row, int column) {
      for (const std::string& colour : Quadrants(t.At(row, column))) {
        if (colour != green) return true;
      }
      return false;
    };
    // Picture x 101 is column 8 + 101 * 66 / 320; y 77 is row 1 + 77 / 8.
    const int line_column = 8 + 101 * 66 / 320;
    // Eight picture rows go to one terminal row, so this is row 10. The column above is 8 + 6666 /
    // 320 = 28.
    const int line_row = 1 + 77 / 8;
    for (int row = 1; row <= 25; ++row) {
      // The vertical line covers 20.83 to 21.04 in columns, across the edge between two cells, so
      // either of them may show it.
      EXPECT_TRUE(shows_line(row, line_column) ||
                  shows_line(row, line_column + 1))
          << "row " << row;
      // Column 20 is far from the vertical line and must be plain green outside the horizontal
      // one. This proves that shows_line can be false and that the line does not smear over other
      // rows.
      if (row != line_row && row != line_row + 1) {
        EXPECT_FALSE(shows_line(row, 20)) << "row " << row;
      }
    }
    for (int column = 8; column <= 73; ++column) {
      EXPECT_TRUE(shows_line(line_row, column)) << "column " << column;
    }
  }
}

// The 16 ANSI colours when the terminal has no truecolor, each area the one
// nearest as xterm shows them: PC green is ANSI green, PC red ANSI red (1),
// PC blue ANSI blue (4); PC brown #AA5500 is nearer xterm's red #CD0000
// than its yellow #CDCD00.
TEST(HalfBlockPictureTest, SixteenColoursUseTheNearestAnsiColours) {
  // The values 1, 2, 3 and 0 each fill a quarter. The sampled cells in rows 3 and 20, columns 20
  // and 60, lie well inside them, away from mixed cells.
  PictureMemory picture = MakePicture([](int x, int y) {
    return y < 100 ? (x < 160 ? 1 : 2) : (x < 160 ? 3 : 0);
  });
  picture.SetColors(1, 0);
  Terminal t = ShowHalfBlocks(picture, {80, 25, 8, 16}, ColourMode::kAnsi16);
  EXPECT_EQ(Halves(t.At(3, 20)).first, "ansi 2");
  EXPECT_EQ(Halves(t.At(3, 60)).first, "ansi 1");
  // Brown lies at a squared distance of 35² + 85² = 8450 from xterm's red and 35² + 120² = 15625
  // from its yellow. With 256 colours it has a close entry of its own, as the next test shows.
  EXPECT_EQ(Halves(t.At(20, 20)).first, "ansi 1");
  EXPECT_EQ(Halves(t.At(20, 60)).first, "ansi 4");
  EXPECT_EQ(Halves(t.At(20, 2)).first, "ansi 4") << "margin";
}

// With 256 colours the picture's brown is entry 130 (#AF5F00), not the
// terminal's yellow; green and red their nearest entries.
TEST(HalfBlockPictureTest, Palette256ShowsBrownAsBrown) {
  const PictureMemory picture =
      MakePicture([](int x, int) { return x < 100 ? 1 : (x < 200 ? 2 : 3); });
  Terminal t =
      ShowHalfBlocks(picture, {80, 25, 8, 16}, ColourMode::kPalette256);
  EXPECT_EQ(Halves(t.At(12, 15)).first, "index 34");
  EXPECT_EQ(Halves(t.At(12, 40)).first, "index 124");
  EXPECT_EQ(Halves(t.At(12, 65)).first, "index 130");
  EXPECT_EQ(Halves(t.At(12, 2)).first, "index 16") << "margin";
}

// ---------------------------------------------------------------------------
// Colours

TEST(PictureColorsTest, TruecolorIsTheVgaPalette) {
  // Brown is the exception in this table: colour 6 has green at 85, not the 170 that its bits
  // would suggest. The result is the bare parameter list, without ESC [ or the final m.
  const struct {
    int pc;
    const char* want;
  } cases[] = {
      {0, "38;2;0;0;0"},       {2, "38;2;0;170;0"},     {4, "38;2;170;0;0"},
      {6, "38;2;170;85;0"},    {3, "38;2;0;170;170"},   {5, "38;2;170;0;170"},
      {7, "38;2;170;170;170"}, {8, "38;2;85;85;85"},    {9, "38;2;85;85;255"},
      {14, "38;2;255;255;85"}, {15, "38;2;255;255;255"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ColourParameters(c.pc, true, ColourMode::kTrueColour), c.want)
        << c.pc;
  }
  EXPECT_EQ(ColourParameters(4, false, ColourMode::kTrueColour),
            "48;2;170;0;0");
}

TEST(PictureColorsTest, SixteenColoursMapPcToAnsi) {
  // The PC counts blue as 1 and red as 4, ANSI the other way round, so those two bits change
  // places: 1 becomes 4 and 3 becomes 6. The bright eight start at 90 and 100. Colour 6 gives 33
  // here by its number, while a picture's brown goes to red by distance.
  const struct {
    int pc;
    const char* fg;
    const char* bg;
  } cases[] = {{0, "30", "40"},  {1, "34", "44"},   {2, "32", "42"},
               {3, "36", "46"},  {4, "31", "41"},   {5, "35", "45"},
               {6, "33", "43"},  {7, "37", "47"},   {8, "90", "100"},
               {9, "94", "104"}, {12, "91", "101"}, {14, "93", "103"},
               {15, "97", "107"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ColourParameters(c.pc, true, ColourMode::kAnsi16), c.fg) << c.pc;
    EXPECT_EQ(ColourParameters(c.pc, false, ColourMode::kAnsi16), c.bg) << c.pc;
  }
}

// xterm's 256 colours: the 6x6x6 cube from 16, the grey ramp from 232.
TEST(PictureColorsTest, ThePalette256IsXterms) {
  // A cube entry is 16 + 36 * red + 6 * green + blue with steps from 0 to 5. Entry 130 is 114 past
  // the start, or steps 3, 1 and 0, which are AF, 5F and 00. The greys are 8 + 10 * n, so 255
  // gives 238, or EE.
  const struct {
    int index;
    quirnaldo::Rgb rgb;
  } cases[] = {{16, {0, 0, 0}},          {21, {0, 0, 0xFF}},
               {59, {0x5F, 0x5F, 0x5F}}, {130, {0xAF, 0x5F, 0x00}},
               {196, {0xFF, 0, 0}},      {231, {0xFF, 0xFF, 0xFF}},
               {232, {8, 8, 8}},         {255, {0xEE, 0xEE, 0xEE}}};
  for (const auto& c : cases) {
    EXPECT_EQ(Palette256Colour(c.index), c.rgb) << c.index;
  }
}

// The channel differences may be negative before they are squared. The largest sum, 3 * 255², is
// 195075 and fits an int easily.
int SquaredDistance(const quirnaldo::Rgb& a, const quirnaldo::Rgb& b) {
  const int r = a.red - b.red, g = a.green - b.green, b2 = a.blue - b.blue;
  return r * r + g * g + b2 * b2;
}

// Each PC colour takes the nearest fixed entry (16-255), never one of the
// 16 the user may have redefined; brown is 130, not the ANSI yellow.
TEST(PictureColorsTest, Palette256TakesTheNearestFixedEntry) {
  for (int pc = 0; pc < 16; ++pc) {
    const int chosen = kPalette256FromPc[pc];
    ASSERT_GE(chosen, 16) << pc;
    const int distance =
        SquaredDistance(Palette256Colour(chosen), kVgaPalette[pc]);
    // Compares with all 240 fixed entries. An equal distance passes, so the table may hold either
    // of two entries that are equally near.
    for (int index = 16; index < 256; ++index) {
      EXPECT_LE(distance,
                SquaredDistance(Palette256Colour(index), kVgaPalette[pc]))
          << "PC colour " << pc << ": entry " << index << " is nearer";
    }
    EXPECT_EQ(ColourParameters(pc, true, ColourMode::kPalette256),
              "38;5;" + std::to_string(chosen));
    EXPECT_EQ(ColourParameters(pc, false, ColourMode::kPalette256),
              "48;5;" + std::to_string(chosen));
  }
  // The search above proves nearness; this pins the entry itself. It is at squared distance 5² +
  // 10² = 125 from the PC's brown.
  EXPECT_EQ(kPalette256FromPc[6], 130);
}

// The shortcut through the cube's grid and the grey ramp finds what a search
// of all 240 fixed entries finds.
TEST(PictureColorsTest, NearestPalette256IsTheNearestFixedEntry) {
  uint32_t state = 99;
  for (int i = 0; i < 20000; ++i) {
    state = state * 1103515245 + 12345;
    const quirnaldo::Rgb rgb = {static_cast<uint8_t>(state >> 8),
                                static_cast<uint8_t>(state >> 16),
                                static_cast<uint8_t>(state >> 24)};
    int best = 16;
    for (int index = 17; index < 256; ++index) {
      if (SquaredDistance(Palette256Colour(index), rgb) <
          SquaredDistance(Palette256Colour(best), rgb)) {
        best = index;
      }
    }
    const int found = NearestPalette256(rgb);
    // Distances are compared, not indexes, because a cube entry and a grey can be equally near and
    // the shortcut may pick the other one.
    ASSERT_EQ(SquaredDistance(Palette256Colour(found), rgb),
              SquaredDistance(Palette256Colour(best), rgb))
        << int(rgb.red) << "," << int(rgb.green) << "," << int(rgb.blue);
  }
}

TEST(Base64Test, EncodesTheStandardVectors) {
  // The lengths run through all three remainders modulo 3, which give no, two or one padding
  // character. The last case has bytes above 0x7F and a null byte inside, so its string is built
  // with an explicit length; FF 00 80 splits into 63, 48, 2 and 0, which is "/wCA".
  const struct {
    std::string in, out;
  } cases[] = {{"", ""},
               {"f", "Zg=="},
               {"fo", "Zm8="},
               {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="},
               {"fooba", "Zm9vYmE="},
               {"foobar", "Zm9vYmFy"},
               {std::string("\xff\x00\x80", 3), "/wCA"}};
  for (const auto& c : cases) {
    const std::vector<uint8_t> bytes(c.in.begin(), c.in.end());
    EXPECT_EQ(Base64Encode(bytes), c.out) << c.in;
  }
}

// ---------------------------------------------------------------------------
// Asking the terminal

TEST(GraphicsQueryTest, AsksKittyThenDeviceAttributes) {
  const std::string query(GraphicsQuery());
  const std::vector<KittyCommand> commands = KittyCommands(query);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].keys.at("a"), "q");
  EXPECT_EQ(commands[0].keys.at("s"), "1");
  EXPECT_EQ(commands[0].keys.at("v"), "1");
  EXPECT_EQ(Base64Decode(commands[0].payload).size(), 3u) << "one RGB pixel";
  EXPECT_EQ(query.substr(query.size() - 3), "\x1b[c");
  // The order matters: replies come in the order of the questions, and the device attributes reply
  // is what GraphicsRepliesComplete waits for. Asked first, it could end the wait before kitty's
  // answer had arrived.
  EXPECT_LT(query.find("\x1b_G"), query.find("\x1b[c"));
}

// The wanted protocol and completeness are separate: after kitty's OK alone the choice is already
// kitty, but the replies are not complete until the attributes come.
struct ReplyCase {
  const char* name;
  std::string replies;
  GraphicsProtocol want;
  bool complete;
};

class ChooseGraphicsTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ChooseGraphicsTest, ChoosesFromTheReplies) {
  const ReplyCase& c = GetParam();
  EXPECT_EQ(ChooseGraphics(c.replies), c.want);
  EXPECT_EQ(GraphicsRepliesComplete(c.replies), c.complete);
}

// Several cases guard the parsing. 40 and 14 must not count as the sixel attribute 4, which needs
// whole parameters to be compared. "ESC [ ?62;4" has the 4 but lacks the final c, so nothing is
// decided yet. A reply that begins with '>' answers another question, and keys typed around a
// reply are ignored.
INSTANTIATE_TEST_SUITE_P(
    Replies, ChooseGraphicsTest,
    ::testing::Values(
        ReplyCase{"Nothing", "", kHalf, false},
        ReplyCase{"KittyOk", "\x1b_Gi=31;OK\x1b\\\x1b[?62;c", kKitty, true},
        ReplyCase{"KittyOkBeforeAttributes", "\x1b_Gi=31;OK\x1b\\", kKitty,
                  false},
        ReplyCase{"KittyRefused",
                  "\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\\x1b[?62;22c", kHalf, true},
        ReplyCase{"KittyRefusedSixelListed",
                  "\x1b_Gi=31;EINVAL:bad\x1b\\\x1b[?63;4;22c", kSixel, true},
        ReplyCase{"SixelAttribute", "\x1b[?62;4;6;22c", kSixel, true},
        ReplyCase{"SixelLast", "\x1b[?64;1;2;4c", kSixel, true},
        ReplyCase{"NoSixel", "\x1b[?64;1;2;6;9;15;18;21;22c", kHalf, true},
        ReplyCase{"FortyIsNotFour", "\x1b[?1;2;40;14c", kHalf, true},
        ReplyCase{"VT100", "\x1b[?1;2c", kHalf, true},
        ReplyCase{"HalfArrived", "\x1b[?62;4", kHalf, false},
        ReplyCase{"KeysAround", "ab\x1b[?62;4c\r", kSixel, true},
        ReplyCase{"SecondaryAttributesOnly", "\x1b[>1;4;0c", kHalf, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quirnaldo
