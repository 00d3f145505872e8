/*
 * Checks the word-at-a-time scanning routines of Scng::Words against plain loops that look at one
 * character at a time. Random_Characters makes 16-byte inputs that lean toward class edges,
 * upper-half bytes and long identifier runs. The first test works out the expected run length,
 * lower-cased packed bytes, capital flag and trailing-underline flag for each input, and compares
 * both the portable and the used form with them. It also checks the graphic and string-character
 * counts over one 8-byte word. The second test moves a stopping character past 0 to 20 blanks, so
 * that the pointer forms must cross word boundaries.
 */
#include "libinfo/scng-words.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using namespace Scng::Words;

// Characters at the edges of every class, and some upper-half bytes.
constexpr std::string_view Edges = "@AZ[`az{/09:_^ ~\x7F\x1F\t\n\x80\xC1\xFF\xDF\xE0\"%'";

// In one call in three, Long holds, and then seven characters in eight come from "aZ_9". Otherwise
// a quarter of the characters are random bytes and the rest are taken from Edges.
std::array<char, 16> Random_Characters(std::mt19937& Random) {
  std::array<char, 16> C;
  // Long runs of identifier characters now and then.
  const bool Long = Random() % 3 == 0;
  for (char& X : C) {
    X = Long && Random() % 8 != 0 ? "aZ_9"[Random() % 4]
        : Random() % 4 == 0       ? static_cast<char>(Random())
                                  : Edges[Random() % Edges.size()];
  }
  return C;
}

// Only ASCII letters, digits and '_' count here, so every upper-half byte ends a run in the
// expected results.
bool Is_Identifier_Character(char C) {
  return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_';
}

// Each class against its definition, one character at a time.
TEST(Scng_Words_Test, ClassesAgreeWithTheCharacterByCharacterDefinitions) {
  std::mt19937 Random(8);
  for (int Round = 0; Round < 20'000; ++Round) {
    const std::array<char, 16> C = Random_Characters(Random);
    // In every third round the run starts after an underline, so a leading '_' gives an expected
    // length of 0.
    const bool After_Underline = Round % 3 == 0;
    SCOPED_TRACE(testing::Message() << "characters " << testing::PrintToString(C)
                                    << " after underline " << After_Underline);

    // The reference run stops at a non-identifier character or at a second underline in a row.
    // Folded holds the lower-cased bytes little-endian, byte Length%8 of word Length/8. For
    // example, "Ab_" gives Folded[0] = 'a' | 'b'<<8 | '_'<<16, with Capital and Underline both
    // true.
    unsigned Length = 0;
    uint64_t Folded[2] = {0, 0};
    bool Capital = false;
    bool Underline = After_Underline;
    for (; Length < 16; ++Length) {
      const char X = C[Length];
      if (!Is_Identifier_Character(X) || (X == '_' && Underline)) {
        break;
      }
      Underline = X == '_';
      Capital = Capital || (X >= 'A' && X <= 'Z');
      const char L = X >= 'A' && X <= 'Z' ? static_cast<char>(X - 'A' + 'a') : X;
      Folded[Length / 8] |= uint64_t{static_cast<uint8_t>(L)} << (8 * (Length % 8));
    }
    for (const auto& [Form, Run] :
         {std::pair{"portable", Portable_Identifier_Run_At(C.data(), After_Underline)},
          std::pair{"used", Identifier_Run_At(C.data(), After_Underline)}}) {
      SCOPED_TRACE(Form);
      EXPECT_EQ(Run.Length, Length);
      EXPECT_EQ(Run.Folded[0], Folded[0]);
      EXPECT_EQ(Run.Folded[1], Folded[1]);
      EXPECT_EQ(Run.Has_Capital, Capital);
      EXPECT_EQ(Run.Ends_With_Underline, Underline);
    }

    // Load reads the first eight bytes as one word, so only those eight positions are compared for
    // the word-level counts.
    const uint64_t W = Load(C.data());
    unsigned Graphic = 0;
    while (Graphic < 8 && C[Graphic] >= ' ' && C[Graphic] <= '~') {
      ++Graphic;
    }
    EXPECT_EQ(Leading_Graphic(W), Graphic);

    // Whatever the delimiter, a quotation mark or '[' also ends the expected run, so with '%' or
    // '\'' a '"' still stops it.
    for (const char Delimiter : {'"', '%', '\''}) {
      unsigned Taken = 0;
      while (Taken < 8 && C[Taken] >= ' ' && C[Taken] <= '~' && C[Taken] != Delimiter &&
             C[Taken] != '"' && C[Taken] != '[') {
        ++Taken;
      }
      EXPECT_EQ(Leading_String_Characters(W, Delimiter), Taken) << Delimiter;
    }
  }
}

TEST(Scng_Words_Test, RunsOfBlanksAndGraphicsAcrossWords) {
  for (size_t Blanks = 0; Blanks <= 20; ++Blanks) {
    SCOPED_TRACE(Blanks);
    // The tab ends both the graphic run and the string run after Blanks+1 characters. With 20
    // blanks that stop lies in the third 8-byte word. Leading_Blanks sees only the first word, so
    // its count stops at 8.
    const std::string Text = std::string(Blanks, ' ') + "x\t" + std::string(16, '\x1A');
    EXPECT_EQ(Past_Graphic(Text.data()) - Text.data(), static_cast<ptrdiff_t>(Blanks + 1));
    EXPECT_EQ(Past_String_Characters(Text.data(), '"') - Text.data(),
              static_cast<ptrdiff_t>(Blanks + 1));
    EXPECT_EQ(Leading_Blanks(Load(Text.data())), std::min<size_t>(Blanks, 8));
  }
}

} // namespace
