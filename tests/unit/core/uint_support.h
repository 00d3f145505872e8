// Test helpers for universal integers: building values from decimal text and
// from __int128, and an independent decimal image of __int128 values.
#pragma once

#include "core/uintp.h"

#include <string>
#include <string_view>

namespace Test_Support {

// Built digit by digit with small products and sums, so that the value
// does not depend on the image routines under test.
inline Types::Uint Uint_Of(std::string_view Text) {
  bool Negative = false;
  if (!Text.empty() && Text[0] == '-') {
    Negative = true;
    Text.remove_prefix(1);
  }
  Types::Uint Result = Uintp::Uint_0;
  for (char C : Text) {
    Result = Uintp::Plus_Integer(Uintp::Times_Integer(Result, 10), C - '0');
  }
  return Negative ? Uintp::Negated(Result) : Result;
}

inline std::string Decimal_Of(__int128 V) {
  if (V == 0) {
    return "0";
  }
  const bool Negative = V < 0;
  unsigned __int128 M = Negative ? -static_cast<unsigned __int128>(V) : V;
  std::string S;
  while (M != 0) {
    S.insert(S.begin(), static_cast<char>('0' + static_cast<int>(M % 10)));
    M /= 10;
  }
  return Negative ? "-" + S : S;
}

inline Types::Uint Uint_Of_128(__int128 V) {
  return Uint_Of(Decimal_Of(V));
}

inline std::string Decimal(Types::Uint U) {
  return Uintp::Image(U, Uintp::DECIMAL);
}

} // namespace Test_Support
