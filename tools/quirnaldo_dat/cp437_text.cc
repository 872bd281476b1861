#include "quirnaldo_dat/cp437_text.h"

#include <array>
#include <utility>

#include "console/cp437.h"

namespace quirnaldo::data {

namespace {

// Capital and small letter pairs of the codes above 127.
constexpr std::array<std::pair<uint8_t, uint8_t>, 8> kAccentedCapitals = {{
    {128, 135},  // Ç ç
    {142, 132},  // Ä ä
    {143, 134},  // Å å
    {144, 130},  // É é
    {146, 145},  // Æ æ
    {153, 148},  // Ö ö
    {154, 129},  // Ü ü
    {165, 164},  // Ñ ñ
}};

}  // namespace

bool IsCp437Letter(uint8_t code) {
  return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
         (code >= 128 && code <= 154) || (code >= 160 && code <= 165) ||
         code == 225;  // ß
}

bool IsCp437ControlCode(uint8_t code) { return code >= 1 && code < 32; }

bool IsCp437Digit(uint8_t code) { return code >= '0' && code <= '9'; }

uint8_t FoldCp437(uint8_t code) {
  if (code >= 'A' && code <= 'Z') return code - 'A' + 'a';
  for (const auto& [capital, small] : kAccentedCapitals) {
    if (code == capital) return small;
  }
  return code;
}

std::string FoldCp437(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = static_cast<char>(FoldCp437(c));
  return folded;
}

std::string Cp437Lenient(std::string_view utf8) {
  std::string bytes;
  for (;;) {
    const Cp437Conversion conversion = Cp437FromUtf8(utf8);
    bytes += conversion.bytes;
    if (!conversion.bad_offset) return bytes;
    bytes += '?';
    // Skip the lead byte and whatever continuation bytes follow it.
    size_t next = *conversion.bad_offset + 1;
    while (next < utf8.size() &&
           (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) {
      ++next;
    }
    utf8.remove_prefix(next);
  }
}

std::string_view TrimRight(std::string_view text) {
  const size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? text.substr(0, 0)
                                       : text.substr(0, end + 1);
}

std::string_view Trim(std::string_view text) {
  text = TrimRight(text);
  const size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? text : text.substr(start);
}

}  // namespace quirnaldo::data
