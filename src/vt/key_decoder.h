// Turns the bytes a terminal sends for the keyboard into PC keys. Knows the
// sequences of xterm, VTE, kitty, tmux, rxvt and the Linux console; whatever
// it does not know is swallowed whole, so no stray character of a sequence
// ever reaches the program as a key. So are the strings a terminal sends in
// reply to questions (APC ESC _, DCS ESC P, OSC ESC ], SOS ESC X, PM ESC ^),
// however late they come.
#ifndef QUIRNALDO_VT_KEY_DECODER_H_
#define QUIRNALDO_VT_KEY_DECODER_H_

#include <chrono>
#include <deque>
#include <string>
#include <string_view>

#include "console/key.h"

namespace quirnaldo {

// How long the input must stay quiet after an Esc before it counts as the
// Esc key and not as the start of a sequence.
inline constexpr std::chrono::milliseconds kEscapeTimeout{50};

class KeyDecoder {
 public:
  // Inside an overlong sequence, bytes are dropped up to its end, found by
  // the rules of the part of the sequence that was reached.
  enum class Discarding {
    kNone,
    kControlParameters,      // ESC [ and parameter bytes
    kControlIntermediates,   // then intermediate bytes
    kSingleShiftParameters,  // ESC O and parameter bytes
    kString,                 // APC, DCS, SOS, PM: up to ESC
    kCommandString,          // OSC: up to ESC or BEL
  };

  // Decodes `bytes`, which follow whatever came before. Every complete key
  // is appended to `keys`; a sequence cut off at the end waits for the next
  // call or for Flush.
  void Feed(std::string_view bytes, std::deque<Key>& keys);

  // The input has been quiet for kEscapeTimeout: a lone Esc is the Esc key,
  // Esc and "O" are Alt+O, and any other unfinished sequence is dropped.
  void Flush(std::deque<Key>& keys);

  // True while an unfinished sequence waits for more bytes.
  bool pending() const {
    return !buffer_.empty() || discarding_ != Discarding::kNone;
  }

 private:
  void Decode(std::deque<Key>& keys);

  std::string buffer_;
  Discarding discarding_ = Discarding::kNone;
  size_t string_length_ = 0;  // bytes of the string dropped so far
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_VT_KEY_DECODER_H_
