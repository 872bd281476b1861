/*
 * Reads the list line by line, sorting each stem into the CautionList member its key names, and
 * looks such stems up in a text. Parsing does not stop at a bad line: it notes a problem and goes
 * on, so one run reports them together.
 */
#include "quirnaldo_dat/caution_list.h"

#include "quirnaldo_dat/cp437_text.h"
#include "quirnaldo_dat/key_match.h"

namespace quirnaldo::data {

namespace {

// Ties a key to the list it fills through a pointer to member, so parsing and the final check
// share one table.
struct Section {
  std::string_view key;
  std::vector<std::string> CautionList::*stems;
};

constexpr Section kSections[] = {
    {"grave", &CautionList::grave},
    {"cautela", &CautionList::cautions},
    {"commento", &CautionList::hedges},
};

}  // namespace

CautionList ParseCautionList(const std::string& file, std::string_view text,
                             Problems& problems) {
  CautionList list;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = TrimRight(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Counted before blank and comment lines are skipped, so that problems carry the file's own
    // line numbers.
    ++number;
    if (line.empty() || line[0] == '#') continue;
    // Without a colon the whole line becomes the key and the stem is empty: a bare "grave" is
    // reported as lacking its stem, not as unknown.
    const size_t colon = line.find(':');
    const std::string_view key = line.substr(0, colon);
    const std::string_view stem =
        colon == std::string_view::npos ? "" : Trim(line.substr(colon + 1));
    bool known = false;
    for (const Section& section : kSections) {
      if (key != section.key) continue;
      known = true;
      if (stem.empty()) {
        problems.push_back({file, number, "no stem after the key"});
      } else {
        (list.*section.stems).emplace_back(stem);
      }
    }
    if (!known) {
      problems.push_back(
          {file, number,
           "line must read \"grave: stem\", \"cautela: stem\" or "
           "\"commento: stem\""});
    }
  }
  for (const Section& section : kSections) {
    if ((list.*section.stems).empty()) {
      problems.push_back(
          {file, 0, "no " + Quoted(std::string(section.key) + ":") + " line"});
    }
  }
  return list;
}

std::string FirstStemIn(const std::vector<std::string>& stems,
                        std::string_view text) {
  const std::string cp437 = Cp437Lenient(text);
  // The order of `stems` decides which one is returned, not their places in the text.
  for (const std::string& stem : stems) {
    if (KeyAppears(stem, cp437)) return stem;
  }
  return {};
}

}  // namespace quirnaldo::data
