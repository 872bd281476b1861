// The start-up picture, shown on a colour display until a key.
#ifndef QUIRNALDO_CONSOLE_SPLASH_SCREEN_H_
#define QUIRNALDO_CONSOLE_SPLASH_SCREEN_H_

#include "console/console.h"

namespace quirnaldo {

void SplashScreen(Console& console);

}  // namespace quirnaldo

#endif  // QUIRNALDO_CONSOLE_SPLASH_SCREEN_H_
