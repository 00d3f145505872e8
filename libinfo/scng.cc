#include "libinfo/scng.h"

#include "core/snames.h"
#include "core/uintp.h"

#include <array>
#include <cstring>
#include <iterator>

namespace Scng {

namespace {

// What the scanner knows of a code point up to 0x10FFFF.
struct Character_Kind {
  Char_Class Class;
  bool Excluded_From_NFKC;
  int32_t Upper_Delta; // from the code point to its simple upper-case mapping
};

// The character data, generated from ICU at build time so that the programs
// need no Unicode library at run time: Character_Kinds, and for each code
// point the number of its kind through the two levels Character_Blocks and
// Character_Kind_Numbers, whose first 256 entries are those of codes 0 .. 255.
#include "libinfo/scng-unicode.inc"

constexpr Char_Code Last_Code = 0x10FFFF;
static_assert(std::size(Character_Blocks) << Block_Bits == Last_Code + 1);

const Character_Kind& Kind_Of(Char_Code K) {
  if (K < 256) {
    return Character_Kinds[Character_Kind_Numbers[K]];
  }
  constexpr Char_Code Mask = (Char_Code{1} << Block_Bits) - 1;
  const Char_Code Block = Character_Blocks[K >> Block_Bits];
  return Character_Kinds[Character_Kind_Numbers[(Block << Block_Bits) | (K & Mask)]];
}

} // namespace

Char_Class Classify(Char_Code K) {
  return K > Last_Code ? Char_Class::OTHER : Kind_Of(K).Class;
}

Char_Code To_Upper(Char_Code K) {
  return K > Last_Code ? K : K + static_cast<Char_Code>(Kind_Of(K).Upper_Delta);
}

bool Excluded_From_NFKC(Char_Code K) {
  return K <= Last_Code && Kind_Of(K).Excluded_From_NFKC;
}

void Literal_Value::Flush() {
  if (Big == Types::No_Uint) {
    // Values made from here on are intermediate: each flush keeps only the
    // latest.
    Mark = Uintp::Mark();
    Big = Uintp::From_Integer(static_cast<Types::Int>(Small));
  } else {
    Big = Uintp::Release_And_Save(
        Mark, Uintp::Plus_Integer(Uintp::Times_Integer(Big, static_cast<Types::Int>(Scale)),
                                  static_cast<Types::Int>(Small)));
  }
  Small = 0;
  Scale = 1;
}

Types::Uint Literal_Value::Value() {
  if (Digits > Max_Digits) {
    return Types::No_Uint;
  }
  if (Big == Types::No_Uint) {
    return Uintp::From_Integer(static_cast<Types::Int>(Small));
  }
  if (Scale > 1) {
    Flush();
  }
  return Big;
}

Types::Uint Scaled_Integer(Types::Uint Value, int32_t Base, Types::Uint Exponent) {
  // Bound the size of the power (in bits) so that a wild exponent cannot
  // make the scan run for ever.
  constexpr int64_t Max_Bits = 1 << 17;
  if (!Uintp::Is_In_Int_Range(Exponent)) {
    return Types::No_Uint;
  }
  const int64_t E = Uintp::To_Integer(Exponent);
  int64_t Bits_Per_Digit = 1;
  while ((int64_t{1} << Bits_Per_Digit) < Base) {
    ++Bits_Per_Digit;
  }
  if (E * Bits_Per_Digit > Max_Bits) {
    return Types::No_Uint;
  }
  return Uintp::Product(Value, Uintp::Integer_Power(Base, Exponent));
}

int32_t Line_Columns(Source_Buffer_Ptr Text, Source_Ptr Start, Source_Ptr Stop) {
  int32_t Column = 1;
  for (Source_Ptr P = Start; P < Stop; ++P) {
    if (Text[P] == 9) {
      Column = ((Column - 1) / 8) * 8 + 9;
    } else {
      ++Column;
    }
  }
  return Column - 1;
}

namespace {

// A remembered answer holds the text of a short name itself, zero-padded
// in two words, so that a hit touches one cache line and not the name
// table. Answers are kept for the scan of one source only (a slot counts
// while its epoch is the current one): between sources a client may start
// the name table afresh.
struct Remembered_Name {
  uint32_t Hash;
  uint32_t Epoch;
  Types::Name_Id Id;
  uint32_t Length;  // of the text, 0 when the name is longer than the words
  uint64_t Word[2]; // the text of a short name
};
static_assert(sizeof(Remembered_Name) == 32);
constexpr uint32_t Remembered_Names = 8192;
constexpr size_t Short_Name = sizeof Remembered_Name::Word;
constinit std::array<Remembered_Name, Remembered_Names> Name_Memory{};
constinit uint32_t Current_Epoch = 0;

constexpr uint64_t Hash_Factor = 0x9E37'79B9'7F4A'7C15u;

uint64_t Mix(uint64_t H, uint64_t W) {
  H = (H ^ W) * Hash_Factor;
  return H ^ (H >> 29);
}

// The bytes I .. min (I + 8, N) - 1 of P as a word, zero-padded; Room is the
// number of characters that may be read from P.
uint64_t Word_At(const char* P, size_t I, size_t N, size_t Room) {
  uint64_t W = 0;
  if (I >= N) {
    return 0;
  }
  if (I + 8 <= Room) {
    std::memcpy(&W, P + I, 8);
    if (N - I < 8) {
      W &= ~uint64_t{0} >> (8 * (8 - (N - I)));
    }
  } else {
    for (size_t J = I; J < N && J < I + 8; ++J) {
      W |= uint64_t{static_cast<unsigned char>(P[J])} << (8 * (J - I));
    }
  }
  return W;
}

uint32_t Fold(uint64_t H) {
  return static_cast<uint32_t>(H ^ (H >> 32));
}

} // namespace

void Forget_Identifiers() {
  if (++Current_Epoch == 0) {
    Name_Memory.fill({});
    Current_Epoch = 1;
  }
}

Types::Name_Id Find_Or_Add_Identifier() {
  Namet::Text_Buffer& Buf = Namet::Shared_Name_Buffer;
  const size_t N = static_cast<size_t>(Buf.Length);
  if (N < 2) {
    return Namet::Find_Or_Add_Name();
  }
  const char* P = Buf.Chars() + 1;
  const size_t Room = static_cast<size_t>(Buf.Max_Length());
  const uint64_t W0 = Word_At(P, 0, N, Room);
  const uint64_t W1 = Word_At(P, 8, N, Room);
  uint64_t H = Mix(Mix(N * Hash_Factor, W0), W1);
  for (size_t I = Short_Name; I < N; I += 8) {
    H = Mix(H, Word_At(P, I, N, Room));
  }
  const uint32_t Hash = Fold(H);

  Remembered_Name& Slot = Name_Memory[Hash % Remembered_Names];
  if (Slot.Hash == Hash && Slot.Epoch == Current_Epoch) {
    if (N <= Short_Name) {
      if (Slot.Length == N && Slot.Word[0] == W0 && Slot.Word[1] == W1) {
        return Slot.Id;
      }
    } else if (Slot.Length == 0) {
      const Namet::Name_Entry& E = Namet::Name_Entries[Slot.Id];
      if (static_cast<size_t>(E.Name_Len) == N &&
          std::memcmp(&Namet::Name_Chars[E.Name_Chars_Index + 1], P, N) == 0) {
        return Slot.Id;
      }
    }
  }
  const Types::Name_Id Id = Namet::Find_Or_Add_Name();
  Slot = {Hash, Current_Epoch, Id, N <= Short_Name ? static_cast<uint32_t>(N) : 0, {W0, W1}};
  return Id;
}

Types::Name_Id Operator_Symbol_Name(std::string_view Text) {
  struct Operator {
    std::string_view Symbol;
    Types::Name_Id Name;
  };
  // Symbols compared as written, then words in any letter case.
  static constexpr Operator Symbols[] = {
      {"&", Snames::Name_Op_Concat}, {"*", Snames::Name_Op_Multiply},
      {"+", Snames::Name_Op_Add},    {"-", Snames::Name_Op_Subtract},
      {"/", Snames::Name_Op_Divide}, {"<", Snames::Name_Op_Lt},
      {"=", Snames::Name_Op_Eq},     {">", Snames::Name_Op_Gt},
      {"**", Snames::Name_Op_Expon}, {"/=", Snames::Name_Op_Ne},
      {"<=", Snames::Name_Op_Le},    {">=", Snames::Name_Op_Ge},
  };
  static constexpr Operator Words[] = {
      {"or", Snames::Name_Op_Or},   {"and", Snames::Name_Op_And}, {"abs", Snames::Name_Op_Abs},
      {"mod", Snames::Name_Op_Mod}, {"not", Snames::Name_Op_Not}, {"rem", Snames::Name_Op_Rem},
      {"xor", Snames::Name_Op_Xor},
  };
  if (Text.empty() || Text.size() > 3) {
    return Types::No_Name;
  }
  for (const Operator& O : Symbols) {
    if (Text == O.Symbol) {
      return O.Name;
    }
  }
  char Lower[3];
  for (size_t J = 0; J < Text.size(); ++J) {
    const char C = Text[J];
    Lower[J] = C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
  }
  const std::string_view Folded(Lower, Text.size());
  for (const Operator& O : Words) {
    if (Folded == O.Symbol) {
      return O.Name;
    }
  }
  return Types::No_Name;
}

} // namespace Scng
