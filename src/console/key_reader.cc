/*
 * Serves keys from the front of a queue, which PollKey and ReadKey refill from the source only
 * once it is empty.
 */
#include "console/key_reader.h"

#include <thread>

namespace quirnaldo {

void KeySource::Pause(std::chrono::milliseconds duration) {
  std::this_thread::sleep_for(duration);
}

Key KeyReader::PollKey() {
  if (pending_.empty()) source_.Fetch(pending_, /*wait=*/false);
  if (pending_.empty()) return Key();
  Key key = pending_.front();
  pending_.pop_front();
  return key;
}

Key KeyReader::ReadKey() {
  while (pending_.empty()) source_.Fetch(pending_, /*wait=*/true);
  Key key = pending_.front();
  pending_.pop_front();
  return key;
}

void KeyReader::DiscardTypeAhead() {
  // Fetched first, so that keys still waiting in the source are dropped too.
  source_.Fetch(pending_, /*wait=*/false);
  pending_.clear();
}

}  // namespace quirnaldo
