// Reads the data sources (UTF-8 text) into their records. Each reader adds
// every fault of the source's form to `problems`, naming file and line:
// headers (numbering and the list's names), the record count, line labels,
// key lines, texts longer than their fields and characters outside CP437.
// It reads on past every fault, so that one run lists them all.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_SOURCE_PARSER_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_SOURCE_PARSER_H_

#include <string_view>

#include "quirnaldo_dat/catalog.h"
#include "quirnaldo_dat/data_sources.h"
#include "quirnaldo_dat/problem.h"

namespace quirnaldo::data {

FruitSource ParseFruitSource(std::string_view file, std::string_view text,
                             const Catalog& catalog, Problems& problems);

// `kind` is kCharacteristics, kAilments or kElements.
ListSource ParseListSource(SourceKind kind, std::string_view file,
                           std::string_view text, const Catalog& catalog,
                           Problems& problems);

ProfileSource ParseProfileSource(std::string_view file, std::string_view text,
                                 const Catalog& catalog, Problems& problems);

// The list whose names head the records of `kind`'s source.
const std::vector<std::string>& RecordNames(SourceKind kind,
                                            const Catalog& catalog);

// Characters of UTF-8 text: its length in CP437 bytes.
int Cp437Length(std::string_view utf8);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_SOURCE_PARSER_H_
