// Writes the Unicode character data of the token scanner as C++ tables,
// generated from ICU at build time so that the programs need no Unicode
// library at run time:
//
//   scng-unicode OUTPUT
//
// Every code point 0 .. 0x10FFFF has a kind: its class for Scng::Classify,
// whether Normalization Form KC excludes it, and the distance from it to its
// simple upper-case mapping. The distinct kinds are numbered, and the number
// of a code point is found through a two-level table: the code points fall
// into blocks of 2 ** Block_Bits, each block's numbers are stored once however
// often they recur, and the first level gives the stored block of each block.
// The blocks of codes 0 .. 255 are stored first and in order, so that a code
// below 256 indexes the stored numbers directly.
#include "scng-unicode-classes.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uversion.h>
#include <unordered_map>
#include <vector>

namespace {

constexpr uint32_t Last_Code = 0x10FFFF;
constexpr uint32_t Codes = Last_Code + 1;
constexpr uint32_t Direct_Codes = 256;

// The classes of Scng::Classify, as they are named in the tables.
enum class Class_Number { LETTER, DIGIT_OR_MARK, CONNECTOR, FORMAT, SPACE, LINE_TERMINATOR, OTHER };
const char* const Class_Names[] = {"LETTER", "DIGIT_OR_MARK",   "CONNECTOR", "FORMAT",
                                   "SPACE",  "LINE_TERMINATOR", "OTHER"};

struct Kind {
  Class_Number Class;
  bool Excluded; // from Normalization Form KC
  int32_t Upper; // the distance to the simple upper-case mapping
  auto operator<=>(const Kind&) const = default;
};

struct Tables {
  std::vector<Kind> Kinds;
  std::u32string Numbers; // the kind number of each code point
  int Block_Bits = 0;
  std::vector<uint32_t> Blocks; // first level: the stored block of each block
  std::vector<uint32_t> Stored; // second level: the stored blocks' numbers
};

// Stores the blocks of 2 ** Bits codes, each distinct block once.
void Split(Tables& T, int Bits) {
  const uint32_t Size = 1u << Bits;
  T.Block_Bits = Bits;
  T.Blocks.clear();
  T.Stored.clear();
  std::unordered_map<std::u32string_view, uint32_t> Seen;
  for (uint32_t First = 0; First < Codes; First += Size) {
    const std::u32string_view Block = std::u32string_view(T.Numbers).substr(First, Size);
    const auto Found = Seen.find(Block);
    // The Latin-1 blocks are always stored, in order.
    if (Found != Seen.end() && First >= Direct_Codes) {
      T.Blocks.push_back(Found->second);
      continue;
    }
    const uint32_t Number = static_cast<uint32_t>(T.Stored.size() / Size);
    Seen.emplace(Block, Number);
    T.Blocks.push_back(Number);
    T.Stored.insert(T.Stored.end(), Block.begin(), Block.end());
  }
}

size_t Element_Size(uint32_t Largest) {
  return Largest <= UINT8_MAX ? 1 : Largest <= UINT16_MAX ? 2 : 4;
}

const char* Element_Type(uint32_t Largest) {
  return Largest <= UINT8_MAX ? "uint8_t" : Largest <= UINT16_MAX ? "uint16_t" : "uint32_t";
}

// The largest values of the two levels.
uint32_t Last_Block(const Tables& T) {
  return static_cast<uint32_t>((T.Stored.size() >> T.Block_Bits) - 1);
}

uint32_t Last_Kind(const Tables& T) {
  return static_cast<uint32_t>(T.Kinds.size() - 1);
}

size_t Size_Of(const Tables& T) {
  return T.Blocks.size() * Element_Size(Last_Block(T)) +
         T.Stored.size() * Element_Size(Last_Kind(T));
}

void Write_Array(std::string& Out, const char* Name, const std::vector<uint32_t>& Values,
                 uint32_t Largest) {
  Out += "constexpr " + std::string(Element_Type(Largest)) + " " + Name + "[" +
         std::to_string(Values.size()) + "] = {";
  for (size_t J = 0; J < Values.size(); ++J) {
    Out += J % 16 == 0 ? "\n    " : " ";
    Out += std::to_string(Values[J]) + ",";
  }
  Out += "\n};\n\n";
}

} // namespace

int main(int Argc, char** Argv) {
  if (Argc != 2) {
    std::fprintf(stderr, "usage: scng-unicode OUTPUT\n");
    return 2;
  }
  Tables T;
  std::map<Kind, uint32_t> Kind_Numbers;
  T.Numbers.reserve(Codes);
  for (UChar32 C = 0; C <= static_cast<UChar32>(Last_Code); ++C) {
    const Kind K{Scng_Unicode::Class_Of<Class_Number>(C),
                 u_getIntPropertyValue(C, UCHAR_NFKC_QUICK_CHECK) == UNORM_NO, u_toupper(C) - C};
    // Neighbours mostly share their kind.
    if (C > 0 && K == T.Kinds[T.Numbers.back()]) {
      T.Numbers.push_back(T.Numbers.back());
      continue;
    }
    const auto [Where, Added] = Kind_Numbers.emplace(K, static_cast<uint32_t>(T.Kinds.size()));
    if (Added) {
      T.Kinds.push_back(K);
    }
    T.Numbers.push_back(Where->second);
  }

  // The block size that makes the two levels smallest.
  Tables Best;
  for (int Bits = 4; Bits <= 8; ++Bits) {
    Split(T, Bits);
    if (Best.Block_Bits == 0 || Size_Of(T) < Size_Of(Best)) {
      Best = T;
    }
  }

  std::string Out;
  Out += "// Unicode character data of the token scanner, written by scng-unicode from\n";
  Out += "// ICU " U_ICU_VERSION " (Unicode " U_UNICODE_VERSION "). Do not edit.\n\n";
  Out +=
      "constexpr Character_Kind Character_Kinds[" + std::to_string(Best.Kinds.size()) + "] = {\n";
  for (const Kind& K : Best.Kinds) {
    Out += "    {Char_Class::" + std::string(Class_Names[static_cast<int>(K.Class)]) + ", " +
           (K.Excluded ? "true" : "false") + ", " + std::to_string(K.Upper) + "},\n";
  }
  Out += "};\n\n";
  Out += "constexpr int Block_Bits = " + std::to_string(Best.Block_Bits) + ";\n\n";
  Write_Array(Out, "Character_Blocks", Best.Blocks, Last_Block(Best));
  Write_Array(Out, "Character_Kind_Numbers", Best.Stored, Last_Kind(Best));

  std::FILE* F = std::fopen(Argv[1], "w");
  if (F == nullptr || std::fwrite(Out.data(), 1, Out.size(), F) != Out.size() ||
      std::fclose(F) != 0) {
    std::perror(Argv[1]);
    return 1;
  }
  return 0;
}
