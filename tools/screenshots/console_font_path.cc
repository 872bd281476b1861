/*
 * Tries the candidate paths in their listed order and returns the first that exists, or nothing
 * when none does.
 */
#include "console_font_path.h"

#include <filesystem>

namespace quirnaldo::screenshots {

std::optional<std::string> FindConsoleFont() {
  for (std::string_view candidate : kConsoleFontCandidates) {
    if (std::filesystem::exists(candidate)) return std::string(candidate);
  }
  return std::nullopt;
}

}  // namespace quirnaldo::screenshots
