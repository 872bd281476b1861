#include "vt/key_decoder.h"

#include <array>
#include <cstdint>
#include <optional>

#include "console/cp437.h"

namespace quirnaldo {

namespace {

constexpr char kEsc = 0x1B;
// A control sequence longer than this is no key: the rest of it is dropped.
constexpr size_t kMaxSequence = 32;
// The longest string dropped whole. Every reply the program asks for is far
// shorter; past this the input is read as keys again, so that a string
// without an end cannot hold the keyboard (nor can one cut by a pause of
// kEscapeTimeout, which ends it too).
constexpr size_t kMaxString = 4096;
constexpr char kBel = 0x07;
constexpr char kCan = 0x18;
constexpr char kSub = 0x1A;

// A key without a character code and what it gives with Shift, Ctrl or Alt
// held on the PC; 0 where the PC gives no key at all (Ctrl+Up, for one).
struct NamedKey {
  uint8_t plain;
  uint8_t shift;
  uint8_t ctrl;
  uint8_t alt;
};

constexpr NamedKey kUp{scan::kUp, scan::kUp, 0, 0};
constexpr NamedKey kDown{scan::kDown, scan::kDown, 0, 0};
constexpr NamedKey kLeft{scan::kLeft, scan::kLeft, 115, 0};
constexpr NamedKey kRight{scan::kRight, scan::kRight, 116, 0};
constexpr NamedKey kHome{scan::kHome, scan::kHome, 119, 0};
constexpr NamedKey kEnd{scan::kEnd, scan::kEnd, 117, 0};
constexpr NamedKey kPageUp{scan::kPageUp, scan::kPageUp, 132, 0};
constexpr NamedKey kPageDown{scan::kPageDown, scan::kPageDown, 118, 0};
constexpr NamedKey kInsert{scan::kInsert, scan::kInsert, 0, 0};
constexpr NamedKey kDelete{scan::kDelete, scan::kDelete, 0, 0};

// F1-F10 are 59-68, with Shift 84-93, with Ctrl 94-103, with Alt 104-113.
constexpr NamedKey FunctionKey(int n) {
  return NamedKey{
      static_cast<uint8_t>(scan::kF1 + n - 1), static_cast<uint8_t>(84 + n - 1),
      static_cast<uint8_t>(94 + n - 1), static_cast<uint8_t>(104 + n - 1)};
}
constexpr NamedKey kF11{scan::kF11, 135, 137, 139};
constexpr NamedKey kF12{scan::kF12, 136, 138, 140};

// ESC [ number ~ (xterm, VTE, kitty, tmux, rxvt, the Linux console).
struct NumberedKey {
  int number;
  NamedKey key;
};
constexpr NumberedKey kNumberedKeys[] = {
    {1, kHome},           {2, kInsert},
    {3, kDelete},         {4, kEnd},
    {5, kPageUp},         {6, kPageDown},
    {7, kHome},           {8, kEnd},
    {11, FunctionKey(1)}, {12, FunctionKey(2)},
    {13, FunctionKey(3)}, {14, FunctionKey(4)},
    {15, FunctionKey(5)}, {17, FunctionKey(6)},
    {18, FunctionKey(7)}, {19, FunctionKey(8)},
    {20, FunctionKey(9)}, {21, FunctionKey(10)},
    {23, kF11},           {24, kF12},
};

// ESC [ letter and ESC O letter, with or without a modifier parameter.
struct LetterKey {
  char final;
  NamedKey key;
};
constexpr LetterKey kLetterKeys[] = {
    {'A', kUp},
    {'B', kDown},
    {'C', kRight},
    {'D', kLeft},
    {'H', kHome},
    {'F', kEnd},
    {'P', FunctionKey(1)},
    {'Q', FunctionKey(2)},
    {'R', FunctionKey(3)},
    {'S', FunctionKey(4)},
};
// rxvt's arrows: ESC [ a-d with Shift, ESC O a-d with Ctrl.
constexpr LetterKey kRxvtArrows[] = {
    {'a', kUp}, {'b', kDown}, {'c', kRight}, {'d', kLeft}};
// The Linux console's F1-F5: ESC [ [ A-E.
constexpr LetterKey kLinuxFunctionKeys[] = {
    {'A', FunctionKey(1)}, {'B', FunctionKey(2)}, {'C', FunctionKey(3)},
    {'D', FunctionKey(4)}, {'E', FunctionKey(5)},
};

// The keypad in application mode: ESC O and a letter for a character key.
struct KeypadKey {
  char final;
  uint8_t code;
};
constexpr KeypadKey kKeypadKeys[] = {
    {'M', keycode::kEnter},
    {'j', '*'},
    {'k', '+'},
    {'l', ','},
    {'m', '-'},
    {'n', '.'},
    {'o', '/'},
    {'X', '='},
    {'p', '0'},
    {'q', '1'},
    {'r', '2'},
    {'s', '3'},
    {'t', '4'},
    {'u', '5'},
    {'v', '6'},
    {'w', '7'},
    {'x', '8'},
    {'y', '9'},
};

// Alt with a letter gives the scan code of the letter's key: A-Z.
constexpr std::array<uint8_t, 26> kAltLetterScan = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};
// Alt with the keys of the top row: 1-9, 0, -, = give 120-131.
constexpr std::string_view kAltTopRow = "1234567890-=";
constexpr uint8_t kAltTopRowFirstScan = 120;

constexpr uint8_t kShiftTabScan = 15;
constexpr uint8_t kCtrlAtScan = 3;  // Ctrl+@ (Ctrl+2) gives NUL and 3.

enum class Modifier { kNone, kShift, kAlt, kCtrl, kOther };

// xterm's modifier parameter: 1 + Shift 1, Alt 2, Ctrl 4, Meta 8; kitty adds
// Caps Lock 64 and Num Lock 128, which change nothing here.
Modifier ModifierFrom(int parameter) {
  if (parameter <= 1) return Modifier::kNone;
  switch ((parameter - 1) & ~(64 | 128)) {
    case 0:
      return Modifier::kNone;
    case 1:
      return Modifier::kShift;
    case 2:
      return Modifier::kAlt;
    case 4:
      return Modifier::kCtrl;
    default:
      return Modifier::kOther;
  }
}

Key ScanKey(uint8_t scan) { return scan == 0 ? Key() : Key::Extended(scan); }

Key WithModifier(const NamedKey& key, Modifier modifier) {
  switch (modifier) {
    case Modifier::kNone:
      return ScanKey(key.plain);
    case Modifier::kShift:
      return ScanKey(key.shift);
    case Modifier::kCtrl:
      return ScanKey(key.ctrl);
    case Modifier::kAlt:
      return ScanKey(key.alt);
    case Modifier::kOther:
      break;
  }
  return Key();
}

template <typename Table, typename Id>
const NamedKey* Find(const Table& table, Id id) {
  for (const auto& entry : table) {
    if constexpr (requires { entry.number; }) {
      if (entry.number == id) return &entry.key;
    } else {
      if (entry.final == id) return &entry.key;
    }
  }
  return nullptr;
}

Key AltKey(char32_t c) {
  if (c >= 'a' && c <= 'z') return Key::Extended(kAltLetterScan[c - 'a']);
  if (c >= 'A' && c <= 'Z') return Key::Extended(kAltLetterScan[c - 'A']);
  const size_t top = kAltTopRow.find(static_cast<char>(c));
  if (c < 0x80 && top != std::string_view::npos) {
    return Key::Extended(static_cast<uint8_t>(kAltTopRowFirstScan + top));
  }
  return Key();
}

// A single byte below 0x80, Esc excepted.
Key AsciiKey(uint8_t byte) {
  switch (byte) {
    case 0x00:
      return Key::Extended(kCtrlAtScan);
    case 0x08:
    case 0x7F:
      return Key::Char(keycode::kBackspace);
    case 0x0A:
    case 0x0D:
      return Key::Char(keycode::kEnter);
    default:
      return Key::Char(byte);
  }
}

// A typed character given by its code point (kitty's CSI u, xterm's
// modifyOtherKeys): what the PC gives for it, if anything.
Key CharacterKey(char32_t c, Modifier modifier) {
  switch (modifier) {
    case Modifier::kNone:
    case Modifier::kShift:
      if (modifier == Modifier::kShift && c >= 'a' && c <= 'z') c -= 32;
      if (c < 0x80) return AsciiKey(static_cast<uint8_t>(c));
      if (auto code = Cp437FromUnicode(c)) return Key::Char(*code);
      return Key::Extended(scan::kNoPcCharacter);
    case Modifier::kCtrl:
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        return Key::Char(static_cast<uint8_t>(c & 0x1F));
      }
      if (c == '@' || c == ' ' || c == '2') return Key::Extended(kCtrlAtScan);
      if (c >= '[' && c <= '_')
        return Key::Char(static_cast<uint8_t>(c & 0x1F));
      return Key();
    case Modifier::kAlt:
      return AltKey(c);
    case Modifier::kOther:
      break;
  }
  return Key();
}

// What one scan at the front of the input found: `length` bytes make one
// key (possibly none); a length of 0 means the input stops inside it.
struct Scanned {
  size_t length;
  Key key;
  // The first byte of a string that follows: dropped up to its end.
  char string = 0;
};
constexpr Scanned kNeedMore{0, Key()};

// ESC and one of these opens a string: DCS, SOS, OSC, PM, APC.
constexpr std::string_view kStringIntroducers = "PX]^_";
constexpr char kCommandStringIntroducer = ']';

// One UTF-8 character at the front of `s` (whose first byte is 0x80 or
// above). A malformed start is one byte long and gives no key.
struct Utf8Character {
  size_t length;  // 0: cut off
  std::optional<char32_t> code_point;
};

Utf8Character ScanUtf8(std::string_view s) {
  const auto lead = static_cast<uint8_t>(s[0]);
  size_t extra;
  char32_t c;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    c = lead & 0x07;
  } else {
    return {1, std::nullopt};
  }
  for (size_t i = 1; i <= extra; ++i) {
    if (i >= s.size()) return {0, std::nullopt};
    const auto next = static_cast<uint8_t>(s[i]);
    if ((next & 0xC0) != 0x80) return {i, std::nullopt};
    c = (c << 6) | (next & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    return {extra + 1, std::nullopt};
  }
  return {extra + 1, c};
}

Scanned ScanTypedCharacter(std::string_view s) {
  const Utf8Character character = ScanUtf8(s);
  if (character.length == 0) return kNeedMore;
  if (!character.code_point) return {character.length, Key()};
  return {character.length,
          CharacterKey(*character.code_point, Modifier::kNone)};
}

// The numeric parameters of a control sequence, "1;5" or "97;5:1".
struct Parameters {
  static constexpr int kMax = 4;
  std::array<int, kMax> values{};
  int count = 0;
  // "<", "=", ">" or "?": a report or a mouse event, never a key.
  bool is_private = false;

  int At(int index, int missing) const {
    return index < count && values[index] > 0 ? values[index] : missing;
  }
};

Parameters ParseParameters(std::string_view text) {
  Parameters parameters;
  if (text.empty()) return parameters;
  if (text[0] >= '<' && text[0] <= '?') {
    parameters.is_private = true;
    return parameters;
  }
  parameters.count = 1;
  bool in_sub_parameter = false;
  for (char c : text) {
    if (c == ';') {
      if (parameters.count == Parameters::kMax) break;
      ++parameters.count;
      in_sub_parameter = false;
    } else if (c == ':') {
      in_sub_parameter = true;  // kitty's alternate keys and event types
    } else if (c >= '0' && c <= '9' && !in_sub_parameter) {
      int& value = parameters.values[parameters.count - 1];
      value = value > 99999 ? value : value * 10 + (c - '0');
    }
  }
  return parameters;
}

Key NumberedSequenceKey(const Parameters& parameters, Modifier modifier) {
  const NamedKey* key = Find(kNumberedKeys, parameters.At(0, 0));
  return key == nullptr ? Key() : WithModifier(*key, modifier);
}

// The key of ESC [ parameters final.
Key ControlSequenceKey(const Parameters& parameters, char final) {
  if (parameters.is_private) return Key();
  switch (final) {
    case '~':
      if (parameters.At(0, 0) == 27) {  // xterm's modifyOtherKeys
        return CharacterKey(static_cast<char32_t>(parameters.At(2, 0)),
                            ModifierFrom(parameters.At(1, 1)));
      }
      return NumberedSequenceKey(parameters, ModifierFrom(parameters.At(1, 1)));
    case 'u':  // kitty's keyboard protocol
      return CharacterKey(static_cast<char32_t>(parameters.At(0, 0)),
                          ModifierFrom(parameters.At(1, 1)));
    case '$':  // rxvt: Shift
      return NumberedSequenceKey(parameters, Modifier::kShift);
    case '^':  // rxvt: Ctrl
      return NumberedSequenceKey(parameters, Modifier::kCtrl);
    case '@':  // rxvt: Ctrl+Shift
      return Key();
    case 'Z':
      return ModifierFrom(parameters.At(1, 1)) == Modifier::kNone
                 ? Key::Extended(kShiftTabScan)
                 : Key();
    default:
      break;
  }
  if (const NamedKey* key = Find(kRxvtArrows, final)) {
    return WithModifier(*key, Modifier::kShift);
  }
  if (const NamedKey* key = Find(kLetterKeys, final)) {
    return WithModifier(*key, ModifierFrom(parameters.At(1, 1)));
  }
  return Key();
}

bool IsParameterByte(char c) { return c >= 0x30 && c <= 0x3F; }
bool IsIntermediateByte(char c) { return c >= 0x20 && c <= 0x2F; }
bool IsFinalByte(char c) { return c >= 0x40 && c <= 0x7E; }

// ESC [ ...: the Linux console's ESC [ [ letter, or a control sequence.
// rxvt ends some sequences with "$", which is otherwise an intermediate byte.
Scanned ScanControlSequence(std::string_view s) {
  if (s.size() < 3) return kNeedMore;
  if (s[2] == '[') {
    if (s.size() < 4) return kNeedMore;
    if (!IsFinalByte(s[3])) return {3, Key()};
    const NamedKey* key = Find(kLinuxFunctionKeys, s[3]);
    return {4, key == nullptr ? Key() : WithModifier(*key, Modifier::kNone)};
  }
  size_t pos = 2;
  while (pos < s.size() && IsParameterByte(s[pos])) ++pos;
  const std::string_view parameters = s.substr(2, pos - 2);
  bool has_intermediate = false;
  while (pos < s.size() && IsIntermediateByte(s[pos]) && s[pos] != '$') {
    has_intermediate = true;
    ++pos;
  }
  if (pos >= s.size()) return kNeedMore;
  const char final = s[pos];
  if (!IsFinalByte(final) && final != '$') return {pos, Key()};
  if (has_intermediate) return {pos + 1, Key()};
  return {pos + 1, ControlSequenceKey(ParseParameters(parameters), final)};
}

// ESC O ...: the cursor keys in application mode, F1-F4, the keypad.
Scanned ScanSingleShift(std::string_view s) {
  if (s.size() < 3) return kNeedMore;
  size_t pos = 2;
  while (pos < s.size() && IsParameterByte(s[pos])) ++pos;
  if (pos >= s.size()) return kNeedMore;
  const char final = s[pos];
  if (!IsFinalByte(final)) return {pos, Key()};
  const Parameters parameters = ParseParameters(s.substr(2, pos - 2));
  // Old xterms put the modifier alone: ESC O 5 A.
  const int modifier =
      parameters.count >= 2 ? parameters.At(1, 1) : parameters.At(0, 1);
  if (const NamedKey* key = Find(kRxvtArrows, final)) {
    return {pos + 1, WithModifier(*key, Modifier::kCtrl)};
  }
  if (const NamedKey* key = Find(kLetterKeys, final)) {
    return {pos + 1, WithModifier(*key, ModifierFrom(modifier))};
  }
  for (const KeypadKey& keypad : kKeypadKeys) {
    if (keypad.final == final) return {pos + 1, Key::Char(keypad.code)};
  }
  return {pos + 1, Key()};
}

// Esc at the front: a sequence, Alt with a key, or (followed by another
// Esc) the Esc key itself.
Scanned ScanEscape(std::string_view s) {
  if (s.size() < 2) return kNeedMore;
  const char next = s[1];
  if (next == '[') return ScanControlSequence(s);
  if (next == 'O') return ScanSingleShift(s);
  if (next == kEsc) return {1, Key::Char(keycode::kEscape)};
  if (kStringIntroducers.find(next) != std::string_view::npos) {
    // Alone, ESC P and ESC X are Alt+P and Alt+X, typed with Shift.
    if (s.size() < 3) return kNeedMore;
    return {2, Key(), next};
  }
  if (static_cast<uint8_t>(next) < 0x80) return {2, AltKey(next)};
  const Utf8Character character = ScanUtf8(s.substr(1));
  if (character.length == 0) return kNeedMore;
  return {1 + character.length, Key()};
}

Scanned ScanOne(std::string_view s) {
  const auto byte = static_cast<uint8_t>(s[0]);
  if (byte == kEsc) return ScanEscape(s);
  if (byte < 0x80) return {1, AsciiKey(byte)};
  return ScanTypedCharacter(s);
}

using Discarding = KeyDecoder::Discarding;

// Where an unfinished sequence too long for any key stands: only ESC [ and
// ESC O sequences grow that long.
Discarding DiscardingFrom(std::string_view s) {
  if (s[1] == 'O') return Discarding::kSingleShiftParameters;
  for (char c : s.substr(2)) {
    if (IsIntermediateByte(c) && c != '$') {
      return Discarding::kControlIntermediates;
    }
  }
  return Discarding::kControlParameters;
}

// One byte met while dropping: whether it still belongs to the sequence,
// and where the sequence stands after it. The same rules as
// ScanControlSequence and ScanSingleShift, so a sequence ends at the same
// byte however its bytes arrive.
struct Dropped {
  bool belongs;
  Discarding next;
};

Dropped DropByte(Discarding state, char c) {
  switch (state) {
    case Discarding::kControlParameters:
      if (IsParameterByte(c)) return {true, state};
      [[fallthrough]];
    case Discarding::kControlIntermediates:
      if (IsIntermediateByte(c) && c != '$') {
        return {true, Discarding::kControlIntermediates};
      }
      return {IsFinalByte(c) || c == '$', Discarding::kNone};
    case Discarding::kSingleShiftParameters:
      if (IsParameterByte(c)) return {true, state};
      return {IsFinalByte(c), Discarding::kNone};
    case Discarding::kString:
    case Discarding::kCommandString:
    case Discarding::kNone:
      break;
  }
  return {false, Discarding::kNone};
}

// One byte of a string, `length` bytes of which were dropped before. An
// ESC ends it and starts what follows (ESC \, its terminator, gives no
// key); BEL ends an OSC string; CAN and SUB cancel any, as in a terminal.
Dropped DropStringByte(Discarding state, char c, size_t length) {
  if (c == kEsc) return {false, Discarding::kNone};
  if (c == kCan || c == kSub) return {true, Discarding::kNone};
  if (c == kBel && state == Discarding::kCommandString) {
    return {true, Discarding::kNone};
  }
  return {true, length + 1 < kMaxString ? state : Discarding::kNone};
}

bool InString(Discarding state) {
  return state == Discarding::kString || state == Discarding::kCommandString;
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, std::deque<Key>& keys) {
  buffer_.append(bytes);
  Decode(keys);
}

void KeyDecoder::Decode(std::deque<Key>& keys) {
  size_t pos = 0;
  while (pos < buffer_.size()) {
    if (InString(discarding_)) {
      const Dropped dropped =
          DropStringByte(discarding_, buffer_[pos], string_length_++);
      discarding_ = dropped.next;
      if (dropped.belongs) ++pos;
      continue;
    }
    if (discarding_ != Discarding::kNone) {
      const Dropped dropped = DropByte(discarding_, buffer_[pos]);
      discarding_ = dropped.next;
      if (dropped.belongs) ++pos;
      continue;
    }
    const std::string_view rest = std::string_view(buffer_).substr(pos);
    const Scanned scanned = ScanOne(rest);
    if (scanned.string != 0) {
      discarding_ = scanned.string == kCommandStringIntroducer
                        ? Discarding::kCommandString
                        : Discarding::kString;
      string_length_ = 0;
      pos += scanned.length;
      continue;
    }
    if (scanned.length == 0) {
      if (rest.size() <= kMaxSequence) break;
      // Far too long for any key: drop it and whatever still belongs to it.
      discarding_ = DiscardingFrom(rest);
      pos = buffer_.size();
      break;
    }
    // The decoder waits for at most kMaxSequence bytes of a sequence, so one
    // longer than that is no key even when it arrives in one read: the keys
    // never depend on how the bytes were cut into reads.
    if (!scanned.key.empty() && scanned.length - 1 <= kMaxSequence) {
      keys.push_back(scanned.key);
    }
    pos += scanned.length;
  }
  buffer_.erase(0, pos);
}

void KeyDecoder::Flush(std::deque<Key>& keys) {
  if (buffer_ == "\x1b") {
    keys.push_back(Key::Char(keycode::kEscape));
  } else if (buffer_ == "\x1bO" || buffer_ == "\x1bP" || buffer_ == "\x1bX") {
    // Alt with a letter that opens a sequence, typed alone.
    keys.push_back(AltKey(buffer_[1]));
  }
  buffer_.clear();
  discarding_ = Discarding::kNone;
}

}  // namespace quirnaldo
