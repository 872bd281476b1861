/*
 * Feed passes bytes to the decoder and restarts the quiet period; FlushIfDue asks TimeLeft whether
 * an unfinished sequence has waited it out.
 */
#include "vt/timed_key_decoder.h"

namespace quirnaldo {

void TimedKeyDecoder::Feed(std::string_view bytes, std::deque<Key>& keys) {
  decoder_.Feed(bytes, keys);
  last_input_ = std::chrono::steady_clock::now();
}

std::optional<std::chrono::milliseconds> TimedKeyDecoder::TimeLeft() const {
  if (!decoder_.pending()) return std::nullopt;
  const auto quiet = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - last_input_);
  const auto left = kEscapeTimeout - quiet;
  // Overdue time is clamped because FlushIfDue tests for exactly zero.
  return left.count() > 0 ? left : std::chrono::milliseconds{0};
}

void TimedKeyDecoder::FlushIfDue(std::deque<Key>& keys) {
  const auto left = TimeLeft();
  if (left && left->count() == 0) decoder_.Flush(keys);
}

}  // namespace quirnaldo
