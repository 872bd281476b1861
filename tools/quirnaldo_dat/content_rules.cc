/*
 * Holds parsed sources against rules of content and appends each breach to the caller's
 * `Problems`; no source is changed, and one finding does not end a check. A line number of 0 marks
 * a field the source does not have, which these checks pass over instead of reporting it twice.
 * CheckWhatTheReaderSees reads the caution list, turns each loaded source into records of shown
 * fields through the ShownOf overloads, and gives them to the checks of grave conditions and
 * comments. Comments are matched to records by the number of the header line, so the first field
 * of a flattened record must carry that line.
 */
#include "quirnaldo_dat/content_rules.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "quirnaldo_dat/cp437_text.h"
#include "quirnaldo_dat/file_io.h"
#include "quirnaldo_dat/key_match.h"
#include "quirnaldo_dat/source_parser.h"

namespace quirnaldo::data {

namespace {

void CheckLinesFilled(const std::string& file,
                      const std::vector<TextLine>& lines, Problems& problems) {
  for (const TextLine& line : lines) {
    // Trim takes away spaces only, so a line of nothing but spaces counts as empty while one that
    // holds any other character is filled.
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
  // Reached only when the lookup failed. Both sides are folded, so "MELA" meets a listed "Mela"
  // and the message offers that spelling; the name is refused all the same.
  for (const std::string& fruit : catalog.fruits) {
    if (FoldCp437(fruit) == FoldCp437(name)) {
      what += " (the list writes " + Quoted(fruit) + ")";
    }
  }
  problems.push_back({file, line, what});
}

// The fruits of one record: each known and named once, from the first field
// on; the fields after the last fruit are blank.
void CheckFruitNames(const std::string& file, int record_line,
                     const std::vector<TextLine>& fruits,
                     const Catalog& catalog, Problems& problems) {
  std::set<std::string> seen;
  for (size_t i = 0; i < fruits.size(); ++i) {
    const TextLine& fruit = fruits[i];
    if (fruit.line == 0 && fruit.text.empty()) continue;  // reported missing
    // A field with text but no line of its own is reported at the record's line.
    const int line = fruit.line != 0 ? fruit.line : record_line;
    if (fruit.text.empty()) {
      // Blank fields at the end are allowed. With "Mela", "", "Pera" the second field is reported
      // as fruit 2; with "Mela", "", "" nothing is.
      const bool named_later = std::any_of(
          fruits.begin() + i + 1, fruits.end(),
          [](const TextLine& later) { return !later.text.empty(); });
      if (named_later) {
        problems.push_back({file, line,
                            "fruit " + std::to_string(i + 1) +
                                " is blank but a later one is not: name the "
                                "fruits from the first field on"});
      }
      continue;
    }
    const std::string name = FruitInField(fruit.text);
    CheckKnownFruit(file, line, name, catalog, problems);
    // The qualifier is already cut off here, so "Mela" and "Mela (tracce)" in one record count as
    // the same fruit named twice. An unknown name goes into the set too, and repeating it gives
    // both problems.
    if (!seen.insert(name).second) {
      problems.push_back(
          {file, line, "fruit " + Quoted(name) + " named twice"});
    }
  }
}

// A reader looks the plant up by its scientific name, so the page gives it
// in brackets: a capitalised genus and a lower-case species, a hybrid's "x"
// between them allowed ("(Prunus avium)", "(Fragaria x ananassa)").
bool HasLatinName(const FruitPage& page) {
  // Static, so the pattern is compiled once, at the first call. The species needs two letters or
  // more, which keeps "(Fragaria x)" from passing with the "x" as its species. The last class lets
  // more text follow the name, as in "(Prunus avium L.)", and the optional hyphen part admits
  // "uva-ursi".
  static const std::regex kLatinName(
      R"(\([A-Z][a-z]+ (x )?[a-z]{2,}(-[a-z]+)?[ ,;)])");
  return std::regex_search(GroupText(page.lines, kCharacteristicLines),
                           kLatinName);
}

// A record's fields as the reader sees them, each with its source line.
std::vector<TextLine> Shown(int line, const std::string& name,
                            const std::vector<TextLine>& rest) {
  // The name goes first, with the header's line: CheckCommentHedges takes `fields.front().line` to
  // find the record's comment, and the list is never empty because of it.
  std::vector<TextLine> fields{{line, name}};
  for (const TextLine& field : rest) {
    if (field.line != 0) fields.push_back(field);
  }
  return fields;
}

// The comment that belongs to each record, by the record's header line: the
// `#` lines right above its header and those inside its body.
std::map<int, std::string> CommentsByHeader(std::string_view text) {
  std::map<int, std::string> comments;
  std::string pending;  // the block since the last line that was not one
  int header = 0;       // the record being read, once a header was seen
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = TrimRight(text.substr(0, end));
    // A last line without a newline gives npos: substr then took all that was left, and removing
    // the whole text ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Counts comment and blank lines too, from 1, since the number must agree with the header
    // lines stored in the parsed records.
    ++number;
    if (line.starts_with("#")) {
      // The blank keeps the last word of one comment line from running into the first word of the
      // next.
      pending += std::string(line.substr(1)) + " ";
    } else if (line.starts_with("[")) {
      header = number;
      comments[header] += pending;
      pending.clear();
    } else if (line.empty()) {
      // A block followed by a blank line stays with the record it is in.
      if (header != 0) comments[header] += pending;
      // Cleared even when no header was seen yet, so an introduction at the top of the file, set
      // off by a blank line, belongs to no record.
      pending.clear();
    } else {
      // A block right above a line of the body is part of the record that line is in.
      if (header != 0) comments[header] += pending;
      pending.clear();
    }
  }
  return comments;
}

// The three overloads bring the record types to one shape, so that CheckCautions can treat them
// alike; here the shown fields are the record's name and its fruits.
std::vector<std::vector<TextLine>> ShownOf(const ListSource& source) {
  std::vector<std::vector<TextLine>> records;
  for (const ListRecord& record : source.records) {
    records.push_back(Shown(record.line, record.name, record.fruits));
  }
  return records;
}

std::vector<std::vector<TextLine>> ShownOf(const FruitSource& source) {
  std::vector<std::vector<TextLine>> records;
  for (const FruitPage& page : source.pages) {
    records.push_back(Shown(page.line, page.name, page.lines));
  }
  return records;
}

// A profile's fruit names are left out: only its name and its text lines become fields.
std::vector<std::vector<TextLine>> ShownOf(const ProfileSource& source) {
  std::vector<std::vector<TextLine>> records;
  for (const ProfileRecord& record : source.records) {
    records.push_back(Shown(record.line, record.name, record.lines));
  }
  return records;
}

// Both rules of cautions on one source, read again for its comments.
void CheckCautions(const std::string& file,
                   const std::vector<std::vector<TextLine>>& records,
                   const CautionList& cautions, Problems& problems) {
  for (const std::vector<TextLine>& fields : records) {
    CheckGraveConditions(file, fields, cautions, problems);
  }
  std::string text;
  std::string error;
  // `file` has to be a path that can be opened, not only a label for messages.
  if (ReadWholeFile(file, text, error)) {
    CheckCommentHedges(file, text, records, cautions, problems);
  }  // a source that cannot be read was reported when it was loaded
}

}  // namespace

std::string FruitInField(const std::string& field) {
  const size_t open = field.find(" (");
  // Both the " (" and a ")" at the very end are needed: "Mela (tracce" comes back whole and is
  // then looked up as it stands. The cut is made at the first " (", whatever brackets follow.
  if (open == std::string::npos || !field.ends_with(")")) return field;
  return field.substr(0, open);
}

void CheckGraveConditions(const std::string& file,
                          const std::vector<TextLine>& fields,
                          const CautionList& cautions, Problems& problems) {
  for (const TextLine& field : fields) {
    const std::string grave = FirstStemIn(cautions.grave, field.text);
    // One qualifier or caution anywhere in the field covers every grave condition in it, and a
    // field gives at most one problem, which quotes the stem returned for it.
    if (grave.empty() || !FirstStemIn(cautions.cautions, field.text).empty()) {
      continue;
    }
    problems.push_back(
        {file, field.line,
         "grave condition " + Quoted(grave) +
             " named with neither a qualifier nor a caution in the same "
             "field (the stems of " +
             std::string(kCautionListName) + ")"});
  }
}

void CheckCommentHedges(const std::string& file, std::string_view text,
                        const std::vector<std::vector<TextLine>>& records,
                        const CautionList& cautions, Problems& problems) {
  const std::map<int, std::string> comments = CommentsByHeader(text);
  for (const std::vector<TextLine>& fields : records) {
    // Needs at least one field in each record, the first with the header's line; a record whose
    // line heads no comment entry is passed over.
    const auto comment = comments.find(fields.front().line);
    if (comment == comments.end()) continue;
    const std::string hedge = FirstStemIn(cautions.hedges, comment->second);
    if (hedge.empty()) continue;
    // One caution in any field is enough, and the record's name counts as a field.
    const bool shown =
        std::any_of(fields.begin(), fields.end(), [&](const TextLine& field) {
          return !FirstStemIn(cautions.cautions, field.text).empty();
        });
    if (!shown) {
      problems.push_back(
          {file, fields.front().line,
           "the comment hedges (" + Quoted(hedge) +
               "), but no field the reader sees does: comments are never "
               "shown"});
    }
  }
}

void CheckKeysDistinct(const ListSource& source, Problems& problems) {
  const auto& records = source.records;
  for (size_t a = 0; a < records.size(); ++a) {
    // Starting at a + 1 compares each pair of records once and never a record with itself, so keys
    // of the same record may overlap. The problem is placed at the keys of the later record.
    for (size_t b = a + 1; b < records.size(); ++b) {
      for (const std::string& key : records[b].keys) {
        for (const std::string& other : records[a].keys) {
          // Tried both ways round, since a key may be found in a longer one that is not found in
          // it. The side searched as text is converted to CP437 first.
          if (!KeyAppears(other, Cp437Lenient(key)) &&
              !KeyAppears(key, Cp437Lenient(other))) {
            continue;
          }
          problems.push_back(
              {source.file, records[b].keys_line,
               "key " + Quoted(key) + " and key " + Quoted(other) + " of " +
                   std::to_string(a + 1) + " " + Quoted(records[a].name) +
                   " find each other: a page that names one subject would "
                   "count for both records"});
        }
      }
    }
  }
}

void CheckWhatTheReaderSees(const std::filesystem::path& folder,
                            const DataSet& data_set, Problems& problems) {
  const std::filesystem::path path = folder / kCautionListName;
  std::string text;
  std::string error;
  if (!ReadWholeFile(path, text, error)) {
    problems.push_back({path.string(), 0, "cannot be read: " + error});
    return;
  }
  const CautionList cautions = ParseCautionList(path.string(), text, problems);
  if (data_set.fruits) {
    CheckCautions(data_set.fruits->file, ShownOf(*data_set.fruits), cautions,
                  problems);
  }
  for (const auto* source :
       {&data_set.characteristics, &data_set.ailments, &data_set.elements}) {
    // The loop runs over pointers to the optionals, so `*source` asks whether the list was loaded
    // and `**source` is the list itself.
    if (*source) {
      CheckCautions((*source)->file, ShownOf(**source), cautions, problems);
    }
  }
  // The element list names one element twice (Sodio, Sodio (sali)), so
  // only the other two lists must keep their keys apart.
  for (const auto* source : {&data_set.characteristics, &data_set.ailments}) {
    if (*source) CheckKeysDistinct(**source, problems);
  }
  // A profile's deficiency lines say what a lack causes, not what fruit
  // cures: only its comments are read.
  if (data_set.profiles) {
    // The empty first member leaves no grave stem to find, while the other two are kept for the
    // hedges.
    CheckCautions(data_set.profiles->file, ShownOf(*data_set.profiles),
                  CautionList{{}, cautions.cautions, cautions.hedges},
                  problems);
  }
}

void CheckFruitPages(const FruitSource& source, Problems& problems) {
  for (const FruitPage& page : source.pages) {
    CheckLinesFilled(source.file, page.lines, problems);
  }
}

void CheckLatinNames(const FruitSource& source, Problems& problems) {
  for (const FruitPage& page : source.pages) {
    // A page with no lines at all has nothing to search and gets no finding here.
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
  // The first declaration wins when a fruit has several; CheckProfiles reports the later ones.
  for (const ShortForm& form : source.short_forms) {
    if (form.full == full_name) return form.short_form;
  }
  return full_name;
}

void CheckProfiles(const ProfileSource& source, const Catalog& catalog,
                   Problems& problems) {
  // Counted in CP437 characters, not bytes: the sources are UTF-8, where an accented letter takes
  // two bytes but fills one place of the field.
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
    // A name of exactly `width` characters still fits, so a short form is accepted only from
    // `width` + 1 on.
    if (Cp437Length(form.full) <= width) {
      report(form.line, Quoted(form.full) + " fits its field of " +
                            std::to_string(width) + " and takes no short form");
    }
    if (Cp437Length(form.short_form) > width) {
      report(form.line, "short form " + Quoted(form.short_form) +
                            " is longer than its field of " +
                            std::to_string(width));
    }
    // The insertion comes first in the condition so that each short form is recorded whatever the
    // second test says. That test refuses a short form that is the full name of some other fruit
    // in the list.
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
      // All names stand on one line of the source, so each gets that line; being other than 0, it
      // keeps a blank name from being taken for a missing field.
      fruits.push_back({record.fruits_line, name});
    }
    CheckFruitNames(source.file, record.line, fruits, catalog, problems);
    // StoredFruitName hands back the name itself when nothing is declared for it, so getting the
    // same name means that no short form exists.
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
