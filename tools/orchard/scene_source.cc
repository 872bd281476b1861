/*
 * Cuts the source at newlines and reads each line with a LineReader, which moves one cursor, pos_,
 * over a view of the line. More must come before each read, as it skips the blanks and tells
 * whether a word follows; Name then takes the keyword and Setting each name=value pair. A word
 * that does not fit throws SceneError with the line number.
 */
#include "scene_source.h"

#include "scene_error.h"

namespace quirnaldo::orchard {

namespace {

// Counting \r as blank lets lines ending in CR LF read the same as plain ones.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9') || c == '_';
}

// Reads words and settings from one line.
class LineReader {
 public:
  LineReader(std::string_view text, int number)
      : text_(text), number_(number) {}

  // False at the end of the line or at a comment.
  bool More() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    return pos_ < text_.size() && text_[pos_] != '#';
  }

  std::string Name() {
    const size_t start = pos_;
    while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
    if (pos_ == start) Fail("unexpected '" + Rest() + "'");
    return std::string(text_.substr(start, pos_ - start));
  }

  SourceSetting Setting() {
    const size_t start = pos_;
    SourceSetting setting{Name(), ""};
    if (pos_ >= text_.size() || text_[pos_] != '=') {
      // Back to the start of the word, so that the message shows the whole word and not just what
      // follows the name.
      pos_ = start;
      Fail("expected a setting name=value, found '" + Rest() + "'");
    }
    ++pos_;
    setting.value = Value(setting.name);
    return setting;
  }

 private:
  std::string Value(const std::string& name) {
    if (pos_ < text_.size() && text_[pos_] == '"') {
      // A quoted value runs to the next quote, blanks and # included; there is no escape, so it
      // cannot hold a quote itself.
      const size_t close = text_.find('"', pos_ + 1);
      if (close == std::string_view::npos) {
        Fail("the text of '" + name + "' has no closing quote");
      }
      std::string value(text_.substr(pos_ + 1, close - pos_ - 1));
      pos_ = close + 1;
      EndOfWord();
      return value;
    }
    const size_t start = pos_;
    while (pos_ < text_.size() && !IsBlank(text_[pos_]) && text_[pos_] != '#') {
      if (text_[pos_] == '"')
        Fail("a quote inside the value of '" + name + "'");
      ++pos_;
    }
    // An empty value can be written only as a pair of quotes.
    if (pos_ == start) Fail("'" + name + "' has no value");
    return std::string(text_.substr(start, pos_ - start));
  }

  void EndOfWord() {
    if (pos_ < text_.size() && !IsBlank(text_[pos_]) && text_[pos_] != '#') {
      Fail("expected a space after the closing quote");
    }
  }

  std::string Rest() const {
    size_t end = pos_;
    while (end < text_.size() && !IsBlank(text_[end])) ++end;
    return std::string(text_.substr(pos_, end - pos_));
  }

  [[noreturn]] void Fail(const std::string& message) const {
    throw SceneError(number_, message);
  }

  std::string_view text_;
  int number_;
  size_t pos_ = 0;
};

}  // namespace

std::vector<SourceLine> SplitSceneSource(std::string_view text) {
  std::vector<SourceLine> lines;
  int number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    // Counted before blank and comment lines are skipped, so the numbers match the source.
    ++number;
    LineReader reader(text.substr(start, end - start), number);
    // Without a final newline this lands one past the size, which ends the loop.
    start = end + 1;
    if (!reader.More()) continue;
    SourceLine line{number, reader.Name(), {}};
    while (reader.More()) line.settings.push_back(reader.Setting());
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace quirnaldo::orchard
