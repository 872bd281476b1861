// The keys of a byte stream do not depend on how it is cut into reads, also
// for sequences too long for the decoder to wait for whole.
#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "vt/key_decoder.h"

namespace quirnaldo {
namespace {

Key Ext(uint8_t scan) { return Key::Extended(scan); }
Key Ch(uint8_t code) { return Key::Char(code); }

// Every part is one read; then the input pauses.
std::vector<Key> Decode(const std::vector<std::string>& reads) {
  KeyDecoder decoder;
  std::deque<Key> keys;
  for (const std::string& read : reads) decoder.Feed(read, keys);
  decoder.Flush(keys);
  EXPECT_FALSE(decoder.pending());
  return std::vector<Key>(keys.begin(), keys.end());
}

std::vector<std::string> OneByteReads(const std::string& bytes) {
  std::vector<std::string> reads;
  for (char c : bytes) reads.emplace_back(1, c);
  return reads;
}

struct CutCase {
  const char* name;
  std::string bytes;
  std::vector<Key> keys;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class KeyDecoderCutsTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(KeyDecoderCutsTest, SameKeysInOneReadAndByteByByte) {
  const CutCase& c = GetParam();
  EXPECT_EQ(Decode({c.bytes}), c.keys) << "in one read";
  EXPECT_EQ(Decode(OneByteReads(c.bytes)), c.keys) << "byte by byte";
  for (size_t cut = 1; cut < c.bytes.size(); ++cut) {
    EXPECT_EQ(Decode({c.bytes.substr(0, cut), c.bytes.substr(cut)}), c.keys)
        << "cut after byte " << cut;
  }
}

// The input the fuzzer found: an ESC O sequence of 37 bytes gave the keypad's
// "*" in one read and nothing byte by byte.
const unsigned char kFuzzFound[] = {
    0xff, 0xff, 0xff, 0xff, 0x28, 0x5f, 0x1b, 0x4f, 0x3f, 0x3f, 0x3f,
    0x3f, 0x3f, 0x3f, 0x3f, 0x3f, 0x3f, 0x3f, 0x3f, 0x3f, 0x3f, 0x3f,
    0x3f, 0x3f, 0x3f, 0x3f, 0x3f, 0x3f, 0x3f, 0x3f, 0x3f, 0x3f, 0x3f,
    0x3f, 0x3f, 0x3f, 0x3f, 0x3f, 0x3f, 0x3f, 0x3f, 0x3f, 0x6a, 0x1b,
    0x6a, 0x1b, 0x5f, 0x1b, 0x5f, 0x1b, 0x4f, 0x80, 0x28, 0x5f, 0x1b,
    0x4f, 0x6a, 0x1b, 0x6a, 0x5f, 0x1b, 0x4f, 0x80, 0x1b, 0x4f, 0x80};

const CutCase kCases[] = {
    {"FuzzFoundOverlongKeypadSequence",
     std::string(std::begin(kFuzzFound), std::end(kFuzzFound)),
     {Ch('('), Ch('_'), Ext(36), Ch('('), Ch('_'), Ch('*'), Ext(36), Ch('_')}},
    // 32 bytes before the final byte are still waited for: a key.
    {"LongestSequenceIsAKey",
     "\x1b[" + std::string(27, '0') + "1;2A" + "q",
     {Ext(72), Ch('q')}},
    // One more and it is dropped, in one read as well.
    {"OneByteLongerIsNoKey",
     "\x1b[" + std::string(28, '0') + "1;2A" + "q",
     {Ch('q')}},
    {"OverlongSingleShiftDropped",
     "\x1bO" + std::string(35, '3') + "Mz",
     {Ch('z')}},
    // "$" ends an ESC [ sequence as rxvt does, also an overlong one.
    {"OverlongEndsAtDollar", "\x1b[" + std::string(40, '1') + "$x", {Ch('x')}},
    // After an intermediate byte a parameter byte ends the sequence and is
    // typed text, as in a short sequence.
    {"OverlongEndsAtParameterAfterIntermediate",
     "\x1b[" + std::string(40, '1') + " 5z",
     {Ch('5'), Ch('z')}},
    {"ShortEndsAtParameterAfterIntermediate", "\x1b[1 5z", {Ch('5'), Ch('z')}},
    // An ESC O sequence takes no intermediate byte: it ends before it.
    {"OverlongSingleShiftEndsAtIntermediate",
     "\x1bO" + std::string(40, '2') + "!a",
     {Ch('!'), Ch('a')}},
};

// The strings a terminal replies with, dropped whole however they are cut.
const CutCase kStringCases[] = {
    {"KittyReply", "\x1b_Gi=31;OK\x1b\\3", {Ch('3')}},
    {"KittyError", "\x1b_Gi=31;ENOTSUPPORTED:x\x1b\\m", {Ch('m')}},
    {"DeviceControlReply", "\x1bP1$r0;1m\x1b\\1", {Ch('1')}},
    {"SixelGraphicsReply", "\x1bP0;1;0q\"1;1;8;8#0~\x1b\\2", {Ch('2')}},
    {"OperatingSystemBel", "\x1b]11;rgb:0/0/0\x07x", {Ch('x')}},
    {"OperatingSystemTerminator", "\x1b]4;1;rgb:a/0/0\x1b\\x", {Ch('x')}},
    {"StringThenArrow", "\x1b_Gi=1;OK\x1b[B", {Ext(80)}},
    {"Cancelled", "\x1bPq#0\x18z", {Ch('z')}},
    // The longest string dropped whole, and one past it: the rest is keys.
    {"LongestString", "\x1b]" + std::string(4095, 'a') + "\x07z", {Ch('z')}},
    {"StringPastTheBound",
     "\x1b_" + std::string(4096, 'a') + "zq",
     {Ch('z'), Ch('q')}},
};

INSTANTIATE_TEST_SUITE_P(Strings, KeyDecoderCutsTest,
                         ::testing::ValuesIn(kStringCases),
                         [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Streams, KeyDecoderCutsTest,
                         ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quirnaldo
