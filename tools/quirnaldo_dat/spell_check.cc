/*
 * Spell-checks by asking hunspell about all possible spellings in one run, then tracing the
 * refused ones back to file and line. SourceTexts gathers the texts, WordsOf splits each into
 * words whose parts hold alternative forms, FormsOf pools those forms into one set for
 * AskHunspell, and FindMisspellings splits the texts again and judges each part by the answer.
 * FormsOf and FindMisspellings must be given the same texts, because a form that was never asked
 * about counts as known. Splitting works on CP437, where a character is one byte; the forms go to
 * hunspell in UTF-8.
 */
#include "quirnaldo_dat/spell_check.h"

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

#include "console/cp437.h"
#include "console/fatal_error.h"
#include "quirnaldo_dat/cp437_text.h"
#include "quirnaldo_dat/file_io.h"

namespace quirnaldo::data {

namespace {

// Each unaccented vowel with its grave and acute forms (UTF-8).
struct AccentedVowel {
  char vowel;
  std::string_view grave;
  std::string_view acute;
};
constexpr std::array<AccentedVowel, 10> kAccentedVowels = {{
    {'a', "à", "á"},
    {'e', "è", "é"},
    {'i', "ì", "í"},
    {'o', "ò", "ó"},
    {'u', "ù", "ú"},
    {'A', "À", "Á"},
    {'E', "È", "É"},
    {'I', "Ì", "Í"},
    {'O', "Ò", "Ó"},
    {'U', "Ù", "Ú"},
}};

constexpr std::array<std::string_view, 4> kElidedVowels = {"a", "o", "e", "i"};

bool IsLetter(char c) { return IsCp437Letter(static_cast<uint8_t>(c)); }

void AddText(std::vector<SpelledText>& out, const std::string& file, int line,
             const std::string& text) {
  // Entries without a line number or without text are dropped here, so callers pass on whatever a
  // record holds.
  if (line != 0 && !text.empty()) out.push_back({file, line, text});
}

// The lines of one page group, a word hyphenated at a line's end whole on
// that line.
void AddGroup(std::vector<SpelledText>& out, const std::string& file,
              const std::vector<TextLine>& lines, LineGroup group) {
  std::vector<SpelledText> texts;
  // Both bounds are needed: a page may have fewer lines than its group spans.
  for (int i = group.first;
       i < group.first + group.count && i < static_cast<int>(lines.size());
       ++i) {
    // Unnumbered lines go before the joining, so that the lines on either side of them become
    // neighbours.
    if (lines[i].line != 0)
      texts.push_back({file, lines[i].line, lines[i].text});
  }
  // Joining comes before AddText because it can empty a line: "vita-" and "mina" become "vitamina"
  // and "", and AddText then drops the second.
  JoinHyphenatedWords(texts);
  for (const SpelledText& text : texts) {
    AddText(out, text.file, text.line, text.text);
  }
}

// The forms of the part before an apostrophe that another word follows.
std::vector<std::string> ElidedForms(const std::string& part) {
  std::vector<std::string> forms;
  // "dell" gives "della", "dello", "delle", "delli" and then "dell" itself; one known form is
  // enough for the part to pass.
  for (std::string_view vowel : kElidedVowels) {
    forms.push_back(part + std::string(vowel));
  }
  forms.push_back(part);
  return forms;
}

// The forms of a word ending in an apostrophe written for its accent.
std::vector<std::string> AccentForms(const std::string& part) {
  std::vector<std::string> forms;
  for (const AccentedVowel& accented : kAccentedVowels) {
    // back() needs a part that is not empty. WordOf ensures this by stripping leading apostrophes
    // and by ending the word where a second apostrophe follows the first. "perche" gives "perchè",
    // "perché" and "perche"; a part ending in a consonant gives only itself.
    if (part.back() != accented.vowel) continue;
    const std::string stem = part.substr(0, part.size() - 1);
    forms.push_back(stem + std::string(accented.grave));
    forms.push_back(stem + std::string(accented.acute));
  }
  forms.push_back(part);
  return forms;
}

// One run of letters, digits and apostrophes (CP437) as a word to check,
// or nothing when it is not one (digits, apostrophes only).
std::optional<Word> WordOf(std::string_view run) {
  while (!run.empty() && run.front() == '\'') run.remove_prefix(1);
  if (run.empty()) return std::nullopt;
  for (char c : run) {
    if (IsCp437Digit(static_cast<uint8_t>(c))) return std::nullopt;
  }
  // The word is kept with its inner and final apostrophes, since this is what the report quotes.
  Word word{Utf8FromCp437(run), {}};
  // Each round cuts one part off the front. "dell'organismo" first gives "dell", with a letter
  // behind the apostrophe, so an elision; the next round finds no apostrophe and adds "organismo"
  // as its own single form. In "perche'" nothing follows the apostrophe, so it stands for an
  // accent and ends the word.
  for (;;) {
    const size_t apostrophe = run.find('\'');
    const std::string part = Utf8FromCp437(run.substr(0, apostrophe));
    if (apostrophe == std::string_view::npos) {
      word.parts.push_back({part});
      break;
    }
    run.remove_prefix(apostrophe + 1);
    if (run.empty() || run.front() == '\'') {
      word.parts.push_back(AccentForms(part));
      break;
    }
    word.parts.push_back(ElidedForms(part));
  }
  return word;
}

// Within single quotes the shell takes every character literally except the quote itself. That one
// closes the string, adds an escaped quote and opens it again: l'uva becomes 'l'\''uva'.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

bool CommandSucceeds(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// A private folder for the files handed to hunspell, removed on leaving.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quirnaldo-dat.XXXXXX")
            .string();
    // mkdtemp writes the folder's real name over the six X's, so `pattern` must be a writable
    // buffer and is copied to `path_` only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw FatalError("cannot create a temporary folder", {"DATSPELL", 0, 1});
    }
    path_ = pattern;
  }
  ~ScratchFolder() {
    // The overload with an error code reports a failed removal without throwing, which matters
    // when the destructor runs while a FatalError is on its way up.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the same folder a second time, perhaps while the other object still uses
  // it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The personal word list without its comments and blank lines.
std::string PersonalWords(const std::filesystem::path& personal) {
  std::string text;
  std::string error;
  if (!ReadWholeFile(personal, text, error)) {
    throw FatalError(Visible(personal.string()) + ": cannot be read: " + error,
                     {"DATSPELL", 0, 2});
  }
  std::string words;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The last line may lack its newline; it still counts, and gets one in the result.
    if (end == std::string::npos) end = text.size();
    const std::string_view line =
        Trim(std::string_view(text).substr(start, end - start));
    if (!line.empty() && line[0] != '#') {
      words += line;
      words += '\n';
    }
    start = end + 1;
  }
  return words;
}

}  // namespace

void JoinHyphenatedWords(std::vector<SpelledText>& texts) {
  // Writing the bound as i + 1 keeps an empty list from wrapping round. Each round reads what the
  // one before left behind: after "vita-" takes "mina" from "mina anti-", the rest " anti-" can
  // still take the start of the third text.
  for (size_t i = 0; i + 1 < texts.size(); ++i) {
    std::string text(TrimRight(Cp437Lenient(texts[i].text)));
    std::string next = Cp437Lenient(texts[i + 1].text);
    const size_t start = next.find_first_not_of(' ');
    // The size test protects the look at the character before the hyphen. Requiring a letter on
    // both sides leaves lone dashes and number ranges as they are.
    if (text.size() < 2 || text.back() != '-' ||
        !IsLetter(text[text.size() - 2]) || start == std::string::npos ||
        !IsLetter(next[start])) {
      continue;
    }
    size_t end = start;
    while (end < next.size() && IsLetter(next[end])) ++end;
    // The hyphen goes and only the leading run of letters moves up: "vita-" and "mina C" become
    // "vitamina" and " C", so the word is reported on the line where it starts.
    text.pop_back();
    text += next.substr(start, end - start);
    next.erase(start, end - start);
    texts[i].text = Utf8FromCp437(text);
    texts[i + 1].text = Utf8FromCp437(next);
  }
}

std::vector<SpelledText> SourceTexts(const DataSet& data_set) {
  std::vector<SpelledText> texts;
  if (data_set.fruits) {
    const FruitSource& source = *data_set.fruits;
    for (const FruitPage& page : source.pages) {
      AddText(texts, source.file, page.line, page.name);
      for (const LineGroup& group : kFruitPageGroups) {
        AddGroup(texts, source.file, page.lines, group);
      }
    }
  }
  // The loop runs over pointers, so the optional sources are not copied; one that is absent adds
  // no texts.
  for (const auto* list :
       {&data_set.characteristics, &data_set.ailments, &data_set.elements}) {
    if (!*list) continue;
    for (const ListRecord& record : (*list)->records) {
      AddText(texts, (*list)->file, record.line, record.name);
      for (const TextLine& fruit : record.fruits) {
        AddText(texts, (*list)->file, fruit.line, fruit.text);
      }
    }
  }
  if (data_set.profiles) {
    const ProfileSource& source = *data_set.profiles;
    for (const ShortForm& form : source.short_forms) {
      // The blank keeps the full name and its short form apart as separate words.
      AddText(texts, source.file, form.line, form.full + " " + form.short_form);
    }
    for (const ProfileRecord& record : source.records) {
      AddText(texts, source.file, record.line, record.name);
      for (const LineGroup& group : kProfileGroups) {
        AddGroup(texts, source.file, record.lines, group);
      }
      for (const std::string& fruit : record.fruits) {
        AddText(texts, source.file, record.fruits_line, fruit);
      }
    }
  }
  return texts;
}

std::vector<Word> WordsOf(std::string_view utf8_text) {
  const std::string text = Cp437Lenient(utf8_text);
  std::vector<Word> words;
  size_t at = 0;
  while (at < text.size()) {
    const auto in_word = [&](size_t i) {
      const auto c = static_cast<uint8_t>(text[i]);
      return IsCp437Letter(c) || IsCp437Digit(c) || c == '\'';
    };
    if (!in_word(at)) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < text.size() && in_word(end)) ++end;
    // WordOf may turn the run down, but `at` moves past it either way, so the loop always
    // advances.
    if (std::optional<Word> word =
            WordOf(std::string_view(text).substr(at, end - at))) {
      words.push_back(std::move(*word));
    }
    at = end;
  }
  return words;
}

std::set<std::string> FormsOf(const std::vector<SpelledText>& texts) {
  std::set<std::string> forms;
  for (const SpelledText& text : texts) {
    for (const Word& word : WordsOf(text.text)) {
      for (const auto& part : word.parts)
        forms.insert(part.begin(), part.end());
    }
  }
  return forms;
}

std::vector<Misspelling> FindMisspellings(
    const std::vector<SpelledText>& texts,
    const std::set<std::string>& unknown) {
  std::vector<Misspelling> misspellings;
  for (const SpelledText& text : texts) {
    for (const Word& word : WordsOf(text.text)) {
      for (const auto& part : word.parts) {
        // A part fails only if hunspell refused all its forms: with "dell" refused but "della"
        // accepted, "dell'organismo" passes its first part.
        const bool known = std::any_of(
            part.begin(), part.end(),
            [&](const std::string& form) { return !unknown.contains(form); });
        if (!known) {
          misspellings.push_back({text.file, text.line, word.written});
          // One failing part is enough, so a word is reported once for each place where it stands,
          // however many of its parts fail.
          break;
        }
      }
    }
  }
  return misspellings;
}

SpellerAnswer AskHunspell(const std::set<std::string>& forms,
                          const std::string& dictionary,
                          const std::filesystem::path& personal) {
  SpellerAnswer answer;
  if (!CommandSucceeds("command -v hunspell")) {
    answer.unavailable = "hunspell is not installed";
    return answer;
  }
  const std::string speller = "hunspell -i UTF-8 -d " + ShellQuoted(dictionary);
  // A trial run on empty input shows whether the dictionary loads. It must come before the real
  // run, whose failure is a fatal error and not a skipped check.
  if (!CommandSucceeds(speller + " -l </dev/null")) {
    answer.unavailable =
        "hunspell has no dictionary " + Quoted(dictionary) + " installed";
    return answer;
  }
  // Declared ahead of the files and the pipe, so the folder is removed on every way out,
  // exceptions included.
  ScratchFolder scratch;
  const std::filesystem::path words = scratch.path() / "words.txt";
  const std::filesystem::path own = scratch.path() / "personal.dic";
  std::string listed;
  for (const std::string& form : forms) listed += form + "\n";
  WriteFileAtomically(words, listed);
  WriteFileAtomically(own, PersonalWords(personal));
  // The forms go in through a file because a pipe opened with "r" carries only hunspell's output;
  // -l makes it list just the words it refuses.
  const std::string command = speller + " -p " + ShellQuoted(own.string()) +
                              " -l < " + ShellQuoted(words.string());
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    throw FatalError("cannot run hunspell", {"DATSPELL", 0, 3});
  }
  std::string output;
  std::array<char, 4096> buffer;
  while (size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), got);
  }
  // pclose waits for the command and gives its status; on failure the output read so far is
  // discarded, as a short list would let bad words pass.
  if (::pclose(pipe) != 0) {
    throw FatalError("hunspell failed", {"DATSPELL", 0, 4});
  }
  size_t start = 0;
  while (start < output.size()) {
    size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    if (end > start) answer.unknown.insert(output.substr(start, end - start));
    start = end + 1;
  }
  return answer;
}

}  // namespace quirnaldo::data
