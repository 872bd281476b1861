// A binary data file printed back as its source, in the normal form.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_SOURCE_DUMPER_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_SOURCE_DUMPER_H_

#include <string>
#include <string_view>
#include <vector>

#include "quirnaldo_dat/data_sources.h"
#include "quirnaldo_dat/source_kind.h"

namespace quirnaldo::data {

// The source of `bytes`, a whole number of `kind`'s records. For the element
// profiles, `short_forms` (the source's `breve:` lines) are printed first and
// map the stored 10-character fruits back to their full names; without them
// the fruits are printed as stored.
std::string DumpSource(SourceKind kind, std::string_view bytes,
                       const std::vector<ShortForm>& short_forms = {});

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_SOURCE_DUMPER_H_
