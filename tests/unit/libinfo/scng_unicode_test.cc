// The scanner's character data, generated at build time, against ICU itself
// for every code point.
#include "libinfo/gen/scng-unicode-classes.h"
#include "libinfo/scng.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>

namespace {

using Scng::Char_Class;
using Types::Char_Code;

TEST(Scng_Unicode_Test, EveryCodePointAnswersAsICU) {
  // Counted rather than asserted one by one, so that a wrong table reports a
  // few code points and not a million.
  int Wrong = 0;
  for (Char_Code K = 0; K <= 0x10FFFF && Wrong < 10; ++K) {
    const UChar32 C = static_cast<UChar32>(K);
    const Char_Class Class = Scng_Unicode::Class_Of<Char_Class>(C);
    const Char_Code Upper = static_cast<Char_Code>(u_toupper(C));
    const bool Excluded = u_getIntPropertyValue(C, UCHAR_NFKC_QUICK_CHECK) == UNORM_NO;
    if (Scng::Classify(K) != Class || Scng::To_Upper(K) != Upper ||
        Scng::Excluded_From_NFKC(K) != Excluded) {
      ADD_FAILURE() << "code point " << std::hex << K << ": class "
                    << static_cast<int>(Scng::Classify(K)) << " for " << static_cast<int>(Class)
                    << ", upper case " << Scng::To_Upper(K) << " for " << Upper
                    << ", excluded from NFKC " << Scng::Excluded_From_NFKC(K) << " for "
                    << Excluded;
      ++Wrong;
    }
  }
  EXPECT_EQ(Wrong, 0);
}

TEST(Scng_Unicode_Test, CodesBeyondUnicodeAreOtherAndUnchanged) {
  for (const Char_Code K : {Char_Code{0x110000}, Char_Code{0x7FFFFFFF}, Char_Code{0xFFFFFFFF}}) {
    EXPECT_EQ(Scng::Classify(K), Char_Class::OTHER) << K;
    EXPECT_EQ(Scng::To_Upper(K), K) << K;
    EXPECT_FALSE(Scng::Excluded_From_NFKC(K)) << K;
  }
}

// A few answers the scanner relies on, should ICU itself change them.
TEST(Scng_Unicode_Test, KnownCharacters) {
  EXPECT_EQ(Scng::Classify(0x85), Char_Class::LINE_TERMINATOR);
  EXPECT_EQ(Scng::Classify(0x2029), Char_Class::LINE_TERMINATOR);
  EXPECT_EQ(Scng::Classify(0xA0), Char_Class::SPACE);
  EXPECT_EQ(Scng::Classify(0x200B), Char_Class::FORMAT);
  EXPECT_EQ(Scng::Classify(0x203F), Char_Class::CONNECTOR);
  EXPECT_EQ(Scng::Classify(0x0663), Char_Class::DIGIT_OR_MARK);
  EXPECT_EQ(Scng::To_Upper(0xFF), 0x178u);
  EXPECT_EQ(Scng::To_Upper(0x10428), 0x10400u);
  EXPECT_TRUE(Scng::Excluded_From_NFKC(0xAA));
  EXPECT_FALSE(Scng::Excluded_From_NFKC(0xE9));
}

} // namespace
