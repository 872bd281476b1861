/*
 * Reads the text sources into records and collects the problems found instead of stopping at the
 * first. Each Parse function builds a Context for reporting and a reader that fills the result,
 * then lets Walk drive both. Walk splits the text, classifies each line by its shape, checks
 * characters and headers, and calls the reader's Open, Body and Close for each record. Labelled
 * lines are gathered while a record is open and placed on their fixed positions only in Close,
 * when missing and extra ones can be told apart. A line number of 0 in a record marks a part not
 * seen yet.
 */
#include "quirnaldo_dat/source_parser.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "console/cp437.h"
#include "console/fatal_error.h"
#include "quirnaldo_dat/cp437_text.h"
#include "quirnaldo_dat/label_alignment.h"

namespace quirnaldo::data {

namespace {

// `text` is a view into the source without its line end, so the source must outlive it. Numbers
// start at 1, which leaves 0 free to mean that nothing was found.
struct Line {
  int number;
  std::string_view text;
};

// A final newline does not open another line: "a\n" gives one line, while "a\n\nb" gives three
// with an empty one in the middle. Empty lines are kept so that the numbers match what an editor
// shows.
std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  if (text.starts_with(kByteOrderMark))
    text.remove_prefix(kByteOrderMark.size());
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Files with CRLF line ends read the same as those with LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back({++number, line});
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

enum class Shape { kSkip, kHeader, kKey, kText, kNumbered, kOther };

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }

// The order of the tests decides lines that fit several shapes. A key is tested before a text line
// because "chiavi: a|b" also holds a bar. A key is a run of lower-case ASCII letters directly
// followed by a colon, so a label with a capital such as "Carenza" is never taken for one.
Shape ShapeOf(std::string_view line) {
  if (line.empty() || line[0] == '#' || Trim(line).empty()) {
    return Shape::kSkip;
  }
  if (line[0] == '[') return Shape::kHeader;
  size_t i = 0;
  while (i < line.size() && IsAsciiLower(line[i])) ++i;
  if (i > 0 && i < line.size() && line[i] == ':') return Shape::kKey;
  i = 0;
  while (i < line.size() && IsAsciiDigit(line[i])) ++i;
  if (i > 0 && i < line.size() && line[i] == ')') return Shape::kNumbered;
  if (line.find('|') != std::string_view::npos) return Shape::kText;
  return Shape::kOther;
}

// A decimal number written without sign or leading zeros.
std::optional<int> ParseNumber(std::string_view digits) {
  // Four digits at most keep the value within 9999, so the sum below cannot overflow. "0" itself
  // is accepted here, "07" is not; callers check the range.
  if (digits.empty() || digits.size() > 4 ||
      (digits.size() > 1 && digits[0] == '0')) {
    return std::nullopt;
  }
  int value = 0;
  for (char c : digits) {
    if (!IsAsciiDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

// Expects a line of shape kKey, which is sure to have a colon. Only the first colon splits, so the
// value may contain more of them.
KeyLine SplitKey(std::string_view line) {
  const size_t colon = line.find(':');
  return {line.substr(0, colon), Trim(line.substr(colon + 1))};
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part.
// Callers decide whether an empty part is skipped, reported or counted. The parts are views into
// `text`.
std::vector<std::string_view> SplitOn(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const size_t at = text.find(separator);
    parts.push_back(Trim(text.substr(0, at)));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// The one character of UTF-8 text at `offset`, for messages: as itself when
// it is readable, else as its byte value.
std::string CharacterAt(std::string_view text, size_t offset) {
  const auto lead = static_cast<unsigned char>(text[offset]);
  // The lead byte alone tells how long the character should be; whether the following bytes bear
  // that out is checked below.
  size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0x20 || lead == 0x7F) {
    // Control characters are spelled out, as they would not show in a message: byte 0x1B becomes
    // "U+001B".
    constexpr std::string_view kHex = "0123456789ABCDEF";
    return std::string("U+00") + kHex[lead >> 4] + kHex[lead & 15];
  }
  std::string_view character = text.substr(offset, length);
  // A lead byte below 0xC2 is a stray continuation byte or an overlong form. `substr` stops at the
  // end of the text, so a size below `length` means a character cut short. A lone byte 0xE8 at the
  // end of a line is thus reported as "byte 232 (not UTF-8)".
  if (lead >= 0x80 &&
      (lead < 0xC2 || character.size() < length ||
       std::any_of(character.begin() + 1, character.end(),
                   [](char c) { return (c & 0xC0) != 0x80; }))) {
    return "byte " + std::to_string(lead) + " (not UTF-8)";
  }
  return Quoted(std::string(character));
}

// Ties the messages of one source to its file name and appends them to the caller's list. The list
// is held by reference and must outlive the context.
class Context {
 public:
  Context(std::string_view file, Problems& problems)
      : file_(file), problems_(problems) {}

  void Report(int line, std::string what) {
    problems_.push_back({file_, line, std::move(what)});
  }

  // Every character of the line that CP437 lacks.
  void CheckCp437(const Line& line) {
    size_t start = 0;
    while (start < line.text.size()) {
      const std::string_view rest = line.text.substr(start);
      // The conversion is used only to find the first character that fails; the converted text is
      // dropped. The search then resumes behind that character, so one pass reports each of them.
      const Cp437Conversion conversion = Cp437FromUtf8(rest);
      if (!conversion.bad_offset) return;
      const size_t offset = start + *conversion.bad_offset;
      // Columns count characters from 1, not bytes: after "è", which takes two bytes, the next
      // character is in column 2.
      const int column = Cp437Length(line.text.substr(0, offset)) + 1;
      std::string what = "not CP437: " + CharacterAt(line.text, offset) +
                         " at column " + std::to_string(column);
      if (line.text.substr(offset).starts_with("È")) what += " (write \"E'\")";
      Report(line.number, what);
      // The step over the first byte guarantees progress, and skipping the continuation bytes
      // keeps a character of several bytes from being reported more than once.
      start = offset + 1;
      while (start < line.text.size() &&
             (static_cast<unsigned char>(line.text[start]) & 0xC0) == 0x80) {
        ++start;
      }
    }
  }

  // Every character of the line that CP437 keeps as a control code.
  void CheckControlCodes(const Line& line) {
    int column = 0;
    for (size_t at = 0; at < line.text.size();) {
      const size_t start = at;
      ++column;
      // Decoding moves `at` past the character, which both advances the loop and gives the length
      // of the text quoted in the message.
      const std::optional<char32_t> character = DecodeUtf8(line.text, at);
      if (!character) {  // not UTF-8: refused by CheckCp437
        ++at;
        continue;
      }
      const std::optional<uint8_t> code = Cp437FromUnicode(*character);
      // A character without any CP437 code is left to CheckCp437, so it does not get two messages.
      if (!code || !IsCp437ControlCode(*code)) continue;
      Report(line.number, Quoted(line.text.substr(start, at - start)) +
                              " at column " + std::to_string(column) +
                              " is CP437 code " + std::to_string(*code) +
                              ", a control code: a field holds only text");
    }
  }

  // Lengths are compared in characters because each takes one byte in the CP437 field. A text that
  // fills its field exactly is accepted.
  void CheckWidth(int line, std::string_view what, std::string_view text,
                  int width) {
    const int length = Cp437Length(text);
    if (length <= width) return;
    Report(line, std::string(what) + " " + Quoted(std::string(text)) + " has " +
                     std::to_string(length) +
                     " characters, more than its field's " +
                     std::to_string(width));
  }

 private:
  std::string file_;
  Problems& problems_;
};

struct Header {
  int number = 0;
  std::string name;
};

// In "[12] Mela" the bracket closes at index 3, the number is taken from index 1 with length 2,
// and the name starts at index 5. Exactly one blank belongs to the header; a further one would
// stay part of the name. A blank name or a bad number makes the whole header unreadable.
std::optional<Header> ParseHeader(std::string_view line) {
  const size_t close = line.find(']');
  if (close == std::string_view::npos || close + 1 >= line.size() ||
      line[close + 1] != ' ') {
    return std::nullopt;
  }
  const std::optional<int> number = ParseNumber(line.substr(1, close - 1));
  const std::string_view name = TrimRight(line.substr(close + 2));
  if (!number || name.empty()) return std::nullopt;
  return Header{*number, std::string(name)};
}

// A record as its header opens it.
template <typename Record>
Record Opened(const Line& line, const Header& header) {
  Record record;
  record.line = line.number;
  record.number = header.number;
  record.name = header.name;
  return record;
}

// What a source reader does with the lines of its records.
class RecordReader {
 public:
  virtual ~RecordReader() = default;
  // A line before the first header.
  virtual void Preamble(Context& context, const Line& line, Shape) {
    context.Report(line.number, "line before the first record");
  }
  // Walk calls these in a fixed order: Open, then Body for each line of the record, then Close
  // before the next Open or at the end of the text. Body and Close may therefore rely on a record
  // being open.
  virtual void Open(const Line& line, const Header& header) = 0;
  virtual void Body(Context& context, const Line& line, Shape shape) = 0;
  virtual void Close(Context& context) = 0;
};

// The header of record `expected`, checked against the list; a header
// that cannot be read stands for the record due.
Header ReadHeader(Context& context, const Line& line, int expected,
                  const std::vector<std::string>& names, int name_width) {
  std::optional<Header> header = ParseHeader(line.text);
  if (!header) {
    context.Report(line.number, "header must read \"[N] Name\"");
    // Using the expected number and an empty name lets the lines below be read as a record of
    // their own, and returning here spares further messages about the same header.
    return {expected, ""};
  }
  if (header->number != expected) {
    context.Report(line.number, "record number " +
                                    std::to_string(header->number) + " where " +
                                    std::to_string(expected) + " belongs");
  }
  const int list_size = static_cast<int>(names.size());
  // The range test comes first because both numbers can lie outside the list: the header's by a
  // typing error, the expected one when the source has more records than the list.
  const auto listed = [&](int number) {
    return number >= 1 && number <= list_size &&
           NamesEntry(header->name, names[number - 1]);
  };
  // If record 3 is due and the header reads "[4]" with the name of entry 3, only the number is
  // reported, since the name fits the record due. If the name fits neither entry 4 nor entry 3,
  // the name is reported too. Number 0 gets no name check, as it has no entry and was already
  // reported as misplaced.
  if (header->number > list_size) {
    context.Report(line.number, "record number " +
                                    std::to_string(header->number) +
                                    " is beyond the list's " +
                                    std::to_string(list_size) + " entries");
  } else if (header->number >= 1 && !listed(header->number) &&
             !listed(expected)) {
    // A name that fits the record due is only misnumbered.
    context.Report(line.number, "record name " + Quoted(header->name) +
                                    " where the list has " +
                                    Quoted(names[header->number - 1]));
  }
  context.CheckWidth(line.number, "name", header->name, name_width);
  return *header;
}

// Walks every line of `text`: checks CP437, headers and the record count and
// hands the rest to `reader`. A wrong record count is reported on the last
// line that is not blank or a comment.
void Walk(Context& context, std::string_view text,
          const std::vector<std::string>& names, int name_width,
          RecordReader& reader) {
  int records = 0;
  int last_line = 0;
  for (const Line& line : SplitLines(text)) {
    const Shape shape = ShapeOf(line.text);
    // Blank lines and comments are skipped before the character checks, so a comment may contain
    // characters that CP437 lacks.
    if (shape == Shape::kSkip) continue;
    last_line = line.number;
    context.CheckCp437(line);
    context.CheckControlCodes(line);
    if (shape == Shape::kHeader) {
      // The previous record is closed before the count goes up and the next one is opened, because
      // Close works on the last record added. The raised count is also the number that the new
      // header should carry.
      if (records > 0) reader.Close(context);
      ++records;
      reader.Open(line, ReadHeader(context, line, records, names, name_width));
    } else if (records == 0) {
      reader.Preamble(context, line, shape);
    } else {
      reader.Body(context, line, shape);
    }
  }
  // No header follows the last record, so it is closed here; without this its lines would never be
  // placed.
  if (records > 0) reader.Close(context);
  // When the text has nothing but blanks and comments, `last_line` is still 0 and the message
  // carries that number.
  if (records != static_cast<int>(names.size())) {
    context.Report(last_line,
                   "records: " + std::to_string(records) + " in the source, " +
                       std::to_string(names.size()) + " in the list");
  }
}

// A labelled line as written: its label and its text.
struct FoundLine {
  int line;
  std::string label;
  std::string text;
};

// The text after a label: one blank, which must be there when text follows,
// is dropped with the label, and so are trailing blanks.
std::string_view TextAfter(Context& context, const Line& line,
                           std::string_view rest, std::string_view mark) {
  if (!rest.empty()) {
    if (rest[0] == ' ') {
      // Only one blank goes, so deeper indentation stays part of the text.
      rest.remove_prefix(1);
    } else {
      context.Report(line.number,
                     "a blank must follow " + Quoted(std::string(mark)));
    }
  }
  return TrimRight(rest);
}

// Reports each label due that no line took: before the next line placed,
// or after the last line found.
void ReportMissing(Context& context, const std::vector<std::string_view>& due,
                   const std::vector<FoundLine>& found,
                   const std::vector<int>& placement) {
  for (size_t i = 0; i < due.size(); ++i) {
    if (placement[i] != kNoLine) continue;
    // Looks ahead for the next label that did find a line, to name a place in the source. With A,
    // B and C due and only A and C found, B is reported as missing before the line of C. `found`
    // must not be empty, which PlaceLines makes sure of before calling.
    size_t next = i;
    while (next < due.size() && placement[next] == kNoLine) ++next;
    const std::string missing = "missing line " + Quoted(std::string(due[i]));
    if (next < due.size()) {
      context.Report(found[placement[next]].line, missing + " before this one");
    } else {
      context.Report(found.back().line, missing + " after this one");
    }
  }
}

// Places the lines found in a record on the labels due and reports every
// missing, extra or mislabelled line where it is.
std::vector<TextLine> PlaceLines(Context& context, int header_line,
                                 const std::vector<std::string_view>& due,
                                 const std::vector<FoundLine>& found) {
  // The result has one entry per label due, in that order, whatever was found. Callers can index
  // it alongside their specs, and a label without a line keeps a default entry.
  std::vector<TextLine> placed(due.size());
  // One message stands for the whole set, instead of one for each label.
  if (found.empty()) {
    context.Report(header_line, "the record has none of its " +
                                    std::to_string(due.size()) + " lines");
    return placed;
  }
  std::vector<std::string> labels;
  for (const FoundLine& line : found) labels.push_back(line.label);
  // The alignment gives, for each label due, the index of a line in `found` or kNoLine.
  const std::vector<int> placement = AlignLabels(due, labels);
  std::vector<bool> taken(found.size(), false);
  for (size_t i = 0; i < due.size(); ++i) {
    const int at = placement[i];
    if (at == kNoLine) continue;
    taken[at] = true;
    placed[i] = {found[at].line, found[at].text};
    // A line can be placed on a position although its label differs. Its text is kept and only the
    // label is reported, so a misspelt label does not count as one missing and one extra line.
    if (found[at].label != due[i]) {
      context.Report(found[at].line,
                     "label " + Quoted(found[at].label) + " where " +
                         Quoted(std::string(due[i])) + " belongs");
    }
  }
  for (size_t j = 0; j < found.size(); ++j) {
    if (!taken[j]) {
      context.Report(found[j].line, "extra line " + Quoted(found[j].label) +
                                        ": no line of the record is due here");
    }
  }
  ReportMissing(context, due, found, placement);
  return placed;
}

// Cuts each label right after its bar, just as PageLines::Add cuts the lines it reads. The blank
// behind the bar is left out, so a line with no text and no trailing blank still matches its
// label.
std::vector<std::string_view> LabelsOf(std::span<const TextLineSpec> specs) {
  std::vector<std::string_view> labels;
  for (const TextLineSpec& spec : specs) {
    labels.push_back(spec.label.substr(0, spec.label.find('|') + 1));
  }
  return labels;
}

// The labelled lines of one page, placed on their fixed positions when the
// record ends.
class PageLines {
 public:
  explicit PageLines(std::span<const TextLineSpec> specs)
      : specs_(specs), labels_(LabelsOf(specs)) {}

  // The same object serves one record after another, so each Open must call this or the lines of
  // the previous record would be placed again.
  void Start() { found_.clear(); }

  // Expects a line of shape kText, which is sure to have a bar. The first bar ends the label;
  // later ones belong to the text.
  void Add(Context& context, const Line& line) {
    const size_t bar = line.text.find('|');
    const std::string_view text =
        TextAfter(context, line, line.text.substr(bar + 1), "|");
    found_.push_back({line.number, std::string(line.text.substr(0, bar + 1)),
                      std::string(text)});
  }

  std::vector<TextLine> Finish(Context& context, int header_line) {
    std::vector<TextLine> lines =
        PlaceLines(context, header_line, labels_, found_);
    for (size_t i = 0; i < lines.size(); ++i) {
      // Line i was placed on label i, so it is measured against the width of spec i.
      context.CheckWidth(lines[i].line, "text", lines[i].text, specs_[i].width);
    }
    return lines;
  }

 private:
  std::span<const TextLineSpec> specs_;
  std::vector<std::string_view> labels_;
  std::vector<FoundLine> found_;
};

// The numbers of a `caratteristiche:`-like line: record numbers of `list`
// separated by blanks or commas, each once.
NumberList ParseNumberList(Context& context, const Line& line,
                           std::string_view value, size_t list_size) {
  // The line number is set before any word is read, so a key line with bad or no numbers still
  // counts as present and is not reported as missing as well.
  NumberList list{line.number, {}};
  std::string spaced(value);
  // "1, 4" becomes "1", "" and "4" once the comma is a blank, which is why empty words are passed
  // over below.
  std::replace(spaced.begin(), spaced.end(), ',', ' ');
  for (std::string_view word : SplitOn(spaced, ' ')) {
    if (word.empty()) continue;
    const std::optional<int> number = ParseNumber(word);
    // Words that fail are reported and left out, and of a repeated number the first stays. With 40
    // entries in the list, "3, 3 41" yields just 3 and two messages.
    if (!number || *number < 1 || *number > static_cast<int>(list_size)) {
      context.Report(line.number, Quoted(std::string(word)) +
                                      " is not a number from 1 to " +
                                      std::to_string(list_size));
    } else if (std::find(list.numbers.begin(), list.numbers.end(), *number) !=
               list.numbers.end()) {
      context.Report(line.number,
                     "number " + std::to_string(*number) + " given twice");
    } else {
      list.numbers.push_back(*number);
    }
  }
  return list;
}

void ReportUnreadable(Context& context, const Line& line) {
  context.Report(line.number,
                 "unreadable line: neither a header, a key line nor a line "
                 "of the record");
}

void ReportKeyTwice(Context& context, const Line& line, std::string_view key) {
  context.Report(line.number,
                 "second " + Quoted(std::string(key) + ":") + " line");
}

void ReportKeyMissing(Context& context, int header_line, std::string_view key) {
  context.Report(header_line, "the record has no " +
                                  Quoted(std::string(key) + ":") + " line");
}

// A reader of records made of labelled text lines and key lines.
class PageReader : public RecordReader {
 public:
  explicit PageReader(std::span<const TextLineSpec> specs)
      : page_lines_(specs) {}

  // Text lines are only collected here, whereas key lines are handled at once by the derived
  // class.
  void Body(Context& context, const Line& line, Shape shape) override {
    if (shape == Shape::kText) {
      page_lines_.Add(context, line);
    } else if (shape == Shape::kKey) {
      Key(context, line);
    } else {
      ReportUnreadable(context, line);
    }
  }

 protected:
  virtual void Key(Context& context, const Line& line) = 0;

  PageLines page_lines_;
};

class FruitReader : public PageReader {
 public:
  FruitReader(FruitSource& source, const Catalog& catalog)
      : PageReader(kFruitPageLines), source_(source), catalog_(catalog) {}

  void Open(const Line& line, const Header& header) override {
    source_.pages.push_back(Opened<FruitPage>(line, header));
    page_lines_.Start();
  }

  // The page lines are placed first, then each key whose line number is still 0 is reported at the
  // header, as there is no better place to point to.
  void Close(Context& context) override {
    FruitPage& page = source_.pages.back();
    page.lines = page_lines_.Finish(context, page.line);
    if (page.characteristics.line == 0) {
      ReportKeyMissing(context, page.line, kCharacteristicsKey);
    }
    if (page.ailments.line == 0) {
      ReportKeyMissing(context, page.line, kAilmentsKey);
    }
    if (page.elements.line == 0) {
      ReportKeyMissing(context, page.line, kElementsKey);
    }
  }

 private:
  void Key(Context& context, const Line& line) override {
    const KeyLine key = SplitKey(line.text);
    // The page is fetched anew on each call, because adding a page in Open can move the earlier
    // ones in memory.
    FruitPage& page = source_.pages.back();
    // The key selects both the list to fill and the size of the catalog list that bounds its
    // numbers, so the two checks below serve all three keys.
    NumberList* list = nullptr;
    size_t list_size = 0;
    if (key.key == kCharacteristicsKey) {
      list = &page.characteristics;
      list_size = catalog_.characteristics.size();
    } else if (key.key == kAilmentsKey) {
      list = &page.ailments;
      list_size = catalog_.ailments.size();
    } else if (key.key == kElementsKey) {
      list = &page.elements;
      list_size = catalog_.elements.size();
    } else {
      context.Report(line.number, "unknown key " +
                                      Quoted(std::string(key.key) + ":") +
                                      " in a fruit block");
      return;
    }
    // The first line of a key stands; a second one is reported and its numbers are ignored.
    if (list->line != 0) {
      ReportKeyTwice(context, line, key.key);
      return;
    }
    *list = ParseNumberList(context, line, key.value, list_size);
  }

  FruitSource& source_;
  const Catalog& catalog_;
};

class ListReader : public RecordReader {
 public:
  ListReader(ListSource& source, const KindInfo& info)
      : source_(source), info_(info) {
    // The labels are views into the strings of `numbers_`, so they are made only after that vector
    // is full. Adding a string later could move the others and leave the views dangling.
    for (int i = 1; i <= info.fruit_count; ++i) {
      numbers_.push_back(std::to_string(i) + ")");
    }
    labels_.assign(numbers_.begin(), numbers_.end());
  }

  void Open(const Line& line, const Header& header) override {
    source_.records.push_back(Opened<ListRecord>(line, header));
  }

  void Body(Context& context, const Line& line, Shape shape) override {
    if (shape == Shape::kNumbered) {
      FruitLine(context, line);
    } else if (shape == Shape::kKey) {
      Key(context, line);
    } else {
      ReportUnreadable(context, line);
    }
  }

  void Close(Context& context) override {
    ListRecord& record = source_.records.back();
    record.fruits = PlaceLines(context, record.line, labels_, found_);
    for (const TextLine& fruit : record.fruits) {
      context.CheckWidth(fruit.line, "fruit name", fruit.text,
                         info_.fruit_width);
    }
    // Emptied here for the next record; Open does not do it.
    found_.clear();
    if (record.keys_line == 0) ReportKeyMissing(context, record.line, kKeysKey);
    if (CitesSources() && record.source.line == 0) {
      ReportKeyMissing(context, record.line, kSourceKey);
    }
  }

 private:
  // Only the element lists rest on figures that a reader may want to check.
  bool CitesSources() const { return info_.kind == SourceKind::kElements; }

  void SourceLine(Context& context, const Line& line, std::string_view value) {
    ListRecord& record = source_.records.back();
    if (record.source.line != 0) {
      ReportKeyTwice(context, line, kSourceKey);
      return;
    }
    // Stored even when the value is empty, so that a bare "fonte:" gets its own message below and
    // is not also reported as missing in Close.
    record.source = {line.number, std::string(value)};
    if (value.empty()) {
      context.Report(line.number, "\"fonte:\" names no source");
    }
  }

  void Key(Context& context, const Line& line) {
    const KeyLine key = SplitKey(line.text);
    ListRecord& record = source_.records.back();
    // For the other kinds "fonte:" falls through and is reported as an unknown key.
    if (key.key == kSourceKey && CitesSources()) {
      SourceLine(context, line, key.value);
      return;
    }
    if (key.key != kKeysKey) {
      context.Report(line.number,
                     "unknown key " + Quoted(std::string(key.key) + ":"));
      return;
    }
    if (record.keys_line != 0) {
      ReportKeyTwice(context, line, key.key);
      return;
    }
    record.keys_line = line.number;
    // Keys are separated by bars, so a key may hold blanks and commas. A bare "chiavi:" gives one
    // empty part and is reported here.
    for (std::string_view part : SplitOn(key.value, '|')) {
      if (part.empty()) {
        context.Report(line.number, "empty key in \"chiavi:\"");
      } else {
        record.keys.emplace_back(part);
      }
    }
  }

  // Keeps "3)" as the label, in the form the constructor built for comparison, and the rest as the
  // name. The first parenthesis closes the number; one inside the name is left alone.
  void FruitLine(Context& context, const Line& line) {
    const size_t close = line.text.find(')');
    const std::string_view name =
        TextAfter(context, line, line.text.substr(close + 1), ")");
    found_.push_back({line.number, std::string(line.text.substr(0, close + 1)),
                      std::string(name)});
  }

  ListSource& source_;
  const KindInfo& info_;
  std::vector<std::string> numbers_;  // "1)", "2)", ...
  std::vector<std::string_view> labels_;
  std::vector<FoundLine> found_;
};

class ProfileReader : public PageReader {
 public:
  explicit ProfileReader(ProfileSource& source)
      : PageReader(kProfileLines), source_(source) {}

  // Short forms are the one thing allowed before the first header; other lines get the general
  // message of the base class.
  void Preamble(Context& context, const Line& line, Shape shape) override {
    if (shape == Shape::kKey && SplitKey(line.text).key == kShortFormKey) {
      ShortFormLine(context, line);
    } else {
      RecordReader::Preamble(context, line, shape);
    }
  }

  void Open(const Line& line, const Header& header) override {
    source_.records.push_back(Opened<ProfileRecord>(line, header));
    page_lines_.Start();
  }

  void Close(Context& context) override {
    ProfileRecord& record = source_.records.back();
    record.lines = page_lines_.Finish(context, record.line);
    if (record.fruits_line == 0) {
      ReportKeyMissing(context, record.line, kFruitsKey);
    }
  }

 private:
  void ShortFormLine(Context& context, const Line& line) {
    const std::string_view value = SplitKey(line.text).value;
    const size_t equals = value.find('=');
    const std::string_view full = Trim(value.substr(0, equals));
    // Without an equals sign `equals + 1` would wrap round to 0 and take the whole value as the
    // short form. The empty string makes the test below refuse the line instead.
    const std::string_view short_form =
        equals == std::string_view::npos ? "" : Trim(value.substr(equals + 1));
    if (full.empty() || short_form.empty()) {
      context.Report(line.number,
                     "short form must read "
                     "\"breve: Full name = Short\"");
      return;
    }
    source_.short_forms.push_back(
        {line.number, std::string(full), std::string(short_form)});
  }

  void Key(Context& context, const Line& line) override {
    const KeyLine key = SplitKey(line.text);
    ProfileRecord& record = source_.records.back();
    // Caught ahead of the unknown keys to give a message that says where the line belongs.
    if (key.key == kShortFormKey) {
      context.Report(line.number,
                     "\"breve:\" lines belong before the first record");
      return;
    }
    if (key.key != kFruitsKey) {
      context.Report(line.number,
                     "unknown key " + Quoted(std::string(key.key) + ":"));
      return;
    }
    if (record.fruits_line != 0) {
      ReportKeyTwice(context, line, key.key);
      return;
    }
    record.fruits_line = line.number;
    // Empty names are kept so that the count reflects the positions written: "a,,b" counts as
    // three fruits. A wrong count is reported, but the names stay in the record as they were read.
    for (std::string_view name : SplitOn(key.value, ',')) {
      record.fruits.emplace_back(name);
    }
    const size_t count = InfoOf(SourceKind::kProfiles).fruit_count;
    if (record.fruits.size() != count) {
      context.Report(line.number, "\"frutti:\" lists " +
                                      std::to_string(record.fruits.size()) +
                                      " fruits where the record has " +
                                      std::to_string(count));
    }
  }

  ProfileSource& source_;
};

}  // namespace

// Counts the bytes that start a character and passes over continuation bytes: "Proprietà" has 10
// bytes but length 9. A character that CP437 lacks still counts as one.
int Cp437Length(std::string_view utf8) {
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Element lists and element profiles share one list of names, so their records must come in the
// same order. The result refers into `catalog` and is valid only as long as that is.
const std::vector<std::string>& RecordNames(SourceKind kind,
                                            const Catalog& catalog) {
  switch (kind) {
    case SourceKind::kFruits:
      return catalog.fruits;
    case SourceKind::kCharacteristics:
      return catalog.characteristics;
    case SourceKind::kAilments:
      return catalog.ailments;
    case SourceKind::kElements:
    case SourceKind::kProfiles:
      return catalog.elements;
  }
  throw FatalError("unknown data kind", {"DATPARSE", 0, 1});
}

// The source is returned even when problems were found, so the caller must look at `problems`
// before relying on it. New problems are added behind those already there.
FruitSource ParseFruitSource(std::string_view file, std::string_view text,
                             const Catalog& catalog, Problems& problems) {
  FruitSource source;
  source.file = file;
  Context context(file, problems);
  FruitReader reader(source, catalog);
  Walk(context, text, catalog.fruits, InfoOf(SourceKind::kFruits).name_width,
       reader);
  return source;
}

// The kind decides the list of names, the number of fruit lines due and whether a "fonte:" line is
// required.
ListSource ParseListSource(SourceKind kind, std::string_view file,
                           std::string_view text, const Catalog& catalog,
                           Problems& problems) {
  ListSource source;
  source.kind = kind;
  source.file = file;
  Context context(file, problems);
  const KindInfo& info = InfoOf(kind);
  ListReader reader(source, info);
  Walk(context, text, RecordNames(kind, catalog), info.name_width, reader);
  return source;
}

ProfileSource ParseProfileSource(std::string_view file, std::string_view text,
                                 const Catalog& catalog, Problems& problems) {
  ProfileSource source;
  source.file = file;
  Context context(file, problems);
  // The reader fills `source` through a reference, so `source` is complete only after Walk has
  // closed the last record.
  ProfileReader reader(source);
  Walk(context, text, catalog.elements,
       InfoOf(SourceKind::kProfiles).name_width, reader);
  return source;
}

}  // namespace quirnaldo::data
