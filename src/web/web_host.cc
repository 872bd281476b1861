#include "web/web_host.h"

#include <unistd.h>

#include <cstdio>
#include <exception>

#include "console/file_notes.h"
#include "console/key_reader.h"
#include "console/text_screen.h"
#include "vt/pc_palette.h"
#include "web/page.h"
#include "web/page_key_source.h"
#include "web/page_screen.h"

namespace quirnaldo {

namespace {

// Where the data files and the picture are packaged with the program.
constexpr const char* kDataFolder = "/data";
constexpr int kHostFailureStatus = 1;

int RunOnPage(ConsoleProgram program) {
  // The page shows the exact VGA colours.
  SetPagePalette(kVgaPalette);
  BrowserPage browser;
  PageScreen page(browser);
  page.SetGeometry(PageGeometry());
  TextScreen screen(DisplayKind::kColour);
  PageKeySource source(screen, page);
  KeyReader keys(source);
  // The page's data is packaged whole and read-only: there is nothing to
  // tell about missing or created files afterwards.
  FileNotes files;
  Console console{screen, keys, files};
  const int status = program(console);
  source.Show();
  return status;
}

}  // namespace

int RunWebHost(ConsoleProgram program) {
  int status = kHostFailureStatus;
  if (chdir(kDataFolder) != 0) {
    std::fprintf(stderr, "quirnaldo: the data folder %s is missing\n",
                 kDataFolder);
  } else {
    try {
      status = RunOnPage(program);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "quirnaldo: %s\n", error.what());
    }
  }
  EndOnPage(status);
  return status;
}

}  // namespace quirnaldo
