// Identifier characters and letter case folding for the identifier
// character set chosen by Opt::Identifier_Set_Code.
#pragma once

#include <array>

namespace Csets {

// Indexed by character code. Upper_Fold_Table gives the upper-case form of
// an identifier character and a blank for any other character;
// Lower_Fold_Table gives the lower-case form of an upper-case letter and
// leaves every other character as it is.
extern constinit std::array<char, 256> Upper_Fold_Table;
extern constinit std::array<char, 256> Lower_Fold_Table;
extern constinit std::array<bool, 256> Identifier_Char_Table;

// Fills the three tables for Opt::Identifier_Set_Code; a set code other
// than 1 .. 5, 8, 9, f, n, p and w is an internal error.
void Build_Tables();

// Builds the tables at start-up.
void Initialize();

inline char Upper_Fold(char C) {
  return Upper_Fold_Table[static_cast<unsigned char>(C)];
}
inline char Lower_Fold(char C) {
  return Lower_Fold_Table[static_cast<unsigned char>(C)];
}
inline bool Is_Identifier_Char(char C) {
  return Identifier_Char_Table[static_cast<unsigned char>(C)];
}

// True when folding to upper case changes C: the lower-case letters, and
// every character that is no identifier character, the blank excepted.
inline bool Is_Small_Letter(char C) {
  return Upper_Fold(C) != C;
}

// True when folding to lower case changes C: the upper-case letters that
// have a lower-case form.
inline bool Is_Capital_Letter(char C) {
  return Lower_Fold(C) != C;
}

} // namespace Csets
