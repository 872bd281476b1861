// The file name of a record's page, made from its name: "Fico d'India"
// gives "fico-d-india", "Acidità del sangue" "acidita-del-sangue".
#ifndef QUIRNALDO_TOOLS_BOOK_SLUG_H_
#define QUIRNALDO_TOOLS_BOOK_SLUG_H_

#include <string>
#include <string_view>

namespace quirnaldo::book {

// Small ASCII letters and digits, the words joined by "-"; an accented
// letter gives its letter. An empty result is a FatalError.
std::string Slug(std::string_view utf8_name);

// The text (UTF-8) in small letters without accents, as search compares it.
std::string Folded(std::string_view utf8);

}  // namespace quirnaldo::book

#endif  // QUIRNALDO_TOOLS_BOOK_SLUG_H_
