// A Linux console font (PSF version 1 or 2, plain or gzip-compressed): its
// glyph bitmaps and the Unicode table that says which character each shows.
#ifndef QUIRNALDO_TOOLS_SCREENSHOTS_PSF_FONT_H_
#define QUIRNALDO_TOOLS_SCREENSHOTS_PSF_FONT_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quirnaldo::screenshots {

class PsfFont {
 public:
  // The bytes of an uncompressed font file. A damaged file, or one without
  // a Unicode table, raises FatalError.
  static PsfFont Parse(std::string_view bytes);
  // Reads and parses a font file, gzip-compressed or not.
  static PsfFont Load(const std::string& path);

  int width() const { return width_; }
  int height() const { return height_; }
  int glyph_count() const { return glyph_count_; }
  // The glyph the Unicode table gives for `c`.
  std::optional<int> GlyphFor(char32_t c) const;
  // Whether pixel (x, y) of `glyph` is set; x < width(), y < height().
  bool Ink(int glyph, int x, int y) const;

 private:
  PsfFont() = default;
  void ReadPsf1(std::string_view bytes);
  void ReadPsf2(std::string_view bytes);
  void ReadBitmaps(std::string_view bytes, size_t offset);
  void ReadPsf1Table(std::string_view table);
  void ReadPsf2Table(std::string_view table);
  void Map(char32_t c, int glyph);

  int width_ = 0;
  int height_ = 0;
  int glyph_count_ = 0;
  size_t row_bytes_ = 0;
  size_t glyph_bytes_ = 0;
  std::vector<uint8_t> bitmaps_;
  std::unordered_map<char32_t, int> glyph_of_;
};

}  // namespace quirnaldo::screenshots

#endif  // QUIRNALDO_TOOLS_SCREENSHOTS_PSF_FONT_H_
