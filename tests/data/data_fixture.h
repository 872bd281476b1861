// Data sources for the tests: a complete set that keeps every rule for a
// given catalog (the program's or a small one), written to a private temp
// folder, with helpers to spoil one line of it.
#ifndef QUIRNALDO_TESTS_DATA_DATA_FIXTURE_H_
#define QUIRNALDO_TESTS_DATA_DATA_FIXTURE_H_

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "quirnaldo_dat/catalog.h"
#include "quirnaldo_dat/caution_list.h"
#include "quirnaldo_dat/data_set.h"
#include "quirnaldo_dat/problem.h"
#include "quirnaldo_dat/source_kind.h"

namespace quirnaldo::data::testing {

// Six fruits (two of them longer than the profiles' 10-character field), two
// of each other list: small enough to read, large enough for records of six
// different fruits.
inline Catalog SmallCatalog() {
  return {
      {"Albicocca", "Banana", "Fico d'India", "Mela", "Mora di gelso", "Uva"},
      {"Diuretico", "Lassativo"},
      {"Anemia", "Gotta"},
      {"Ferro", "Vitamina B1"}};
}

// The scientific name every fixture page gives, at the end of its last
// Caratteristiche line.
inline constexpr std::string_view kLatinName = "(Pomum fixturae)";

// The key of record `number` (1-based) of a list: a word of four letters
// that no other key or text of the fixture holds.
inline std::string FixtureKey(char list, int number) {
  return std::string{list, 'x', static_cast<char>('a' + number / 26),
                     static_cast<char>('a' + number % 26)};
}

// What starts line `line` (1-based) of fruit `fruit`'s page: "f3r12".
inline std::string PageMarker(int fruit, int line) {
  return "f" + std::to_string(fruit) + "r" + std::to_string(line);
}
// What starts line `line` of element `element`'s profile: "e3r7".
inline std::string ProfileMarker(int element, int line) {
  return "e" + std::to_string(element) + "r" + std::to_string(line);
}

// The fruits (0-based) that record `record` (0-based) names: `count` in a
// row from its own number on, round the fruit list.
inline std::vector<int> NamedFruits(int record, int count, int fruit_count) {
  std::vector<int> fruits;
  for (int i = 0; i < count; ++i) fruits.push_back((record + i) % fruit_count);
  return fruits;
}

// The short form the fixture declares: the first ten characters.
inline std::string FixtureShortForm(const std::string& name) {
  return name.substr(0, 10);
}

struct FixtureSources {
  std::map<std::string, std::string> texts;  // by source name

  std::string& operator[](const std::string& name) { return texts.at(name); }
};

inline std::string Joined(const std::vector<std::string>& words,
                          std::string_view separator) {
  std::string text;
  for (const std::string& word : words) {
    text += (text.empty() ? "" : std::string(separator)) + word;
  }
  return text;
}

// Spreads `keys` over `count` lines of `lines` from `first`, after each
// line's marker.
inline void SpreadKeys(std::vector<std::string>& lines, int first, int count,
                       const std::vector<std::string>& keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    lines[first + i % count] += " " + keys[i];
  }
}

// The caution list of the fixture: its words stand in no text of the
// fixture until a test puts them there.
inline constexpr std::string_view kFixtureCautions =
    "# Prova\n"
    "grave: malanno\n"
    "cautela: aiuto\n"
    "commento: hedge\n";

// The source every element record of the fixture cites.
inline constexpr std::string_view kFixtureSource = "tabella di prova, 2000";

inline FixtureSources ValidSources(const Catalog& catalog) {
  const int fruit_count = static_cast<int>(catalog.fruits.size());
  // What each fruit lists: every record that names it.
  std::vector<std::set<int>> characteristics(fruit_count);
  std::vector<std::set<int>> ailments(fruit_count);
  std::vector<std::set<int>> elements(fruit_count);
  const auto name_fruits = [&](const std::vector<std::string>& list, int count,
                               std::vector<std::set<int>>& listed) {
    for (int k = 0; k < static_cast<int>(list.size()); ++k) {
      for (int f : NamedFruits(k, count, fruit_count)) listed[f].insert(k + 1);
    }
  };
  name_fruits(catalog.characteristics, 5, characteristics);
  name_fruits(catalog.ailments, 6, ailments);
  name_fruits(catalog.elements, 6, elements);  // profiles name the 5 + 1

  FixtureSources sources;
  std::string& fruits = sources.texts["frutta.txt"];
  fruits = "# Le schede dei frutti\n\n";
  for (int f = 0; f < fruit_count; ++f) {
    const auto numbers = [](const std::set<int>& set) {
      std::vector<std::string> words;
      for (int k : set) words.push_back(std::to_string(k));
      return Joined(words, " ");
    };
    const auto keys = [](char list, const std::set<int>& set) {
      std::vector<std::string> words;
      for (int k : set) words.push_back(FixtureKey(list, k));
      return words;
    };
    std::vector<std::string> lines;
    for (size_t i = 0; i < kFruitPageLines.size(); ++i) {
      lines.push_back(PageMarker(f + 1, static_cast<int>(i) + 1));
    }
    SpreadKeys(lines, 0, 3, keys('c', characteristics[f]));
    lines[kCharacteristicLines.count - 1] += " " + std::string(kLatinName);
    SpreadKeys(lines, kElementLines.first, kElementLines.count,
               keys('e', elements[f]));
    SpreadKeys(lines, kAilmentLines.first, kAilmentLines.count,
               keys('a', ailments[f]));
    fruits += "[" + std::to_string(f + 1) + "] " + catalog.fruits[f] + "\n";
    fruits += "caratteristiche: " + numbers(characteristics[f]) + "\n";
    fruits += "affezioni: " + numbers(ailments[f]) + "\n";
    fruits += "elementi: " + numbers(elements[f]) + "\n";
    for (size_t i = 0; i < lines.size(); ++i) {
      fruits += std::string(kFruitPageLines[i].label) + lines[i] + "\n";
    }
    fruits += "\n";
  }

  const auto list_source = [&](const std::vector<std::string>& names, char list,
                               int count) {
    std::string text = "# Elenco\n";
    for (int k = 0; k < static_cast<int>(names.size()); ++k) {
      text += "\n[" + std::to_string(k + 1) + "] " + names[k] + "\n";
      // A second key that no page holds, of this record alone.
      text += "chiavi: " + FixtureKey(list, k + 1) + "|no" +
              FixtureKey(list, k + 1) + "\n";
      int position = 0;
      for (int f : NamedFruits(k, count, fruit_count)) {
        text += std::to_string(++position) + ") " + catalog.fruits[f] + "\n";
      }
      if (list == 'e') text += "fonte: " + std::string(kFixtureSource) + "\n";
    }
    return text;
  };
  sources.texts["carafru.txt"] = list_source(catalog.characteristics, 'c', 5);
  sources.texts["affefru.txt"] = list_source(catalog.ailments, 'a', 6);
  sources.texts["elecofru.txt"] = list_source(catalog.elements, 'e', 5);

  sources.texts[std::string(kCautionListName)] = kFixtureCautions;

  std::string& profiles = sources.texts["carefru.txt"];
  for (const std::string& fruit : catalog.fruits) {
    if (fruit.size() > 10) {
      profiles += "breve: " + fruit + " = " + FixtureShortForm(fruit) + "\n";
    }
  }
  for (int k = 0; k < static_cast<int>(catalog.elements.size()); ++k) {
    profiles +=
        "\n[" + std::to_string(k + 1) + "] " + catalog.elements[k] + "\n";
    for (size_t i = 0; i < kProfileLines.size(); ++i) {
      profiles += std::string(kProfileLines[i].label) +
                  ProfileMarker(k + 1, static_cast<int>(i) + 1) + "\n";
    }
    std::vector<std::string> names;
    for (int f : NamedFruits(k, 6, fruit_count)) {
      names.push_back(catalog.fruits[f]);
    }
    profiles += "frutti: " + Joined(names, ", ") + "\n";
  }
  return sources;
}

// A private folder under the system's temp folder, removed at the end.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quirnaldo-test.XXXXXX")
            .string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp";
    path_ = pattern;
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  void Write(const std::string& name, const std::string& contents) const {
    std::ofstream(path_ / name, std::ios::binary) << contents;
  }
  void WriteAll(const FixtureSources& sources) const {
    for (const auto& [name, text] : sources.texts) Write(name, text);
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::filesystem::path path_;
};

// `text` with its first `from` replaced by `to`; a test whose fixture lacks
// `from` fails here rather than pass without its fault.
inline std::string Replaced(std::string text, const std::string& from,
                            const std::string& to) {
  const size_t at = text.find(from);
  if (at == std::string::npos) {
    ADD_FAILURE() << "fixture lacks " << from;
    return text;
  }
  return text.replace(at, from.size(), to);
}

// The 1-based number of the line of `text` that holds `part` first.
inline int LineOf(const std::string& text, const std::string& part) {
  const size_t at = text.find(part);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no line holds " << part;
    return 0;
  }
  return 1 +
         static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

// Every problem that `check` finds in `sources` under the small catalog,
// with the file names cut to the source's own name.
inline Problems CheckSmall(const FixtureSources& sources) {
  TempFolder folder;
  folder.WriteAll(sources);
  Problems problems = CheckDataFolder(folder.path(), SmallCatalog());
  for (Problem& problem : problems) {
    problem.file = std::filesystem::path(problem.file).filename().string();
  }
  return problems;
}

// A problem a spoilt source must bring: on the line holding `at` (in the
// spoilt text of `source`), with `what` in its message.
struct ExpectedProblem {
  std::string source;
  std::string at;
  std::string what;
};

// One edit that spoils the small fixture, and the problems it must bring,
// no more and no fewer.
struct Spoiling {
  std::string name;
  std::string source;
  std::string from;
  std::string to;
  std::vector<ExpectedProblem> problems;
};

inline void PrintTo(const Spoiling& spoiling, std::ostream* out) {
  *out << spoiling.name;
}

// Applies `spoiling` to the small fixture and checks what `check` says.
inline void ExpectProblems(const Spoiling& spoiling) {
  FixtureSources sources = ValidSources(SmallCatalog());
  sources[spoiling.source] =
      Replaced(sources[spoiling.source], spoiling.from, spoiling.to);
  const Problems problems = CheckSmall(sources);
  std::ostringstream listing;
  PrintProblems(problems, listing);
  ASSERT_EQ(problems.size(), spoiling.problems.size()) << listing.str();
  for (const ExpectedProblem& expected : spoiling.problems) {
    const int line = LineOf(sources[expected.source], expected.at);
    const bool found = std::any_of(
        problems.begin(), problems.end(), [&](const Problem& problem) {
          return problem.file == expected.source && problem.line == line &&
                 problem.what.find(expected.what) != std::string::npos;
        });
    EXPECT_TRUE(found) << "no " << expected.source << ":" << line << ": "
                       << expected.what << " in\n"
                       << listing.str();
  }
}

}  // namespace quirnaldo::data::testing

#endif  // QUIRNALDO_TESTS_DATA_DATA_FIXTURE_H_
