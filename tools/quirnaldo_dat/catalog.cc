#include "quirnaldo_dat/catalog.h"

#include <algorithm>
#include <array>

#include "browsers/list_names.h"

namespace quirnaldo::data {

namespace {

// The list names the program writes with a slip or a cut that a record's
// own name field, with room to spare, may write out in full and spelled
// right.
struct Respelling {
  std::string_view listed;
  std::string_view spelled;
};
constexpr std::array<Respelling, 4> kRespellings{{
    {"Antidiarrotico", "Antidiarroico"},
    {"Deminaralizzazione", "Demineralizzazione"},
    {"Eliminatore cristalli articolaz.", "Eliminatore cristalli articolari"},
    {"Equilibratore funz.intestinale", "Equilibratore funzione intestinale"},
}};

// Whether `record_name` is `head`, or `head` followed by ": ", "? " or " ("
// and more.
bool BeginsWith(std::string_view record_name, std::string_view head) {
  if (!record_name.starts_with(head)) return false;
  const std::string_view rest = record_name.substr(head.size());
  if (rest.empty()) return true;
  return rest.size() > 2 && (rest.starts_with(": ") || rest.starts_with("? ") ||
                             rest.starts_with(" ("));
}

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
  if (BeginsWith(record_name, entry)) return true;
  const auto it =
      std::find_if(kRespellings.begin(), kRespellings.end(),
                   [entry](const Respelling& r) { return r.listed == entry; });
  return it != kRespellings.end() && BeginsWith(record_name, it->spelled);
}

}  // namespace quirnaldo::data
