#include "vt/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quirnaldo {
namespace {

Key Ext(uint8_t scan) { return Key::Extended(scan); }
Key Ch(uint8_t code) { return Key::Char(code); }

struct DecodeCase {
  const char* name;
  // Each part arrives in its own read.
  std::vector<std::string> reads;
  std::vector<Key> keys;
};

std::vector<Key> DecodeAll(const std::vector<std::string>& reads) {
  KeyDecoder decoder;
  std::deque<Key> keys;
  for (const std::string& bytes : reads) decoder.Feed(bytes, keys);
  decoder.Flush(keys);
  return std::vector<Key>(keys.begin(), keys.end());
}

class KeyDecoderTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(KeyDecoderTest, DecodesToPcKeys) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(DecodeAll(c.reads), c.keys);
}

const DecodeCase kCases[] = {
    // Character keys.
    {"Letters", {"aZ5 ,"}, {Ch('a'), Ch('Z'), Ch('5'), Ch(' '), Ch(',')}},
    {"EnterAsReturn", {"\r"}, {Ch(13)}},
    {"EnterAsNewline", {"\n"}, {Ch(13)}},
    {"BackspaceAsDelete", {"\x7f"}, {Ch(8)}},
    {"BackspaceAsCtrlH", {"\x08"}, {Ch(8)}},
    {"Tab", {"\t"}, {Ch(9)}},
    {"CtrlCIsAKey", {"\x03"}, {Ch(3)}},
    {"CtrlZIsAKey", {"\x1a"}, {Ch(26)}},
    {"CtrlBackslashIsAKey", {"\x1c"}, {Ch(28)}},
    {"CtrlSAndCtrlQAreKeys", {"\x13\x11"}, {Ch(19), Ch(17)}},
    {"CtrlAt", {std::string(1, '\0')}, {Ext(3)}},
    // The cursor keys, normal and application mode.
    {"ArrowsNormalMode",
     {"\x1b[A\x1b[B\x1b[C\x1b[D"},
     {Ext(72), Ext(80), Ext(77), Ext(75)}},
    {"ArrowsApplicationMode",
     {"\x1bOA\x1bOB\x1bOC\x1bOD"},
     {Ext(72), Ext(80), Ext(77), Ext(75)}},
    {"HomeEndXterm", {"\x1b[H\x1b[F"}, {Ext(71), Ext(79)}},
    {"HomeEndApplication", {"\x1bOH\x1bOF"}, {Ext(71), Ext(79)}},
    {"HomeEndVt220", {"\x1b[1~\x1b[4~"}, {Ext(71), Ext(79)}},
    {"HomeEndRxvt", {"\x1b[7~\x1b[8~"}, {Ext(71), Ext(79)}},
    {"InsDelPgUpPgDn",
     {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~"},
     {Ext(82), Ext(83), Ext(73), Ext(81)}},
    // Function keys.
    {"F1ToF4Ss3",
     {"\x1bOP\x1bOQ\x1bOR\x1bOS"},
     {Ext(59), Ext(60), Ext(61), Ext(62)}},
    {"F1ToF5Rxvt",
     {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~"},
     {Ext(59), Ext(60), Ext(61), Ext(62), Ext(63)}},
    {"F1ToF5LinuxConsole",
     {"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E"},
     {Ext(59), Ext(60), Ext(61), Ext(62), Ext(63)}},
    {"F6ToF10",
     {"\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~"},
     {Ext(64), Ext(65), Ext(66), Ext(67), Ext(68)}},
    {"F11F12", {"\x1b[23~\x1b[24~"}, {Ext(133), Ext(134)}},
    // Modifiers: Shift gives the plain key, Ctrl and Alt the PC's own
    // codes where it has them, nothing where it has none.
    {"ShiftUpIsUp", {"\x1b[1;2A"}, {Ext(72)}},
    {"CtrlUpAndDownGiveNothing", {"\x1b[1;5A\x1b[1;5B"}, {}},
    {"CtrlLeftRight", {"\x1b[1;5D\x1b[1;5C"}, {Ext(115), Ext(116)}},
    {"AltArrowGivesNothing", {"\x1b[1;3A"}, {}},
    {"CtrlShiftGivesNothing", {"\x1b[1;6C"}, {}},
    {"ShiftF1", {"\x1b[1;2P"}, {Ext(84)}},
    {"CtrlF5Alt10", {"\x1b[15;5~\x1b[21;3~"}, {Ext(98), Ext(113)}},
    {"ShiftCtrlAltF12",
     {"\x1b[24;2~\x1b[24;5~\x1b[24;3~"},
     {Ext(136), Ext(138), Ext(140)}},
    {"OldXtermModifierInSs3", {"\x1bO5D"}, {Ext(115)}},
    {"RxvtShiftArrows", {"\x1b[a\x1b[d"}, {Ext(72), Ext(75)}},
    {"RxvtCtrlArrows", {"\x1bOa\x1bOc"}, {Ext(116)}},
    {"RxvtShiftAndCtrlSuffixes",
     {"\x1b[5$\x1b[5^\x1b[3@"},
     {Ext(73), Ext(132)}},
    {"ShiftTab", {"\x1b[Z"}, {Ext(15)}},
    {"KeypadApplicationMode",
     {"\x1bOM\x1bOp\x1bOy\x1bOk"},
     {Ch(13), Ch('0'), Ch('9'), Ch('+')}},
    {"KittyCsiU",
     {"\x1b[97u\x1b[97;5u\x1b[97;3u\x1b[13u\x1b[27u"},
     {Ch('a'), Ch(1), Ext(30), Ch(13), Ch(27)}},
    {"XtermModifyOtherKeys", {"\x1b[27;5;99~"}, {Ch(3)}},
    // Alt with a letter: the scan code of the letter's key.
    {"AltLetters",
     {"\x1bq\x1bp\x1b"
      "a\x1bl\x1bz\x1bm"},
     {Ext(16), Ext(25), Ext(30), Ext(38), Ext(44), Ext(50)}},
    {"AltUpperCaseLetter", {"\x1bW"}, {Ext(17)}},
    {"AltDigits",
     {"\x1b"
      "1\x1b"
      "0\x1b="},
     {Ext(120), Ext(129), Ext(131)}},
    {"AltShiftOAfterPause", {"\x1bO"}, {Ext(24)}},
    {"AltPunctuationGivesNothing", {"\x1b;x"}, {Ch('x')}},
    // Alt+Shift+P and Alt+Shift+X open strings when more follows at once.
    {"AltShiftPAfterPause", {"\x1bP"}, {Ext(25)}},
    {"AltShiftXAfterPause", {"\x1bX"}, {Ext(45)}},
    // Replies that come after the probe's wait are no keys: a kitty reply
    // must not open option 3, nor a device-control reply option 1.
    {"LateKittyReplyDropped", {"\x1b_Gi=31;OK\x1b\\"}, {}},
    {"LateDeviceControlReplyDropped", {"\x1bP1$r0;1m\x1b\\"}, {}},
    // The cursor-shape and sixel-geometry replies, and a key after them.
    {"CursorShapeAndSixelGeometryRepliesDropped",
     {"\x1bP1$r2 q\x1b\\\x1b[?2;0;1000;1000S\x1b[?2;3;0S\x1b[?63;4cx"},
     {Ch('x')}},
    {"OperatingSystemStringEndsAtBel",
     {"\x1b]11;rgb:0000/0000/aaaa\x07x"},
     {Ch('x')}},
    {"OperatingSystemStringEndsAtTerminator",
     {"\x1b]10;rgb:aaaa/aaaa/aaaa\x1b\\x"},
     {Ch('x')}},
    {"StartAndPrivacyStringsDropped",
     {"\x1bXstart\x1b\\\x1b^privacy\x1b\\y"},
     {Ch('y')}},
    // Only an OSC string ends at BEL; any string ends at an ESC, which
    // starts what follows, and CAN or SUB cancel it.
    {"BelInsideADeviceControlString", {"\x1bPq\x07#1\x1b\\k"}, {Ch('k')}},
    {"StringEndsAtTheEscOfAKey", {"\x1bPq#0;2;0\x1b[A"}, {Ext(72)}},
    {"CancelEndsAString", {"\x1b_Gabc\x18x\x1b]0;t\x1az"}, {Ch('x'), Ch('z')}},
    {"StringSplitAcrossReads", {"\x1b_Gi=3", "1;OK", "\x1b", "\\3"}, {Ch('3')}},
    // Esc.
    {"LoneEsc", {"\x1b"}, {Ch(27)}},
    {"EscEsc", {"\x1b\x1b"}, {Ch(27), Ch(27)}},
    {"EscThenArrow", {"\x1b\x1b[A"}, {Ch(27), Ext(72)}},
    {"EscAloneInItsReadThenLetterLater", {"\x1b", "x"}, {Ext(45)}},
    // Split reads still make one key.
    {"ArrowSplitAfterEsc", {"\x1b", "[A"}, {Ext(72)}},
    {"ArrowSplitAfterBracket", {"\x1b[", "B"}, {Ext(80)}},
    {"F11SplitInTheNumber", {"\x1b[2", "3~"}, {Ext(133)}},
    {"ModifiedSplitEverywhere", {"\x1b", "[", "1", ";", "5", "D"}, {Ext(115)}},
    {"LinuxF3Split", {"\x1b[", "[", "C"}, {Ext(61)}},
    {"Utf8Split", {"\xc3", "\xa0"}, {Ch(133)}},
    // Typed characters that CP437 has arrive as their code.
    {"ItalianLetters",
     {"àèéìòù"},
     {Ch(133), Ch(138), Ch(130), Ch(141), Ch(149), Ch(151)}},
    {"OtherCp437Characters", {"ñ°£"}, {Ch(164), Ch(248), Ch(156)}},
    // Characters that CP437 lacks are still key presses, of a code no
    // screen acts on.
    {"CharactersCp437LacksAreKeysOfTheirOwn",
     {"€a漢😀ø"},
     {Ext(255), Ch('a'), Ext(255), Ext(255), Ext(255)}},
    {"MalformedUtf8Dropped", {"\xc3(\xff\x80z"}, {Ch('('), Ch('z')}},
    {"CutUtf8AtTheEndDropped", {"a\xe2\x96"}, {Ch('a')}},
    // Unknown and malformed sequences are swallowed whole.
    {"UnknownTildeNumber", {"\x1b[99~x"}, {Ch('x')}},
    {"KeypadFiveGivesNothing", {"\x1b[E\x1b[G\x1bOEy"}, {Ch('y')}},
    {"FocusAndReportsSwallowed",
     {"\x1b[I\x1b[O\x1b[?1;2c\x1b[12;40Rk"},
     {Ch('k')}},
    {"BracketedPasteMarkersSwallowed", {"\x1b[200~a\x1b[201~"}, {Ch('a')}},
    {"IntermediateBytesSwallowed", {"\x1b[1 q\x1b[!pz"}, {Ch('z')}},
    {"SequenceCutByEscStartsAgain", {"\x1b[1;\x1b[A"}, {Ext(72)}},
    {"UnfinishedSequenceDroppedAtPause", {"\x1b[1;5"}, {}},
    {"LoneBracketAfterEscAtPause", {"\x1b["}, {}},
    {"OverlongSequenceDropped",
     {"\x1b[" + std::string(40, '1'), std::string(30, '2') + ";5Aq"},
     {Ch('q')}},
    {"AltWithUtf8Dropped", {"\x1b\xc3\xa0q"}, {Ch('q')}},
    {"SequenceWithControlByteInside", {"\x1b[1\x03"}, {Ch(3)}},
};

INSTANTIATE_TEST_SUITE_P(Sequences, KeyDecoderTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(KeyDecoderPendingTest, WaitsOnlyForUnfinishedSequences) {
  struct Case {
    std::string bytes;
    bool pending;
  };
  const Case cases[] = {
      {"a", false},
      {"\x1b", true},
      {"\x1b[", true},
      {"\x1b[1;", true},
      {"\x1b[A", false},
      {"\xc3", true},
      {"\x1bO", true},
      {"\x1bP", true},
      {"\x1b_G", true},
      {"\x1b_Gi=31;OK\x1b\\", false},
      {"\x1b"
       "a",
       false},
  };
  for (const Case& c : cases) {
    KeyDecoder decoder;
    std::deque<Key> keys;
    decoder.Feed(c.bytes, keys);
    EXPECT_EQ(decoder.pending(), c.pending)
        << ::testing::PrintToString(c.bytes);
  }
}

TEST(KeyDecoderPendingTest, KeysBeforeAnUnfinishedSequenceComeAtOnce) {
  KeyDecoder decoder;
  std::deque<Key> keys;
  decoder.Feed("ab\x1b[", keys);
  EXPECT_EQ(std::vector<Key>(keys.begin(), keys.end()),
            (std::vector<Key>{Ch('a'), Ch('b')}));
  decoder.Feed("C", keys);
  EXPECT_EQ(keys.back(), Ext(77));
  EXPECT_FALSE(decoder.pending());
}

TEST(KeyDecoderPendingTest, FlushEndsTheWaitAndDecodingGoesOn) {
  KeyDecoder decoder;
  std::deque<Key> keys;
  decoder.Feed("\x1b", keys);
  decoder.Flush(keys);
  EXPECT_FALSE(decoder.pending());
  decoder.Feed("[A", keys);
  // After the pause "[A" is typed text, not the rest of a sequence.
  EXPECT_EQ(std::vector<Key>(keys.begin(), keys.end()),
            (std::vector<Key>{Ch(27), Ch('['), Ch('A')}));
}

}  // namespace
}  // namespace quirnaldo
