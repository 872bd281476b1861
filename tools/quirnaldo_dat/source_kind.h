// The five data files and their sources: names, record lengths, field widths
// and the fixed line labels of each source.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_SOURCE_KIND_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_SOURCE_KIND_H_

#include <array>
#include <optional>
#include <string_view>

namespace quirnaldo::data {

enum class SourceKind {
  kFruits,
  kCharacteristics,
  kAilments,
  kElements,
  kProfiles,
};

struct KindInfo {
  SourceKind kind;
  std::string_view source_name;  // under the source folder
  std::string_view binary_name;  // as the program opens it
  int record_length;
  int name_width;
  int fruit_count;  // fruits a record names (0 for the fruit pages)
  int fruit_width;
};

inline constexpr std::array<KindInfo, 5> kKinds = {{
    {SourceKind::kFruits, "frutta.txt", "FRUTTA.DAT", 730, 15, 0, 0},
    {SourceKind::kCharacteristics, "carafru.txt", "CARAFRU.DAT", 120, 40, 5,
     15},
    {SourceKind::kAilments, "affefru.txt", "AFFEFRU.DAT", 125, 35, 6, 15},
    {SourceKind::kElements, "elecofru.txt", "Elecofru.dat", 100, 20, 5, 15},
    {SourceKind::kProfiles, "carefru.txt", "CAREFRU.DAT", 600, 15, 6, 10},
}};

const KindInfo& InfoOf(SourceKind kind);

// The kind whose binary or source file name is `file_name` (the last path
// component), compared without regard to case; or whose source stem
// ("frutta", "carafru", ...) it is.
std::optional<SourceKind> KindFromName(std::string_view file_name);

// A labelled text line of a page: the label part (up to and including the
// "|" and its following blank) and the width of its field.
struct TextLineSpec {
  std::string_view label;
  int width;
};

// The 13 lines of a fruit page, in record order.
inline constexpr std::array<TextLineSpec, 13> kFruitPageLines = {{
    {"Caratteristiche    | ", 55},
    {"                   | ", 55},
    {"                   | ", 55},
    {"Proprietà          | ", 55},
    {"                   | ", 55},
    {"                   | ", 55},
    {"Elementi contenuti | ", 55},
    {"                   | ", 55},
    {"Affezioni curate   | ", 55},
    {"                   | ", 55},
    {"Modo di impiego    | ", 55},
    {"                   | ", 55},
    {"Organi interessati | ", 55},
}};

// Which page lines each group of a fruit page covers: [first, first+count).
struct LineGroup {
  int first;
  int count;
};
inline constexpr LineGroup kCharacteristicLines{0, 3};
inline constexpr LineGroup kPropertyLines{3, 3};
inline constexpr LineGroup kElementLines{6, 2};
inline constexpr LineGroup kAilmentLines{8, 2};
inline constexpr LineGroup kUseLines{10, 2};
inline constexpr LineGroup kOrganLines{12, 1};
inline constexpr std::array<LineGroup, 6> kFruitPageGroups = {
    kCharacteristicLines, kPropertyLines, kElementLines,
    kAilmentLines,        kUseLines,      kOrganLines};

// The 7 lines of an element profile: characteristics, then deficiency.
inline constexpr std::array<TextLineSpec, 7> kProfileLines = {{
    {"Caratteristiche | ", 60},
    {"                | ", 60},
    {"                | ", 60},
    {"                | ", 60},
    {"Carenza         | ", 60},
    {"                | ", 60},
    {"                | ", 60},
}};
inline constexpr std::array<LineGroup, 2> kProfileGroups = {{{0, 4}, {4, 3}}};

// The key lines of each source. The first three, "chiavi" and "fonte" only
// serve the checker; "frutti" and "breve" carry data of the binary file.
inline constexpr std::string_view kCharacteristicsKey = "caratteristiche";
inline constexpr std::string_view kAilmentsKey = "affezioni";
inline constexpr std::string_view kElementsKey = "elementi";
inline constexpr std::string_view kKeysKey = "chiavi";
// The published table or study an element's fruits were chosen from.
inline constexpr std::string_view kSourceKey = "fonte";
inline constexpr std::string_view kFruitsKey = "frutti";
inline constexpr std::string_view kShortFormKey = "breve";

inline constexpr std::array<std::string_view, 5> kCheckerOnlyKeys = {
    kCharacteristicsKey, kAilmentsKey, kElementsKey, kKeysKey, kSourceKey};

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_SOURCE_KIND_H_
