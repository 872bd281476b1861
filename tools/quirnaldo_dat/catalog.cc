#include "quirnaldo_dat/catalog.h"

#include <algorithm>
#include <array>

#include "browsers/list_names.h"

namespace quirnaldo::data {

namespace {

template <size_t N>
std::vector<std::string> ToList(const std::array<std::string_view, N>& names) {
  return {names.begin(), names.end()};
}

}  // namespace

const Catalog& ProgramCatalog() {
  static const Catalog catalog{ToList(kFruitNames),
                               ToList(kCharacteristicNames),
                               ToList(kAilmentNames), ToList(kElementNames)};
  return catalog;
}

std::optional<int> NumberInList(const std::vector<std::string>& list,
                                std::string_view name) {
  const auto it = std::find(list.begin(), list.end(), name);
  if (it == list.end()) return std::nullopt;
  return static_cast<int>(it - list.begin()) + 1;
}

bool NamesEntry(std::string_view record_name, std::string_view entry) {
  if (!record_name.starts_with(entry)) return false;
  const std::string_view rest = record_name.substr(entry.size());
  if (rest.empty()) return true;
  return rest.size() > 2 && (rest.starts_with(": ") || rest.starts_with("? ") ||
                             rest.starts_with(" ("));
}

}  // namespace quirnaldo::data
