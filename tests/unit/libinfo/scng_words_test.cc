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

std::array<char, 8> Random_Characters(std::mt19937& Random) {
  std::array<char, 8> C;
  for (char& X : C) {
    X = Random() % 4 == 0 ? static_cast<char>(Random()) : Edges[Random() % Edges.size()];
  }
  return C;
}

uint64_t Word_Of(const std::array<char, 8>& C) {
  return Load(C.data());
}

bool Is_Identifier_Character(char C) {
  return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_';
}

// Each class against its definition, one character at a time.
TEST(Scng_Words_Test, ClassesAgreeWithTheCharacterByCharacterDefinitions) {
  std::mt19937 Random(8);
  for (int Round = 0; Round < 20'000; ++Round) {
    const std::array<char, 8> C = Random_Characters(Random);
    const uint64_t W = Word_Of(C);
    const bool After_Underline = Round % 3 == 0;
    SCOPED_TRACE(testing::Message()
                 << "word " << std::hex << W << " after underline " << After_Underline);

    unsigned Length = 0;
    uint64_t Folded = 0;
    bool Capital = false;
    bool Underline = After_Underline;
    for (; Length < 8; ++Length) {
      const char X = C[Length];
      if (!Is_Identifier_Character(X) || (X == '_' && Underline)) {
        break;
      }
      Underline = X == '_';
      Capital = Capital || (X >= 'A' && X <= 'Z');
      const char L = X >= 'A' && X <= 'Z' ? static_cast<char>(X - 'A' + 'a') : X;
      Folded |= uint64_t{static_cast<uint8_t>(L)} << (8 * Length);
    }
    const Identifier_Run Run = Identifier_Run_Of(W, After_Underline);
    EXPECT_EQ(Run.Length, Length);
    EXPECT_EQ(Run.Folded, Folded);
    EXPECT_EQ(Run.Has_Capital, Capital);
    EXPECT_EQ(Run.Ends_With_Underline, Length > 0 && C[Length - 1] == '_');

    unsigned Graphic = 0;
    while (Graphic < 8 && C[Graphic] >= ' ' && C[Graphic] <= '~') {
      ++Graphic;
    }
    EXPECT_EQ(Leading_Graphic(W), Graphic);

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
    const std::string Text = std::string(Blanks, ' ') + "x\t" + std::string(16, '\x1A');
    EXPECT_EQ(Past_Blanks(Text.data()) - Text.data(), static_cast<ptrdiff_t>(Blanks));
    EXPECT_EQ(Past_Graphic(Text.data()) - Text.data(), static_cast<ptrdiff_t>(Blanks + 1));
    EXPECT_EQ(Leading_Blanks(Load(Text.data())), std::min<size_t>(Blanks, 8));
  }
}

} // namespace
