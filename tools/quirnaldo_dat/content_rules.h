// The rules within one source beyond its form: every fruit named is one of
// the fruit list, every text line is filled, every record names all its
// fruits and none twice, and the short forms of the element profiles are
// declared once each and fit their field; and the editor's rule that every
// fruit page gives the plant's Latin name.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_CONTENT_RULES_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_CONTENT_RULES_H_

#include <optional>
#include <string>

#include "quirnaldo_dat/catalog.h"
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

// What the element profiles store for a fruit: its declared short form, or
// the full name when none is declared.
std::string StoredFruitName(const ProfileSource& source,
                            const std::string& full_name);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_CONTENT_RULES_H_
