#include "core/sfn_scan.h"

#include "core/types.h"

#include <string>

namespace SFN_Scan {

namespace {

constexpr char HT = '\t';
constexpr char LF = '\n';
constexpr char VT = '\v';
constexpr char FF = '\f';
constexpr char CR = '\r';

bool Is_Digit(char C) {
  return C >= '0' && C <= '9';
}

bool Is_Letter(char C) {
  return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}

// A character that may continue an identifier, so that a keyword directly
// followed by it is no keyword.
bool Continues_Identifier(char C) {
  return Is_Letter(C) || Is_Digit(C) || C == '_' || static_cast<unsigned char>(C) >= 128;
}

char Fold_Lower(char C) {
  return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

// The state of one scan. Positions are 0-based indexes into the text.
class Scanner {
public:
  Scanner(std::string_view Source, Explicit_Entry_Handler On_Explicit_Entry,
          Pattern_Handler On_Pattern)
      : S(Source), On_Explicit_Entry(On_Explicit_Entry), On_Pattern(On_Pattern) {}

  void Scan_Pragmas();

private:
  std::string_view S;
  Explicit_Entry_Handler On_Explicit_Entry;
  Pattern_Handler On_Pattern;
  size_t P = 0;
  int32_t Line = 1;
  size_t Line_Start = 0;

  // The text ends at its real end, or at a Types::EOF_Char that is its very last character; an
  // EOF_Char anywhere else is ordinary text.
  bool At_End(size_t Position) const {
    return Position >= S.size() || (Position + 1 == S.size() && S[Position] == Types::EOF_Char);
  }
  bool At_End() const { return At_End(P); }

  [[noreturn]] void Error(std::string_view Text) const;

  // Steps over the character at P, counting line ends: CR LF, a lone CR
  // and a lone LF are one line end each.
  void Advance();

  void Skip_Blanks();
  bool Accept_Keyword(std::string_view Keyword);
  void Require_Token(std::string_view Token);
  std::string Scan_String_Literal();
  char Scan_File_Name_Kind();
  void Skip_Other_Pragma();
  void Scan_Pattern_Pragma(char Kind);
  void Scan_Explicit_Pragma();
};

void Scanner::Error(std::string_view Text) const {
  // The column counts the characters of the line up to and including the
  // one at P; a tab moves to the next multiple of 8.
  int32_t Column = 0;
  // Example: a line holding a tab, then x and y, with P on y, counts 8, 9 and 10, so the column is
  // 10. P may equal the text size after a step past the end, and that position counts as one more
  // column.
  for (size_t I = Line_Start; I <= P; ++I) {
    if (I < S.size() && S[I] == HT) {
      Column = (Column / 8 + 1) * 8;
    } else {
      ++Column;
    }
  }
  throw Syntax_Error_In_Vurl_Adc("vurl.adc:" + std::to_string(Line) + ":" + std::to_string(Column) +
                                 ": " + std::string(Text));
}

void Scanner::Advance() {
  const char C = S[P];
  ++P;
  // A CR that is directly followed by LF is not counted itself; the LF counts, so "\r\n" adds one
  // line. Line_Start then points at the first character of the new line.
  if (C == LF || (C == CR && (At_End() || S[P] != LF))) {
    ++Line;
    Line_Start = P;
  }
}

void Scanner::Skip_Blanks() {
  while (!At_End()) {
    const char C = S[P];
    if (C == ' ' || C == HT || C == VT || C == FF) {
      ++P;
    } else if (C == CR || C == LF) {
      while (!At_End() && (S[P] == CR || S[P] == LF)) {
        Advance();
      }
    } else if (C == '-') {
      if (At_End(P + 1)) {
        ++P;
        Error("bad comment");
      }
      // A lone '-' is no comment. P stays on it, so the caller's next check fails at that spot.
      if (S[P + 1] != '-') {
        return;
      }
      // The comment runs up to the next line end, VT or FF. That character is left for the next
      // round, so that CR and LF are counted by Advance.
      while (!At_End() && S[P] != LF && S[P] != VT && S[P] != FF && S[P] != CR) {
        ++P;
      }
    } else {
      return;
    }
  }
}

bool Scanner::Accept_Keyword(std::string_view Keyword) {
  Skip_Blanks();
  const size_t Start = P;
  for (char K : Keyword) {
    if (At_End() || Fold_Lower(S[P]) != K) {
      P = Start;
      return false;
    }
    ++P;
  }
  if (!At_End() && Continues_Identifier(S[P])) {
    P = Start;
    return false;
  }
  return true;
}

void Scanner::Require_Token(std::string_view Token) {
  Skip_Blanks();
  const size_t Start = P;
  for (char T : Token) {
    // Tokens match exactly. P is reset to the token start before the error, so the column points
    // where the token should begin.
    if (At_End() || S[P] != T) {
      P = Start;
      Error("missing \"" + std::string(Token) + "\"");
    }
    ++P;
  }
}

std::string Scanner::Scan_String_Literal() {
  Skip_Blanks();
  if (At_End()) {
    Error("unexpected end of file");
  }
  const char Delimiter = S[P];
  if (Delimiter != '"' && Delimiter != '%') {
    Error("bad string");
  }
  ++P;
  std::string Value;
  for (;;) {
    if (At_End() || S[P] == CR || S[P] == LF) {
      Error("missing string quote");
    }
    const char C = S[P];
    if (C == HT) {
      Error("tab character in string");
    }
    if (C == Delimiter) {
      // A doubled delimiter stands for one: "a""b" yields a"b.
      if (!At_End(P + 1) && S[P + 1] == Delimiter) {
        Value += Delimiter;
        P += 2;
        continue;
      }
      ++P;
      return Value;
    }
    Value += C;
    ++P;
  }
}

char Scanner::Scan_File_Name_Kind() {
  if (Accept_Keyword("spec_file_name")) {
    return 's';
  }
  if (Accept_Keyword("body_file_name")) {
    return 'b';
  }
  if (Accept_Keyword("subunit_file_name")) {
    return 'u';
  }
  return ' ';
}

// Passes up to and including the next ';' outside string literals; the end
// of the text there ends the scan normally.
void Scanner::Skip_Other_Pragma() {
  while (!At_End()) {
    const char C = S[P];
    if (C == '"' || C == '%') {
      Scan_String_Literal();
    } else {
      Advance();
      if (C == ';') {
        return;
      }
    }
  }
}

void Scanner::Scan_Pattern_Pragma(char Kind) {
  Require_Token("=>");
  const std::string Pattern = Scan_String_Literal();
  // Exactly one '*' is required. No '*' makes find return npos, and more than one makes find and
  // rfind differ; both cases raise the same error.
  if (Pattern.find('*') == std::string::npos || Pattern.find('*') != Pattern.rfind('*')) {
    Error("** not allowed");
  }

  char Casing = ' ';
  bool Has_Dot_Replacement = false;
  std::string Dot_Replacement = ".";
  for (;;) {
    Skip_Blanks();
    if (At_End()) {
      Error("unexpected end of file");
    }
    if (S[P] == ')') {
      break;
    }
    Require_Token(",");
    if (Accept_Keyword("casing")) {
      Require_Token("=>");
      // The duplicate test comes after "=>", so its error column lies past the arrow.
      if (Casing != ' ') {
        Error("duplicate casing argument");
      }
      if (Accept_Keyword("lowercase")) {
        Casing = 'l';
      } else if (Accept_Keyword("uppercase")) {
        Casing = 'u';
      } else if (Accept_Keyword("mixedcase")) {
        Casing = 'm';
      } else {
        Error("invalid casing argument");
      }
    } else if (Accept_Keyword("dot_replacement")) {
      Require_Token("=>");
      if (Has_Dot_Replacement) {
        Error("duplicate dot_replacement");
      }
      Dot_Replacement = Scan_String_Literal();
      Has_Dot_Replacement = true;
    } else {
      Error("invalid argument");
    }
  }
  Require_Token(")");
  Require_Token(";");
  On_Pattern(Pattern, Kind, Dot_Replacement, Casing == ' ' ? 'l' : Casing);
}

void Scanner::Scan_Explicit_Pragma() {
  if (Accept_Keyword("unit_name")) {
    Require_Token("=>");
  }
  Skip_Blanks();
  if (At_End()) {
    Error("unexpected end of file");
  }
  // The unit name: dots, digits and every character above '@' (letters,
  // '_', brackets and upper-half bytes), and the quotes of the brackets
  // notation of wide characters.
  const size_t Start = P;
  while (!At_End()) {
    const char C = S[P];
    // Example: in A.["1234"] the first '"' follows '[' and the second precedes ']', so the whole
    // text is one name. '@' and every character below it, except '.' and the digits, end the name.
    // Bytes of 128 and above count as name characters through the unsigned cast.
    const bool In_Name =
        C == '.' || Is_Digit(C) || static_cast<unsigned char>(C) > 64 ||
        (C == '"' && ((P > 0 && S[P - 1] == '[') || (!At_End(P + 1) && S[P + 1] == ']')));
    if (!In_Name) {
      break;
    }
    ++P;
  }
  if (P == Start) {
    Error("null unit name");
  }
  const std::string Unit_Name(S.substr(Start, P - Start));

  Require_Token(",");
  const char Kind = Scan_File_Name_Kind();
  if (Kind != 's' && Kind != 'b') {
    Error("bad pragma");
  }
  Require_Token("=>");
  const std::string File_Name = Scan_String_Literal();

  // An optional unit position, as ", Index => n" or ", n".
  int32_t Index = 0;
  Skip_Blanks();
  if (!At_End() && S[P] == ',') {
    ++P;
    if (Accept_Keyword("index")) {
      Require_Token("=>");
    }
    Skip_Blanks();
    if (At_End() || !Is_Digit(S[P])) {
      Error("missing index parameter");
    }
    while (!At_End() && Is_Digit(S[P])) {
      // The limit is checked after every digit, so "1000" fails at its fourth digit. Leading zeros
      // do no harm: "007" gives 7.
      Index = Index * 10 + (S[P] - '0');
      if (Index > 999) {
        Error("index value greater than 999");
      }
      ++P;
    }
  }
  Require_Token(")");
  Require_Token(";");
  On_Explicit_Entry(Kind, Unit_Name, File_Name, Index);
}

void Scanner::Scan_Pragmas() {
  for (;;) {
    Skip_Blanks();
    if (At_End()) {
      return;
    }
    if (!Accept_Keyword("pragma")) {
      Error("non pragma encountered");
    }
    // Both spellings are parsed the same way. The identifier check in Accept_Keyword keeps
    // "source_file_name" from matching the start of "source_file_name_project", so the order of
    // the two tests does not change the result.
    if (!Accept_Keyword("source_file_name_project") && !Accept_Keyword("source_file_name")) {
      Skip_Other_Pragma();
      continue;
    }
    Require_Token("(");
    const char Kind = Scan_File_Name_Kind();
    if (Kind != ' ') {
      Scan_Pattern_Pragma(Kind);
    } else {
      Scan_Explicit_Pragma();
    }
  }
}

} // namespace

void Scan_Pragmas(std::string_view Source, Explicit_Entry_Handler On_Explicit_Entry,
                  Pattern_Handler On_Pattern) {
  Scanner(Source, On_Explicit_Entry, On_Pattern).Scan_Pragmas();
}

} // namespace SFN_Scan
