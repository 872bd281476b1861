/*
 * Undoes the screen's layout of text: CollapseBlanks removes justification within a line,
 * JoinLines applies it to each line and then decides at each break between a blank and a mended
 * word. SentenceCase is independent of both. Letters are tested byte by byte.
 */
#include "book/paragraph.h"

#include <cctype>

namespace quirnaldo::book {

namespace {

bool IsAsciiLetter(char c) {
  // The cast matters because a UTF-8 byte may be negative as a char, which isalpha does not
  // accept.
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// A UTF-8 letter outside ASCII (à, è, ...) counts as a letter too.
bool EndsInLetter(std::string_view text) {
  if (text.empty()) return false;
  const unsigned char last = static_cast<unsigned char>(text.back());
  return IsAsciiLetter(text.back()) || last >= 0x80;
}

bool StartsWithSmallLetter(std::string_view text) {
  return !text.empty() &&
         std::islower(static_cast<unsigned char>(text.front())) != 0;
}

}  // namespace

std::string CollapseBlanks(std::string_view text) {
  std::string out;
  bool blank = false;
  for (char c : text) {
    if (c == ' ') {
      // A blank is remembered and written when the next character arrives, so trailing ones
      // vanish; leading ones are ignored because out is still empty.
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

std::string JoinLines(std::span<const std::string> lines) {
  std::string out;
  for (const std::string& raw : lines) {
    const std::string line = CollapseBlanks(raw);
    if (line.empty()) continue;
    if (out.empty()) {
      out = line;
      continue;
    }
    const std::string_view before(out.data(), out.size() - 1);
    // "frut-" and "ta" give "frutta", while "A-" and "Bari" keep the hyphen and give "A- Bari".
    if (out.back() == '-' && EndsInLetter(before) &&
        StartsWithSmallLetter(line)) {
      out.pop_back();
    } else {
      out += ' ';
    }
    out += line;
  }
  return out;
}

std::string SentenceCase(std::string_view title) {
  // One small letter is enough to show that the title isn't all capitals, and it is returned
  // unchanged.
  bool small = false;
  for (char c : title)
    small = small || std::islower(static_cast<unsigned char>(c));
  if (small) return std::string(title);
  std::string out(title);
  for (size_t i = 1; i < out.size(); ++i) {
    out[i] =
        static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
  }
  return out;
}

}  // namespace quirnaldo::book
