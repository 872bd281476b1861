// Where a Debian machine keeps a console font with the PC's glyphs.
#ifndef QUIRNALDO_TOOLS_SCREENSHOTS_CONSOLE_FONT_PATH_H_
#define QUIRNALDO_TOOLS_SCREENSHOTS_CONSOLE_FONT_PATH_H_

#include <optional>
#include <string>
#include <string_view>

namespace quirnaldo::screenshots {

// The IBM VGA font with its full CP437 table (Debian package console-data),
// then the VGA-derived one of console-setup-linux, which lacks a few block
// and symbol glyphs.
inline constexpr std::string_view kConsoleFontCandidates[] = {
    "/usr/share/consolefonts/default8x16.psf.gz",
    "/usr/share/consolefonts/Uni2-VGA16.psf.gz",
};

// The first candidate that is installed.
std::optional<std::string> FindConsoleFont();

}  // namespace quirnaldo::screenshots

#endif  // QUIRNALDO_TOOLS_SCREENSHOTS_CONSOLE_FONT_PATH_H_
