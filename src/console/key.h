// One key as the PC keyboard gives it: nothing, a character code, or NUL
// followed by a scan code for keys that have no character.
#ifndef QUIRNALDO_CONSOLE_KEY_H_
#define QUIRNALDO_CONSOLE_KEY_H_

#include <array>
#include <cstdint>
#include <string>

namespace quirnaldo {

class Key {
 public:
  constexpr Key() = default;
  static constexpr Key Char(uint8_t code) { return Key({code, 0}, 1); }
  static constexpr Key Extended(uint8_t scan) { return Key({0, scan}, 2); }

  constexpr bool empty() const { return size_ == 0; }
  constexpr bool IsExtended() const { return size_ == 2; }
  // The character code; 0 for an extended key.
  constexpr uint8_t code() const { return bytes_[0]; }
  // The scan code of an extended key; 0 otherwise.
  constexpr uint8_t scan() const { return size_ == 2 ? bytes_[1] : 0; }
  // The key as the PC gives it: 0, 1 or 2 bytes.
  std::string Bytes() const {
    return std::string(reinterpret_cast<const char*>(bytes_.data()), size_);
  }

  friend constexpr bool operator==(const Key&, const Key&) = default;

 private:
  constexpr Key(std::array<uint8_t, 2> bytes, uint8_t size)
      : bytes_(bytes), size_(size) {}

  std::array<uint8_t, 2> bytes_{};
  uint8_t size_ = 0;
};

// PC scan codes of the keys that have no character code.
namespace scan {
inline constexpr uint8_t kF1 = 59;  // F1-F10 are 59-68.
inline constexpr uint8_t kF11 = 133;
inline constexpr uint8_t kF12 = 134;
inline constexpr uint8_t kHome = 71;
inline constexpr uint8_t kUp = 72;
inline constexpr uint8_t kPageUp = 73;
inline constexpr uint8_t kLeft = 75;
inline constexpr uint8_t kRight = 77;
inline constexpr uint8_t kEnd = 79;
inline constexpr uint8_t kDown = 80;
inline constexpr uint8_t kPageDown = 81;
inline constexpr uint8_t kInsert = 82;
inline constexpr uint8_t kDelete = 83;
// A typed character that CP437 lacks (ø, €, ...): no PC key gives this
// code, so no screen acts on it, yet it is a key press, "any key" included.
inline constexpr uint8_t kNoPcCharacter = 255;
}  // namespace scan

// Character codes the screens act on.
namespace keycode {
inline constexpr uint8_t kBackspace = 8;
inline constexpr uint8_t kTab = 9;
inline constexpr uint8_t kEnter = 13;
inline constexpr uint8_t kEscape = 27;
}  // namespace keycode

}  // namespace quirnaldo

#endif  // QUIRNALDO_CONSOLE_KEY_H_
