/*
 * Joins fields of given widths into one record and fills the rest up to its length. Fields that do
 * not fit raise invalid_argument.
 */
#include "support/record_bytes.h"

#include <stdexcept>

namespace quirnaldo::testing {

std::string MarkerField(int width, char letter) {
  if (width < 2) throw std::invalid_argument("marker field below 2 bytes");
  // Width 5 and 'a' give "[aaa]"; width 2 gives "[]".
  return "[" + std::string(width - 2, letter) + "]";
}

std::string MarkerRecord(const std::vector<int>& widths, int length,
                         char first) {
  std::string bytes;
  char letter = first;
  for (int width : widths) bytes += MarkerField(width, letter++);
  // Has to come before the resize, which would silently cut the surplus fields.
  if (static_cast<int>(bytes.size()) > length) {
    throw std::invalid_argument("fields wider than the record");
  }
  bytes.resize(length, kTailByte);
  return bytes;
}

std::string TextRecord(const std::vector<int>& widths, int length,
                       std::initializer_list<std::string_view> texts) {
  std::string bytes;
  auto text = texts.begin();
  for (int width : widths) {
    // Once the texts run out the remaining fields are blank; texts beyond the last field are
    // ignored.
    std::string field(text == texts.end() ? "" : *text++);
    // Pads or cuts: at width 4 "ab" becomes "ab  " and "abcdef" becomes "abcd".
    field.resize(width, ' ');
    bytes += field;
  }
  if (static_cast<int>(bytes.size()) > length) {
    throw std::invalid_argument("fields wider than the record");
  }
  bytes.resize(length, kTailByte);
  return bytes;
}

}  // namespace quirnaldo::testing
