// How the token scanner classes a code point, from ICU's data: the one
// rule that the generator of the scanner's character data writes into its
// tables and that the test of those tables checks them against.
#pragma once

#include <unicode/uchar.h>

namespace Scng_Unicode {

// The class of C, as an enumeration whose literals are named as the
// scanner's classes: line terminators first, then by general category.
template <typename Class> Class Class_Of(UChar32 C) {
  if ((C >= 10 && C <= 13) || C == 0x85 || C == 0x2028 || C == 0x2029) {
    return Class::LINE_TERMINATOR;
  }
  switch (u_charType(C)) {
  case U_UPPERCASE_LETTER:
  case U_LOWERCASE_LETTER:
  case U_TITLECASE_LETTER:
  case U_MODIFIER_LETTER:
  case U_OTHER_LETTER:
  case U_LETTER_NUMBER:
    return Class::LETTER;
  case U_DECIMAL_DIGIT_NUMBER:
  case U_NON_SPACING_MARK:
  case U_COMBINING_SPACING_MARK:
    return Class::DIGIT_OR_MARK;
  case U_CONNECTOR_PUNCTUATION:
    return Class::CONNECTOR;
  case U_FORMAT_CHAR:
    return Class::FORMAT;
  case U_SPACE_SEPARATOR:
    return Class::SPACE;
  default:
    return Class::OTHER;
  }
}

} // namespace Scng_Unicode
