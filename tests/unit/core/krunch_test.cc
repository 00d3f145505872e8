/*
 * Checks the unit-name shortener. Each case gives a name, a length limit and whether predefined
 * handling is off, and compares the shortened result. The helper hands Krunch::Krunch a string's
 * storage, which the call rewrites in place, and keeps only the length it returns. Cases cover the
 * fixed prefixes of predefined hierarchies, the hyphen-to-tilde rule, word trimming, and names
 * that are left alone.
 */
#include "core/krunch.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Name is taken by value, so the in-place rewrite never touches the caller's string.
std::string Krunched(std::string Name, int32_t Maxlen, bool No_Predef = false) {
  const int32_t Length =
      Krunch::Krunch(Name.data(), static_cast<int32_t>(Name.size()), Maxlen, No_Predef);
  return Name.substr(0, static_cast<size_t>(Length));
}

TEST(Krunch, PredefinedHierarchiesHaveTheirOwnPrefixesAndLimits) {
  struct Case {
    std::string Name;
    int32_t Maxlen;
    std::string Expected;
  };
  // Predefined hierarchies get a one-letter prefix, a hyphen and their own limit: eight
  // characters, or nine for some system names such as "s-arit128".
  const Case Cases[] = {
      {"ada-wide_text_io-editing", 8, "a-wtedit"},
      {"ada-wide_wide_text_io-editing", 8, "a-ztedit"},
      {"ada-strings-unbounded", 8, "a-strunb"},
      {"ada-containers-vectors", 8, "a-convec"},
      {"ada-characters-wide_wide_latin_1", 8, "a-chzla1"},
      {"ada-long_long_long_integer_text_io", 8, "a-llltio"},
      {"ada-text_io", 8, "a-textio"},
      // The predefined limit holds whatever the given one.
      {"ada-strings-unbounded", 2'147'483'647, "a-strunb"},
      {"ada-strings-unbounded", 3, "a-strunb"},
      {"vurl-os_lib", 8, "g-os_lib"},
      {"vurl-directory_operations", 8, "g-dirope"},
      {"system-arith_128", 8, "s-arit128"},
      {"system-compare_array_signed_128", 8, "s-casi128"},
      {"system-img_lllu", 8, "s-imglllu"},
      {"system-pack_12", 8, "s-pack12"},
      {"system-storage_elements", 8, "s-stoele"},
      {"interfaces-c-strings", 8, "i-cstrin"},
      {"interfaces-cobol", 8, "i-cobol"},
      {"interfaces-packed_decimal", 8, "i-pacdec"},
      // Other children of interfaces keep the given limit.
      {"interfaces-cobol_extras", 12, "i-cobolextra"},
      {"interfaces-cobol_extras", 9, "i-cobextr"},
      {"direct_io", 8, "directio"},
      {"interfaces", 8, "interfac"},
      {"unchecked_deallocation", 8, "unchdeal"},
      {"unchecked_conversion", 20, "unchconv"},
      {"text_io", 8, "text_io"},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Krunched(C.Name, C.Maxlen), C.Expected) << C.Name << " " << C.Maxlen;
  }
}

// A short predefined name keeps its one-letter prefix, with the hyphen turned into a tilde.
// No_Predef, or a first letter such as x, leaves the hyphen. A name over the limit, "s-abcdefgh",
// is shortened the ordinary way and loses its hyphen.
TEST(Krunch, ShortPredefinedNamesTurnTheirHyphenIntoTilde) {
  struct Case {
    std::string Name;
    int32_t Maxlen;
    bool No_Predef;
    std::string Expected;
  };
  const Case Cases[] = {
      {"a-b", 8, false, "a~b"},
      {"g-x", 8, false, "g~x"},
      {"s-abcdef", 8, false, "s~abcdef"},
      {"a-b", 8, true, "a-b"},
      {"x-b", 8, false, "x-b"},
      {"i-", 8, false, "i~"},
      {"s-abcdefgh", 8, false, "sabcdefg"},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Krunched(C.Name, C.Maxlen, C.No_Predef), C.Expected) << C.Name;
  }
}

// Once a name must shrink, its separators go and the longest word loses its last letter, with ties
// going to the leftmost word. For "aa_bbb_cc" at 5 there are seven letters: bbb becomes bb, then
// aa becomes a, giving "abbcc". A whole-word "wide_wide" becomes "z", but "awide" is not a whole
// "wide".
TEST(Krunch, LongestWordLosesItsLastLetterFirst) {
  struct Case {
    std::string Name;
    int32_t Maxlen;
    bool No_Predef;
    std::string Expected;
  };
  const Case Cases[] = {
      {"our_very_long_unit_name", 8, false, "ovlounna"},
      {"my_pkg-child", 8, false, "mypkgchi"},
      {"my_pkg-child", 2'147'483'647, false, "my_pkg-child"},
      {"abcdefghij", 4, false, "abcd"},
      {"aa_bbb_cc", 5, false, "abbcc"},
      {"ada-strings-unbounded", 8, true, "adstrunb"},
      {"wide_wide_thing", 6, false, "zthing"},
      {"x_wide_wide", 3, false, "xz"},
      {"widewide_wide_wide", 8, false, "widewidz"},
      {"awide_wide", 4, false, "awwi"},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Krunched(C.Name, C.Maxlen, C.No_Predef), C.Expected) << C.Name << " " << C.Maxlen;
  }
}

// An escape character anywhere in the name keeps the full name, even past the limit.
TEST(Krunch, NameWithEscapeIsNotShortened) {
  const std::string Name = "long\x1bname_here";
  EXPECT_EQ(Krunched(Name, 4), Name);
}

// A limit below a fixed prefix's length still leaves that whole prefix.
TEST(Krunch, LimitShorterThanAFixedPrefixLeavesThePrefix) {
  EXPECT_EQ(Krunched("interfaces-cobol", 1), "i-");
  EXPECT_EQ(Krunched("interfaces-cobol", 2), "i-");
}

} // namespace
