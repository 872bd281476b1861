/*
 * Feeds a browser its scripted keys and checks the data file at every wait and after the return.
 * One recorder lives through all runs of a test, so wait numbers continue from run to run.
 */
#include "support/browser_test.h"

#include <gtest/gtest.h>

namespace quirnaldo::testing {

std::vector<Burst> OneKeyABurst(const std::vector<Key>& keys) {
  std::vector<Burst> bursts;
  for (const Key& key : keys) bursts.push_back({key});
  return bursts;
}

void BrowserTest::RunBrowser(Browser browser, const std::string& data_file,
                             std::vector<Burst> bursts, Key leave) {
  // A second recorder would start again at wait 0 and lose the screens already seen.
  if (!recorder_) {
    recorder_ = std::make_unique<WaitRecorder>(m_, data_file);
    watched_ = data_file;
  }
  ASSERT_EQ(watched_, data_file) << "one data file a test";
  for (Burst& burst : bursts) m_.script.Add(std::move(burst));
  m_.script.AddKey(leave);
  browser(m_.console);
  // Keys left over mean that the browser returned before it took `leave`.
  EXPECT_EQ(m_.script.bursts_left(), 0u);
  // Starts at 0 on each run, so waits of earlier runs are checked again.
  for (size_t wait = 0; wait < recorder_->waits(); ++wait) {
    EXPECT_TRUE(recorder_->FileOpen(wait)) << "wait " << wait;
  }
  EXPECT_FALSE(IsOpenInThisProcess(data_file)) << "leaving left it open";
}

const TextScreen& BrowserTest::Seen(size_t wait) const {
  if (!recorder_) throw std::logic_error("no browser has run");
  return recorder_->Screen(wait);
}

bool BrowserTest::FileOpen(size_t wait) const {
  if (!recorder_) throw std::logic_error("no browser has run");
  return recorder_->FileOpen(wait);
}

}  // namespace quirnaldo::testing
