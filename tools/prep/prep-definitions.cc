// Definition files: one "symbol := value" a line, read with the scanner.
#include "core/namet.h"
#include "core/stringt.h"
#include "libinfo/scans.h"
#include "libinfo/sinput.h"
#include "tools/prep/prep.h"

namespace Prep {

namespace {

using namespace Scans;

void Scan() {
  Scan_Callback();
}

bool At_Line_End() {
  return Token == TOK_END_OF_LINE || Token == TOK_EOF;
}

// The text of the source from From up to the scan position.
std::string_view Token_Text(Source_Ptr From) {
  return std::string_view(Sinput::Current_Source_Text + From, static_cast<size_t>(Scan_Ptr - From));
}

String_Id String_Of_Text(std::string_view Text) {
  Stringt::Open_String();
  Stringt::Add_Text(Text);
  return Stringt::Close_String();
}

bool Is_Word_Char(char C) {
  return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_' ||
         C == '.';
}

// What may follow a word value: a blank or a line end character, or the
// end of the file (so that a last line without a line end is taken).
bool Ends_Word(Source_Ptr P) {
  switch (Sinput::Current_Source_Text[P]) {
  case ' ':
  case '\t':
  case '\n':
  case '\v':
  case '\f':
  case '\r':
    return true;
  case Types::EOF_Char:
    return P >= Sinput::Last_Position_Of(Sinput::Current_Source_File);
  default:
    return false;
  }
}

// Passes over the rest of the line without reporting anything.
void Skip_Rest_Of_Line() {
  Ignore_Errors_Callback(true);
  while (!At_Line_End()) {
    Scan();
  }
  Ignore_Errors_Callback(false);
}

// Reads the definition that starts at the current token. False after a
// message.
bool Parse_Definition() {
  Keyword_As_Identifier();
  if (Token != TOK_IDENTIFIER) {
    Error_Callback("identifier expected", Token_Ptr);
    return false;
  }
  Symbol_Data Symbol = Default_Symbol_Data;
  Symbol.Name = Token_Name;
  Symbol.Display_Name = Namet::Find_Or_Add_Name_Of_Text(Token_Text(Token_Ptr));

  Scan();
  if (Token != TOK_COLON_EQUAL) {
    Error_Callback("`:=` expected", Token_Ptr);
    return false;
  }

  Scan();
  const Source_Ptr Value_Start = Token_Ptr;
  if (At_Line_End()) {
    Symbol.Value = Stringt::Null_String_Id;
  } else {
    if (Token == TOK_STRING_LITERAL) {
      Symbol.Is_String = true;
      Symbol.Value = String_Literal_Id;
    } else if (Token == TOK_INTEGER_LITERAL) {
      Symbol.Value = String_Of_Text(Token_Text(Value_Start));
    } else {
      // A word: read character by character; the scanner goes on at the
      // character after it.
      Source_Ptr P = Value_Start;
      while (Is_Word_Char(Sinput::Current_Source_Text[P])) {
        ++P;
      }
      if (!Ends_Word(P)) {
        Error_Callback("illegal character", P);
        return false;
      }
      Scan_Ptr = P;
      Symbol.Value = String_Of_Text(Token_Text(Value_Start));
    }
    Scan();
    if (!At_Line_End()) {
      Error_Callback("extraneous text in definition", Token_Ptr);
      return false;
    }
  }

  const Symbol_Id Existing = Find_Symbol(Symbol.Name);
  if (Existing == No_Symbol || !Symbol_Table[Existing].From_Command_Line) {
    Store_Symbol(Symbol);
  }
  return true;
}

} // namespace

void Parse_Definition_File() {
  for (;;) {
    Scan();
    if (Token == TOK_EOF) {
      return;
    }
    if (Token == TOK_END_OF_LINE) {
      continue;
    }
    if (!Parse_Definition()) {
      Skip_Rest_Of_Line();
    }
  }
}

} // namespace Prep
