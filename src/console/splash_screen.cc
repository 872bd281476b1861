#include "console/splash_screen.h"

namespace quirnaldo {

// Not built yet: the menu is drawn again at once.
void SplashScreen(Console& /*console*/) {}

}  // namespace quirnaldo
