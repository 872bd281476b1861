// Console font files built byte by byte for the tests: each glyph drawn as
// rows of '#' (ink) and '.', with the table entries that name it.
#ifndef QUIRNALDO_TESTS_SCREENSHOTS_FONT_FIXTURE_H_
#define QUIRNALDO_TESTS_SCREENSHOTS_FONT_FIXTURE_H_

#include <cstdint>
#include <string>
#include <vector>

namespace quirnaldo::testing {

struct FixtureGlyph {
  // Top rows first; rows not given are blank.
  std::vector<std::string> rows;
  // PSF2: the raw table bytes of the glyph (UTF-8 characters, and 0xFE
  // before a sequence), without the closing 0xFF.
  std::string table;
};

inline void AppendLittle32(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<char>(value >> (8 * i)));
}

// The bitmap of one glyph, rows of (width + 7) / 8 bytes, leftmost pixel in
// the highest bit.
inline std::string GlyphBitmap(const FixtureGlyph& glyph, int width,
                               int height) {
  const size_t row_bytes = static_cast<size_t>(width + 7) / 8;
  std::string bytes(row_bytes * static_cast<size_t>(height), '\0');
  for (size_t y = 0; y < glyph.rows.size(); ++y) {
    for (size_t x = 0; x < glyph.rows[y].size(); ++x) {
      if (glyph.rows[y][x] == '#') {
        bytes[y * row_bytes + x / 8] |= static_cast<char>(0x80 >> (x % 8));
      }
    }
  }
  return bytes;
}

inline std::string Psf2Bytes(int width, int height,
                             const std::vector<FixtureGlyph>& glyphs,
                             bool with_table = true) {
  const uint32_t glyph_bytes =
      static_cast<uint32_t>(height) * static_cast<uint32_t>((width + 7) / 8);
  std::string out = "\x72\xB5\x4A\x86";
  AppendLittle32(out, 0);   // version
  AppendLittle32(out, 32);  // header size
  AppendLittle32(out, with_table ? 1 : 0);
  AppendLittle32(out, static_cast<uint32_t>(glyphs.size()));
  AppendLittle32(out, glyph_bytes);
  AppendLittle32(out, static_cast<uint32_t>(height));
  AppendLittle32(out, static_cast<uint32_t>(width));
  for (const FixtureGlyph& glyph : glyphs) {
    out += GlyphBitmap(glyph, width, height);
  }
  if (with_table) {
    for (const FixtureGlyph& glyph : glyphs) out += glyph.table + '\xFF';
  }
  return out;
}

// A PSF1 font of 256 glyphs (512 with `mode_512`), eight pixels wide; the
// glyphs not in `glyphs` are blank. `table[g]` holds glyph g's 16-bit table
// words, 0xFFFE before a sequence, without the closing 0xFFFF.
inline std::string Psf1Bytes(
    int height, const std::vector<std::pair<int, FixtureGlyph>>& glyphs,
    const std::vector<std::pair<int, std::vector<uint16_t>>>& table,
    bool mode_512 = false) {
  const int count = mode_512 ? 512 : 256;
  std::string out = "\x36\x04";
  out.push_back(static_cast<char>((mode_512 ? 1 : 0) | 2));
  out.push_back(static_cast<char>(height));
  std::string bitmaps(static_cast<size_t>(count * height), '\0');
  for (const auto& [index, glyph] : glyphs) {
    bitmaps.replace(static_cast<size_t>(index * height),
                    static_cast<size_t>(height), GlyphBitmap(glyph, 8, height));
  }
  out += bitmaps;
  std::vector<std::vector<uint16_t>> words(static_cast<size_t>(count));
  for (const auto& [index, entry] : table) words[index] = entry;
  for (const std::vector<uint16_t>& entry : words) {
    for (uint16_t word : entry) {
      out.push_back(static_cast<char>(word & 0xFF));
      out.push_back(static_cast<char>(word >> 8));
    }
    out += "\xFF\xFF";
  }
  return out;
}

}  // namespace quirnaldo::testing

#endif  // QUIRNALDO_TESTS_SCREENSHOTS_FONT_FIXTURE_H_
