/*
 * Loads the sources of a folder into one DataSet and checks them, first each by itself and then
 * against one another, adding what it finds to one list of problems. Loading comes first and
 * leaves a source that cannot be read as an empty optional, which the later passes test before
 * use. The cross-references run both ways between fruit pages and lists, steered by Reference
 * constants that tie a page's number list to the groups of lines where keys are sought. Fruits and
 * records are numbered by position from 1, hence the steps between number and index.
 */
#include "quirnaldo_dat/data_set.h"

#include <algorithm>

#include "quirnaldo_dat/content_rules.h"
#include "quirnaldo_dat/file_io.h"
#include "quirnaldo_dat/key_match.h"
#include "quirnaldo_dat/source_parser.h"

namespace quirnaldo::data {

namespace {

// One kind of record that names fruits, with the fruit-page line that must
// list it back and the page groups where its keys must appear.
struct Reference {
  std::string_view what;  // "characteristic", ...
  std::string_view key;   // the fruit page's key line
  // A pointer to member, read as `page.*list`, which lets the same functions work on any of the
  // page's number lists.
  NumberList FruitPage::*list;
  std::vector<LineGroup> groups;
  // Used only in messages; it has to be changed together with `groups`.
  std::string_view group_names;
};

// Two groups are searched, and a key found in either of them is enough.
const Reference kCharacteristicReference{"characteristic",
                                         kCharacteristicsKey,
                                         &FruitPage::characteristics,
                                         {kCharacteristicLines, kPropertyLines},
                                         "Caratteristiche or Proprietà lines"};
const Reference kAilmentReference{"ailment",
                                  kAilmentsKey,
                                  &FruitPage::ailments,
                                  {kAilmentLines},
                                  "Affezioni curate lines"};
// Serves the element list and the profiles as well, whose fruits must be listed back under the
// same numbers.
const Reference kElementReference{"element",
                                  kElementsKey,
                                  &FruitPage::elements,
                                  {kElementLines},
                                  "Elementi contenuti lines"};

std::string At(const std::string& file, int line) {
  // Drops the folder: "dati/frutta.txt" and 12 give "frutta.txt:12". Without a slash, npos + 1
  // wraps round to 0 and the whole name is kept.
  return file.substr(file.find_last_of('/') + 1) + ":" + std::to_string(line);
}

const FruitPage* PageOf(const FruitSource& fruits, const Catalog& catalog,
                        const std::string& name) {
  const std::optional<int> number = NumberInList(catalog.fruits, name);
  // Pages are found by the fruit's position in the catalog, so they must stand in its order. A
  // source with fewer pages than the catalog has fruits gives null for the rest. The pointer
  // returned points into `fruits` and lasts no longer than its pages.
  if (!number || *number > static_cast<int>(fruits.pages.size())) {
    return nullptr;
  }
  return &fruits.pages[*number - 1];
}

// When record `number` names fruit `name`, the fruit's page lists it.
void CheckListedBack(const FruitSource& fruits, const Catalog& catalog,
                     const Reference& reference, const std::string& file,
                     int line, int number, const std::string& name,
                     Problems& problems) {
  const FruitPage* page = PageOf(fruits, catalog, name);
  if (page == nullptr) return;  // an unknown fruit, refused on its own
  const NumberList& list = page->*reference.list;
  if (list.line == 0) return;  // refused as missing
  // The page lists numbers, not names: if record 3 names "Mela" and that page lists 1 and 5, the
  // problem says that the line lacks 3.
  if (std::find(list.numbers.begin(), list.numbers.end(), number) !=
      list.numbers.end()) {
    return;
  }
  // Placed at the record that names the fruit, with the place of the page's line in the text,
  // since either of the two may be the one to change.
  problems.push_back(
      {file, line,
       std::string(reference.what) + " " + std::to_string(number) + " names " +
           Quoted(name) + ", whose " +
           Quoted(std::string(reference.key) + ":") + " line (" +
           At(fruits.file, list.line) + ") lacks " + std::to_string(number)});
}

void CheckListedBack(const FruitSource& fruits, const ListSource& source,
                     const Catalog& catalog, const Reference& reference,
                     Problems& problems) {
  for (size_t k = 0; k < source.records.size(); ++k) {
    for (const TextLine& fruit : source.records[k].fruits) {
      // A field that is not in the source names no fruit. One that is there but blank goes on and
      // ends in PageOf, which finds no page for it.
      if (fruit.line == 0) continue;
      CheckListedBack(fruits, catalog, reference, source.file, fruit.line,
                      static_cast<int>(k + 1), FruitInField(fruit.text),
                      problems);
    }
  }
}

// For every number a page lists, one of that record's keys is on the page.
void CheckKeysOnPages(const FruitSource& fruits, const ListSource& source,
                      const Reference& reference, Problems& problems) {
  for (const FruitPage& page : fruits.pages) {
    const NumberList& list = page.*reference.list;
    // Gathered once for each page and then searched for every number the page lists.
    std::vector<std::string> texts;
    for (const LineGroup& group : reference.groups) {
      texts.push_back(GroupText(page.lines, group));
    }
    for (int number : list.numbers) {
      // A number past the last record has no keys to look for.
      if (number > static_cast<int>(source.records.size())) continue;
      const ListRecord& record = source.records[number - 1];
      // Without a line of keys there is nothing to seek, and the message below would have no place
      // to point to.
      if (record.keys_line == 0 || AnyKeyAppears(record.keys, texts)) {
        continue;
      }
      std::string keys;
      for (const std::string& key : record.keys) {
        // Only the keys after the first get a bar before them, so two keys a and b are shown as
        // "a|b".
        keys += (keys.empty() ? "" : "|") + key;
      }
      problems.push_back(
          {fruits.file, list.line,
           std::string(reference.what) + " " + std::to_string(number) + " " +
               Quoted(record.name) + " is listed, but none of its keys (" +
               Visible(keys, kQuotedLength) + ", " +
               At(source.file, record.keys_line) + ") appears in the " +
               std::string(reference.group_names)});
    }
  }
}

std::optional<std::string> ReadSource(const std::filesystem::path& path,
                                      DataSet& data_set, Problems& problems) {
  std::string text;
  std::string error;
  if (!ReadWholeFile(path, text, error)) {
    // Kept in two places: among the problems to report, and in the data set as the reason why this
    // source stays empty.
    const Problem unreadable{path.string(), 0, "cannot be read: " + error};
    problems.push_back(unreadable);
    data_set.unreadable.push_back(unreadable);
    return std::nullopt;
  }
  return text;
}

}  // namespace

void ParseInto(DataSet& data_set, SourceKind kind, const std::string& file,
               std::string_view text, const Catalog& catalog,
               Problems& problems) {
  // Replaces the member for `kind` and leaves the others as they are. The three lists share one
  // parser, which is told by `kind` which of them it reads.
  switch (kind) {
    case SourceKind::kFruits:
      data_set.fruits = ParseFruitSource(file, text, catalog, problems);
      break;
    case SourceKind::kCharacteristics:
      data_set.characteristics =
          ParseListSource(kind, file, text, catalog, problems);
      break;
    case SourceKind::kAilments:
      data_set.ailments = ParseListSource(kind, file, text, catalog, problems);
      break;
    case SourceKind::kElements:
      data_set.elements = ParseListSource(kind, file, text, catalog, problems);
      break;
    case SourceKind::kProfiles:
      data_set.profiles = ParseProfileSource(file, text, catalog, problems);
      break;
  }
}

DataSet LoadDataSet(const std::filesystem::path& folder, const Catalog& catalog,
                    Problems& problems) {
  DataSet data_set;
  for (const KindInfo& info : kKinds) {
    const std::filesystem::path path = folder / info.source_name;
    // A source that cannot be read is skipped and the loop goes on, so one missing file does not
    // hide the problems of the others.
    if (const std::optional<std::string> text =
            ReadSource(path, data_set, problems)) {
      ParseInto(data_set, info.kind, path.string(), *text, catalog, problems);
    }
  }
  return data_set;
}

void CheckSources(const DataSet& data_set, const Catalog& catalog,
                  Problems& problems) {
  if (data_set.fruits) CheckFruitPages(*data_set.fruits, problems);
  for (const auto* source :
       {&data_set.characteristics, &data_set.ailments, &data_set.elements}) {
    if (*source) CheckListRecords(**source, catalog, problems);
  }
  if (data_set.profiles) CheckProfiles(*data_set.profiles, catalog, problems);
}

void CheckCrossReferences(const DataSet& data_set, const Catalog& catalog,
                          Problems& problems) {
  // Every rule below compares something with the fruit pages, so without them there is nothing to
  // do.
  if (!data_set.fruits) return;
  const FruitSource& fruits = *data_set.fruits;
  // Pairs of pointers, so that the sources are not copied; the first points to the optional, which
  // may be empty.
  const std::pair<const std::optional<ListSource>*, const Reference*> lists[] =
      {{&data_set.characteristics, &kCharacteristicReference},
       {&data_set.ailments, &kAilmentReference},
       {&data_set.elements, &kElementReference}};
  for (const auto& [source, reference] : lists) {
    if (!*source) continue;
    // The two calls are the two directions: from a record to the pages of its fruits, then from a
    // page to the records it lists.
    CheckListedBack(fruits, **source, catalog, *reference, problems);
    CheckKeysOnPages(fruits, **source, *reference, problems);
  }
  if (data_set.profiles) {
    const ProfileSource& profiles = *data_set.profiles;
    // Profiles are checked in one direction only. The profile at index k is taken as element k +
    // 1, so the profiles must stand in the order of the element list.
    for (size_t k = 0; k < profiles.records.size(); ++k) {
      for (const std::string& name : profiles.records[k].fruits) {
        if (name.empty()) continue;
        CheckListedBack(fruits, catalog, kElementReference, profiles.file,
                        profiles.records[k].fruits_line,
                        static_cast<int>(k + 1), name, problems);
      }
    }
  }
}

Problems CheckDataFolder(const std::filesystem::path& folder,
                         const Catalog& catalog) {
  Problems problems;
  // Has to come first, as the passes after it work on what it loaded. Problems stay in the order
  // of the passes, those of reading and parsing ahead of the rest.
  const DataSet data_set = LoadDataSet(folder, catalog, problems);
  CheckSources(data_set, catalog, problems);
  if (data_set.fruits) CheckLatinNames(*data_set.fruits, problems);
  CheckCrossReferences(data_set, catalog, problems);
  // Takes the folder too, because it reads the caution list from there.
  CheckWhatTheReaderSees(folder, data_set, problems);
  return problems;
}

}  // namespace quirnaldo::data
