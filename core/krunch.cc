/*
 * Shortens a lower-case file name in place. A predefined hierarchy prefix such as "ada-" or
 * "system-" is first replaced by its short form, which fixes the first two positions and sets a
 * limit of its own. If the name is still too long, each separator becomes a blank, and the longest
 * word loses its last letter until the letters fit. The blanks are squeezed out at the end. The
 * Name class gives the steps their 1-based view of the buffer.
 */
#include "core/krunch.h"

#include <cstring>
#include <string_view>

namespace Krunch {

namespace {

// The buffer seen with positions from 1, as the rules are stated.
class Name {
public:
  Name(char* Buffer, int32_t Length) : Buffer(Buffer), Length(Length) {}

  // Position 1 is Buffer[0].
  char& operator()(int32_t Position) { return Buffer[Position - 1]; }

  // Positions First .. First + Text'Length - 1 hold Text (within Limit).
  bool Has_At(int32_t First, std::string_view Text, int32_t Limit) const {
    // A run that starts before position 1 or ends past Limit never matches, so callers need no
    // separate length test.
    return First >= 1 && First - 1 + static_cast<int32_t>(Text.size()) <= Limit &&
           std::string_view(Buffer + First - 1, Text.size()) == Text;
  }
  bool Starts_With(std::string_view Text) const { return Has_At(1, Text, Length); }
  bool Is(std::string_view Text) const {
    return Length == static_cast<int32_t>(Text.size()) && Starts_With(Text);
  }

  // Moves positions From .. Limit to To .. and returns the new last position.
  int32_t Shift_Left(int32_t From, int32_t To, int32_t Limit) {
    // When there is nothing to move, Count is 0 or less and the result is To - 1.
    const int32_t Count = Limit - From + 1;
    if (Count > 0) {
      std::memmove(Buffer + To - 1, Buffer + From - 1, static_cast<size_t>(Count));
    }
    return To + Count - 1;
  }

  char* Buffer;
  int32_t Length;
};

constexpr std::string_view Fixed_Names[] = {
    "direct_io",     "interfaces",           "machine_code",          "io_exceptions",
    "sequential_io", "unchecked_conversion", "unchecked_deallocation"};

constexpr std::string_view Nine_Character_System_Stems[] = {"exn_lll", "exp_lll", "img_lll",
                                                            "val_lll", "wid_lll"};

bool Is_Separator(char C) {
  return C == '-' || C == '_';
}

} // namespace

int32_t Krunch(char* Buffer, int32_t Len, int32_t Maxlen, bool No_Predef) {
  Name B(Buffer, Len);
  const int32_t L = Len;
  int32_t Start = 1;  // the first position krunching may change
  int32_t Curlen = L; // the current length
  int32_t Krlen = Maxlen;

  // Each new prefix is shorter than the one it replaces, so copying it first overwrites only the
  // old prefix. The rest is then moved up behind it, positions before 3 become fixed, and the
  // limit becomes 8 unless a branch sets another.
  const auto Rewrite = [&](int32_t Old_Prefix, std::string_view New_Prefix) {
    std::memcpy(Buffer, New_Prefix.data(), New_Prefix.size());
    Curlen = B.Shift_Left(Old_Prefix + 1, static_cast<int32_t>(New_Prefix.size()) + 1, L);
    Start = 3;
    Krlen = 8;
  };

  if (!No_Predef) {
    // The longer "ada-" prefixes are tested before plain "ada-", which would otherwise take them.
    if (L >= 18 && B.Starts_With("ada-wide_text_io-")) {
      Rewrite(17, "a-wt-");
    } else if (L >= 23 && B.Starts_With("ada-wide_wide_text_io-")) {
      Rewrite(22, "a-zt-");
    } else if (L >= 27 && B.Starts_With("ada-long_long_long_integer_")) {
      Rewrite(27, "a-long_long_long_");
    } else if (L >= 4 && B.Starts_With("ada-")) {
      Rewrite(4, "a-");
    } else if (L >= 5 && B.Starts_With("vurl-")) {
      Rewrite(5, "g-");
    } else if (L >= 7 && B.Starts_With("system-")) {
      Rewrite(7, "s-");
      // Names ending in "128", a "pack" name of exactly 10 characters and the listed families may
      // keep 9 characters instead of 8.
      const bool Ends_128 = Curlen >= 3 && B.Has_At(Curlen - 2, "128", Curlen);
      bool Nine = Ends_128 || (Curlen == 10 && B.Has_At(3, "pack", Curlen));
      for (std::string_view Stem : Nine_Character_System_Stems) {
        Nine = Nine || B.Has_At(3, Stem, Curlen);
      }
      Krlen = Nine ? 9 : 8;
      // "compare_array" becomes "ca": "system-compare_array_xy_128" leaves "s-ca_xy_128", whose
      // nine letters fit once the two underscores go, giving "s-caxy128".
      if (Ends_128 && L >= 15 && B.Has_At(3, "compare_array", Curlen)) {
        B(3) = 'c';
        B(4) = 'a';
        Curlen = B.Shift_Left(16, 5, Curlen);
        Krlen = 9;
      }
    } else if (L >= 11 && B.Starts_With("interfaces-")) {
      Rewrite(11, "i-");
      const int32_t C = Curlen;
      const bool Eight = (C > 3 && (B.Has_At(3, "c-", C) || B.Has_At(3, "c_", C))) ||
                         (C == 13 && B.Has_At(3, "definitions", C)) ||
                         (C == 9 && B.Has_At(3, "fortran", C)) ||
                         (C == 16 && B.Has_At(3, "packed_decimal", C)) ||
                         (C > 8 && B.Has_At(3, "vxworks", C)) || (C > 5 && B.Has_At(3, "java", C));
      // Names under "interfaces-" other than these keep the caller's limit.
      Krlen = Eight ? 8 : Maxlen;
    } else {
      bool Fixed = false;
      for (std::string_view Fixed_Name : Fixed_Names) {
        Fixed = Fixed || B.Is(Fixed_Name);
      }
      if (Fixed) {
        Krlen = 8;
      } else if (L >= 2 && L <= Maxlen && B(2) == '-' &&
                 (B(1) == 'a' || B(1) == 'g' || B(1) == 'i' || B(1) == 's')) {
        // A name already shaped like a short predefined name, such as "s-foo", gets '~' for its
        // '-' ("s~foo") and is returned at its full length.
        B(2) = '~';
        return L;
      }
    }
  }

  // A name already short enough returns here, with no blanks to squeeze out.
  if (Curlen <= Krlen) {
    return Curlen;
  }

  // "wide_wide" as a whole word becomes 'z'.
  for (int32_t J = Start; J + 8 <= Curlen;) {
    if (B.Has_At(J, "wide_wide", Curlen) && (J == Start || Is_Separator(B(J - 1))) &&
        (J + 8 == Curlen || Is_Separator(B(J + 9)))) {
      B(J) = 'z';
      Curlen = B.Shift_Left(J + 9, J + 1, Curlen);
    }
    ++J;
  }

  // A name with an escape character is not shortened.
  for (int32_t J = 1; J <= Curlen; ++J) {
    if (B(J) == 27) {
      return L;
    }
  }

  int32_t Separators = 0;
  // Separators from Start on become blanks that mark word ends. The blanks still count in Curlen
  // but not against the limit.
  for (int32_t J = Start; J <= Curlen; ++J) {
    if (Is_Separator(B(J))) {
      B(J) = ' ';
      ++Separators;
    }
  }

  // Shorten the longest word (the first of equally long ones) by its last
  // character until the name, blanks not counted, fits.
  while (Curlen - Separators > Krlen) {
    int32_t Longest_Length = 0;
    int32_t Longest_End = 0;
    int32_t Run = 0;
    for (int32_t J = Start; J <= Curlen; ++J) {
      if (B(J) == ' ') {
        Run = 0;
        continue;
      }
      ++Run;
      if (Run > Longest_Length) {
        Longest_Length = Run;
        Longest_End = J;
      }
    }
    // Only the unchangeable prefix is left when the limit is shorter than it.
    if (Longest_Length == 0) {
      break;
    }
    // Drops the last letter of the longest word by moving the rest down one place.
    // "ada-wide_text_io-editing" became "a-wt-editing"; with its one blank it needs three cuts to
    // reach "a-wt edit".
    Curlen = B.Shift_Left(Longest_End + 1, Longest_End, Curlen);
  }

  // Squeezes out the blanks. The hyphen before Start was never blanked and stays, so the example
  // ends as "a-wtedit".
  int32_t Result = 0;
  for (int32_t J = 1; J <= Curlen; ++J) {
    if (B(J) != ' ') {
      Buffer[Result++] = B(J);
    }
  }
  return Result;
}

} // namespace Krunch
