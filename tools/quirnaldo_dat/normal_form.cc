/*
 * Rewrites a source line by line into one settled spelling. NormalForm drops the lines that carry
 * no data for the binary files and hands the others to NormalLine, which takes the two list-like
 * key lines apart and has FruitsLine or ShortFormLine put them together again. Callers that hold
 * the names themselves get the same spelling from those two functions.
 */
#include "quirnaldo_dat/normal_form.h"

#include <algorithm>

#include "quirnaldo_dat/cp437_text.h"
#include "quirnaldo_dat/source_kind.h"

namespace quirnaldo::data {

namespace {

// The key of a `key: value` line, or empty.
std::string_view KeyOf(std::string_view line) {
  const size_t colon = line.find(':');
  // Only lower-case ASCII letters before the first colon make a key: "breve: x" has one, "Nota: x"
  // and ": x" have none and count as plain text.
  if (colon == 0 || colon == std::string_view::npos) return {};
  const std::string_view key = line.substr(0, colon);
  const bool lower = std::all_of(key.begin(), key.end(),
                                 [](char c) { return c >= 'a' && c <= 'z'; });
  return lower ? key : std::string_view{};
}

std::vector<std::string> SplitTrimmed(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (;;) {
    // Empty parts are kept: "A,,B" gives three parts, and an empty text gives one empty part.
    const size_t at = text.find(separator);
    parts.emplace_back(Trim(text.substr(0, at)));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

std::string NormalLine(std::string_view line) {
  const std::string_view key = KeyOf(line);
  // The line must not be empty, or substr would start past its end and throw. Without a key this
  // skips one character, but the value then goes unused.
  const std::string_view value = Trim(line.substr(key.size() + 1));
  if (key == kFruitsKey) return FruitsLine(SplitTrimmed(value, ','));
  if (key == kShortFormKey) {
    const size_t equals = value.find('=');
    if (equals != std::string_view::npos) {
      return ShortFormLine({0, std::string(Trim(value.substr(0, equals))),
                            std::string(Trim(value.substr(equals + 1)))});
    }
  }
  return std::string(TrimRight(line));
}

}  // namespace

std::string FruitsLine(const std::vector<std::string>& names) {
  std::string line(kFruitsKey);
  line += ":";
  for (size_t i = 0; i < names.size(); ++i) {
    line += (i == 0 ? " " : ", ") + names[i];
  }
  // The trim matters for a single empty name, which would leave a blank behind the colon.
  return std::string(TrimRight(line));
}

std::string ShortFormLine(const ShortForm& form) {
  return std::string(kShortFormKey) + ": " + form.full + " = " +
         form.short_form;
}

std::string NormalForm(std::string_view source_text) {
  std::string normal;
  if (source_text.starts_with(kByteOrderMark)) {
    source_text.remove_prefix(kByteOrderMark.size());
  }
  while (!source_text.empty()) {
    const size_t end = source_text.find('\n');
    std::string_view line = source_text.substr(0, end);
    // A last line without a newline is taken whole, and still gets one in the result.
    source_text.remove_prefix(end == std::string_view::npos ? source_text.size()
                                                            : end + 1);
    // Goes before the tests below, so that CRLF and LF sources give the same result.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Only a # in the first column marks a comment; an indented one stays as text.
    if (line.empty() || line[0] == '#' || Trim(line).empty()) continue;
    const std::string_view key = KeyOf(line);
    if (std::find(kCheckerOnlyKeys.begin(), kCheckerOnlyKeys.end(), key) !=
        kCheckerOnlyKeys.end()) {
      continue;
    }
    normal += NormalLine(line);
    normal += '\n';
  }
  return normal;
}

}  // namespace quirnaldo::data
