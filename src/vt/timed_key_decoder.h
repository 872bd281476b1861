// The key decoder with the clock of its input, for every host that reads
// keys: a sequence left unfinished (a lone Esc, say) is decoded as it stands
// once the input has been quiet for kEscapeTimeout.
#ifndef QUIRNALDO_VT_TIMED_KEY_DECODER_H_
#define QUIRNALDO_VT_TIMED_KEY_DECODER_H_

#include <chrono>
#include <deque>
#include <optional>
#include <string_view>

#include "console/key.h"
#include "vt/key_decoder.h"

namespace quirnaldo {

class TimedKeyDecoder {
 public:
  // Decodes `bytes`, arrived now.
  void Feed(std::string_view bytes, std::deque<Key>& keys);
  // How long a wait for more input may last before an unfinished sequence
  // is due (zero once it is); nothing when no sequence is unfinished.
  std::optional<std::chrono::milliseconds> TimeLeft() const;
  // Decodes an unfinished sequence whose time has come.
  void FlushIfDue(std::deque<Key>& keys);
  // Decodes an unfinished sequence now: the input has ended.
  void Flush(std::deque<Key>& keys) { decoder_.Flush(keys); }

 private:
  KeyDecoder decoder_;
  std::chrono::steady_clock::time_point last_input_{};
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_VT_TIMED_KEY_DECODER_H_
