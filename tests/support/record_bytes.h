// Records of the data-file layouts, built byte by byte for the tests.
#ifndef QUIRNALDO_TESTS_SUPPORT_RECORD_BYTES_H_
#define QUIRNALDO_TESTS_SUPPORT_RECORD_BYTES_H_

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quirnaldo::testing {

// The filler of the bytes that belong to no field, so that a test sees it
// if they ever reach the screen.
inline constexpr char kTailByte = '~';

// A field that shows where it starts and ends: "[" + letter... + "]",
// exactly `width` bytes (width >= 2).
std::string MarkerField(int width, char letter);

// One record of `length` bytes whose field i (from 1) is MarkerField of its
// width and the letter `first` + i - 1; the bytes behind the fields are
// kTailByte.
std::string MarkerRecord(const std::vector<int>& widths, int length,
                         char first = 'a');

// One record of `length` bytes: each text blank-filled to its field's width
// (cut if longer), the bytes behind the fields kTailByte.
std::string TextRecord(const std::vector<int>& widths, int length,
                       std::initializer_list<std::string_view> texts);

// `count` records, record n made by `make(n)`.
template <typename Make>
std::string Records(int count, Make make) {
  std::string bytes;
  for (int n = 1; n <= count; ++n) bytes += make(n);
  return bytes;
}

}  // namespace quirnaldo::testing

#endif  // QUIRNALDO_TESTS_SUPPORT_RECORD_BYTES_H_
