// The scanning algorithm of Scng::Scanner, included by scng.h.
#pragma once

#include "libinfo/scng.h"

namespace Scng {

template <class Hooks> void Scanner<Hooks>::Initialize_Scanner(Sinput::Source_File_Number S) {
  // Reserved words are marked before any identifier is looked up, so a word's byte info is in
  // place when Set_Identifier_Token reads it.
  Scans::Mark_Reserved_Words();
  Forget_Identifiers();
  Sinput::Current_Source_File = S;
  Sinput::Current_Source_Text = Sinput::Text_Of(S);
  // Scan_Ptr must be at the file's first position before Set_Start_Column, which measures the
  // first line's leading blanks from there and leaves Scan_Ptr past them.
  Scans::Scan_Ptr = Sinput::First_Position_Of(S);
  Scans::Token_Ptr = Scans::Scan_Ptr;
  Scans::Current_Line_Start = Scans::Scan_Ptr;
  Scans::Token = Scans::NO_TOKEN;
  Scans::Parser_Word = 0;
  Scans::Token_Name = Types::No_Name;
  Scans::Start_Column = Set_Start_Column();
  Scans::First_Non_Blank_Location = Scans::Scan_Ptr;
  Widechar::Extra_Byte_Count = 0;
  // The checksum starts at all ones for each file, the same value the header's global starts with.
  Scans::Checksum = 0xFFFF'FFFF;
  Gathered_Length = 0;
}

// A sequence may begin with ESC only under the hex ESC encoding, with an upper-half byte only when
// such bytes encode, and otherwise only in bracket notation: a left bracket, a quote and an
// identifier character.
template <class Hooks> bool Scanner<Hooks>::Starts_Wide_Character(Source_Ptr P) {
  const char C = At(P);
  if (C == ESC) {
    return Opt::Wide_Encoding_Method == Widechar::Method_Hex_ESC;
  }
  if (static_cast<uint8_t>(C) >= 128) {
    return Opt::Upper_Half_Encoding;
  }
  return C == '[' && At(P + 1) == '"' && Csets::Is_Identifier_Char(At(P + 2));
}

template <class Hooks> int16_t Scanner<Hooks>::Set_Start_Column() {
  // Tabs move to the next multiple of eight: from column 3 a tab gives 8, and from column 8 it
  // gives 16.
  int32_t Column = 0;
  Source_Ptr P = Scans::Scan_Ptr;
  for (;; ++P) {
    // Blanks a word at a time, while the line cannot yet become too long.
    while (Column + 8 <= Stylesw::Max_Line_Length_Limit) {
      // A word of eight blanks advances eight columns and the loop goes on; fewer than eight means
      // a non-blank was met, and the character-by-character loop below deals with it.
      const unsigned N = Words::Leading_Blanks(Words::Load(Text() + P));
      Column += static_cast<int32_t>(N);
      P += static_cast<Source_Ptr>(N);
      if (N < 8) {
        break;
      }
    }
    const char C = At(P);
    if (C == ' ') {
      ++Column;
    } else if (C == HT) {
      if (Style()) {
        // Scan_Ptr is moved to the tab first so the hook sees the tab's position.
        Scans::Scan_Ptr = P;
        Hooks::Check_Tab();
      }
      Column = (Column / 8 + 1) * 8;
    } else {
      break;
    }
    // Such a line could never be scanned to its end.
    if (Column > Stylesw::Max_Line_Length_Limit) {
      Error("this line is too long", P);
      throw Types::Unrecoverable_Error();
    }
  }
  Scans::Scan_Ptr = P;
  return static_cast<int16_t>(Column);
}

template <class Hooks> void Scanner<Hooks>::Check_End_Of_Line() {
  // Bytes counted in Widechar::Extra_Byte_Count are subtracted from the raw byte span, so the line
  // length the style hooks get is less than its byte count when that count is above zero.
  const int32_t Len = Scans::Scan_Ptr - Scans::Current_Line_Start - Widechar::Extra_Byte_Count;
  if (Style()) {
    Hooks::Check_Line_Terminator(Len);
    if (Stylesw::Style_Check_Max_Line_Length) {
      Hooks::Check_Line_Length(Len);
    }
  }
  // The column count is only computed for lines over 4095 bytes; shorter ones are not checked
  // against the limit here.
  if (Len > 4095 && Line_Columns(Text(), Scans::Current_Line_Start, Scans::Scan_Ptr) >
                        Stylesw::Max_Line_Length_Limit) {
    Error("this line is too long", Scans::Current_Line_Start);
    throw Types::Unrecoverable_Error();
  }
  // Reset so the next line's length starts without this line's extra bytes.
  Widechar::Extra_Byte_Count = 0;
}

template <class Hooks> bool Scanner<Hooks>::Double_Char_Token(char C) {
  // Callers have already accumulated the first character, so only the second is added here. A
  // space between the two characters is reported but still yields the pair token, for "< =" as for
  // "<=".
  const Source_Ptr P = Scans::Scan_Ptr;
  if (At(P + 1) == C) {
    Accumulate_Checksum(C);
    Scans::Scan_Ptr = P + 2;
    return true;
  }
  if (At(P + 1) == ' ' && At(P + 2) == C) {
    Error("no space allowed here", P + 1);
    Scans::Scan_Ptr = P + 3;
    return true;
  }
  return false;
}

// On a line terminator (possibly an encoded one): steps past it. True when
// it ended a physical line, which then makes the next line current.
template <class Hooks> bool Scanner<Hooks>::Line_End() {
  Check_End_Of_Line();
  // The end-of-line token points at the terminator, so Token_Ptr is set before Skip_Line_End moves
  // past it.
  if (End_Of_Line_Is_Token) {
    Scans::Token_Ptr = Scans::Scan_Ptr;
  }
  bool Physical = false;
  Sinput::Skip_Line_End(Scans::Scan_Ptr, Physical);
  // The bytes of an encoded terminator belong to neither line.
  Widechar::Extra_Byte_Count = 0;
  if (Physical) {
    // Only a physical line end starts a new line, whose leading blanks are measured at once so
    // Start_Column is valid for the line's first token.
    Scans::Current_Line_Start = Scans::Scan_Ptr;
    Scans::Start_Column = Set_Start_Column();
    Scans::First_Non_Blank_Location = Scans::Scan_Ptr;
  }
  return Physical;
}

// Skips the text of a comment or directive line up to its line end, the end
// mark or an encoded line terminator, leaving the scan position there.
template <class Hooks> void Scanner<Hooks>::Skip_To_Line_End() {
  const Source_Buffer_Ptr T = Text();
  Source_Ptr P = Scans::Scan_Ptr;
  for (;;) {
    // Words::Past_Graphic skips ahead, and each loop turn deals with the character it stops on.
    P = static_cast<Source_Ptr>(Words::Past_Graphic(T + P) - T);
    const char C = T[P];
    if (C >= ' ' && C <= '~') {
      // Graphic characters, a left bracket included: the brackets notation
      // is not decoded in comments.
      ++P;
    } else if (C == HT) {
      if (Style()) {
        Scans::Scan_Ptr = P;
        Hooks::Check_Tab();
      }
      ++P;
    } else if ((C >= LF && C <= CR) || C == EOF_Char) {
      break;
    } else if (Starts_Wide_Character(P)) {
      Source_Ptr Q = P;
      Char_Code K = 0;
      bool Err = false;
      const int32_t Saved_Extra = Widechar::Extra_Byte_Count;
      Widechar::Read_Wide_Char(T, Q, K, Err);
      if (Err) {
        // A bad sequence is stepped over one byte past where decoding stopped, and the skip goes
        // on.
        P = Q + 1;
      } else if (Classify(K) == Char_Class::LINE_TERMINATOR) {
        // An encoded terminator is left unconsumed for Scan_Wide_Token_Start to decode again, so
        // the extra bytes counted while reading it here are taken back.
        Widechar::Extra_Byte_Count = Saved_Extra;
        break;
      } else {
        P = Q;
      }
    } else {
      ++P;
    }
  }
  Scans::Scan_Ptr = P;
}

template <class Hooks> void Scanner<Hooks>::Set_Char_Literal(Char_Code Code) {
  Scans::Token = Scans::TOK_CHAR_LITERAL;
  Scans::Character_Code = Code;
  // A checksum-only scanner enters no names, so the literal has no name.
  if constexpr (Hooks::Checksum_Only) {
    Scans::Token_Name = Types::No_Name;
  } else {
    Namet::Load_Char_Literal_Name(Code);
    Scans::Token_Name = Namet::Find_Or_Add_Name();
  }
}

// ---------------------------------------------------------------------------
// Identifiers and reserved words

// Accumulates the characters of Run and, when Ends, the kind byte of an
// identifier after them.
template <class Hooks>
void Scanner<Hooks>::Accumulate_Run(const Words::Identifier_Run& Run, bool Ends) {
  uint64_t Low = Run.Folded[0];
  uint64_t High = Run.Folded[1];
  // The identifier's kind byte goes right after the characters inside the same words: for a
  // five-character run, byte 5 of Low holds TOK_IDENTIFIER and N is 6. A kind at Length 16 would
  // not fit, and callers pass Ends only for shorter runs.
  const uint64_t Kind = Ends ? Scans::TOK_IDENTIFIER : 0;
  if (Run.Length < 8) {
    Low |= Kind << (8 * Run.Length);
  } else if (Run.Length < 16) {
    High |= Kind << (8 * (Run.Length - 8));
  }
  const unsigned N = Run.Length + (Ends ? 1 : 0);
  if constexpr (Hooks::Checksum_Only) {
    // Sixteen bytes are written but the length grows by N, so the next run overwrites the zeros
    // past the previous one; reaching Gathered_Capacity folds what has been gathered.
    Words::Store(Gathered.data() + Gathered_Length, Low);
    Words::Store(Gathered.data() + Gathered_Length + 8, High);
    Gathered_Length += N;
    if (Gathered_Length >= Gathered_Capacity) {
      Fold_Gathered();
    }
  } else if (N > 8) {
    // Past eight bytes, Low goes in whole and High supplies the remaining N - 8.
    Scans::Checksum = Crc32::Update_Word(Crc32::Update_Word(Scans::Checksum, Low, 8), High, N - 8);
  } else if (N > 0) {
    Scans::Checksum = Crc32::Update_Word(Scans::Checksum, Low, N);
  }
}

// One character after a run of plain ones that may go on with the
// identifier: a second underline in a row, an upper-half character or a
// wide character. Each accumulates what it stores. False when the
// identifier ends before it.
template <class Hooks>
bool Scanner<Hooks>::Scan_Identifier_Character(Source_Ptr& P, bool& Underline_Found) {
  Namet::Text_Buffer& Buf = Namet::Shared_Name_Buffer;
  const Source_Buffer_Ptr T = Text();
  auto Store_Encoded = [&](Char_Code K) {
    // Only stored when a full encoded sequence still fits, so an over-long name keeps its
    // beginning rather than a cut sequence.
    if (Buf.Length <= Buf.Max_Length() - Widechar::Max_Sequence_Length) {
      Namet::Shared_Buffer_Add_Encoded_Char(K);
    }
  };
  auto Underline = [&](Char_Code K) {
    // A second underline in a row is reported and clears the flag, so a third is taken as a new
    // first one.
    if (Underline_Found) {
      Error("two consecutive underlines not permitted", P);
      Underline_Found = false;
    } else {
      if (K == '_') {
        if (Buf.Length < Buf.Max_Length()) {
          // The name buffer is indexed from 1, so the new character goes at the incremented
          // length.
          Buf.Chars()[++Buf.Length] = '_';
        }
      } else {
        Store_Encoded(K);
      }
      Underline_Found = true;
    }
  };

  const char C = T[P];
  if (C == '_') {
    Accumulate_Checksum('_');
    Underline('_');
    ++P;
    return true;
  }
  // Without upper-half encoding, an upper-half identifier byte is a character by itself, stored in
  // lower case.
  if (static_cast<uint8_t>(C) >= 128 && !Opt::Upper_Half_Encoding && Csets::Is_Identifier_Char(C)) {
    Accumulate_Checksum(C);
    Store_Encoded(Types::Char_Code_Of(Csets::Lower_Fold(C)));
    Underline_Found = false;
    ++P;
    return true;
  }
  if (!((C == '[' && T[P + 1] == '"') || (C == ESC && Csets::Is_Identifier_Char(ESC)) ||
        Starts_Wide_Character(P))) {
    return false;
  }
  Source_Ptr Q = P;
  Char_Code K = 0;
  bool Err = false;
  Widechar::Read_Wide_Char(T, Q, K, Err);
  // After a bad sequence the identifier goes on one byte past where decoding stopped, with nothing
  // stored.
  if (Err) {
    Error("illegal wide character", P);
    P = Q + 1;
    return true;
  }
  P = Q;
  // A decoded code below 256 that is an identifier character is taken as the plain character it
  // encodes, folded to lower case.
  if (K < 256 && Csets::Is_Identifier_Char(static_cast<char>(K))) {
    Accumulate_Checksum(static_cast<char>(K));
    Store_Encoded(Types::Char_Code_Of(Csets::Lower_Fold(static_cast<char>(K))));
    Underline_Found = false;
    return true;
  }
  const Char_Class Class = Classify(K);
  // Format characters vanish from the name and the identifier goes on; a space ends it, and
  // characters excluded from NFKC are dropped.
  if (Class == Char_Class::FORMAT) {
    return true;
  }
  if (Class == Char_Class::SPACE) {
    return false;
  }
  if (K >= 160 && Excluded_From_NFKC(K)) {
    return true;
  }
  switch (Class) {
  case Char_Class::LETTER:
    // Letters are stored in upper case, unlike the plain ones, which are folded to lower case.
    K = To_Upper(K);
    Accumulate_Code(K);
    Store_Encoded(K);
    Underline_Found = false;
    break;
  case Char_Class::DIGIT_OR_MARK:
    Accumulate_Code(K);
    Store_Encoded(K);
    Underline_Found = false;
    break;
  case Char_Class::CONNECTOR:
    Accumulate_Code(K);
    Underline(K);
    break;
  default:
    // Reported, but the identifier still goes on past the character.
    Error("illegal character in identifier", P);
    break;
  }
  return true;
}

// Scans an identifier from the scan position into the shared name buffer,
// which may already hold its first character. Underline_Found tells whether
// the character stored last is an underline that counts for the rule
// against two in a row.
template <class Hooks> void Scanner<Hooks>::Scan_Identifier(bool Underline_Found) {
  Namet::Text_Buffer& Buf = Namet::Shared_Name_Buffer;
  char* const Chars = Buf.Chars();
  const Source_Buffer_Ptr T = Text();
  Source_Ptr P = Scans::Scan_Ptr;
  bool Has_Capital = false;

  for (;;) {
    // Letters, digits and single underlines, sixteen at a time: each run is
    // stored and accumulated at once, the last one together with the kind
    // byte that ends the identifier in the checksum.
    const Words::Identifier_Run Run = Words::Identifier_Run_At(T + P, Underline_Found);
    // The fast store writes sixteen bytes from one past the current length, so it needs room for
    // all sixteen even when the run is shorter.
    if (Buf.Length + 16 <= Buf.Max_Length()) {
      Words::Store(Chars + Buf.Length + 1, Run.Folded[0]);
      Words::Store(Chars + Buf.Length + 9, Run.Folded[1]);
      Buf.Length += static_cast<int32_t>(Run.Length);
    } else {
      // A pathological name longer than the buffer keeps its first
      // characters; the checksum still takes them all.
      for (unsigned J = 0; J < Run.Length && Buf.Length < Buf.Max_Length(); ++J) {
        Chars[++Buf.Length] = static_cast<char>(Run.Folded[J / 8] >> (8 * (J % 8)));
      }
    }
    Has_Capital |= Run.Has_Capital;
    Underline_Found = Run.Ends_With_Underline;
    P += static_cast<Source_Ptr>(Run.Length);
    // A full run of sixteen may go on, so the next run is read at once; a shorter one ends unless
    // the next character may continue the identifier.
    const bool Ends = Run.Length < 16 && !May_Continue_Identifier(T[P]);
    Accumulate_Run(Run, Ends);
    if (Ends) {
      break;
    }
    // When that character ends the identifier, the kind byte that Accumulate_Run left out is added
    // here.
    if (Run.Length < 16 && !Scan_Identifier_Character(P, Underline_Found)) {
      Accumulate_Checksum(Scans::TOK_IDENTIFIER);
      break;
    }
  }

  Scans::Scan_Ptr = P;
  const auto Length = static_cast<unsigned>(Buf.Length);
  // Over sixteen characters only the length is kept; Reserved_Word_Name rejects any length over
  // Longest_Reserved_Word, so such a name is never taken for a reserved word.
  Set_Identifier_Token(
      Length > 16
          ? Scans::Short_Text{0, 0, Length}
          : Scans::Short_Text{Words::Load(Chars + 1) & Words::First_Bytes(Length),
                              Length > 8 ? Words::Load(Chars + 9) & Words::First_Bytes(Length - 8)
                                         : 0,
                              Length},
      Has_Capital);
}

// The identifier that starts with a letter at P. The common one, a single
// run of plain characters, is taken at once; any other is left to
// Scan_Identifier.
template <class Hooks> void Scanner<Hooks>::Scan_Identifier_At(Source_Ptr P) {
  Namet::Text_Buffer& Buf = Namet::Shared_Name_Buffer;
  const Source_Buffer_Ptr T = Text();
  const Words::Identifier_Run Run = Words::Identifier_Run_At(T + P, false);
  Buf.Length = 0;
  // A run of sixteen, or a character after it that may continue the identifier, needs the full
  // loop, which starts the buffer again from empty.
  if (Run.Length == 16 || May_Continue_Identifier(T[P + Run.Length])) {
    Scan_Identifier(false);
    return;
  }
  if constexpr (!Hooks::Checksum_Only) {
    // A checksum-only scanner leaves the name buffer untouched, since it finds reserved words from
    // the Short_Text built from the run.
    Words::Store(Buf.Chars() + 1, Run.Folded[0]);
    Words::Store(Buf.Chars() + 9, Run.Folded[1]);
    Buf.Length = static_cast<int32_t>(Run.Length);
  }
  Scans::Scan_Ptr = P + static_cast<Source_Ptr>(Run.Length);
  Accumulate_Run(Run, true);
  Set_Identifier_Token({Run.Folded[0], Run.Folded[1], Run.Length}, Run.Has_Capital);
}

// Makes the identifier just scanned the token: a reserved word of the
// language version in force, or an identifier with its name, entered from
// the name buffer. Text holds its first sixteen characters (or only its
// length, when it is longer): without names, only the reserved words need
// to be told apart, and they are found by this short form.
template <class Hooks>
void Scanner<Hooks>::Set_Identifier_Token(const Scans::Short_Text& Text, bool Has_Capital) {
  Scans::Token = Scans::TOK_IDENTIFIER;
  if constexpr (!Hooks::Checksum_Only) {
    // A name longer than the name table takes can only stand on a line too
    // long to be scanned, which its line end reports: keep its beginning.
    Namet::Text_Buffer& Buf = Namet::Shared_Name_Buffer;
    // The name buffer is cut to Namet::Max_Name_Length before the name is entered.
    Buf.Length = std::min(Buf.Length, Namet::Max_Name_Length);
  }
  const Types::Name_Id Name =
      Hooks::Checksum_Only ? Scans::Reserved_Word_Name(Text) : Find_Or_Add_Identifier();
  Scans::Token_Name = Hooks::Checksum_Only ? Types::No_Name : Name;
  if (Name == Types::No_Name) {
    return;
  }
  const uint8_t Mark = Namet::Name_Entries[Name].Byte_Info;
  // A mark of 0 is an ordinary name, and a marked word that is not a keyword in the language
  // version in force stays an identifier.
  if (Mark == 0 || !Snames::Is_Keyword_For_Version(Name)) {
    return;
  }
  const Token_Kind Word = static_cast<Token_Kind>(Mark);
  Scans::Token = Word;
  Scans::Token_Name = Types::No_Name;
  if (Word == Scans::TOK_TAGGED) {
    Opt::Tagged_Word_Seen = true;
  }
  if (Style()) {
    const bool Attribute_Designator =
        Scans::Prev_Token == Scans::TOK_APOSTROPHE &&
        (Word == Scans::TOK_ACCESS || Word == Scans::TOK_DELTA || Word == Scans::TOK_DIGITS ||
         Word == Scans::TOK_MOD || Word == Scans::TOK_RANGE);
    const bool Interface_Pragma =
        Word == Scans::TOK_INTERFACE && Scans::Prev_Token == Scans::TOK_PRAGMA;
    if (Has_Capital && !Attribute_Designator && !Interface_Pragma) {
      Hooks::Report_Reserved_Word_Case();
    }
    // Outside a nesting of then/else forms, a Then that is not part of "and then" and an Else that
    // is not part of "or else" get the line-layout check.
    if (Then_Else_Depth == 0 && ((Word == Scans::TOK_THEN && Scans::Prev_Token != Scans::TOK_AND) ||
                                 (Word == Scans::TOK_ELSE && Scans::Prev_Token != Scans::TOK_OR))) {
      Hooks::Check_Then_Else_Line();
    }
  }
}

// ---------------------------------------------------------------------------
// Numeric literals

// Decimal digits from the scan position, each accumulated; single or
// repeated underlines after a digit are skipped without being accumulated.
template <class Hooks>
void Scanner<Hooks>::Scan_Digits(Literal_Value& Value, int32_t* Fraction_Digits) {
  const Source_Buffer_Ptr T = Text();
  Source_Ptr P = Scans::Scan_Ptr;
  while (Is_Digit(T[P])) {
    Accumulate_Checksum(T[P]);
    if constexpr (!Hooks::Checksum_Only) {
      Value.Add_Digit(10, T[P] - '0');
      if (Fraction_Digits != nullptr) {
        ++*Fraction_Digits;
      }
    }
    ++P;
    // For "1_000" the underline is skipped and the digits go on; "1__0" reports two underlines,
    // "1_" reports the missing digit, and in both cases every underline in the row is skipped.
    if (T[P] == '_') {
      if (!Is_Digit(T[P + 1])) {
        Error(T[P + 1] == '_' ? "two consecutive underlines not permitted"
                              : "underline must be followed by digit",
              P);
      }
      while (T[P] == '_') {
        ++P;
      }
    }
  }
  Scans::Scan_Ptr = P;
}

// The token kind and value of a numeric literal from its parts: the digits
// (Value), in Base, with Scale digits after the point, and the exponent.
template <class Hooks>
void Scanner<Hooks>::Set_Literal_Value(Literal_Value& Value, bool Real, int32_t Base, int32_t Scale,
                                       Literal_Value& Exponent, bool Negative_Exponent) {
  // An absent exponent counts as zero, and No_Uint in either part gives no value.
  const Types::Uint Exponent_Value = Exponent.Digit_Count() == 0 ? Uintp::Uint_0 : Exponent.Value();
  const Types::Uint Mantissa = Value.Value();
  if (Real) {
    Scans::Token = Scans::TOK_REAL_LITERAL;
    if (Mantissa == Types::No_Uint || Exponent_Value == Types::No_Uint) {
      Scans::Real_Literal_Value = Types::No_Ureal;
    } else {
      const Types::Uint Scale_Value = Uintp::From_Integer(Scale);
      // Den is Scale minus the exponent, or Scale plus it when the exponent is negative: for
      // 12.34E1, Value is 1234, Scale 2, exponent 1, so Den is 1.
      const Types::Uint Den = Negative_Exponent ? Uintp::Sum(Scale_Value, Exponent_Value)
                                                : Uintp::Difference(Scale_Value, Exponent_Value);
      Scans::Real_Literal_Value = Urealp::Real_From_Parts(Mantissa, Den, Base, false);
    }
  } else {
    Scans::Token = Scans::TOK_INTEGER_LITERAL;
    if (Mantissa == Types::No_Uint || Exponent_Value == Types::No_Uint) {
      Scans::Int_Literal_Value = Types::No_Uint;
    } else if (Exponent_Value == Uintp::Uint_0) {
      Scans::Int_Literal_Value = Mantissa;
    } else if (Opt::Front_End_Operation == Opt::Front_End_Mode::CHECK_SYNTAX) {
      Scans::Int_Literal_Value = Types::No_Uint;
    } else {
      Scans::Int_Literal_Value = Scaled_Integer(Mantissa, Base, Exponent_Value);
      if (Scans::Int_Literal_Value == Types::No_Uint) {
        Error("integer literal too large", Scans::Token_Ptr);
      }
    }
  }
}

template <class Hooks> void Scanner<Hooks>::Scan_Numeric_Literal() {
  const Source_Buffer_Ptr T = Text();
  {
    // A digit directly followed by a letter that cannot begin an exponent
    // starts an (illegal) identifier.
    const char C1 = At(Scans::Scan_Ptr + 1);
    const char C2 = At(Scans::Scan_Ptr + 2);
    // "1e5", "1E+2" and "1e_3" still read as numbers; "1abc" and "1ex" do not.
    const bool Exponent_Follows =
        (C1 == 'E' || C1 == 'e') && (C2 == '+' || C2 == '-' || C2 == '_' || Is_Digit(C2));
    if (Csets::Is_Identifier_Char(C1) && !Is_Digit(C1) && C1 != '_' && !Exponent_Follows) {
      Error("identifier cannot start with digit", Scans::Scan_Ptr);
      const char D = At(Scans::Scan_Ptr);
      // The buffer starts with the digit, and Scan_Identifier continues from the next character.
      Namet::Shared_Name_Buffer.Length = 0;
      Namet::Shared_Buffer_Add_Char(D);
      Accumulate_Checksum(D);
      ++Scans::Scan_Ptr;
      Scan_Identifier(false);
      return;
    }
  }

  Scans::Based_Literal_Uses_Colon = false;
  Literal_Value Value;
  int32_t Base = 10;
  int32_t Scale = 0;
  bool Real = false;
  Scan_Digits(Value, nullptr);

  char C = T[Scans::Scan_Ptr];
  const char Next = T[Scans::Scan_Ptr + 1];
  // "1..5" is an integer followed by a range symbol, so a point followed by another point does not
  // make the literal real.
  if (C == '.' && Next != '.') {
    Accumulate_Checksum('.');
    ++Scans::Scan_Ptr;
    Real = true;
    Scan_Digits(Value, &Scale);
  } else if (C == '#' || (C == ':' && (Is_Digit(Next) || Next == '.' || Is_Letter(Next)))) {
    const char Delimiter = C;
    const char Other = C == '#' ? ':' : '#';
    Accumulate_Checksum(C);
    Scans::Based_Literal_Uses_Colon = C == ':';
    ++Scans::Scan_Ptr;
    if constexpr (!Hooks::Checksum_Only) {
      // The digits read so far are the base; one outside 2..16 is reported and the digits are read
      // as hexadecimal, so scanning can go on.
      const Types::Uint Written_Base = Value.Value();
      if (Written_Base != Types::No_Uint && Uintp::Not_Less_Integer(Written_Base, 2) &&
          Uintp::Not_Greater_Integer(Written_Base, 16)) {
        Base = Uintp::To_Integer(Written_Base);
      } else {
        Error("base not 2-16", Scans::Token_Ptr);
        Base = 16;
      }
      // The base's digits are dropped so the value holds only the digits between the delimiters.
      Value = Literal_Value();
    }
    for (;;) {
      C = T[Scans::Scan_Ptr];
      int32_t Digit = -1;
      if (Is_Digit(C)) {
        Digit = C - '0';
      } else if (C >= 'a' && C <= 'f') {
        Digit = C - 'a' + 10;
      } else if (C >= 'A' && C <= 'F') {
        Digit = C - 'A' + 10;
        // Capital hex digits are accumulated in lower case, so "16#FF#" and "16#ff#" give the same
        // checksum.
        C = static_cast<char>(C - 'A' + 'a');
      }
      if (Digit >= 0) {
        Accumulate_Checksum(C);
        if constexpr (!Hooks::Checksum_Only) {
          if (Digit >= Base) {
            Error("digit >= base", Scans::Scan_Ptr);
          }
          Value.Add_Digit(Base, Digit);
          if (Real) {
            ++Scale;
          }
        }
        ++Scans::Scan_Ptr;
      } else if (C == '_') {
        Accumulate_Checksum('_');
        ++Scans::Scan_Ptr;
      } else if (C == '.' && !Real) {
        Accumulate_Checksum('.');
        Real = true;
        ++Scans::Scan_Ptr;
      } else if (C == Delimiter) {
        Accumulate_Checksum(C);
        ++Scans::Scan_Ptr;
        break;
      } else if (C == Other) {
        // The wrong delimiter is taken in place of the right one after the report, ending the
        // literal.
        Error("based literal delimiters must match", Scans::Scan_Ptr);
        ++Scans::Scan_Ptr;
        break;
      } else {
        // A missing closing delimiter is reported without consuming the character, which then
        // starts the next token.
        Error(Delimiter == '#' ? "missing '#'" : "missing ':'", Scans::Scan_Ptr);
        break;
      }
    }
  }

  // Exponent.
  Literal_Value Exponent;
  bool Negative_Exponent = false;
  C = T[Scans::Scan_Ptr];
  if (C == 'E' || C == 'e') {
    // The exponent letter is accumulated in lower case whatever its case.
    Accumulate_Checksum('e');
    ++Scans::Scan_Ptr;
    C = T[Scans::Scan_Ptr];
    if (C == '+' || C == '-') {
      Accumulate_Checksum(C);
      if (C == '-') {
        if (Real) {
          Negative_Exponent = true;
        } else {
          // On an integer a minus is reported and then ignored, so the exponent counts as
          // positive.
          Error("negative exponent not allowed for integer literal", Scans::Scan_Ptr);
        }
      }
      ++Scans::Scan_Ptr;
    }
    if (!Is_Digit(T[Scans::Scan_Ptr])) {
      Error("missing exponent", Scans::Scan_Ptr);
    }
    Scan_Digits(Exponent, nullptr);
  }
  if constexpr (Hooks::Checksum_Only) {
    Scans::Token = Real ? Scans::TOK_REAL_LITERAL : Scans::TOK_INTEGER_LITERAL;
    Scans::Int_Literal_Value = Types::No_Uint;
    Scans::Real_Literal_Value = Types::No_Ureal;
  } else {
    Set_Literal_Value(Value, Real, Base, Scale, Exponent, Negative_Exponent);
  }
  // The kind follows the literal in the checksum, as the kind byte follows an identifier.
  Accumulate_Checksum(static_cast<char>(Scans::Token));

  // Format characters directly after the literal are passed over.
  while (Starts_Wide_Character(Scans::Scan_Ptr)) {
    Source_Ptr Q = Scans::Scan_Ptr;
    Char_Code K = 0;
    bool Err = false;
    const int32_t Saved_Extra = Widechar::Extra_Byte_Count;
    Widechar::Read_Wide_Char(T, Q, K, Err);
    if (Err || Classify(K) != Char_Class::FORMAT) {
      // A character that is not a format character is left for the next token, and the bytes
      // counted while decoding it are taken back.
      Widechar::Extra_Byte_Count = Saved_Extra;
      break;
    }
    Scans::Scan_Ptr = Q;
  }
}

// ---------------------------------------------------------------------------
// String literals

template <class Hooks> void Scanner<Hooks>::Scan_String_Literal() {
  const Source_Buffer_Ptr T = Text();
  const Source_Ptr Start = Scans::Scan_Ptr;
  // The delimiter is a quote or percent sign from Scan_Token, or an apostrophe when
  // Scan_Apostrophe falls back here.
  const char Delimiter = T[Start];
  const Source_Ptr Last = Sinput::Last_Position_Of(Sinput::Current_Source_File);
  Accumulate_Checksum(Delimiter);
  Scans::Scan_Ptr = Start + 1;
  if constexpr (!Hooks::Checksum_Only) {
    Stringt::Open_String();
  }
  Scans::Wide_Character_Found = false;
  Scans::Wide_Wide_Character_Found = false;
  int32_t Stored = 0;
  auto Store = [&](Char_Code K) {
    if constexpr (!Hooks::Checksum_Only) {
      Stringt::Add_Char_Code(K);
      ++Stored;
    }
    if (K >= 65536) {
      Scans::Wide_Wide_Character_Found = true;
    } else if (K >= 256) {
      Scans::Wide_Character_Found = true;
    }
  };

  bool Terminated = false;
  for (;;) {
    // The characters taken as they are, a word at a time.
    const Source_Ptr From = Scans::Scan_Ptr;
    const Source_Ptr P =
        static_cast<Source_Ptr>(Words::Past_String_Characters(T + From, Delimiter) - T);
    if (P > From) {
      // These bytes are accumulated in one call and, unless only the checksum is wanted, stored
      // one code each.
      Accumulate_Bytes(T + From, static_cast<size_t>(P - From));
      if constexpr (!Hooks::Checksum_Only) {
        for (Source_Ptr Q = From; Q < P; ++Q) {
          Store(Types::Char_Code_Of(T[Q]));
        }
      }
      Scans::Scan_Ptr = P;
    }
    const char C = T[P];
    if (C == Delimiter) {
      Accumulate_Checksum(C);
      // A doubled delimiter stands for one such character in the value and the string goes on.
      if (T[P + 1] == Delimiter) {
        Accumulate_Checksum(C);
        Store(Types::Char_Code_Of(C));
        Scans::Scan_Ptr = P + 2;
        continue;
      }
      Scans::Scan_Ptr = P + 1;
      Terminated = true;
      break;
    }
    if (C == '"' && Delimiter == '%') {
      Error("quote not allowed in percent delimited string", P);
      Store('"');
      Scans::Scan_Ptr = P + 1;
    } else if (Starts_Wide_Character(P)) {
      Source_Ptr Q = P;
      Char_Code K = 0;
      bool Err = false;
      Widechar::Read_Wide_Char(T, Q, K, Err);
      if (Err) {
        Error("illegal wide character in string", P);
        K = ' ';
        Q = Q + 1;
      }
      Accumulate_Code(K);
      Store(K);
      Scans::Scan_Ptr = Q;
    } else if ((C >= LF && C <= CR) || (C == EOF_Char && P >= Last)) {
      if (C != EOF_Char) {
        Accumulate_Checksum(C);
      }
      break;
    } else {
      Accumulate_Checksum(C);
      Store(Types::Char_Code_Of(C));
      Scans::Scan_Ptr = P + 1;
    }
  }

  if (!Terminated) {
    // Back off over what the following calls should scan again as tokens,
    // dropping it from the stored value.
    Error("missing string quote", Scans::Scan_Ptr);
    auto Back = [&] {
      --Scans::Scan_Ptr;
      if (Stored > 0) {
        Stringt::Drop_Last_Char();
        --Stored;
      }
    };
    // With the string unterminated, trailing blanks and ampersands are given back so that they are
    // scanned again as tokens.
    while (T[Scans::Scan_Ptr - 1] == ' ' || T[Scans::Scan_Ptr - 1] == '&') {
      Back();
    }
    // An apostrophe before the line end is taken as a wrongly written closing delimiter: it leaves
    // the stored value but stays consumed.
    if (Delimiter != '\'' && T[Scans::Scan_Ptr - 1] == '\'') {
      // Taken as the closing delimiter.
      if (Stored > 0) {
        Stringt::Drop_Last_Char();
        --Stored;
      }
    } else {
      // Otherwise a final ";" and a ")" before it are given back, so in `"abc);` the value is
      // "abc" and the parenthesis and semicolon become tokens.
      if (T[Scans::Scan_Ptr - 1] == ';') {
        Back();
        if (T[Scans::Scan_Ptr - 1] == ')') {
          Back();
        }
      }
      // Then everything from the first comma after the opening delimiter is given back, so `"a, b`
      // keeps "a" and rescans the rest.
      for (Source_Ptr Q = Start + 1; Q < Scans::Scan_Ptr; ++Q) {
        if (T[Q] == ',') {
          while (Scans::Scan_Ptr > Q) {
            Back();
          }
          break;
        }
      }
    }
  }

  if constexpr (Hooks::Checksum_Only) {
    Scans::String_Literal_Id = Types::No_String;
  } else {
    Scans::String_Literal_Id = Stringt::Close_String();
  }
  // For "and" closed normally, Scan_Ptr is Start + 5, Text_Last is Start + 3 and Inner is the
  // three characters between the quotes.
  const Source_Ptr Text_Last = Scans::Scan_Ptr - 2;
  const std::string_view Inner =
      Text_Last >= Start + 1
          ? std::string_view(T + Start + 1, static_cast<size_t>(Text_Last - Start))
          : std::string_view();
  const Types::Name_Id Operator = Operator_Symbol_Name(Inner);
  if (Operator != Types::No_Name) {
    Scans::Token = Scans::TOK_OPERATOR_SYMBOL;
    Scans::Token_Name = Operator;
  } else {
    Scans::Token = Scans::TOK_STRING_LITERAL;
  }
}

// ---------------------------------------------------------------------------
// Apostrophes and character literals

template <class Hooks> bool Scanner<Hooks>::Scan_Apostrophe() {
  using namespace Scans;
  const Source_Buffer_Ptr T = Text();
  const Source_Ptr P = Scan_Ptr;
  Accumulate_Checksum('\'');
  const Token_Kind Prev = Prev_Token;
  // After a literal, operator symbol, identifier (kinds 0 through 5), at sign, Delta, Digits,
  // right parenthesis or bracket, All or Project, an apostrophe starts an attribute or
  // qualification, so X'A yields an apostrophe rather than a character literal.
  if (Prev <= TOK_IDENTIFIER || Prev == TOK_AT_SIGN || Prev == TOK_DELTA || Prev == TOK_DIGITS ||
      Prev == TOK_RIGHT_PAREN || Prev == TOK_RIGHT_BRACKET || Prev == TOK_ALL ||
      Prev == TOK_PROJECT) {
    Scan_Ptr = P + 1;
    Token = TOK_APOSTROPHE;
    if (Style()) {
      Hooks::Check_Apostrophe();
    }
    return true;
  }
  if (Starts_Wide_Character(P + 1)) {
    Source_Ptr Q = P + 1;
    Char_Code K = 0;
    bool Err = false;
    Widechar::Read_Wide_Char(T, Q, K, Err);
    if (Err) {
      Error("illegal wide character", P + 1);
      K = ' ';
      Q = Q + 1;
    }
    Accumulate_Code(K);
    if (T[Q] == '\'') {
      ++Q;
    } else {
      // Without its closing apostrophe the literal is still taken, ending right after the
      // character.
      Error("missing apostrophe", Q);
    }
    Accumulate_Checksum('\'');
    Scan_Ptr = Q;
    Set_Char_Literal(K);
    return true;
  }
  // A plain character between two apostrophes; control characters, DEL, and upper-half bytes under
  // Ada 83 are reported but kept.
  if (T[P + 2] == '\'') {
    const char C = T[P + 1];
    const uint8_t B = static_cast<uint8_t>(C);
    if (B < 32 || B == 127 ||
        (B > 127 && Opt::Ada_Language_Version == Opt::Language_Version::ADA_83)) {
      Error("illegal character literal", P + 1);
    }
    Accumulate_Checksum(C);
    Accumulate_Checksum('\'');
    Scan_Ptr = P + 3;
    Set_Char_Literal(B);
    return true;
  }
  // After Range, an apostrophe with no closing one two positions on is an attribute tick.
  if (Prev == TOK_RANGE) {
    Scan_Ptr = P + 1;
    Token = TOK_APOSTROPHE;
    return true;
  }
  // Anything else is taken as a string wrongly delimited by apostrophes.
  Error("string literal must be delimited by quotes", P);
  Scan_String_Literal();
  return true;
}

// ---------------------------------------------------------------------------
// Wide characters at the start of a token

// Returns True when a token was scanned; otherwise the sequence was passed
// over and scanning goes on.
template <class Hooks> bool Scanner<Hooks>::Scan_Wide_Token_Start() {
  const Source_Buffer_Ptr T = Text();
  const Source_Ptr P = Scans::Scan_Ptr;
  Source_Ptr Q = P;
  Char_Code K = 0;
  bool Err = false;
  const int32_t Saved_Extra = Widechar::Extra_Byte_Count;
  Widechar::Read_Wide_Char(T, Q, K, Err);
  if (Err) {
    // The bad sequence is stepped over one byte past where decoding stopped, and no token results.
    Error("illegal wide character", P);
    Scans::Scan_Ptr = Q + 1;
    return false;
  }
  switch (Classify(K)) {
  case Char_Class::LETTER:
  case Char_Class::CONNECTOR:
  case Char_Class::DIGIT_OR_MARK:
    // The identifier rules decode the sequence again.
    Widechar::Extra_Byte_Count = Saved_Extra;
    Namet::Shared_Name_Buffer.Length = 0;
    Scan_Identifier(false);
    return true;
  case Char_Class::SPACE:
  case Char_Class::FORMAT:
    Scans::Scan_Ptr = Q;
    return false;
  case Char_Class::LINE_TERMINATOR:
    // The count is taken back because Line_End, through Check_End_Of_Line, measures the line
    // without the terminator's own bytes.
    Widechar::Extra_Byte_Count = Saved_Extra;
    if (Line_End() && End_Of_Line_Is_Token) {
      Scans::Token = Scans::TOK_END_OF_LINE;
      return true;
    }
    return false;
  case Char_Class::OTHER:
    break;
  }
  Error("illegal character", P);
  Scans::Scan_Ptr = Q;
  // The sequence is skipped and one more byte with it, unless that byte is the end mark, which
  // must stay to end the file.
  if (T[Q] != EOF_Char) {
    ++Scans::Scan_Ptr;
  }
  return false;
}

// ---------------------------------------------------------------------------
// The next token

// The most common token, an identifier right after the blanks, is taken at
// once, so that this stays small; Scan_Token deals with everything else.
template <class Hooks> void Scanner<Hooks>::Scan() {
  Scans::Prev_Token = Scans::Token;
  Scans::Prev_Token_Ptr = Scans::Token_Ptr;
  // Error_Name is the name until a scan sets another; a reserved word or literal may leave it
  // unchanged.
  Scans::Token_Name = Types::Error_Name;
  const Source_Buffer_Ptr T = Text();
  Source_Ptr P = Scans::Scan_Ptr;
  // Only spaces are skipped here; tabs and line ends go through Scan_Token.
  while (T[P] == ' ') {
    ++P;
  }
  Scans::Scan_Ptr = P;
  Scans::Token_Ptr = P;
  if (Is_Letter(T[P])) {
    Scan_Identifier_At(P);
    return;
  }
  Scan_Token();
}

// The token at the scan position, passing over what makes none: line ends,
// comments, directive lines and characters that are ignored.
template <class Hooks> void Scanner<Hooks>::Scan_Token() {
  using namespace Scans;
  const Source_Buffer_Ptr T = Text();

  // Each case either leaves with a token or passes over what it saw.
  for (;;) {
    // Token_Ptr is set after the blanks on every turn, so it marks the token finally returned and
    // not what was passed over.
    while (T[Scan_Ptr] == ' ') {
      ++Scan_Ptr;
    }
    Token_Ptr = Scan_Ptr;
    const Source_Ptr P = Scan_Ptr;
    const char C = T[P];
    const char Next = T[P + 1];
    auto Single = [&](Token_Kind Kind) {
      Accumulate_Checksum(C);
      Scan_Ptr = P + 1;
      Token = Kind;
    };
    auto Special = [&] {
      Special_Character = C;
      Scan_Ptr = P + 1;
      Token = TOK_SPECIAL;
    };

    switch (C) {
    case 'a' ... 'z':
    case 'A' ... 'Z':
      Scan_Identifier_At(P);
      return;

    case '0' ... '9':
      Scan_Numeric_Literal();
      return;

    case LF:
    case VT:
    case FF:
    case CR:
      if (Line_End() && End_Of_Line_Is_Token) {
        Token = TOK_END_OF_LINE;
        return;
      }
      continue;

    case HT:
      if (Style()) {
        Hooks::Check_Tab();
      }
      Scan_Ptr = P + 1;
      continue;

    case EOF_Char:
      // An end mark before the file's last position is skipped like any ignored character; only
      // the last one ends the file and flushes the gathered checksum bytes.
      if (P >= Sinput::Last_Position_Of(Sinput::Current_Source_File)) {
        Check_End_Of_Line();
        if (Style()) {
          Hooks::Check_End_Of_File();
        }
        if constexpr (Hooks::Checksum_Only) {
          Fold_Gathered();
        }
        Token = TOK_EOF;
        return;
      }
      Scan_Ptr = P + 1;
      continue;

    case ESC:
      if (Csets::Is_Identifier_Char(ESC)) {
        if (Scan_Wide_Token_Start()) {
          return;
        }
        continue;
      }
      Error("illegal character", P);
      Scan_Ptr = P + 1;
      continue;

    case '"':
    case '%':
      Scan_String_Literal();
      return;

    case '\'':
      Scan_Apostrophe();
      return;

    case '(':
      Single(TOK_LEFT_PAREN);
      if (Style()) {
        Hooks::Check_Left_Paren();
      }
      return;
    case ')':
      Single(TOK_RIGHT_PAREN);
      if (Style()) {
        Hooks::Check_Right_Paren();
      }
      return;
    case ',':
      Single(TOK_COMMA);
      if (Style()) {
        Hooks::Check_Comma();
      }
      return;
    case ';':
      Single(TOK_SEMICOLON);
      if (Style()) {
        Hooks::Check_Semicolon();
      }
      return;
    case '+':
      Single(TOK_PLUS);
      return;

    case '&':
      Accumulate_Checksum('&');
      if (Next == '&') {
        Error("'&'& should be `AND THEN`", P);
        Scan_Ptr = P + 2;
        Token = TOK_AND;
      } else {
        Scan_Ptr = P + 1;
        Token = TOK_AMPERSAND;
      }
      return;

    case '*':
      Accumulate_Checksum('*');
      if (Next == '*') {
        Accumulate_Checksum('*');
        Scan_Ptr = P + 2;
        Token = TOK_DOUBLE_ASTERISK;
      } else {
        Scan_Ptr = P + 1;
        Token = TOK_ASTERISK;
      }
      return;

    case '-':
      if (Next == '-') {
        if (Style()) {
          Hooks::Check_Comment();
        }
        Scan_Ptr = P + 2;
        // With symbols in comments, the comment token is returned right after the two hyphens and
        // its text is left to be scanned as tokens.
        if (Opt::Symbols_In_Comments) {
          Token = TOK_COMMENT;
          return;
        }
        Skip_To_Line_End();
        if (Comment_Is_Token) {
          // Comment_Id holds the text from after the hyphens to the line end, entered as a name.
          Comment_Id = Namet::Find_Or_Add_Name_Of_Text(
              std::string_view(T + P + 2, static_cast<size_t>(Scan_Ptr - (P + 2))));
          Token = TOK_COMMENT;
          return;
        }
        continue;
      }
      if (Next == '>') {
        Error("use => instead of ->", P);
        Scan_Ptr = P + 2;
        Token = TOK_ARROW;
        return;
      }
      Single(TOK_MINUS);
      return;

    case '.':
      Accumulate_Checksum('.');
      if (Double_Char_Token('.')) {
        Token = TOK_DOT_DOT;
        if (Style()) {
          Hooks::Check_Dot_Dot();
        }
        return;
      }
      if (Is_Digit(Next)) {
        Error("numeric literal cannot start with point", P);
        Scan_Ptr = P + 1;
        Scan_Numeric_Literal();
        return;
      }
      Scan_Ptr = P + 1;
      Token = TOK_DOT;
      return;

    case '/':
      Accumulate_Checksum('/');
      if (Double_Char_Token('=')) {
        Token = TOK_NOT_EQUAL;
        return;
      }
      Scan_Ptr = P + 1;
      Token = TOK_SLASH;
      return;

    case ':':
      Accumulate_Checksum(':');
      if (Double_Char_Token('=')) {
        Token = TOK_COLON_EQUAL;
        if (Style()) {
          Hooks::Check_Colon_Equal();
        }
        return;
      }
      // ":-" is taken as ":=" but ":--" is a colon followed by a comment.
      if (Next == '-' && T[P + 2] != '-') {
        Error("use := instead of :-", P);
        Scan_Ptr = P + 2;
        Token = TOK_COLON_EQUAL;
        return;
      }
      Scan_Ptr = P + 1;
      Token = TOK_COLON;
      if (Style()) {
        Hooks::Check_Colon();
      }
      return;

    case '<':
      Accumulate_Checksum('<');
      if (Double_Char_Token('=')) {
        Token = TOK_LESS_EQUAL;
      } else if (Double_Char_Token('>')) {
        Token = TOK_BOX;
        if (Style()) {
          Hooks::Check_Box();
        }
      } else if (Double_Char_Token('<')) {
        Token = TOK_LESS_LESS;
      } else {
        Scan_Ptr = P + 1;
        Token = TOK_LESS;
      }
      return;

    case '=':
      Accumulate_Checksum('=');
      if (Double_Char_Token('>')) {
        Token = TOK_ARROW;
        if (Style()) {
          Hooks::Check_Arrow(Arrow_Context);
        }
      } else if (Next == '=') {
        Error("use = instead of ==", P);
        Scan_Ptr = P + 2;
        Token = TOK_EQUAL;
      } else {
        Scan_Ptr = P + 1;
        Token = TOK_EQUAL;
      }
      return;

    case '>':
      Accumulate_Checksum('>');
      if (Double_Char_Token('=')) {
        Token = TOK_GREATER_EQUAL;
      } else if (Double_Char_Token('>')) {
        Token = TOK_GREATER_GREATER;
      } else {
        Scan_Ptr = P + 1;
        Token = TOK_GREATER;
      }
      return;

    case '|':
      Accumulate_Checksum('|');
      if (Next == '|') {
        Error("'|'| should be `OR ELSE`", P);
        Scan_Ptr = P + 2;
        Token = TOK_OR;
        return;
      }
      Scan_Ptr = P + 1;
      Token = TOK_VERTICAL_BAR;
      if (Style()) {
        Hooks::Check_Vertical_Bar();
      }
      return;

    case '!':
      Accumulate_Checksum('!');
      if (Next == '=') {
        Error("use /= instead of !=", P);
        Scan_Ptr = P + 2;
        Token = TOK_NOT_EQUAL;
        return;
      }
      Scan_Ptr = P + 1;
      // A lone exclamation mark is read as a vertical bar.
      Token = TOK_VERTICAL_BAR;
      return;

    case '@':
      if (Special_Characters['@']) {
        Special();
        return;
      }
      // Unless '@' is configured as a special character, it is the target name symbol, reported
      // through the hook.
      Hooks::Report_Newer_Language_Feature("target name", P);
      Single(TOK_AT_SIGN);
      return;

    case '[':
      // From Ada 2022 a left bracket is a bracket token; earlier, '["' starts a wide character and
      // any other '[' stands for a left parenthesis.
      if (Opt::Ada_Language_Version >= Opt::Language_Version::ADA_2022) {
        Scan_Ptr = P + 1;
        Token = TOK_LEFT_BRACKET;
        return;
      }
      if (Next == '"') {
        if (Scan_Wide_Token_Start()) {
          return;
        }
        continue;
      }
      Scan_Ptr = P + 1;
      Token = TOK_LEFT_PAREN;
      return;

    case ']':
    case '}':
      Scan_Ptr = P + 1;
      // Closing brackets and braces give a right bracket from Ada 2022 and a right parenthesis
      // before it, while '{' always opens a parenthesis.
      Token = Opt::Ada_Language_Version >= Opt::Language_Version::ADA_2022 ? TOK_RIGHT_BRACKET
                                                                           : TOK_RIGHT_PAREN;
      return;

    case '{':
      Scan_Ptr = P + 1;
      Token = TOK_LEFT_PAREN;
      return;

    case '_':
      if (Special_Characters['_']) {
        Special();
        return;
      }
      // The underline is reported and kept as the identifier's first character, and the identifier
      // goes on after it.
      Error("identifier cannot start with underline", P);
      Namet::Shared_Name_Buffer.Length = 0;
      Namet::Shared_Buffer_Add_Char('_');
      Scan_Ptr = P + 1;
      Scan_Identifier(false);
      return;

    case '#':
    case '$':
    case '?':
    case '\\':
    case '^':
    case '`':
    case '~':
      if (Special_Characters[static_cast<uint8_t>(C)]) {
        Special();
        return;
      }
      if (C == '#') {
        // A '#' followed by if, elsif, else or end begins a directive line, which is skipped to
        // its end.
        const std::string_view After(T + P + 1, 5);
        if (After.starts_with("if") || After.starts_with("elsif") || After.starts_with("else") ||
            After.starts_with("end")) {
          Scan_Ptr = P + 1;
          Skip_To_Line_End();
          continue;
        }
      }
      Error("illegal character", P);
      Scan_Ptr = P + 1;
      continue;

    default: {
      const uint8_t B = static_cast<uint8_t>(C);
      if (B >= 128) {
        // With upper-half encoding the byte opens a wide character; otherwise an identifier
        // character starts an identifier with an empty buffer.
        if (Opt::Upper_Half_Encoding) {
          if (Scan_Wide_Token_Start()) {
            return;
          }
          continue;
        }
        if (Csets::Is_Identifier_Char(C)) {
          Namet::Shared_Name_Buffer.Length = 0;
          Scan_Identifier(false);
          return;
        }
      }
      // The remaining control characters, and upper-half characters that
      // cannot start a token.
      if (B != 127 && B < 128 && B >= 32) {
        // Only codes 32 through 126 are reported; control characters, DEL and upper-half bytes
        // that start no token are skipped without a message.
        Error("illegal character", P);
      }
      Scan_Ptr = P + 1;
      continue;
    }
    }
  }
}

} // namespace Scng
