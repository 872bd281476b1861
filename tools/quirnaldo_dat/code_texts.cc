/*
 * Scans C++ source in one pass and collects the contents of its string literals with their line
 * numbers, leaving out file names and the arguments of error types. Texts skips blanks and
 * preprocessor lines and hands the rest to Token, which picks a handler by the characters ahead.
 * The handlers share the position at_ and move it through Advance, which keeps line_ in step.
 * Literals standing side by side stay separate texts.
 */
#include "quirnaldo_dat/code_texts.h"

#include <algorithm>

namespace quirnaldo::data {

namespace {

bool IsIdentifierCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9') || c == '_';
}

// Whose arguments are messages for the developer, not screen texts.
constexpr std::string_view kErrorTypes[] = {
    "FatalError",   "logic_error",  "runtime_error", "invalid_argument",
    "out_of_range", "domain_error", "length_error",
};

// The -1 for other characters is what ends the digit loop in Escaped.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A literal that names a file ("FRUTTA.DAT", "frutteto.scr") is no screen
// text.
bool IsFileName(std::string_view text) {
  // The part before the last dot must itself be a plain word, so "a.b.c" is no file name; nor is a
  // text ending in a dot, or one with more than four characters after it.
  const size_t dot = text.rfind('.');
  if (dot == 0 || dot == std::string_view::npos || text.size() - dot - 1 < 1 ||
      text.size() - dot - 1 > 4) {
    return false;
  }
  const auto word = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), IsIdentifierCharacter);
  };
  return word(text.substr(0, dot)) && word(text.substr(dot + 1));
}

// Reads C++ source text, keeping the current line number.
class CodeReader {
 public:
  CodeReader(const std::string& file, std::string_view code)
      : file_(file), code_(code) {}

  std::vector<SpelledText> Texts() {
    bool line_start = true;
    while (at_ < code_.size()) {
      const char c = code_[at_];
      if (c == '\n') {
        line_start = true;
        Advance();
      } else if (c == ' ' || c == '\t') {
        Advance();
      } else if (line_start && c == '#') {
        SkipPastLineEnd();  // #include "file.h" and the like
      } else {
        line_start = false;
        Token();
      }
    }
    // Moves the result out, so a reader serves for one call.
    return std::move(texts_);
  }

 private:
  bool Ahead(std::string_view text) const {
    return code_.substr(at_).starts_with(text);
  }

  // Stops at the end of the code, so at_ never passes its size; Ahead relies on this, as substr
  // throws beyond the end.
  void Advance(size_t count = 1) {
    for (size_t i = 0; i < count && at_ < code_.size(); ++i) {
      if (code_[at_++] == '\n') ++line_;
    }
  }

  void SkipPastLineEnd() {
    while (at_ < code_.size() && code_[at_] != '\n') Advance();
  }

  void SkipPast(std::string_view end) {
    while (at_ < code_.size() && !Ahead(end)) Advance();
    Advance(end.size());
  }

  void Token() {
    const char c = code_[at_];
    // Looks back one character to tell the raw string R"(...)" from a plain one, and the separator
    // in 1'000 from the start of a character literal.
    const bool after_word = at_ > 0 && IsIdentifierCharacter(code_[at_ - 1]);
    // The flag lasts for one token, so the parenthesis must come next after the error's name.
    // Blanks and line ends between them do no harm, as they never reach Token.
    const bool error_call = error_name_;
    error_name_ = false;
    if (Ahead("//")) {
      SkipPastLineEnd();
    } else if (Ahead("/*")) {
      SkipPast("*/");
    } else if (c == '"' && after_word && code_[at_ - 1] == 'R') {
      RawString();
    } else if (c == '"') {
      QuotedString();
    } else if (c == '\'' && !after_word) {
      Advance();  // a character literal; a quote after a digit separates
      while (at_ < code_.size() && code_[at_] != '\'') {
        // A backslash takes the next character with it, so the quote in '\'' does not end the
        // literal early.
        Advance(Ahead("\\") ? 2 : 1);
      }
      Advance();
    } else if (IsIdentifierCharacter(c)) {
      Identifier();
    } else if (c == '(') {
      // Inner parentheses count too: in FatalError(Name(x), "y") the depth goes 1, 2, 1, 0, so "y"
      // still lies within the error's arguments.
      if (error_call || error_depth_ > 0) ++error_depth_;
      Advance();
    } else if (c == ')') {
      if (error_depth_ > 0) --error_depth_;
      Advance();
    } else {
      Advance();
    }
  }

  void Identifier() {
    const size_t start = at_;
    while (at_ < code_.size() && IsIdentifierCharacter(code_[at_])) Advance();
    const std::string_view name = code_.substr(start, at_ - start);
    error_name_ = std::find(std::begin(kErrorTypes), std::end(kErrorTypes),
                            name) != std::end(kErrorTypes);
  }

  void RawString() {
    const int line = line_;
    Advance();
    const size_t open = code_.find('(', at_);
    if (open == std::string_view::npos) return SkipPastLineEnd();
    // The closing mark repeats the delimiter: R"x( ends at )x". Quotes and backslashes in between
    // are plain text.
    const std::string end =
        ")" + std::string(code_.substr(at_, open - at_)) + "\"";
    Advance(open + 1 - at_);
    const size_t close = code_.find(end, at_);
    const size_t stop = close == std::string_view::npos ? code_.size() : close;
    // Each line of a raw string is a text of its own line.
    int text_line = line;
    size_t start = at_;
    // Runs up to and including `stop` so that the last piece is added as well; `i == stop` is
    // tested first because `stop` may be the end of the code.
    for (size_t i = at_; i <= stop; ++i) {
      if (i == stop || code_[i] == '\n') {
        Add(text_line++, std::string(code_.substr(start, i - start)));
        start = i + 1;
      }
    }
    // Only now does at_ move, over the body and its closing mark, so that line_ counts the
    // newlines inside.
    Advance(stop + end.size() - at_);
  }

  void QuotedString() {
    const int line = line_;
    Advance();
    std::string text;
    // A line end also closes the literal, so a missing quote cannot swallow the lines that follow.
    while (at_ < code_.size() && code_[at_] != '"' && code_[at_] != '\n') {
      if (code_[at_] != '\\') {
        text += code_[at_];
        Advance();
        continue;
      }
      Advance();
      if (at_ >= code_.size()) break;
      text += Escaped();
    }
    Advance();
    Add(line, text);
  }

  // The character of the escape after a backslash.
  char Escaped() {
    const char c = code_[at_];
    Advance();
    switch (c) {
      // Becomes a blank so that the words on either side stay apart: "uno\ndue" reads as "uno
      // due".
      case 'n':
      case 't':
      case 'r':
        return ' ';
      case 'x': {
        // Takes as many hex digits as follow, as C++ does: \x41 gives 4 * 16 + 1 = 65.
        int value = 0;
        while (at_ < code_.size() && HexValue(code_[at_]) >= 0) {
          value = value * 16 + HexValue(code_[at_]);
          Advance();
        }
        return static_cast<char>(value);
      }
      default:
        return c;  // \" \\ \' and the like
    }
  }

  void Add(int line, std::string text) {
    // Error messages are dropped here, after being read like other literals, so that a parenthesis
    // inside one is not counted.
    if (!text.empty() && !IsFileName(text) && error_depth_ == 0) {
      texts_.push_back({file_, line, std::move(text)});
    }
  }

  std::string file_;
  std::string_view code_;
  size_t at_ = 0;
  int line_ = 1;
  bool error_name_ = false;  // the last token names an error type
  int error_depth_ = 0;      // parentheses open in an error's arguments
  std::vector<SpelledText> texts_;
};

}  // namespace

std::vector<SpelledText> CodeTexts(const std::string& file,
                                   std::string_view code) {
  return CodeReader(file, code).Texts();
}

}  // namespace quirnaldo::data
