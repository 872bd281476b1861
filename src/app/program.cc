/*
 * Runs the start-up, then alternates between the main menu and the chosen screen until the exit
 * choice. The screens share one Console and return normally to get back to the menu. FatalError
 * and InputClosed instead unwind through the open screen to RunProgram, which turns them into the
 * exit status.
 */
#include "app/program.h"

#include "app/main_menu.h"
#include "browsers/ailment_browser.h"
#include "browsers/characteristic_browser.h"
#include "browsers/element_browser.h"
#include "browsers/element_profile_view.h"
#include "browsers/fruit_browser.h"
#include "console/fatal_error.h"
#include "console/splash_screen.h"
#include "pages/intro_pages.h"
#include "pages/preparation_pages.h"

namespace quirnaldo {

namespace {

using Screen = void (*)(Console&);

// Choices 1-7 of the main menu, in order.
constexpr Screen kMenuScreens[] = {
    IntroPages,     FruitBrowser,       CharacteristicBrowser, AilmentBrowser,
    ElementBrowser, ElementProfileView, PreparationPages,
};

void StartUp(Console& console) {
  if (console.screen.display_kind() == DisplayKind::kColour) {
    SplashScreen(console);
  }
  console.screen.SetTextMode();
  console.screen.ClearScreen();
}

void RunMenu(Console& console) {
  for (;;) {
    const int choice = MainMenu(console);
    if (choice == kExitChoice) {
      console.screen.ClearScreen();
      return;
    }
    // Choice 1 takes entry 0 and choice 7 entry 6; choice 8 has already returned, so the index
    // stays inside the table.
    kMenuScreens[choice - 1](console);
  }
}

}  // namespace

int RunProgram(Console& console) {
  try {
    StartUp(console);
    RunMenu(console);
    return 0;
  } catch (const FatalError& error) {
    if (!error.missing_file().empty()) {
      console.files.NoteMissing(error.missing_file());
    }
    ReportFatalError(console.screen, console.keys, error);
    return kFatalExitStatus;
  } catch (const InputClosed&) {
    return 0;
  }
}

}  // namespace quirnaldo
