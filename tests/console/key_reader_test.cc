/*
 * Tests key values and the reader that hands them out. Each inner list of a script is a burst that
 * arrives with one wait.
 */
#include "console/key_reader.h"

#include <gtest/gtest.h>

#include "support/scripted_keys.h"

namespace quirnaldo {
namespace {

using ::quirnaldo::testing::ScriptedKeys;

TEST(KeyTest, BytesAsThePcGivesThem) {
  EXPECT_EQ(Key().Bytes(), "");
  EXPECT_EQ(Key::Char('m').Bytes(), "m");
  // The explicit length is needed because the first byte is NUL.
  EXPECT_EQ(Key::Extended(scan::kUp).Bytes(), std::string("\0\x48", 2));
  EXPECT_TRUE(Key::Extended(scan::kDown).IsExtended());
  EXPECT_EQ(Key::Extended(scan::kDown).code(), 0);
  EXPECT_EQ(Key::Char('a').scan(), 0);
  // Both keys have code 0, so equality must also take the kind of key into account.
  EXPECT_FALSE(Key::Char(0) == Key::Extended(0));
}

TEST(KeyReaderTest, PollReturnsEmptyAtOnceWhenNothingWaits) {
  ScriptedKeys script({{Key::Char('a')}});
  KeyReader keys(script);
  EXPECT_TRUE(keys.PollKey().empty());
  EXPECT_EQ(script.waits(), 0);
}

TEST(KeyReaderTest, TypeAheadKeptInOrder) {
  ScriptedKeys script(
      {{Key::Char('a'), Key::Extended(scan::kUp), Key::Char('b')},
       {Key::Char('c')}});
  KeyReader keys(script);
  EXPECT_EQ(keys.ReadKey(), Key::Char('a'));
  EXPECT_EQ(keys.PollKey(), Key::Extended(scan::kUp));
  EXPECT_EQ(keys.ReadKey(), Key::Char('b'));
  // 'c' belongs to the second burst, which only a waiting ReadKey brings in. After that the script
  // is used up and reading throws.
  EXPECT_TRUE(keys.PollKey().empty());
  EXPECT_EQ(keys.ReadKey(), Key::Char('c'));
  EXPECT_THROW(keys.ReadKey(), InputClosed);
}

TEST(KeyReaderTest, DiscardTypeAheadDropsPendingKeysOnly) {
  ScriptedKeys script({{Key::Char('a'), Key::Char('b')}, {Key::Char('c')}});
  KeyReader keys(script);
  EXPECT_EQ(keys.ReadKey(), Key::Char('a'));
  // Drops 'b', which had arrived together with 'a'; 'c' has not arrived yet and survives.
  keys.DiscardTypeAhead();
  EXPECT_EQ(keys.ReadKey(), Key::Char('c'));
}

}  // namespace
}  // namespace quirnaldo
