/*
 * Reads a console font into memory and answers which glyph shows a character and which of its
 * pixels are set. Load unpacks the file and hands the bytes to Parse, which picks the PSF1 or PSF2
 * reader by the leading magic bytes. Each reader takes the sizes from its header, copies the
 * bitmaps through ReadBitmaps, and only then reads the Unicode table, whose start depends on the
 * size of the bitmaps. The table readers fill glyph_of_ through Map; GlyphFor and Ink only read
 * what was stored.
 */
#include "psf_font.h"

#include <zlib.h>

#include <array>
#include <memory>

#include "console/fatal_error.h"

namespace quirnaldo::screenshots {

namespace {

constexpr std::string_view kPsf1Magic = "\x36\x04";
constexpr std::string_view kPsf2Magic = "\x72\xB5\x4A\x86";
constexpr size_t kPsf1HeaderBytes = 4;
constexpr size_t kPsf2HeaderBytes = 32;

constexpr uint8_t kPsf1Mode512 = 0x01;
constexpr uint8_t kPsf1ModeHasTable = 0x02;
constexpr uint16_t kPsf1StartSequence = 0xFFFE;
constexpr uint16_t kPsf1Separator = 0xFFFF;

constexpr uint32_t kPsf2HasTable = 0x01;
constexpr uint8_t kPsf2StartSequence = 0xFE;
constexpr uint8_t kPsf2Separator = 0xFF;

// Sizes beyond these belong to no console font: a header that claims them
// is damaged.
constexpr uint32_t kMaxGlyphs = 65536;
constexpr uint32_t kMaxGlyphSide = 64;

[[noreturn]] void BadFont(const std::string& why, uint16_t offset) {
  throw FatalError("Bad console font: " + why, {"SHOTS", 1, offset});
}

uint32_t Little32(std::string_view bytes, size_t offset) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) {
    // Goes from the last byte down, since the lowest comes first in the file: 10 01 00 00 gives
    // 0x0110, or 272.
    value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
  }
  return value;
}

// One character of a UTF-8 table entry; `pos` moves past it. Returns
// nothing for a malformed byte, which is then skipped.
std::optional<char32_t> NextUtf8(std::string_view text, size_t& pos) {
  const uint8_t lead = static_cast<uint8_t>(text[pos++]);
  int more = 0;
  char32_t c = 0;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) {
    more = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    more = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    more = 3;
    c = lead & 0x07;
  } else {
    return std::nullopt;
  }
  for (; more > 0; --more) {
    if (pos >= text.size()) return std::nullopt;
    const uint8_t next = static_cast<uint8_t>(text[pos]);
    // The offending byte is not consumed, so a separator that cuts a character short is still seen
    // by ReadPsf2Table and the glyph count stays right.
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // Each following byte adds six bits: C3 A9 starts with 3 and gives 3 * 64 + 41 = 233, U+00E9.
    c = c << 6 | (next & 0x3F);
    ++pos;
  }
  return c;
}

std::string ReadCompressed(const std::string& path) {
  // gzread passes a file that is not compressed through unchanged.
  std::unique_ptr<gzFile_s, int (*)(gzFile)> file(gzopen(path.c_str(), "rb"),
                                                  gzclose);
  if (!file) throw FatalError("Cannot open font " + path, {"SHOTS", 1, 1});
  std::string bytes;
  std::array<char, 16384> chunk;
  for (;;) {
    const int got = gzread(file.get(), chunk.data(), chunk.size());
    if (got < 0) throw FatalError("Cannot read font " + path, {"SHOTS", 1, 2});
    if (got == 0) return bytes;
    bytes.append(chunk.data(), static_cast<size_t>(got));
  }
}

}  // namespace

PsfFont PsfFont::Parse(std::string_view bytes) {
  PsfFont font;
  if (bytes.starts_with(kPsf1Magic)) {
    font.ReadPsf1(bytes);
  } else if (bytes.starts_with(kPsf2Magic)) {
    font.ReadPsf2(bytes);
  } else {
    BadFont("not a PSF file", 3);
  }
  // Also refuses a font whose table is there but maps no character, since no glyph could be found
  // through it.
  if (font.glyph_of_.empty()) BadFont("no Unicode table", 4);
  return font;
}

PsfFont PsfFont::Load(const std::string& path) {
  return Parse(ReadCompressed(path));
}

std::optional<int> PsfFont::GlyphFor(char32_t c) const {
  const auto found = glyph_of_.find(c);
  if (found == glyph_of_.end()) return std::nullopt;
  return found->second;
}

bool PsfFont::Ink(int glyph, int x, int y) const {
  const size_t row = static_cast<size_t>(glyph) * glyph_bytes_ +
                     static_cast<size_t>(y) * row_bytes_;
  // The leftmost pixel is the highest bit: x = 10 is in the row's second byte, under mask 0x20.
  // The caller keeps glyph, x and y within range.
  return (bitmaps_[row + static_cast<size_t>(x / 8)] & (0x80 >> (x % 8))) != 0;
}

void PsfFont::ReadPsf1(std::string_view bytes) {
  if (bytes.size() < kPsf1HeaderBytes) BadFont("short header", 5);
  const uint8_t mode = static_cast<uint8_t>(bytes[2]);
  width_ = 8;
  height_ = static_cast<uint8_t>(bytes[3]);
  glyph_count_ = (mode & kPsf1Mode512) ? 512 : 256;
  ReadBitmaps(bytes, kPsf1HeaderBytes);
  if (mode & kPsf1ModeHasTable) {
    // With 256 glyphs of 16 lines the bitmaps take 4096 bytes, so the table starts at byte 4100.
    ReadPsf1Table(bytes.substr(kPsf1HeaderBytes + bitmaps_.size()));
  }
}

void PsfFont::ReadPsf2(std::string_view bytes) {
  if (bytes.size() < kPsf2HeaderBytes) BadFont("short header", 6);
  const uint32_t header_bytes = Little32(bytes, 8);
  const uint32_t flags = Little32(bytes, 12);
  const uint32_t count = Little32(bytes, 16);
  const uint32_t glyph_bytes = Little32(bytes, 20);
  const uint32_t height = Little32(bytes, 24);
  const uint32_t width = Little32(bytes, 28);
  // The limits are tested before the product, so it cannot overflow: width 9 needs 2 bytes a row,
  // and with height 16 glyph_bytes must be 32. header_bytes may exceed 32, but must lie within the
  // file for the subtraction in ReadBitmaps.
  if (count == 0 || count > kMaxGlyphs || width == 0 || width > kMaxGlyphSide ||
      height == 0 || height > kMaxGlyphSide ||
      glyph_bytes != height * ((width + 7) / 8) ||
      header_bytes < kPsf2HeaderBytes || header_bytes > bytes.size()) {
    BadFont("impossible header", 7);
  }
  width_ = static_cast<int>(width);
  height_ = static_cast<int>(height);
  glyph_count_ = static_cast<int>(count);
  ReadBitmaps(bytes, header_bytes);
  if (flags & kPsf2HasTable) {
    ReadPsf2Table(bytes.substr(header_bytes + bitmaps_.size()));
  }
}

void PsfFont::ReadBitmaps(std::string_view bytes, size_t offset) {
  if (height_ == 0) BadFont("glyphs of no height", 8);
  row_bytes_ = static_cast<size_t>(width_ + 7) / 8;
  glyph_bytes_ = row_bytes_ * static_cast<size_t>(height_);
  const size_t total = glyph_bytes_ * static_cast<size_t>(glyph_count_);
  // Needs offset no larger than bytes.size(), which both readers check first; otherwise the
  // unsigned subtraction would wrap to a huge number.
  if (bytes.size() - offset < total) BadFont("glyphs cut short", 9);
  const std::string_view glyphs = bytes.substr(offset, total);
  bitmaps_.assign(glyphs.begin(), glyphs.end());
}

// Each glyph's entry: its characters as 16-bit words, then optional
// sequences (which draw composed characters, not needed here), then the
// separator.
void PsfFont::ReadPsf1Table(std::string_view table) {
  int glyph = 0;
  bool in_sequence = false;
  // Stops once every glyph has had its entry, so data after the last separator is not mapped; a
  // lone odd byte at the end is ignored.
  for (size_t pos = 0; pos + 1 < table.size() && glyph < glyph_count_;
       pos += 2) {
    const uint16_t word =
        static_cast<uint16_t>(static_cast<uint8_t>(table[pos]) |
                              static_cast<uint8_t>(table[pos + 1]) << 8);
    if (word == kPsf1Separator) {
      ++glyph;
      in_sequence = false;
    } else if (word == kPsf1StartSequence) {
      in_sequence = true;
    } else if (!in_sequence) {
      Map(word, glyph);
    }
  }
}

// The same in UTF-8, with single bytes 0xFE and 0xFF (never part of UTF-8)
// as the markers.
void PsfFont::ReadPsf2Table(std::string_view table) {
  int glyph = 0;
  bool in_sequence = false;
  size_t pos = 0;
  while (pos < table.size() && glyph < glyph_count_) {
    const uint8_t byte = static_cast<uint8_t>(table[pos]);
    if (byte == kPsf2Separator) {
      ++glyph;
      in_sequence = false;
      ++pos;
    } else if (byte == kPsf2StartSequence) {
      in_sequence = true;
      ++pos;
    } else if (const std::optional<char32_t> c = NextUtf8(table, pos);
               c && !in_sequence) {
      // NextUtf8 runs even inside a sequence, because it moves pos on; its result is dropped
      // there.
      Map(*c, glyph);
    }
  }
}

// A character listed under two glyphs shows the first.
void PsfFont::Map(char32_t c, int glyph) { glyph_of_.emplace(c, glyph); }

}  // namespace quirnaldo::screenshots
