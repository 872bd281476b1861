// The five sources of a data folder, read together, and the two passes over
// them: the rules that `build` enforces and the whole set that `check` adds.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_DATA_SET_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_DATA_SET_H_

#include <filesystem>
#include <optional>
#include <string>

#include "quirnaldo_dat/catalog.h"
#include "quirnaldo_dat/data_sources.h"
#include "quirnaldo_dat/problem.h"

namespace quirnaldo::data {

// A source that could not be read stays empty.
struct DataSet {
  std::optional<FruitSource> fruits;
  std::optional<ListSource> characteristics;
  std::optional<ListSource> ailments;
  std::optional<ListSource> elements;
  std::optional<ProfileSource> profiles;
  // Why each source that stays empty could not be read.
  Problems unreadable;
};

// Reads and parses the five sources of `folder`; a missing or unreadable
// source is a problem. File names in problems are `folder` / source name.
DataSet LoadDataSet(const std::filesystem::path& folder, const Catalog& catalog,
                    Problems& problems);

// Parses one source text of `kind` into `data_set`.
void ParseInto(DataSet& data_set, SourceKind kind, const std::string& file,
               std::string_view text, const Catalog& catalog,
               Problems& problems);

// The rules of each source on its own (the fruit names, filled lines, all
// fruits named once, the short forms), after the form checked by parsing.
void CheckSources(const DataSet& data_set, const Catalog& catalog,
                  Problems& problems);

// The rules between the sources: each record that names a fruit is listed by
// that fruit's page, and each record a page lists has a key in the page.
void CheckCrossReferences(const DataSet& data_set, const Catalog& catalog,
                          Problems& problems);

// The whole set of rules, as `check` applies them: those of the sources,
// the Latin name on every fruit page, the cross-references and the rules of
// what the reader sees (with the caution list of `folder`).
Problems CheckDataFolder(const std::filesystem::path& folder,
                         const Catalog& catalog);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_DATA_SET_H_
