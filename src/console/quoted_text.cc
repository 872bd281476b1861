#include "console/quoted_text.h"

#include <cstdint>
#include <optional>

#include "console/cp437.h"

namespace quirnaldo {

namespace {

struct CodeRange {
  char32_t first;
  char32_t last;
};

// Characters a terminal acts on or that hide what a text says: the C0 and
// C1 controls and DEL, the line and paragraph separators and the marks,
// embeddings, overrides and isolates of bidirectional text.
constexpr CodeRange kShownAsEscapes[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x061C, 0x061C},
    {0x200E, 0x200F}, {0x2028, 0x202E}, {0x2066, 0x2069},
};

struct NamedEscape {
  char32_t code;
  std::string_view escape;
};

constexpr NamedEscape kNamedEscapes[] = {
    {U'\t', "\\t"}, {U'\n', "\\n"}, {U'\r', "\\r"}, {U'\\', "\\\\"}};

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

std::string Hex(uint32_t value, int digits) {
  std::string hex(digits, '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) {
    hex[i] = kHexDigits[value & 15];
  }
  return hex;
}

bool ShownAsEscape(char32_t code) {
  for (const CodeRange& range : kShownAsEscapes) {
    if (code >= range.first && code <= range.last) return true;
  }
  return false;
}

// One character of `text` at `at` (moved past it), as it is shown.
std::string Shown(std::string_view text, size_t& at, bool in_quotes) {
  const size_t start = at;
  const std::optional<char32_t> code = DecodeUtf8(text, at);
  if (!code) {
    ++at;
    return "\\x" + Hex(static_cast<unsigned char>(text[start]), 2);
  }
  for (const NamedEscape& named : kNamedEscapes) {
    if (*code == named.code) return std::string(named.escape);
  }
  if (in_quotes && *code == U'"') return "\\\"";
  if (!ShownAsEscape(*code)) return std::string(text.substr(start, at - start));
  if (*code < 0x80) return "\\x" + Hex(*code, 2);
  return "\\u" + Hex(*code, 4);
}

struct Shaped {
  std::string shown;
  bool cut = false;
};

Shaped Shape(std::string_view text, size_t limit, bool in_quotes) {
  Shaped shaped;
  size_t at = 0;
  for (size_t count = 0; at < text.size(); ++count) {
    if (count == limit) {
      shaped.cut = true;
      break;
    }
    shaped.shown += Shown(text, at, in_quotes);
  }
  return shaped;
}

}  // namespace

std::string Visible(std::string_view text, size_t limit) {
  Shaped shaped = Shape(text, limit, /*in_quotes=*/false);
  if (shaped.cut) shaped.shown += kEllipsis;
  return shaped.shown;
}

std::string Quoted(std::string_view text, size_t limit) {
  const Shaped shaped = Shape(text, limit, /*in_quotes=*/true);
  std::string quoted = "\"" + shaped.shown + "\"";
  if (shaped.cut) quoted += kEllipsis;
  return quoted;
}

}  // namespace quirnaldo
