// The rules within one source beyond its form: every fruit named is one of
// the fruit list, every text line is filled, a record names its fruits from
// the first field on and none twice, and the short forms of the element
// profiles are declared once each and fit their field; and the editor's
// rules of what the reader sees: every fruit page gives the plant's Latin
// name, a grave condition is never named without a qualifier or a caution
// in the same field, a hedge is never only a comment, and a key finds one
// record only.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_CONTENT_RULES_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_CONTENT_RULES_H_

#include <filesystem>
#include <optional>
#include <string>

#include "quirnaldo_dat/catalog.h"
#include "quirnaldo_dat/caution_list.h"
#include "quirnaldo_dat/data_set.h"
#include "quirnaldo_dat/data_sources.h"
#include "quirnaldo_dat/problem.h"

namespace quirnaldo::data {

void CheckFruitPages(const FruitSource& source, Problems& problems);
// A rule of content, not of form: `check` applies it, `build` does not.
void CheckLatinNames(const FruitSource& source, Problems& problems);
void CheckListRecords(const ListSource& source, const Catalog& catalog,
                      Problems& problems);
void CheckProfiles(const ProfileSource& source, const Catalog& catalog,
                   Problems& problems);

// The fruit a list record's field names: the field without the qualifier
// in brackets that may follow the name ("Mela (tracce)" names "Mela").
std::string FruitInField(const std::string& field);

// The rules of what the reader sees, as `check` applies them: the grave
// conditions (the caution list read from `folder`), the hedges of the
// comments (each source read again for them) and the keys of each list.
void CheckWhatTheReaderSees(const std::filesystem::path& folder,
                            const DataSet& data_set, Problems& problems);

// A grave condition of `cautions` named in a field of `fields` with no
// qualifier or caution in that field.
void CheckGraveConditions(const std::string& file,
                          const std::vector<TextLine>& fields,
                          const CautionList& cautions, Problems& problems);

// Each record's comment that hedges (a `commento:` stem) asks for a caution
// in one of the record's shown fields; `text` is the source as written.
void CheckCommentHedges(const std::string& file, std::string_view text,
                        const std::vector<std::vector<TextLine>>& records,
                        const CautionList& cautions, Problems& problems);

// No key of a list's record also finds a key of another record, so that a
// page that names one subject counts for that record alone.
void CheckKeysDistinct(const ListSource& source, Problems& problems);

// What the element profiles store for a fruit: its declared short form, or
// the full name when none is declared.
std::string StoredFruitName(const ProfileSource& source,
                            const std::string& full_name);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_CONTENT_RULES_H_
