/*
 * Switches the screen to picture mode before loading the file, because that switch clears the
 * picture memory into which the image is then copied.
 */
#include "console/splash_screen.h"

#include "console/screen_image.h"

namespace quirnaldo {

namespace {
constexpr int kBlackBackground = 0;
// Even: green, red and brown.
constexpr int kOrchardPalette = 4;
}  // namespace

void SplashScreen(Console& console) {
  TextScreen& screen = console.screen;
  screen.SetGraphicsMode();
  screen.SetGraphicsColors(kBlackBackground, kOrchardPalette);
  LoadScreenImage(screen, kSplashPictureFile);
  console.keys.WaitKey();
}

}  // namespace quirnaldo
