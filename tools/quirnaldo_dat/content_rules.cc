#include "quirnaldo_dat/content_rules.h"

#include <algorithm>
#include <regex>
#include <set>

#include "quirnaldo_dat/cp437_text.h"
#include "quirnaldo_dat/key_match.h"
#include "quirnaldo_dat/source_parser.h"

namespace quirnaldo::data {

namespace {

void CheckLinesFilled(const std::string& file,
                      const std::vector<TextLine>& lines, Problems& problems) {
  for (const TextLine& line : lines) {
    if (line.line != 0 && Trim(line.text).empty()) {
      problems.push_back({file, line.line, "empty text line"});
    }
  }
}

// "unknown fruit", with the list's spelling when only the case differs.
void CheckKnownFruit(const std::string& file, int line, const std::string& name,
                     const Catalog& catalog, Problems& problems) {
  if (NumberInList(catalog.fruits, name)) return;
  std::string what = "unknown fruit " + Quoted(name) + ": not one of the " +
                     std::to_string(catalog.fruits.size()) +
                     " of the fruit list";
  for (const std::string& fruit : catalog.fruits) {
    if (FoldCp437(fruit) == FoldCp437(name)) {
      what += " (the list writes " + Quoted(fruit) + ")";
    }
  }
  problems.push_back({file, line, what});
}

// The fruits of one record: each filled, known and named once.
void CheckFruitNames(const std::string& file, int record_line,
                     const std::vector<TextLine>& fruits,
                     const Catalog& catalog, Problems& problems) {
  std::set<std::string> seen;
  for (size_t i = 0; i < fruits.size(); ++i) {
    const TextLine& fruit = fruits[i];
    if (fruit.line == 0 && fruit.text.empty()) continue;  // reported missing
    const int line = fruit.line != 0 ? fruit.line : record_line;
    if (fruit.text.empty()) {
      problems.push_back(
          {file, line, "fruit " + std::to_string(i + 1) + " is empty"});
      continue;
    }
    CheckKnownFruit(file, line, fruit.text, catalog, problems);
    if (!seen.insert(fruit.text).second) {
      problems.push_back(
          {file, line, "fruit " + Quoted(fruit.text) + " named twice"});
    }
  }
}

// A reader looks the plant up by its scientific name, so the page gives it
// in brackets: a capitalised genus and a lower-case species, a hybrid's "x"
// between them allowed ("(Prunus avium)", "(Fragaria x ananassa)").
bool HasLatinName(const FruitPage& page) {
  static const std::regex kLatinName(
      R"(\([A-Z][a-z]+ (x )?[a-z]{2,}(-[a-z]+)?[ ,;)])");
  return std::regex_search(GroupText(page.lines, kCharacteristicLines),
                           kLatinName);
}

}  // namespace

void CheckFruitPages(const FruitSource& source, Problems& problems) {
  for (const FruitPage& page : source.pages) {
    CheckLinesFilled(source.file, page.lines, problems);
  }
}

void CheckLatinNames(const FruitSource& source, Problems& problems) {
  for (const FruitPage& page : source.pages) {
    if (!page.lines.empty() && !HasLatinName(page)) {
      problems.push_back(
          {source.file, page.line,
           "no Latin name in the Caratteristiche lines: write genus and "
           "species in brackets, as \"(Prunus avium)\""});
    }
  }
}

void CheckListRecords(const ListSource& source, const Catalog& catalog,
                      Problems& problems) {
  for (const ListRecord& record : source.records) {
    CheckFruitNames(source.file, record.line, record.fruits, catalog, problems);
  }
}

std::string StoredFruitName(const ProfileSource& source,
                            const std::string& full_name) {
  for (const ShortForm& form : source.short_forms) {
    if (form.full == full_name) return form.short_form;
  }
  return full_name;
}

void CheckProfiles(const ProfileSource& source, const Catalog& catalog,
                   Problems& problems) {
  const int width = InfoOf(SourceKind::kProfiles).fruit_width;
  const auto report = [&](int line, std::string what) {
    problems.push_back({source.file, line, std::move(what)});
  };
  std::set<std::string> declared;
  std::set<std::string> short_forms;
  for (const ShortForm& form : source.short_forms) {
    CheckKnownFruit(source.file, form.line, form.full, catalog, problems);
    if (!declared.insert(form.full).second) {
      report(form.line, "second short form of " + Quoted(form.full));
    }
    if (Cp437Length(form.full) <= width) {
      report(form.line, Quoted(form.full) + " fits its field of " +
                            std::to_string(width) + " and takes no short form");
    }
    if (Cp437Length(form.short_form) > width) {
      report(form.line, "short form " + Quoted(form.short_form) +
                            " is longer than its field of " +
                            std::to_string(width));
    }
    if (!short_forms.insert(form.short_form).second ||
        (NumberInList(catalog.fruits, form.short_form) &&
         form.short_form != form.full)) {
      report(form.line, "short form " + Quoted(form.short_form) +
                            " already stands for another fruit");
    }
  }
  for (const ProfileRecord& record : source.records) {
    CheckLinesFilled(source.file, record.lines, problems);
    if (record.fruits_line == 0) continue;
    std::vector<TextLine> fruits;
    for (const std::string& name : record.fruits) {
      fruits.push_back({record.fruits_line, name});
    }
    CheckFruitNames(source.file, record.line, fruits, catalog, problems);
    for (const std::string& name : record.fruits) {
      // A declared short form that is too long is refused where declared.
      if (Cp437Length(name) > width && StoredFruitName(source, name) == name) {
        report(record.fruits_line,
               Quoted(name) + " is longer than the field of " +
                   std::to_string(width) + " and has no \"breve:\" line");
      }
    }
  }
}

}  // namespace quirnaldo::data
