// The token scanner. It reads a loaded source token by token, leaves each
// token in the globals of Scans, and folds a canonical form of the token
// text into a CRC-32 checksum: blanks, line ends, comments and the letter
// case of identifiers and reserved words do not enter it, so sources that
// differ only in layout, comments or casing have the same checksum.
//
// The scanner is one implementation parameterised by its hooks: the class
// given as Hooks supplies static functions for error reports, for the report
// of a newer language feature, and for the style checks that run while
// Opt::Style_Check is on. Silent_Hooks does nothing in all of them; a client
// derives from it and hides what it wants to bind. Each instantiation of
// Scanner has its own state.
#pragma once

#include "core/csets.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/snames.h"
#include "core/stringt.h"
#include "core/stylesw.h"
#include "core/types.h"
#include "core/uintp.h"
#include "core/urealp.h"
#include "core/widechar.h"
#include "libinfo/crc32.h"
#include "libinfo/scans.h"
#include "libinfo/scng-words.h"
#include "libinfo/sinput.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Scng {

using Scans::Token_Kind;
using Types::Char_Code;
using Types::Source_Buffer_Ptr;
using Types::Source_Ptr;

// ---------------------------------------------------------------------------
// Support shared by every instance (scng.cc)

// What the scanner needs to know of a character beyond the 8-bit range.
enum class Char_Class : uint8_t {
  LETTER,          // Ll, Lm, Lo, Lt, Lu, Nl
  DIGIT_OR_MARK,   // Nd, Mn, Mc
  CONNECTOR,       // Pc
  FORMAT,          // Cf
  SPACE,           // Zs
  LINE_TERMINATOR, // NEL, LS, PS and the codes 10 .. 13
  OTHER
};

Char_Class Classify(Char_Code K);
// The simple upper-case mapping of K.
Char_Code To_Upper(Char_Code K);
// True for the characters that Normalization Form KC excludes.
bool Excluded_From_NFKC(Char_Code K);

// The value of a numeric literal, built digit by digit. Digits gather in a
// machine integer and move into a Uint only when it would overflow.
class Literal_Value {
public:
  void Add_Digit(int32_t Base, int32_t Digit) {
    if (++Digits > Max_Digits) {
      return; // the line is too long to be scanned anyway
    }
    if (Scale > Flush_Limit) {
      Flush();
    }
    Small = Small * Base + Digit;
    Scale *= Base;
  }
  int32_t Digit_Count() const { return Digits; }
  // The value, No_Uint for a literal too long for any legal line.
  Types::Uint Value();

private:
  static constexpr int32_t Max_Digits = 32'766;
  static constexpr int64_t Flush_Limit = 0x7FFF'FFFF / 16;
  void Flush();

  Types::Uint Big = Types::No_Uint; // none until the first flush
  Uintp::Save_Mark Mark{};
  int64_t Small = 0;
  int64_t Scale = 1;
  int32_t Digits = 0;
};

// Value x Base ** Exponent, No_Uint when the result would be too large to
// build in reasonable time.
Types::Uint Scaled_Integer(Types::Uint Value, int32_t Base, Types::Uint Exponent);

// The column count of the line from Start to Stop (tabs to the next of 9,
// 17, 25 ...).
int32_t Line_Columns(Source_Buffer_Ptr Text, Source_Ptr Start, Source_Ptr Stop);

// Finds or enters the name held in the shared name buffer, as
// Namet::Find_Or_Add_Name does; recent answers are remembered, so that the
// identifiers that recur in a source cost one comparison.
Types::Name_Id Find_Or_Add_Identifier();
// Forgets the answers remembered: a new source is about to be scanned.
void Forget_Identifiers();

// The preset name of the operator whose symbol is Text, or No_Name.
Types::Name_Id Operator_Symbol_Name(std::string_view Text);

// ---------------------------------------------------------------------------
// Hooks

struct Silent_Hooks {
  // True for a client that wants only the token kinds, their places and the
  // checksum: identifiers are then not entered in the name table, literals
  // get no values, and the reports that need a value are not made. The
  // bytes of the checksum are gathered and folded in by blocks, so that
  // Scans::Checksum is complete only once TOK_EOF has been returned.
  static constexpr bool Checksum_Only = false;

  static void Error_Msg(std::string_view Msg, Source_Ptr Loc) {}
  static void Report_Newer_Language_Feature(std::string_view Feature, Source_Ptr Loc) {}

  // Style checks, called only while Opt::Style_Check is on.
  static void Check_Apostrophe() {}
  static void Check_Arrow(bool Inside_Contract) {}
  static void Check_Box() {}
  static void Check_Colon() {}
  static void Check_Colon_Equal() {}
  static void Check_Comma() {}
  static void Check_Comment() {}
  static void Check_Dot_Dot() {}
  static void Check_End_Of_File() {}
  static void Check_Left_Paren() {}
  static void Check_Line_Length(int32_t Len) {}
  static void Check_Line_Terminator(int32_t Len) {}
  static void Check_Right_Paren() {}
  static void Check_Semicolon() {}
  static void Check_Tab() {}
  static void Check_Then_Else_Line() {}
  static void Check_Vertical_Bar() {}
  static void Report_Reserved_Word_Case() {}
};

// ---------------------------------------------------------------------------
// The scanner

template <class Hooks> class Scanner {
public:
  // Characters returned as TOK_SPECIAL.
  static inline std::array<bool, 256> Special_Characters{};
  // A line end is returned as TOK_END_OF_LINE.
  static inline bool End_Of_Line_Is_Token = false;
  // A comment is returned as TOK_COMMENT with its text in Scans::Comment_Id.
  static inline bool Comment_Is_Token = false;
  // Passed to the arrow style check; no client changes it.
  static inline bool Arrow_Context = false;
  // The then/else style check runs only while this is 0; no client changes
  // it.
  static inline int32_t Then_Else_Depth = 0;

  static void Initialize_Scanner(Sinput::Source_File_Number S);
  static void Scan();

  // Adds C to the checksum (the checksum instance gathers it first).
  static void Accumulate_Checksum(char C) {
    if constexpr (Hooks::Checksum_Only) {
      Gathered[Gathered_Length++] = C;
      if (Gathered_Length >= Gathered_Capacity) {
        Fold_Gathered();
      }
    } else {
      Scans::Checksum = Crc32::Update(Scans::Checksum, static_cast<uint8_t>(C));
    }
  }
  // The bytes of a code: high and low byte up to 16#FFFF#, else all four
  // from the most significant.
  static void Accumulate_Code(Char_Code K) {
    if (K > 0xFFFF) {
      Accumulate_Checksum(static_cast<char>(K >> 24));
      Accumulate_Checksum(static_cast<char>(K >> 16));
    }
    Accumulate_Checksum(static_cast<char>(K >> 8));
    Accumulate_Checksum(static_cast<char>(K));
  }
  static void Reset_Special_Characters() { Special_Characters.fill(false); }
  static void Set_Special_Character(char C) {
    switch (C) {
    case '#':
    case '$':
    case '?':
    case '@':
    case '\\':
    case '^':
    case '_':
    case '`':
    case '~':
      Special_Characters[static_cast<uint8_t>(C)] = true;
      break;
    default:
      break;
    }
  }
  static void Set_End_Of_Line_As_Token(bool B) { End_Of_Line_Is_Token = B; }
  static void Set_Comment_As_Token(bool B) { Comment_Is_Token = B; }

private:
  static constexpr char HT = 9;
  static constexpr char LF = 10;
  static constexpr char VT = 11;
  static constexpr char FF = 12;
  static constexpr char CR = 13;
  static constexpr char ESC = 27;
  static constexpr char EOF_Char = Types::EOF_Char;

  static Source_Buffer_Ptr Text() { return Sinput::Current_Source_Text; }
  static char At(Source_Ptr P) { return Text()[P]; }
  static bool Is_Digit(char C) { return C >= '0' && C <= '9'; }
  static bool Is_Letter(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }
  static bool Style() { return Opt::Style_Check; }
  static void Error(std::string_view Msg, Source_Ptr Loc) { Hooks::Error_Msg(Msg, Loc); }

  static void Scan_Token();
  static bool Starts_Wide_Character(Source_Ptr P);
  static int16_t Set_Start_Column();
  static void Check_End_Of_Line();
  static bool Double_Char_Token(char C);
  static bool Line_End();
  static void Skip_To_Line_End();
  static void Scan_Identifier(bool Underline_Found);
  static void Scan_Identifier_At(Source_Ptr P);
  static void Set_Identifier_Token(const Scans::Short_Text& Text, bool Has_Capital);
  static bool Scan_Identifier_Character(Source_Ptr& P, bool& Underline_Found);
  static void Accumulate_Run(const Words::Identifier_Run& Run, bool Ends);
  static void Accumulate_Bytes(const char* P, size_t N) {
    if constexpr (Hooks::Checksum_Only) {
      while (N > 0) {
        const size_t Part = std::min(N, Gathered_Capacity - Gathered_Length);
        std::memcpy(Gathered.data() + Gathered_Length, P, Part);
        Gathered_Length += Part;
        P += Part;
        N -= Part;
        if (Gathered_Length >= Gathered_Capacity) {
          Fold_Gathered();
        }
      }
    } else {
      Scans::Checksum = Crc32::Update(Scans::Checksum, P, N);
    }
  }

  // The bytes that enter the checksum of the checksum instance, gathered
  // until there are enough of them to be folded in as one block; the room
  // past the capacity takes the two words of an identifier run.
  static constexpr size_t Gathered_Capacity = 4096;
  static inline std::array<char, Gathered_Capacity + 32> Gathered{};
  static inline size_t Gathered_Length = 0;
  static void Fold_Gathered() {
    Scans::Checksum = Crc32::Update_Block(Scans::Checksum, Gathered.data(), Gathered_Length);
    Gathered_Length = 0;
  }
  // The characters after a run of letters, digits and underlines that may
  // go on with an identifier.
  static bool May_Continue_Identifier(char C) {
    return C == '_' || C == '[' || C == ESC || static_cast<uint8_t>(C) >= 128;
  }
  static void Scan_Numeric_Literal();
  static void Scan_Digits(Literal_Value& Value, int32_t* Fraction_Digits);
  static void Set_Literal_Value(Literal_Value& Value, bool Real, int32_t Base, int32_t Scale,
                                Literal_Value& Exponent, bool Negative_Exponent);
  static void Scan_String_Literal();
  static bool Scan_Apostrophe();
  static bool Scan_Wide_Token_Start();
  static void Set_Char_Literal(Char_Code Code);
};

} // namespace Scng

// The scanning algorithm itself.
#include "libinfo/scng-scan.h"
