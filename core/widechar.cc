/*
 * Decodes, encodes and steps over one multi-byte character sequence under the method read from the
 * options on every call. A Byte_Reader hands the bytes of one sequence to the decoders and counts
 * them. Read_Wide_Char and the stepping functions use that count both to move the caller's index
 * and to add the bytes beyond the first to Extra_Byte_Count. Decode dispatches on the method to
 * the hex-escape, two-byte, JIS, UTF-8 or brackets decoding, and Read_Wide_Char sends any opening
 * bracket to the brackets decoder whatever the method. Encoding builds the bytes in a string,
 * which the buffer form then copies after the caller's index.
 */
#include "core/widechar.h"

#include "core/opt.h"

#include <optional>

namespace Widechar {

namespace {

using Types::Char_Code;

constexpr unsigned char ESC = 27;
// Indexed by a nibble, so Put_Hex writes uppercase digits only, while Hex_Value accepts both
// cases.
constexpr char Upper_Hex[] = "0123456789ABCDEF";

// Hands out the bytes of one sequence in order and counts them. Reading
// stops at the limit of a bounded text; in a loaded source text it stops
// before the end mark, so that no sequence runs past the end of the text.
class Byte_Reader {
public:
  Byte_Reader(const char* Text, int64_t Start, int64_t Limit, bool Stop_At_End_Mark)
      : Text(Text), Start(Start), Limit(Limit), Stop_At_End_Mark(Stop_At_End_Mark) {}

  // Returns false without counting when no byte may be read, so Taken tells how many bytes were
  // examined. The end-mark test is skipped while Count is zero, so in a source text the first byte
  // is always handed out.
  bool Next(unsigned char& B) {
    const int64_t I = Start + Count;
    if (Limit >= 0 && I >= Limit) {
      return false;
    }
    if (Stop_At_End_Mark && Count > 0 && Text[I] == Types::EOF_Char) {
      return false;
    }
    B = static_cast<unsigned char>(Text[I]);
    ++Count;
    return true;
  }

  // Bytes taken so far, the first included.
  int32_t Taken() const { return Count; }

private:
  const char* Text;
  int64_t Start;
  int64_t Limit;
  bool Stop_At_End_Mark;
  int32_t Count = 0;
};

// Gives the digit value in either case, or -1 for any other byte.
int Hex_Value(unsigned char B) {
  if (B >= '0' && B <= '9') {
    return B - '0';
  }
  if (B >= 'a' && B <= 'f') {
    return B - 'a' + 10;
  }
  if (B >= 'A' && B <= 'F') {
    return B - 'A' + 10;
  }
  return -1;
}

// Reads one more byte and shifts its digit into Value, and fails with Value unchanged when the
// byte is missing or is not a hex digit.
bool Next_Hex(Byte_Reader& R, uint64_t& Value) {
  unsigned char B;
  if (!R.Next(B)) {
    return false;
  }
  const int V = Hex_Value(B);
  if (V < 0) {
    return false;
  }
  Value = Value * 16 + static_cast<uint64_t>(V);
  return true;
}

// The brackets form after its opening bracket: a double quote, 2, 4, 6 or
// 8 hexadecimal digits, a double quote and a closing bracket.
std::optional<Char_Code> Decode_Brackets(Byte_Reader& R) {
  unsigned char B;
  if (!R.Next(B) || B != '"') {
    return std::nullopt;
  }
  uint64_t Value = 0;
  int Digits = 0;
  // Digits come in pairs: the first is checked here and the second by Next_Hex, so an odd count
  // fails. A quote ends the digits only after one pair, and a ninth digit fails. Trace: ["00C9"]
  // gives 0x00, then 0xC9 with Digits 4, then the quote and bracket.
  for (;;) {
    if (!R.Next(B)) {
      return std::nullopt;
    }
    if (B == '"' && Digits > 0) {
      break;
    }
    const int V = Hex_Value(B);
    if (V < 0 || Digits == 8) {
      return std::nullopt;
    }
    Value = Value * 16 + static_cast<uint64_t>(V);
    if (!Next_Hex(R, Value)) {
      return std::nullopt;
    }
    Digits += 2;
  }
  if (!R.Next(B) || B != ']') {
    return std::nullopt;
  }
  // Codes of 0x8000_0000 and above are refused, which keeps results within the 0x7FFF_FFFF limit
  // that Is_Representable allows here.
  if (Value >= 0x8000'0000u) {
    return std::nullopt;
  }
  return static_cast<Char_Code>(Value);
}

// The lead byte's high bits fix 1 to 5 continuation bytes, and its low bits start Value. Each
// continuation must match 10xxxxxx and adds six bits. Trace: 0xC3 0xA9 gives 0x03, then (0x03 <<
// 6) | 0x29 = 0xE9.
std::optional<Char_Code> Decode_UTF_8(unsigned char Lead, Byte_Reader& R) {
  if (Lead < 0x80) {
    return Lead;
  }
  int More;
  uint64_t Value;
  if ((Lead & 0xE0) == 0xC0) {
    More = 1;
    Value = Lead & 0x1F;
  } else if ((Lead & 0xF0) == 0xE0) {
    More = 2;
    Value = Lead & 0x0F;
  } else if ((Lead & 0xF8) == 0xF0) {
    More = 3;
    Value = Lead & 0x07;
  } else if ((Lead & 0xFC) == 0xF8) {
    More = 4;
    Value = Lead & 0x03;
  } else if ((Lead & 0xFE) == 0xFC) {
    More = 5;
    Value = Lead & 0x01;
  } else {
    return std::nullopt;
  }
  for (int I = 0; I < More; ++I) {
    unsigned char B;
    if (!R.Next(B) || (B & 0xC0) != 0x80) {
      return std::nullopt;
    }
    Value = (Value << 6) | (B & 0x3F);
  }
  return static_cast<Char_Code>(Value);
}

// One sequence whose first byte the reader has already handed out.
std::optional<Char_Code> Decode(unsigned char First, uint8_t Method, Byte_Reader& R) {
  unsigned char Second;
  switch (Method) {
  case Method_Hex_ESC:
    // ESC must be followed by exactly four hex digits, so ESC 0 0 C 9 gives 0xC9; any other byte
    // stands for itself.
    if (First == ESC) {
      uint64_t Value = 0;
      for (int I = 0; I < 4; ++I) {
        if (!Next_Hex(R, Value)) {
          return std::nullopt;
        }
      }
      return static_cast<Char_Code>(Value);
    }
    return First;
  case Method_Upper_Half:
  case Method_Shift_JIS:
  case Method_EUC:
    // A byte below 0x80 is a whole character, and a higher byte takes exactly one more byte. Under
    // Upper_Half the pair is the code itself, so 0x85 0x41 gives 0x8541; the JIS methods convert
    // the pair.
    if (First < 0x80) {
      return First;
    }
    if (!R.Next(Second)) {
      return std::nullopt;
    }
    if (Method == Method_Upper_Half) {
      return static_cast<Char_Code>(First * 256 + Second);
    }
    return Method == Method_Shift_JIS ? Shift_JIS_To_JIS(First, Second) : EUC_To_JIS(First, Second);
  case Method_UTF_8:
    return Decode_UTF_8(First, R);
  case Method_Brackets:
    if (First == '[') {
      return Decode_Brackets(R);
    }
    return First;
  default:
    VURL_CHECK(false, "widechar");
    return std::nullopt;
  }
}

// Read on each call, so a change of the option applies from the next sequence.
uint8_t Current_Method() {
  return Opt::Wide_Encoding_Method;
}

// Only the leading bytes are inspected, with no decoding. Brackets need '[', a quote and a hex
// digit; in a bounded text all three must lie before Limit, while a source text (Limit -1) relies
// on its end mark. The remaining methods start at any byte of 0x80 or more.
template <typename Text> bool Starts_At(Text S, int64_t P, int64_t Limit) {
  const unsigned char B = static_cast<unsigned char>(S[P]);
  switch (Current_Method()) {
  case Method_Hex_ESC:
    return B == ESC;
  case Method_Brackets:
    return B == '[' && (Limit < 0 || P + 2 < Limit) && S[P + 1] == '"' &&
           Hex_Value(static_cast<unsigned char>(S[P + 2])) >= 0;
  default:
    return B >= 0x80;
  }
}

// Steps over one sequence starting at Start; returns the index just past
// the bytes taken.
int64_t Pass(const char* S, int64_t Start, int64_t Limit, bool Source) {
  // The decoded value is discarded, and only the count matters. A malformed sequence still moves
  // past the byte that failed, since Taken counts it. If even the first byte cannot be read, Start
  // comes back unchanged.
  Byte_Reader R(S, Start, Limit, Source);
  unsigned char First;
  if (!R.Next(First)) {
    return Start;
  }
  (void)Decode(First, Current_Method(), R);
  Extra_Byte_Count += R.Taken() - 1;
  return Start + R.Taken();
}

// Writes the low Digits hex digits of C, most significant first: 0xC9 with 4 digits gives 00C9.
void Put_Hex(std::string& S, Char_Code C, int Digits) {
  for (int I = Digits - 1; I >= 0; --I) {
    S += Upper_Hex[(C >> (4 * I)) & 0xF];
  }
}

void Put_Brackets(std::string& S, Char_Code C, int Digits) {
  S += "[\"";
  Put_Hex(S, C, Digits);
  S += "\"]";
}

// The size of the code picks the count of continuation bytes. The lead byte takes the marker bits
// plus the bits above them, and each continuation carries six bits. Trace: 0xE9 gives More 1 and
// lead 0xC0 | 0x03 = 0xC3, then 0x80 | 0x29 = 0xA9.
void Put_UTF_8(std::string& S, Char_Code C) {
  auto Byte = [&S](uint32_t V) { S += static_cast<char>(V & 0xFF); };
  if (C < 0x80) {
    Byte(C);
    return;
  }
  int More;
  uint32_t Lead;
  if (C < 0x800) {
    More = 1;
    Lead = 0xC0;
  } else if (C < 0x10000) {
    More = 2;
    Lead = 0xE0;
  } else if (C <= 0x10FFFF) {
    More = 3;
    Lead = 0xF0;
  } else if (C <= 0x3FFFFFF) {
    More = 4;
    Lead = 0xF8;
  } else {
    More = 5;
    Lead = 0xFC;
  }
  Byte(Lead | (C >> (6 * More)));
  for (int I = More - 1; I >= 0; --I) {
    Byte(0x80 | ((C >> (6 * I)) & 0x3F));
  }
}

} // namespace

// P must lie within S, and the length of S bounds the brackets look-ahead.
bool Starts_Wide_Char(std::string_view S, int32_t P) {
  VURL_CHECK(P >= 0 && static_cast<size_t>(P) < S.size(), "widechar");
  return Starts_At(S.data(), P, static_cast<int64_t>(S.size()));
}

bool Starts_Wide_Char(Types::Source_Buffer_Ptr S, Types::Source_Ptr P) {
  return Starts_At(S, P, -1);
}

void Read_Wide_Char(Types::Source_Buffer_Ptr S, Types::Source_Ptr& P, Types::Char_Code& C,
                    bool& Err) {
  // The first read is not checked because a source text always hands out its first byte. On
  // failure Extra_Byte_Count is unchanged, and P advances one less than the bytes taken, so it
  // rests on the last byte read.
  Byte_Reader R(S, P, -1, true);
  unsigned char First;
  R.Next(First);
  const std::optional<Char_Code> Code =
      First == '[' ? Decode_Brackets(R) : Decode(First, Current_Method(), R);
  if (Code) {
    C = *Code;
    Err = false;
    Extra_Byte_Count += R.Taken() - 1;
    P += R.Taken();
  } else {
    C = 0;
    Err = true;
    P += R.Taken() - 1;
  }
}

// Under Upper_Half a code needs a first byte of 0x80 or more unless it fits in one byte, so 0x80
// to 0x7FFF cannot be written.
bool Is_Representable(Types::Char_Code C) {
  switch (Current_Method()) {
  case Method_Hex_ESC:
  case Method_Shift_JIS:
  case Method_EUC:
    return C <= 0xFFFF;
  case Method_Upper_Half:
    return C < 0x80 || (C >= 0x8000 && C <= 0xFFFF);
  default:
    return C <= 0x7FFF'FFFFu;
  }
}

void Write_Wide_Char(Types::Char_Code C, std::string& S) {
  VURL_CHECK(Is_Representable(C), "widechar");
  const uint8_t Method = Current_Method();
  // Codes below 0x80 are one byte under every method. Under hex escape and brackets, 0x80 to 0xFF
  // are also written as the byte itself.
  if (C < 0x80 || (C < 0x100 && (Method == Method_Hex_ESC || Method == Method_Brackets))) {
    S += static_cast<char>(C);
    return;
  }
  uint8_t First;
  uint8_t Second;
  switch (Method) {
  case Method_Hex_ESC:
    S += static_cast<char>(ESC);
    Put_Hex(S, C, 4);
    return;
  case Method_Upper_Half:
    S += static_cast<char>(C >> 8);
    S += static_cast<char>(C & 0xFF);
    return;
  case Method_Shift_JIS:
  case Method_EUC:
    if (Method == Method_Shift_JIS) {
      JIS_To_Shift_JIS(C, First, Second);
    } else {
      JIS_To_EUC(C, First, Second);
    }
    S += static_cast<char>(First);
    S += static_cast<char>(Second);
    return;
  case Method_UTF_8:
    Put_UTF_8(S, C);
    return;
  case Method_Brackets:
    // The digit count grows with the code: 0xC9 becomes ["00C9"] and 0x1F600 becomes ["01F600"].
    Put_Brackets(S, C, C <= 0xFFFF ? 4 : C <= 0xFF'FFFF ? 6 : 8);
    return;
  default:
    VURL_CHECK(false, "widechar");
  }
}

// The pre-increment writes from S[P + 1] and leaves P on the last byte, so starting with P at -1
// writes from S[0].
void Write_Wide_Char(Types::Char_Code C, char* S, int32_t& P) {
  std::string Sequence;
  Write_Wide_Char(C, Sequence);
  for (char B : Sequence) {
    S[++P] = B;
  }
}

void Pass_Wide_Char_In_Text(std::string_view S, int32_t& P) {
  VURL_CHECK(P >= 0 && static_cast<size_t>(P) < S.size(), "widechar");
  // No end mark is looked for here; the length of S alone bounds the step.
  P = static_cast<int32_t>(Pass(S.data(), P, static_cast<int64_t>(S.size()), false));
}

void Pass_Wide_Char(Types::Source_Buffer_Ptr S, Types::Source_Ptr& P) {
  P = static_cast<Types::Source_Ptr>(Pass(S, P, -1, true));
}

// Lead bytes from 0xE0 move down by 0x40 to close the gap, and each lead covers two JIS rows. A
// second byte of 0x9F or more selects the even row; below that comes the odd row, with 0x7F
// skipped. Trace: 0x88 0x9F gives row 0x2F, then 0x30 with cell 0x21, so 0x3021.
uint32_t Shift_JIS_To_JIS(uint8_t First, uint8_t Second) {
  int Row = First >= 0xE0 ? First - 0x40 : First;
  int Cell = Second;
  Row = (Row - 0x81) * 2 + 0x21;
  if (Cell >= 0x9F) {
    Row += 1;
    Cell -= 0x7E;
  } else {
    if (Cell >= 0x80) {
      Cell -= 1;
    }
    Cell -= 0x1F;
  }
  return static_cast<uint32_t>(((Row & 0xFF) << 8) | (Cell & 0xFF));
}

// Two rows share a lead byte, and leads past 0x9F jump by 0x40. Trace: 0x3021 gives lead 0x0F / 2
// + 0x81 = 0x88 and, for the even row, second byte 0x21 + 0x7E = 0x9F.
void JIS_To_Shift_JIS(uint32_t Code, uint8_t& First, uint8_t& Second) {
  const int Row = static_cast<int>((Code >> 8) & 0xFF);
  const int Cell = static_cast<int>(Code & 0xFF);
  int S1 = (Row - 0x21) / 2 + 0x81;
  if (S1 > 0x9F) {
    S1 += 0x40;
  }
  int S2;
  if (Row % 2 == 1) {
    S2 = Cell + 0x1F;
    if (S2 >= 0x7F) {
      S2 += 1;
    }
  } else {
    S2 = Cell + 0x7E;
  }
  First = static_cast<uint8_t>(S1 & 0xFF);
  Second = static_cast<uint8_t>(S2 & 0xFF);
}

// EUC carries a JIS X 0208 code with the high bit set in both bytes; the
// single-shift byte 16#8E# introduces a one-byte (JIS X 0201) code.
uint32_t EUC_To_JIS(uint8_t First, uint8_t Second) {
  if (First == 0x8E) {
    return Second;
  }
  return static_cast<uint32_t>(((First & 0x7F) << 8) | (Second & 0x7F));
}

// Codes below 0x100 take the single-shift form, so 0x41 becomes 0x8E 0x41. Larger codes get the
// high bit in both bytes, so 0x3021 becomes 0xB0 0xA1.
void JIS_To_EUC(uint32_t Code, uint8_t& First, uint8_t& Second) {
  if (Code < 0x100) {
    First = 0x8E;
    Second = static_cast<uint8_t>(Code);
    return;
  }
  First = static_cast<uint8_t>(((Code >> 8) & 0xFF) | 0x80);
  Second = static_cast<uint8_t>((Code & 0xFF) | 0x80);
}

} // namespace Widechar
