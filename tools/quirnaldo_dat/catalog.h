// The program's own lists, by which the data sources are checked: record N
// of each data file belongs to entry N of its list and carries its name.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_CATALOG_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_CATALOG_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quirnaldo::data {

// The four lists (UTF-8). The element list numbers both the elements file
// and the element profiles. Tests build small catalogs of their own.
struct Catalog {
  std::vector<std::string> fruits;
  std::vector<std::string> characteristics;
  std::vector<std::string> ailments;
  std::vector<std::string> elements;
};

// The lists as the program writes them: 45 fruits, 52 characteristics,
// 52 ailments, 27 elements.
const Catalog& ProgramCatalog();

// The 1-based number of `name` in `list`, if it is there.
std::optional<int> NumberInList(const std::vector<std::string>& list,
                                std::string_view name);

// Whether a record's name field stands for the list's entry `entry`: the
// entry itself, or the entry followed by ": ", "? " or " (" and what the
// list's name cannot say ("Emofilia: nessun frutto la cura"). The few
// list names with a slip or a cut ("Deminaralizzazione") may stand there
// spelled right and in full ("Demineralizzazione: fonti minerali").
bool NamesEntry(std::string_view record_name, std::string_view entry);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_CATALOG_H_
