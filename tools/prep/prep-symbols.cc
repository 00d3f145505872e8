// The symbol table: lookup, switch definitions, reserved words as names,
// the callbacks, and the sorted listing.
#include "core/csets.h"
#include "core/namet.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/stringt.h"
#include "core/widechar.h"
#include "tools/prep/prep.h"
#include "tools/prep/vprep.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace Prep {

// Entries are never removed one by one: Store_Symbol overwrites or appends, and only
// Initialize_Symbol_Table empties the table, together with Symbol_Index, so the indices kept there
// always name live entries.
constinit Table::Table<Symbol_Data, Symbol_Id> Symbol_Table(1, 100, 100, "Prep.Symbol_Table");

// No_String until Initialize_True_False runs; a switch with no "=value" gets True_Value as its
// value.
String_Id True_Value = Types::No_String;
String_Id False_Value = Types::No_String;
// Set only by Initialize_True_False: it keeps the two strings from being made twice, and
// Set_Callbacks checks it.
bool Callbacks_Ready = false;

// All null until Set_Callbacks installs the first five; Put_Text_Callback is not installed there
// and is used only when it is not null.
Error_Msg_Proc Error_Callback = nullptr;
Scan_Proc Scan_Callback = nullptr;
Set_Ignore_Errors_Proc Ignore_Errors_Callback = nullptr;
Put_Char_Proc Put_Char_Callback = nullptr;
New_Line_Proc New_Line_Callback = nullptr;
Put_Text_Proc Put_Text_Callback = nullptr;

namespace {

// The index of each symbol by its Name.
std::unordered_map<Name_Id, Symbol_Id> Symbol_Index;

using namespace Scans;

// The reserved words that have a name here: those that may serve as symbol
// names, and the seven that the conditions and directives need as words.
constexpr std::array<bool, NO_TOKEN + 1> Has_Keyword_Name = [] {
  // Indexed by token kind; every kind not listed below stays false.
  std::array<bool, NO_TOKEN + 1> Table{};
  for (Token_Kind K :
       {TOK_ABORT,     TOK_ABS,    TOK_ABSTRACT,  TOK_ACCEPT,  TOK_ALIASED,  TOK_ALL,
        TOK_ARRAY,     TOK_AT,     TOK_BEGIN,     TOK_BODY,    TOK_CASE,     TOK_CONSTANT,
        TOK_DECLARE,   TOK_DELAY,  TOK_DELTA,     TOK_DIGITS,  TOK_ENTRY,    TOK_EXCEPTION,
        TOK_EXIT,      TOK_FOR,    TOK_FUNCTION,  TOK_GENERIC, TOK_GOTO,     TOK_IS,
        TOK_LIMITED,   TOK_LOOP,   TOK_MOD,       TOK_NEW,     TOK_NULL,     TOK_OF,
        TOK_OTHERS,    TOK_OUT,    TOK_PACKAGE,   TOK_PRAGMA,  TOK_PRIVATE,  TOK_PROCEDURE,
        TOK_PROTECTED, TOK_RAISE,  TOK_RANGE,     TOK_RECORD,  TOK_REM,      TOK_RENAMES,
        TOK_REQUEUE,   TOK_RETURN, TOK_REVERSE,   TOK_SELECT,  TOK_SEPARATE, TOK_SUBTYPE,
        TOK_TAGGED,    TOK_TASK,   TOK_TERMINATE, TOK_TYPE,    TOK_UNTIL,    TOK_USE,
        TOK_WHEN,      TOK_WHILE,  TOK_WITH,      TOK_XOR,     TOK_AND,      TOK_OR,
        TOK_THEN,      TOK_ELSE,   TOK_ELSIF,     TOK_END,     TOK_IF}) {
    Table[K] = true;
  }
  return Table;
}();

// These words are read as their own tokens by the conditions and directives, so
// Keyword_As_Identifier leaves them alone, though Keyword_Name still gives their names.
bool Always_Reserved(Token_Kind K) {
  return K == TOK_AND || K == TOK_OR || K == TOK_THEN || K == TOK_ELSE || K == TOK_ELSIF ||
         K == TOK_END || K == TOK_IF;
}

bool Is_Letter(char C) {
  return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}

bool Is_Digit(char C) {
  return C >= '0' && C <= '9';
}

// The characters of a string's codes, wide ones in the encoding in force.
template <class Put> void For_Each_Char(String_Id Id, Put&& Put_Char) {
  // Codes are read from position 1; Wide is cleared before each wide code so the encoding of one
  // never carries into the next.
  const Types::Int Length = Stringt::String_Length(Id);
  std::string Wide;
  for (Types::Int J = 1; J <= Length; ++J) {
    const Types::Char_Code Code = Stringt::Get_Char_Code(Id, J);
    if (Code < 256) {
      Put_Char(static_cast<char>(Code));
    } else {
      Wide.clear();
      Widechar::Write_Wide_Char(Code, Wide);
      for (char C : Wide) {
        Put_Char(C);
      }
    }
  }
}

// A value as written in output and in the listing: a string value between
// quotes with its quotes doubled, any other value as it is.
template <class Put> void Put_Value(const Symbol_Data& Symbol, Put&& Put_Char) {
  // Only a string value is quoted: the string value a"b is written as "a""b", while a value such
  // as 3 or Debug is written as it is.
  if (!Symbol.Is_String) {
    For_Each_Char(Symbol.Value, Put_Char);
    return;
  }
  Put_Char('"');
  For_Each_Char(Symbol.Value, [&](char C) {
    if (C == '"') {
      Put_Char('"');
    }
    Put_Char(C);
  });
  Put_Char('"');
}

} // namespace

void Initialize_Symbol_Table() {
  Symbol_Table.Reset_Table();
  Symbol_Index.clear();
}

void Initialize_True_False() {
  // Later calls keep the strings already made, so values that hold them stay valid.
  if (Callbacks_Ready) {
    return;
  }
  Stringt::Open_String();
  Stringt::Add_Text("True");
  True_Value = Stringt::Close_String();
  Stringt::Open_String();
  Stringt::Add_Text("False");
  False_Value = Stringt::Close_String();
  Callbacks_Ready = true;
}

void Set_Callbacks(Error_Msg_Proc Error_Msg, Scan_Proc Scan, Set_Ignore_Errors_Proc Set_Ignore,
                   Put_Char_Proc Put_Char, New_Line_Proc New_Line) {
  // Put_Text_Callback is left as it was; it is set on its own.
  VURL_CHECK(Callbacks_Ready, "prep");
  Error_Callback = Error_Msg;
  Scan_Callback = Scan;
  Ignore_Errors_Callback = Set_Ignore;
  Put_Char_Callback = Put_Char;
  New_Line_Callback = New_Line;
}

Symbol_Id Find_Symbol(Name_Id Name) {
  const auto Found = Symbol_Index.find(Name);
  return Found == Symbol_Index.end() ? No_Symbol : Found->second;
}

// Redefining a name overwrites its entry in place, so the symbol keeps its position in definition
// order and its index; only a new name is appended and indexed at Last().
void Store_Symbol(const Symbol_Data& Data) {
  const Symbol_Id Existing = Find_Symbol(Data.Name);
  if (Existing != No_Symbol) {
    Symbol_Table[Existing] = Data;
    return;
  }
  Symbol_Table.Add_Item(Data);
  Symbol_Index.emplace(Data.Name, Symbol_Table.Last());
}

Symbol_Data Parse_Command_Line_Definition(std::string_view Definition) {
  const size_t Equal = Definition.find('=');
  // An "=" at position 0 leaves no name, e.g. "=3".
  if (Equal == 0) {
    Osint::Stop_With_Error("invalid symbol definition " + Vprep::Quoted(Definition));
  }

  // For example, "Debug" gives value True, "Level=3" gives "3", and "Msg=\"hi\"" keeps the quotes
  // inside the stored string; Is_String stays false in every case.
  Symbol_Data Result = Default_Symbol_Data;
  std::string_view Name = Definition;
  if (Equal == std::string_view::npos) {
    Result.Value = True_Value;
  } else {
    Name = Definition.substr(0, Equal);
    const std::string_view Value = Definition.substr(Equal + 1);
    const bool Quoted_Value = !Value.empty() && Value.front() == '"' && Value.back() == '"';
    // An unquoted value may hold only letters, digits, '_' and '.'; an empty value passes, since
    // the loop has nothing to check.
    if (!Quoted_Value) {
      for (char C : Value) {
        if (!Is_Letter(C) && !Is_Digit(C) && C != '_' && C != '.') {
          Osint::Stop_With_Error("illegal value " + Vprep::Quoted(Value));
        }
      }
    }
    Stringt::Open_String();
    Stringt::Add_Text(Value);
    Result.Value = Stringt::Close_String();
  }

  // The name is checked after the value.
  if (Name.empty() || !Is_Letter(Name[0])) {
    Osint::Stop_With_Error("symbol " + Vprep::Quoted(Name) + " does not start with a letter");
  }
  for (size_t J = 1; J < Name.size(); ++J) {
    const char C = Name[J];
    if (C == '_') {
      if (J == Name.size() - 1) {
        Osint::Stop_With_Error("symbol " + Vprep::Quoted(Name) + " end with a '_'");
      }
      if (Name[J + 1] == '_') {
        Osint::Stop_With_Error("symbol " + Vprep::Quoted(Name) + " contains consecutive '_'");
      }
    } else if (!Is_Letter(C) && !Is_Digit(C)) {
      Osint::Stop_With_Error("symbol " + Vprep::Quoted(Name) + " contains illegal character(s)");
    }
  }

  // The folded name is the lookup key and Display_Name keeps the case as written, so "Debug" and
  // "DEBUG" define the same symbol and the later definition wins.
  std::string Folded(Name);
  for (char& C : Folded) {
    C = Csets::Lower_Fold(C);
  }
  Result.Name = Namet::Find_Or_Add_Name_Of_Text(Folded);
  Result.Display_Name = Namet::Find_Or_Add_Name_Of_Text(Name);
  Result.From_Command_Line = true;
  return Result;
}

Name_Id Keyword_Name(Token_Kind Kind) {
  return Has_Keyword_Name[Kind] ? Scans::Token_Image(Kind) : Types::No_Name;
}

void Keyword_As_Identifier() {
  const Token_Kind Kind = Scans::Token;
  // Only Token and Token_Name change; Token_Ptr stays put, so a caller can still test whether the
  // word stands right after a "$".
  if (Has_Keyword_Name[Kind] && !Always_Reserved(Kind)) {
    Scans::Token_Name = Scans::Token_Image(Kind);
    Scans::Token = TOK_IDENTIFIER;
  }
}

bool Symbol_Name_Less(Symbol_Id Left, Symbol_Id Right) {
  return Namet::Name_Text(Symbol_Table[Left].Name) < Namet::Name_Text(Symbol_Table[Right].Name);
}

void Put_Symbol_Value(const Symbol_Data& Symbol) {
  Put_Value(Symbol, Put_Char_Callback);
}

void List_Symbol_Table(std::string_view Title) {
  if (!Title.empty()) {
    Output::End_Line();
    Output::Write_Text_Line(Title);
    // The underline has no line end of its own; the End_Line before the header ends it.
    Output::Write_Text(std::string(Title.size(), '='));
  }

  std::vector<Symbol_Id> Order;
  // Width is the longest display name, at least 7. The header writes 6 characters and then Width -
  // 5 blanks, and each row writes the name and then Width + 1 - length blanks, so every value
  // starts after Width + 1 columns. For example, a longest name of 10 characters puts each value
  // after 11 columns.
  int32_t Width = 7;
  for (Symbol_Id J = 1; J <= Symbol_Table.Last(); ++J) {
    Order.push_back(J);
    Width = std::max(Width, Namet::Name_Length(Symbol_Table[J].Display_Name));
  }
  // Names are unique, so the order has no ties.
  std::sort(Order.begin(), Order.end(), Symbol_Name_Less);

  Output::End_Line();
  Output::Write_Text("Symbol");
  Output::Write_Blanks(Width - 5);
  Output::Write_Text_Line("Value");
  Output::Write_Text("------");
  Output::Write_Blanks(Width - 5);
  Output::Write_Text_Line("------");

  for (Symbol_Id J : Order) {
    const Symbol_Data& Symbol = Symbol_Table[J];
    Output::Write_Text(Namet::Name_Text(Symbol.Display_Name));
    Output::Write_Blanks(Width + 1 - Namet::Name_Length(Symbol.Display_Name));
    Put_Value(Symbol, Output::Write_Character);
    Output::End_Line();
  }
  Output::End_Line();
}

} // namespace Prep
