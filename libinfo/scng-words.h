// Classes of source characters taken eight at a time, for the scanner's hot
// loops: the runs of identifier characters, of graphic characters in
// comments and of blanks. A word holds the eight characters from the least
// significant byte up; each class gives a mask with the high bit of every
// byte that belongs to it.
//
// The scanner reads a whole word wherever it may read one character: the
// end marks that follow every loaded text leave room for it.
#pragma once

#include "libinfo/sinput.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace Scng::Words {

static_assert(Sinput::Lookahead_Margin >= 8, "a word must fit in the end marks of a text");

inline constexpr uint64_t Ones = 0x0101'0101'0101'0101;
inline constexpr uint64_t Highs = Ones * 0x80;

// The eight characters at P.
inline uint64_t Load(const char* P) {
  uint64_t W;
  std::memcpy(&W, P, 8);
  if constexpr (std::endian::native == std::endian::big) {
    W = __builtin_bswap64(W);
  }
  return W;
}

// Writes the eight characters of W at P.
inline void Store(char* P, uint64_t W) {
  if constexpr (std::endian::native == std::endian::big) {
    W = __builtin_bswap64(W);
  }
  std::memcpy(P, &W, 8);
}

// The bytes of W from Lo to Hi (Hi < 128). The sums cannot carry from one
// byte into the next: the high bits are cleared first.
constexpr uint64_t In_Range(uint64_t W, uint8_t Lo, uint8_t Hi) {
  const uint64_t Low = W & ~Highs;
  const uint64_t At_Least_Lo = Low + Ones * (0x80 - Lo);
  const uint64_t Above_Hi = Low + Ones * (0x7F - Hi);
  return At_Least_Lo & ~Above_Hi & ~W & Highs;
}

// The number of bytes of W, from the first, that are in Mask.
constexpr unsigned Leading(uint64_t Mask) {
  return static_cast<unsigned>(std::countr_zero(~Mask & Highs)) / 8;
}

// The N first bytes of a word (N <= 8).
constexpr uint64_t First_Bytes(unsigned N) {
  return N >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * N)) - 1;
}

// The run of letters, digits and underlines that starts a word, as an
// identifier stores it: letters in lower case. An underline that follows
// another one (the first may be the character before the word, After_Underline)
// ends the run, for the caller to deal with.
struct Identifier_Run {
  uint64_t Folded;  // the characters of the run, zero above them
  unsigned Length;  // 0 .. 8
  bool Has_Capital; // an upper-case letter was folded
  bool Ends_With_Underline;
};

constexpr Identifier_Run Identifier_Run_Of(uint64_t W, bool After_Underline) {
  const uint64_t Upper = In_Range(W, 'A', 'Z');
  const uint64_t Under = In_Range(W, '_', '_');
  const uint64_t Repeated = Under & ((Under << 8) | (After_Underline ? 0x80 : 0));
  const uint64_t Plain =
      (In_Range(W, 'a', 'z') | Upper | In_Range(W, '0', '9') | Under) & ~Repeated;
  const unsigned Length = Leading(Plain);
  const uint64_t Keep = First_Bytes(Length);
  // Upper-case letters become lower case with the bit 16#20#, which is the
  // high bit of their mark moved down by two.
  return {(W | (Upper >> 2)) & Keep, Length, (Upper & Keep) != 0,
          Length > 0 && ((Under >> (8 * Length - 1)) & 1) != 0};
}

// The number of graphic characters (blank to tilde) that start a word.
constexpr unsigned Leading_Graphic(uint64_t W) {
  return Leading(In_Range(W, ' ', '~'));
}

// The number of blanks that start a word.
constexpr unsigned Leading_Blanks(uint64_t W) {
  return static_cast<unsigned>(std::countr_zero(W ^ (Ones * ' '))) / 8;
}

// The number of characters that start a word and that a string literal
// opened by Delimiter takes as they are: the graphic characters other than
// the delimiter, the quotation mark and the left bracket.
constexpr unsigned Leading_String_Characters(uint64_t W, char Delimiter) {
  const auto D = static_cast<uint8_t>(Delimiter);
  return Leading(In_Range(W, ' ', '~') & ~In_Range(W, D, D) & ~In_Range(W, '"', '"') &
                 ~In_Range(W, '[', '['));
}

// The first character from P on that a string literal opened by Delimiter
// does not take as it is.
inline const char* Past_String_Characters(const char* P, char Delimiter) {
  unsigned N;
  do {
    N = Leading_String_Characters(Load(P), Delimiter);
    P += N;
  } while (N == 8);
  return P;
}

// The first character from P on that is not graphic.
inline const char* Past_Graphic(const char* P) {
  unsigned N;
  do {
    N = Leading_Graphic(Load(P));
    P += N;
  } while (N == 8);
  return P;
}

// The first character from P on that is not a blank.
inline const char* Past_Blanks(const char* P) {
  unsigned N;
  do {
    N = Leading_Blanks(Load(P));
    P += N;
  } while (N == 8);
  return P;
}

} // namespace Scng::Words
