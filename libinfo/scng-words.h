// Classes of source characters taken eight or sixteen at a time, for the
// scanner's hot loops: the runs of identifier characters, of plain
// characters in string literals, of graphic characters in comments and of
// blanks. A word holds eight characters from the least significant byte up;
// each class gives a mask with the high bit of every byte that belongs to
// it.
//
// The scanner reads a whole word (or two) wherever it may read one
// character: the end marks that follow every loaded text leave room for it.
#pragma once

#include "libinfo/sinput.h"

#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace Scng::Words {

static_assert(Sinput::Lookahead_Margin >= 16, "sixteen characters must fit in the end marks");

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
struct Word_Run {
  uint64_t Folded;  // the characters of the run, zero above them
  unsigned Length;  // 0 .. 8
  bool Has_Capital; // an upper-case letter was folded
  bool Ends_With_Underline;
};

constexpr Word_Run Identifier_Run_Of(uint64_t W, bool After_Underline) {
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

// The same for up to sixteen characters from P, in two words.
struct Identifier_Run {
  uint64_t Folded[2]; // characters 1 .. 8 and 9 .. 16 of the run, zero above them
  unsigned Length;    // 0 .. 16
  bool Has_Capital;
  bool Ends_With_Underline; // for an empty run, After_Underline
};

// Two words, one after the other; this form serves every machine.
inline Identifier_Run Portable_Identifier_Run_At(const char* P, bool After_Underline) {
  const Word_Run First = Identifier_Run_Of(Load(P), After_Underline);
  if (First.Length < 8) {
    return {{First.Folded, 0},
            First.Length,
            First.Has_Capital,
            First.Length > 0 ? First.Ends_With_Underline : After_Underline};
  }
  const Word_Run Second = Identifier_Run_Of(Load(P + 8), First.Ends_With_Underline);
  return {{First.Folded, Second.Folded},
          8 + Second.Length,
          First.Has_Capital || Second.Has_Capital,
          Second.Length > 0 ? Second.Ends_With_Underline : First.Ends_With_Underline};
}

#if defined(__SSE2__) && defined(__x86_64__)
// The sixteen characters classified at once, a bit per character.
inline Identifier_Run Identifier_Run_At(const char* P, bool After_Underline) {
  const __m128i V = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P));
  // Subtracting Lo + 128 brings Lo .. Hi to the lowest signed values, which
  // one signed comparison picks out.
  const auto In_Range_16 = [V](char Lo, char Hi) {
    const __m128i Moved = _mm_sub_epi8(V, _mm_set1_epi8(static_cast<char>(Lo + 128)));
    return _mm_cmplt_epi8(Moved, _mm_set1_epi8(static_cast<char>(Hi - Lo - 127)));
  };
  const __m128i Upper = In_Range_16('A', 'Z');
  const __m128i Under = _mm_cmpeq_epi8(V, _mm_set1_epi8('_'));
  const __m128i Plain_Bytes = _mm_or_si128(
      _mm_or_si128(Upper, Under), _mm_or_si128(In_Range_16('a', 'z'), In_Range_16('0', '9')));
  const auto Under_Bits = static_cast<unsigned>(_mm_movemask_epi8(Under));
  const unsigned Repeated = Under_Bits & ((Under_Bits << 1) | (After_Underline ? 1 : 0));
  const unsigned Plain = static_cast<unsigned>(_mm_movemask_epi8(Plain_Bytes)) & ~Repeated;
  const auto Length = static_cast<unsigned>(std::countr_zero(~Plain | 0x1'0000));
  const unsigned Kept = (1u << Length) - 1;
  // The bytes of the run: a window into sixteen ones and sixteen zeros.
  alignas(16) static constexpr char Ones_Then_Zeros[32] = {-1, -1, -1, -1, -1, -1, -1, -1,
                                                           -1, -1, -1, -1, -1, -1, -1, -1};
  const __m128i Keep =
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(Ones_Then_Zeros + 16 - Length));
  const __m128i Folded =
      _mm_and_si128(_mm_or_si128(V, _mm_and_si128(Upper, _mm_set1_epi8(0x20))), Keep);
  return {{static_cast<uint64_t>(_mm_cvtsi128_si64(Folded)),
           static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(Folded, Folded)))},
          Length,
          (static_cast<unsigned>(_mm_movemask_epi8(Upper)) & Kept) != 0,
          Length > 0 ? ((Under_Bits >> (Length - 1)) & 1) != 0 : After_Underline};
}
#else
inline Identifier_Run Identifier_Run_At(const char* P, bool After_Underline) {
  return Portable_Identifier_Run_At(P, After_Underline);
}
#endif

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

} // namespace Scng::Words
