// The start-up picture, shown on a colour display until a key.
#ifndef QUIRNALDO_CONSOLE_SPLASH_SCREEN_H_
#define QUIRNALDO_CONSOLE_SPLASH_SCREEN_H_

#include <string_view>

#include "console/console.h"

namespace quirnaldo {

// The picture file, read from the current folder.
inline constexpr std::string_view kSplashPictureFile = "frutteto.scr";

// The picture mode in black, green, red and brown, the picture loaded into
// it, and a wait for any key, which is discarded. A picture file that is
// missing or short ends the program through FatalError.
void SplashScreen(Console& console);

}  // namespace quirnaldo

#endif  // QUIRNALDO_CONSOLE_SPLASH_SCREEN_H_
