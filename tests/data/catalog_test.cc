// The lists the data are checked against are the lists the program shows:
// record N of each source must carry the name of entry N on its screen.
#include "quirnaldo_dat/catalog.h"

#include <gtest/gtest.h>

#include <functional>

#include "browsers/ailment_browser.h"
#include "browsers/characteristic_browser.h"
#include "browsers/element_browser.h"
#include "browsers/fruit_browser.h"
#include "browsers/list_screen.h"
#include "support/scripted_keys.h"
#include "support/temp_folder.h"
#include "support/wait_recorder.h"

namespace quirnaldo {
namespace {

class CatalogTest : public testing::TempFolderTest {
 protected:
  // Every row of every screen the browser shows for `keys` (and M to leave).
  std::string ShownText(const std::function<void(Console&)>& browser,
                        const std::string& keys) {
    testing::MemoryConsole m;
    testing::WaitRecorder seen(m);
    m.script.AddTyped(keys + "m");
    browser(m.console);
    std::string text;
    for (size_t wait = 0; wait < seen.waits(); ++wait) {
      for (int row = 1; row <= 25; ++row) {
        text += testing::ScreenText(seen.Screen(wait), row) + "\n";
      }
    }
    return text;
  }
};

// A record's name field stands for its entry: the list's name, then what
// the name cannot say; a name with a slip may be written right instead.
TEST(NamesEntryTest, ListNameOrItsRightSpellingThenAQualifier) {
  struct Case {
    std::string_view record_name;
    std::string_view entry;
    bool names;
  };
  for (const Case& c : {
           Case{"Emofilia", "Emofilia", true},
           Case{"Emofilia: nessun frutto la cura", "Emofilia", true},
           Case{"Anticancerogeno? antiossidanti", "Anticancerogeno", true},
           Case{"Angina (della gola)", "Angina", true},
           Case{"Emofilia:", "Emofilia", false},
           Case{"Emofiliaco", "Emofilia", false},
           Case{"Deminaralizzazione: fonti", "Deminaralizzazione", true},
           Case{"Demineralizzazione: fonti", "Deminaralizzazione", true},
           Case{"Demineralizzazione", "Deminaralizzazione", true},
           Case{"Eliminatore cristalli articolari: aiuto",
                "Eliminatore cristalli articolaz.", true},
           Case{"Equilibratore funzione intestinale",
                "Equilibratore funz.intestinale", true},
           // The right spelling stands for its own entry only.
           Case{"Demineralizzazione: fonti", "Decalcificazione", false},
           Case{"Antidiarroico", "Antinevrotico", false},
           Case{"Demineralizzazionee", "Deminaralizzazione", false},
       }) {
    EXPECT_EQ(data::NamesEntry(c.record_name, c.entry), c.names)
        << c.record_name << " / " << c.entry;
  }
}

TEST_F(CatalogTest, EveryListNameIsTheProgramsEntry) {
  const data::Catalog& catalog = data::ProgramCatalog();
  struct Case {
    std::string what;
    std::function<void(Console&)> browser;
    std::string keys;
    const std::vector<std::string>& names;
  };
  for (const Case& c : {
           Case{"fruits", FruitBrowser, "", catalog.fruits},
           Case{"characteristics", CharacteristicBrowser, "p",
                catalog.characteristics},
           Case{"ailments", AilmentBrowser, "p", catalog.ailments},
           Case{"elements", ElementBrowser, "", catalog.elements},
       }) {
    const std::string shown = ShownText(c.browser, c.keys);
    for (size_t i = 0; i < c.names.size(); ++i) {
      const std::string entry = EntryText(static_cast<int>(i + 1), c.names[i]);
      EXPECT_NE(shown.find(entry), std::string::npos)
          << c.what << ": " << entry;
    }
  }
}

}  // namespace
}  // namespace quirnaldo
