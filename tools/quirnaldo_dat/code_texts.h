// The texts of the program's own screens, read from its C++ sources for the
// spell check: every string literal outside comments and #include lines,
// escapes resolved, with the line where it starts. Left out: literals that
// are file names ("FRUTTA.DAT") and the messages of errors (the arguments
// of FatalError and the standard exceptions), which no user reads.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_CODE_TEXTS_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_CODE_TEXTS_H_

#include <string>
#include <string_view>
#include <vector>

#include "quirnaldo_dat/spell_check.h"

namespace quirnaldo::data {

std::vector<SpelledText> CodeTexts(const std::string& file,
                                   std::string_view code);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_CODE_TEXTS_H_
