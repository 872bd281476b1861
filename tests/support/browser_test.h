// A browser run on the in-memory console in a fresh folder: the scripted
// keys, then the letter that leaves it, with every screen the user saw kept
// and the data file checked open while the browser ran and closed after.
#ifndef QUIRNALDO_TESTS_SUPPORT_BROWSER_TEST_H_
#define QUIRNALDO_TESTS_SUPPORT_BROWSER_TEST_H_

#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/key.h"
#include "console/text_screen.h"
#include "support/scripted_keys.h"
#include "support/temp_folder.h"
#include "support/wait_recorder.h"

namespace quirnaldo::testing {

// Each key its own burst, as typed one at a time.
std::vector<Burst> OneKeyABurst(const std::vector<Key>& keys);

class BrowserTest : public TempFolderTest {
 protected:
  using Browser = void (*)(Console&);

  // Runs `browser` on `bursts` and then `leave`, watching `data_file`; the
  // screens seen are counted on from any earlier run of the same test.
  void RunBrowser(Browser browser, const std::string& data_file,
                  std::vector<Burst> bursts, Key leave);

  size_t waits() const { return recorder_ ? recorder_->waits() : 0; }
  // The screen at wait `wait`, counted from 0.
  const TextScreen& Seen(size_t wait) const;
  bool FileOpen(size_t wait) const;

  MemoryConsole m_;

 private:
  std::unique_ptr<WaitRecorder> recorder_;
  std::string watched_;
};

}  // namespace quirnaldo::testing

#endif  // QUIRNALDO_TESTS_SUPPORT_BROWSER_TEST_H_
