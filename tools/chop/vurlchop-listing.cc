/*
 * Reads the unit listing through a single cursor, Position, into the text it was given.
 * Find_Token_End is the only place where token bounds are found, and Next_Token, Match_Keyword and
 * Next_Number each move Position from its result. Read_Line chooses the line kind by the first
 * keyword that matches, then reads that kind's fields in a fixed order. It moves to the next line
 * only when the whole line was read.
 */
#include "tools/chop/vurlchop-listing.h"

#include <limits>

namespace Vurlchop::Listing {

namespace {

bool Is_Separator(char C) {
  return C == ' ' || C == ',';
}

bool Is_Line_End(char C) {
  return C == '\r' || C == '\n';
}

bool Is_Control(char C) {
  return static_cast<unsigned char>(C) < 32;
}

} // namespace

Reader::Token Reader::Find_Token_End() const {
  size_t Start = Position;
  // Separators are skipped before the token starts, so a keyword or field may follow any run of
  // blanks and commas.
  while (Start < Text.size() && Is_Separator(Text[Start])) {
    ++Start;
  }
  bool Quoted = false;
  size_t End = Start;
  for (; End < Text.size(); ++End) {
    const char C = Text[End];
    if (Is_Control(C) || (!Quoted && Is_Separator(C))) {
      break;
    }
    // A quote toggles quoting, so "a b" stays one token with its quotes. A control character still
    // ends the token even inside quotes.
    if (C == '"') {
      Quoted = !Quoted;
    }
  }
  return {Start, End};
}

std::string_view Reader::Next_Token() {
  const Token T = Find_Token_End();
  Position = T.End;
  return Text.substr(T.Start, T.End - T.Start);
}

bool Reader::Match_Keyword(std::string_view Keyword) {
  // Position moves past the separators even when the match fails, which is harmless because every
  // later keyword or token skips them too.
  Position = Find_Token_End().Start;
  // The keyword is compared as a raw prefix, so a two-word keyword like "file offset" matches
  // across its blank, and "Unit" also matches the start of a longer word.
  if (Text.substr(Position, Keyword.size()) != Keyword) {
    return false;
  }
  Position += Keyword.size();
  return true;
}

std::optional<int32_t> Reader::Next_Number() {
  const std::string_view Digits = Next_Token();
  if (Digits.empty()) {
    return std::nullopt;
  }
  // The 64-bit accumulator is checked after each digit, so it cannot overflow. "2147483648" gives
  // none, as does an empty token.
  int64_t Value = 0;
  for (char C : Digits) {
    if (C < '0' || C > '9') {
      return std::nullopt;
    }
    Value = Value * 10 + (C - '0');
    if (Value > std::numeric_limits<int32_t>::max()) {
      return std::nullopt;
    }
  }
  return static_cast<int32_t>(Value);
}

void Reader::Skip_To_Next_Line() {
  while (Position < Text.size() && !Is_Line_End(Text[Position])) {
    ++Position;
  }
  if (Position < Text.size()) {
    const char First = Text[Position++];
    // The second line-end character is taken only if it differs from the first, so "\r\n" is one
    // line end and "\n\n" is two.
    if (Position < Text.size() && Is_Line_End(Text[Position]) && Text[Position] != First) {
      ++Position;
    }
  }
}

std::optional<Listing_Line> Reader::Read_Line() {
  Listing_Line Line;

  // "line <n> file offset <n>", shared by units and pragma blocks.
  const auto Read_Place = [&]() -> bool {
    if (!Match_Keyword("line")) {
      return false;
    }
    const std::optional<int32_t> First_Line = Next_Number();
    if (!First_Line || !Match_Keyword("file offset")) {
      return false;
    }
    const std::optional<int32_t> Offset = Next_Number();
    if (!Offset) {
      return false;
    }
    Line.First_Line = *First_Line;
    Line.Byte_Offset = *Offset;
    return true;
  };

  if (Match_Keyword("Unit")) {
    Line.Kind = Line_Kind::UNIT;
    Line.Unit_Name = Next_Token();
    if (Match_Keyword("(body)")) {
      Line.Is_Body = true;
    } else if (!Match_Keyword("(spec)")) {
      return std::nullopt;
    }
    if (!Read_Place()) {
      return std::nullopt;
    }
    Line.Has_Source_Reference = Match_Keyword("SR, ");
    if (!Match_Keyword("file name")) {
      return std::nullopt;
    }
    Line.File_Name = Next_Token();
  } else if (Match_Keyword("Configuration pragmas at")) {
    Line.Kind = Line_Kind::CONFIGURATION_PRAGMAS;
    if (!Read_Place()) {
      return std::nullopt;
    }
  } else if (Match_Keyword("Source_Reference pragma for file ")) {
    Line.Kind = Line_Kind::SOURCE_REFERENCE;
    const std::string_view Quoted = Next_Token();
    // The first and last characters are dropped, so "\"a.adb\"" gives a.adb. A token shorter than
    // two characters leaves File_Name empty.
    if (Quoted.size() >= 2) {
      Line.File_Name = Quoted.substr(1, Quoted.size() - 2);
    }
  } else {
    return std::nullopt;
  }
  Skip_To_Next_Line();
  return Line;
}

} // namespace Vurlchop::Listing
