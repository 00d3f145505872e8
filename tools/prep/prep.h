// The preprocessing engine: the table of symbols with their values, the
// reading of symbol definitions from switches and definition files, and the
// processing of a source's lines: conditional blocks opened by "#if" and
// closed by "#end if;", inactive lines removed, and "$" references to
// symbols replaced by their values.
//
// The engine opens and writes no file itself. It reads tokens through the
// scanner state of Scans and the scan callback, reports through the error
// callback and writes through the two output callbacks; only the fatal
// messages of a bad symbol switch and the symbol listing leave otherwise.
//
// The body: prep-symbols.cc (the table, switch definitions, the listing),
// prep-definitions.cc (definition files), prep-expressions.cc (conditions),
// prep-lines.cc (the line loop and the directives).
#pragma once

#include "core/table.h"
#include "core/types.h"
#include "libinfo/scans.h"

#include <cstdint>
#include <string_view>

namespace Prep {

using Types::Name_Id;
using Types::Source_Ptr;
using Types::String_Id;

// ---------------------------------------------------------------------------
// Symbols

struct Symbol_Data {
  // The name folded to lower case: the key of every lookup.
  Name_Id Name;
  // The name as written where the symbol was defined.
  Name_Id Display_Name;
  // Defined by a switch: a definition file cannot replace it.
  bool From_Command_Line;
  // The value came from a string literal: it is written between quotes.
  bool Is_String;
  String_Id Value;
};

inline constexpr Symbol_Data Default_Symbol_Data{Types::No_Name, Types::No_Name, false, false,
                                                 Types::No_String};

using Symbol_Id = int32_t;
inline constexpr Symbol_Id No_Symbol = 0;

// The symbols in the order of their first definition, from 1.
extern constinit Table::Table<Symbol_Data, Symbol_Id> Symbol_Table;

// "True" and "False", made by Initialize_True_False.
extern String_Id True_Value;
extern String_Id False_Value;
extern bool Callbacks_Ready;

// Start-up: the symbol table empty.
void Initialize_Symbol_Table();

// Makes True_Value and False_Value the first time; later calls do nothing.
void Initialize_True_False();

// The entry whose Name is the lower-case name Name; No_Symbol when none.
Symbol_Id Find_Symbol(Name_Id Name);

// Stores Data: over the entry with the same Name, or as a new last entry.
void Store_Symbol(const Symbol_Data& Data);

// The symbol of a switch "symbol" or "symbol=value" (value True when it has
// none), From_Command_Line set; a bad text is a fatal error.
Symbol_Data Parse_Command_Line_Definition(std::string_view Definition);

// The reserved word that the current token is, when it may serve as a
// symbol name, becomes an identifier token of that name.
void Keyword_As_Identifier();

// The name of a reserved-word token kind that has one in this engine
// (65 words); No_Name for every other kind.
Name_Id Keyword_Name(Scans::Token_Kind Kind);

// Reads the definitions of the source on which the scanner is set, to its
// end; errors go through the error callback and never stop the reading.
void Parse_Definition_File();

// Writes the table sorted by name on the current output of Output, under
// Title when it is not empty.
void List_Symbol_Table(std::string_view Title);

// The order of the listing: by the character codes of the names, a prefix
// first.
bool Symbol_Name_Less(Symbol_Id Left, Symbol_Id Right);

// The text of a symbol's value as it replaces a reference: between quotes,
// with quotes doubled, when Is_String.
void Put_Symbol_Value(const Symbol_Data& Symbol);

// ---------------------------------------------------------------------------
// Callbacks

using Error_Msg_Proc = void (*)(std::string_view Message, Source_Ptr Where);
using Scan_Proc = void (*)();
using Set_Ignore_Errors_Proc = void (*)(bool To);
using Put_Char_Proc = void (*)(char C);
using New_Line_Proc = void (*)();

extern Error_Msg_Proc Error_Callback;
extern Scan_Proc Scan_Callback;
extern Set_Ignore_Errors_Proc Ignore_Errors_Callback;
extern Put_Char_Proc Put_Char_Callback;
extern New_Line_Proc New_Line_Callback;

// Installs the five callbacks; requires Initialize_True_False first.
void Set_Callbacks(Error_Msg_Proc Error_Msg, Scan_Proc Scan, Set_Ignore_Errors_Proc Set_Ignore,
                   Put_Char_Proc Put_Char, New_Line_Proc New_Line);

// Optional: writes a run of characters at once, as Put_Char_Callback would
// one by one. The engine uses it for the text it copies when it is set.
using Put_Text_Proc = void (*)(std::string_view Text);
extern Put_Text_Proc Put_Text_Callback;

// ---------------------------------------------------------------------------
// Lines and conditions

struct Pp_State {
  Source_Ptr If_Location;
  Source_Ptr Else_Location; // 0 until "#else"
  bool Deleting;
  bool Branch_Taken;
};

// The open blocks, innermost last.
extern constinit Table::Table<Pp_State, int32_t> Pp_States;

// Start-up: no block open.
void Initialize_Engine();

// Processes the source from the scanner's position to its end, as the
// flags of Vprep (-a, -u, -b, -c) say.
void Process_Source_Lines();

// Parses one condition from the current token, leaving the first token
// after it current; evaluates it when Evaluate_It (otherwise no symbol is
// looked up). Complemented: the condition is the operand of "not".
bool Evaluate_Expression(bool Evaluate_It, bool Complemented);

// Equality of two strings after both are folded to lower case.
bool Strings_Equal_Ignoring_Case(String_Id Left, String_Id Right);

// The value of Text read as a 32-bit integer by the language's rules for
// reading an integer from a text; false when it is none or does not fit.
bool Integer_Value_Of_Text(std::string_view Text, int32_t& Value);

} // namespace Prep
