#include "libinfo/scng.h"

#include "core/snames.h"
#include "core/uintp.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

namespace Scng {

Char_Class Classify(Char_Code K) {
  if ((K >= 10 && K <= 13) || K == 0x85 || K == 0x2028 || K == 0x2029) {
    return Char_Class::LINE_TERMINATOR;
  }
  if (K > 0x10FFFF) {
    return Char_Class::OTHER;
  }
  switch (u_charType(static_cast<UChar32>(K))) {
  case U_UPPERCASE_LETTER:
  case U_LOWERCASE_LETTER:
  case U_TITLECASE_LETTER:
  case U_MODIFIER_LETTER:
  case U_OTHER_LETTER:
  case U_LETTER_NUMBER:
    return Char_Class::LETTER;
  case U_DECIMAL_DIGIT_NUMBER:
  case U_NON_SPACING_MARK:
  case U_COMBINING_SPACING_MARK:
    return Char_Class::DIGIT_OR_MARK;
  case U_CONNECTOR_PUNCTUATION:
    return Char_Class::CONNECTOR;
  case U_FORMAT_CHAR:
    return Char_Class::FORMAT;
  case U_SPACE_SEPARATOR:
    return Char_Class::SPACE;
  default:
    return Char_Class::OTHER;
  }
}

Char_Code To_Upper(Char_Code K) {
  if (K > 0x10FFFF) {
    return K;
  }
  return static_cast<Char_Code>(u_toupper(static_cast<UChar32>(K)));
}

bool Excluded_From_NFKC(Char_Code K) {
  if (K > 0x10FFFF) {
    return false;
  }
  return u_getIntPropertyValue(static_cast<UChar32>(K), UCHAR_NFKC_QUICK_CHECK) == UNORM_NO;
}

void Literal_Value::Flush() {
  if (Big == Types::No_Uint) {
    // Values made from here on are intermediate: each flush keeps only the
    // latest.
    Mark = Uintp::Mark();
    Big = Uintp::From_Integer(static_cast<Types::Int>(Small));
  } else {
    Big = Uintp::Release_And_Save(
        Mark, Uintp::Plus_Integer(Uintp::Times_Integer(Big, static_cast<Types::Int>(Scale)),
                                  static_cast<Types::Int>(Small)));
  }
  Small = 0;
  Scale = 1;
}

Types::Uint Literal_Value::Value() {
  if (Digits > Max_Digits) {
    return Types::No_Uint;
  }
  if (Big == Types::No_Uint) {
    return Uintp::From_Integer(static_cast<Types::Int>(Small));
  }
  if (Scale > 1) {
    Flush();
  }
  return Big;
}

Types::Uint Scaled_Integer(Types::Uint Value, int32_t Base, Types::Uint Exponent) {
  // Bound the size of the power (in bits) so that a wild exponent cannot
  // make the scan run for ever.
  constexpr int64_t Max_Bits = 1 << 17;
  if (!Uintp::Is_In_Int_Range(Exponent)) {
    return Types::No_Uint;
  }
  const int64_t E = Uintp::To_Integer(Exponent);
  int64_t Bits_Per_Digit = 1;
  while ((int64_t{1} << Bits_Per_Digit) < Base) {
    ++Bits_Per_Digit;
  }
  if (E * Bits_Per_Digit > Max_Bits) {
    return Types::No_Uint;
  }
  return Uintp::Product(Value, Uintp::Integer_Power(Base, Exponent));
}

int32_t Line_Columns(Source_Buffer_Ptr Text, Source_Ptr Start, Source_Ptr Stop) {
  int32_t Column = 1;
  for (Source_Ptr P = Start; P < Stop; ++P) {
    if (Text[P] == 9) {
      Column = ((Column - 1) / 8) * 8 + 9;
    } else {
      ++Column;
    }
  }
  return Column - 1;
}

Types::Name_Id Operator_Symbol_Name(std::string_view Text) {
  struct Operator {
    std::string_view Symbol;
    Types::Name_Id Name;
  };
  // Symbols compared as written, then words in any letter case.
  static constexpr Operator Symbols[] = {
      {"&", Snames::Name_Op_Concat}, {"*", Snames::Name_Op_Multiply},
      {"+", Snames::Name_Op_Add},    {"-", Snames::Name_Op_Subtract},
      {"/", Snames::Name_Op_Divide}, {"<", Snames::Name_Op_Lt},
      {"=", Snames::Name_Op_Eq},     {">", Snames::Name_Op_Gt},
      {"**", Snames::Name_Op_Expon}, {"/=", Snames::Name_Op_Ne},
      {"<=", Snames::Name_Op_Le},    {">=", Snames::Name_Op_Ge},
  };
  static constexpr Operator Words[] = {
      {"or", Snames::Name_Op_Or},   {"and", Snames::Name_Op_And}, {"abs", Snames::Name_Op_Abs},
      {"mod", Snames::Name_Op_Mod}, {"not", Snames::Name_Op_Not}, {"rem", Snames::Name_Op_Rem},
      {"xor", Snames::Name_Op_Xor},
  };
  if (Text.empty() || Text.size() > 3) {
    return Types::No_Name;
  }
  for (const Operator& O : Symbols) {
    if (Text == O.Symbol) {
      return O.Name;
    }
  }
  char Lower[3];
  for (size_t J = 0; J < Text.size(); ++J) {
    const char C = Text[J];
    Lower[J] = C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
  }
  const std::string_view Folded(Lower, Text.size());
  for (const Operator& O : Words) {
    if (Folded == O.Symbol) {
      return O.Name;
    }
  }
  return Types::No_Name;
}

} // namespace Scng
