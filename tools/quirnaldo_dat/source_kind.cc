/*
 * Finds the table entry of a data kind, either by its enum value or by a file name in one of three
 * accepted spellings.
 */
#include "quirnaldo_dat/source_kind.h"

#include "console/fatal_error.h"
#include "records/case_variant.h"

namespace quirnaldo::data {

namespace {

// The label tables must have one entry per text line of the record, or fields would be read at
// wrong offsets.
static_assert(std::ssize(kFruitPageLines) == kFruitRecord.line_count &&
              std::ssize(kProfileLines) == kElementProfileRecord.line_count);

// A name without a dot is its own stem.
std::string_view Stem(std::string_view file_name) {
  return file_name.substr(0, file_name.find('.'));
}

}  // namespace

const KindInfo& InfoOf(SourceKind kind) {
  for (const KindInfo& info : kKinds) {
    if (info.kind == kind) return info;
  }
  throw FatalError("unknown data kind", {"DATKIND", 0, 1});
}

std::optional<SourceKind> KindFromName(std::string_view file_name) {
  const size_t slash = file_name.find_last_of('/');
  if (slash != std::string_view::npos) file_name.remove_prefix(slash + 1);
  for (const KindInfo& info : kKinds) {
    if (SameNameIgnoringCase(file_name, info.binary_name) ||
        SameNameIgnoringCase(file_name, info.source_name) ||
        SameNameIgnoringCase(file_name, Stem(info.source_name))) {
      return info.kind;
    }
  }
  return std::nullopt;
}

}  // namespace quirnaldo::data
