// Positions relative to the tokens of the scan.
#include "libinfo/errout.h"

#include "libinfo/scans.h"
#include "libinfo/sinput.h"

namespace Errout {

namespace {

constexpr char HT = 9;
constexpr char LF = 10;
constexpr char VT = 11;
constexpr char FF = 12;
constexpr char CR = 13;

bool Is_Line_Terminator(char C) {
  return C == LF || C == VT || C == FF || C == CR;
}

} // namespace

Source_Ptr After_Previous_Token_Position() {
  const Types::Source_Buffer_Ptr Src = Sinput::Current_Source_Text;
  Source_Ptr S = Scans::Prev_Token_Ptr;

  if (Scans::Prev_Token == Scans::TOK_STRING_LITERAL) {
    const char Quote = Src[S];
    ++S;
    for (;;) {
      const char C = Src[S];
      if (C == Quote) {
        if (Src[S + 1] == Quote) {
          S += 2;
          continue;
        }
        return S + 1;
      }
      if (Is_Line_Terminator(C) || C == Types::EOF_Char) {
        return S;
      }
      ++S;
    }
  }

  if (Scans::Prev_Token == Scans::TOK_CHAR_LITERAL) {
    return S + 3;
  }

  while (S < Scans::Token_Ptr) {
    const char C = Src[S];
    if (C == ' ' || C == HT || Is_Line_Terminator(C) || C == Types::EOF_Char ||
        (C == '-' && Src[S + 1] == '-')) {
      break;
    }
    ++S;
  }
  return S;
}

} // namespace Errout
