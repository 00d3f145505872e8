/*
 * Checks the global debug flags set by plain letter, dot or underscore name, and which characters
 * may name a flag.
 */
#include "core/debug.h"
#include "core/types.h"

#include <gtest/gtest.h>

namespace {

TEST(Debug, MarkSetsTheNamedFlagOfEachSet) {
  Debug::Mark_Flag('d');
  Debug::Mark_Dot_Flag('k');
  Debug::Mark_Underscore_Flag('v');
  Debug::Mark_Flag('7');
  EXPECT_TRUE(Debug::Debug_Flag_d);
  EXPECT_TRUE(Debug::Debug_Flag_Dot_k);
  EXPECT_TRUE(Debug::Debug_Flag_Underscore_v);
  EXPECT_TRUE(Debug::Debug_Flag_7);
  EXPECT_FALSE(Debug::Debug_Flag_Dot_d);
  EXPECT_FALSE(Debug::Debug_Flag_D);
  // The flags are process-wide and this test has no fixture, so the ones it set are cleared again
  // with the false argument.
  Debug::Mark_Flag('d', false);
  Debug::Mark_Dot_Flag('k', false);
  Debug::Mark_Underscore_Flag('v', false);
  Debug::Mark_Flag('7', false);
  EXPECT_FALSE(Debug::Debug_Flag_d);
}

TEST(Debug, FlagCharacters) {
  int Count = 0;
  for (int C = 0; C < 256; ++C) {
    Count += Debug::Is_Flag_Character(static_cast<char>(C));
  }
  EXPECT_EQ(Count, 61);
  EXPECT_FALSE(Debug::Is_Flag_Character('0'));
  EXPECT_THROW(Debug::Mark_Flag('.'), Types::Assertion_Failure);
}

} // namespace
