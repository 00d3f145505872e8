/*
 * Checks the character tables that Csets::Build_Tables fills from Opt::Identifier_Set_Code: upper
 * and lower folding, identifier characters, and small or capital letters, for each supported
 * character set. The tables are global and change only when Build_Tables runs, so every case sets
 * the code and the encoding method first and then rebuilds. TearDown restores set '1' with
 * brackets encoding and rebuilds, so later tests never see a table left by the last case or by a
 * failed build.
 */
#include "core/csets.h"
#include "core/opt.h"
#include "core/types.h"
#include "core/widechar.h"

#include <gtest/gtest.h>

namespace {

class Csets_Test : public ::testing::Test {
protected:
  void TearDown() override {
    Opt::Identifier_Set_Code = '1';
    Opt::Wide_Encoding_Method = Widechar::Method_Brackets;
    Csets::Build_Tables();
  }
};

// One expectation per set and code: Upper and Lower are what Upper_Fold and Lower_Fold must
// return, Upper being a blank where the set gives the code no upper form, and Identifier is what
// Is_Identifier_Char must return.
struct Fold_Case {
  char Set;
  unsigned char Code;
  unsigned char Upper;
  unsigned char Lower;
  bool Identifier;
};

TEST_F(Csets_Test, FoldingAndIdentifierCharactersFollowTheSet) {
  const Fold_Case Cases[] = {
      // The lower half is the same for every set.
      {'1', 'a', 'A', 'a', true},
      {'n', 'A', 'A', 'a', true},
      {'5', '7', '7', '7', true},
      {'1', '_', '_', '_', true},
      {'1', '-', ' ', '-', false},
      {'1', ' ', ' ', ' ', false},
      {'f', '.', ' ', '.', false},
      {'1', '[', ' ', '[', true},
      // Latin-1.
      {'1', 0xE9, 0xC9, 0xE9, true},
      {'1', 0xC9, 0xC9, 0xE9, true},
      {'1', 0xD7, ' ', 0xD7, false},
      {'1', 0xF7, ' ', 0xF7, false},
      {'1', 0xDF, 0xDF, 0xDF, true},
      {'1', 0xFF, 0xFF, 0xFF, true},
      {'w', 0xE9, 0xC9, 0xE9, true},
      // No upper half, and an upper half of letters without case.
      {'n', 0xE9, ' ', 0xE9, false},
      {'n', 0xC9, ' ', 0xC9, false},
      {'f', 0x80, 0x80, 0x80, true},
      {'f', 0xE9, 0xE9, 0xE9, true},
      // Other sets.
      {'2', 0xFF, 0xDF, 0xFF, true},
      {'2', 0xDF, 0xDF, 0xFF, true},
      {'3', 0xC3, ' ', 0xC3, false},
      {'3', 0xE4, 0xC4, 0xE4, true},
      {'4', 0xB1, 0xA1, 0xB1, true},
      {'4', 0xDF, ' ', 0xDF, false},
      {'5', 0xD0, 0xB0, 0xD0, true},
      {'5', 0xB0, 0xB0, 0xD0, true},
      {'5', 0xF1, 0xA1, 0xF1, true},
      {'5', 0xA1, 0xA1, 0xF1, true},
      {'8', 0x81, 0x9A, 0x81, true},
      {'8', 0x9A, 0x9A, 0x81, true},
      {'8', 0x80, 0x80, 0x87, true},
      {'8', 0xB8, ' ', 0xB8, false},
      {'9', 0xA8, 0xA6, 0xA8, true},
      {'9', 0xBE, 0xFF, 0xBE, true},
      {'9', 0xFF, 0xFF, 0xBE, true},
      {'p', 0x81, 0x9A, 0x81, true},
      {'p', 0x93, 0x93, 0x93, true},
      {'p', 0xEC, ' ', 0xEC, false},
  };
  for (const Fold_Case& C : Cases) {
    SCOPED_TRACE(::testing::Message() << "set " << C.Set << " code " << int(C.Code));
    Opt::Identifier_Set_Code = C.Set;
    Csets::Build_Tables();
    // The functions take char, which is signed on common platforms, so codes above 0x7F go through
    // char and the results are turned back into unsigned char to compare with the table values.
    const char Ch = static_cast<char>(C.Code);
    EXPECT_EQ(static_cast<unsigned char>(Csets::Upper_Fold(Ch)), C.Upper);
    EXPECT_EQ(static_cast<unsigned char>(Csets::Lower_Fold(Ch)), C.Lower);
    EXPECT_EQ(Csets::Is_Identifier_Char(Ch), C.Identifier);
  }
}

TEST_F(Csets_Test, SmallAndCapitalLetters) {
  Opt::Identifier_Set_Code = '1';
  Csets::Build_Tables();
  const struct {
    unsigned char Code;
    bool Small;
    bool Capital;
  } Cases[] = {
      {'a', true, false},   {'A', false, true},  {'5', false, false}, {'_', false, false},
      {'-', true, false},   {' ', false, false}, {0xE9, true, false}, {0xC9, false, true},
      {0xDF, false, false}, {0xD7, true, false},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(int(C.Code));
    EXPECT_EQ(Csets::Is_Small_Letter(static_cast<char>(C.Code)), C.Small);
    EXPECT_EQ(Csets::Is_Capital_Letter(static_cast<char>(C.Code)), C.Capital);
  }
}

TEST_F(Csets_Test, EscapeIsAnIdentifierCharacterOnlyForHexEncodingUnderSetW) {
  const struct {
    char Set;
    uint8_t Method;
    bool Identifier;
  } Cases[] = {
      {'w', Widechar::Method_Hex_ESC, true},
      {'1', Widechar::Method_Hex_ESC, false},
      {'w', Widechar::Method_Brackets, false},
      {'w', Widechar::Method_UTF_8, false},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(::testing::Message() << "set " << C.Set << " method " << int(C.Method));
    Opt::Identifier_Set_Code = C.Set;
    Opt::Wide_Encoding_Method = C.Method;
    Csets::Build_Tables();
    // 0x1B counts as an identifier character only under set 'w' with Hex_ESC encoding; changing
    // either the set or the method leaves it out.
    EXPECT_EQ(Csets::Is_Identifier_Char('\x1b'), C.Identifier);
  }
}

// Set codes are case-sensitive: 'W' fails where 'w' is accepted, and an unknown code throws
// Assertion_Failure instead of building a table.
TEST_F(Csets_Test, UnknownSetCodeIsAnInternalError) {
  for (char Set : {'x', '6', '0', 'W'}) {
    Opt::Identifier_Set_Code = Set;
    EXPECT_THROW(Csets::Build_Tables(), Types::Assertion_Failure) << Set;
  }
}

} // namespace
