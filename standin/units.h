// The compilation units of a source file, found by following the nesting of
// the language's constructs token by token (bodies, specs, blocks, records,
// if, case, loop, select, accept and extended return statements), with the
// facts that the library information file and the generated object need:
// kind, name, context clause, elaboration pragmas and aspects, linker
// options, body stubs, and the Put_Line calls with a string literal in the
// unit's own statements.
#pragma once

#include "standin/tokens.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Standin::Units {

// A place in the file.
struct Place {
  int32_t Line = 1;
  int32_t Column = 1;
  int32_t Offset = 0;
};

struct With_Clause {
  std::string Name; // lower-case expanded name
  Place Where;      // of the name
  bool Limited = false;
  bool Private = false;
  bool Elaborate = false;     // pragma Elaborate
  bool Elaborate_All = false; // pragma Elaborate_All
};

// A body stub ("is separate") of the unit: the subunit's expanded name.
struct Stub {
  std::string Name; // lower case
  bool Is_Package = false;
  Place Where;
};

// A configuration pragma Source_File_Name naming the file of one unit.
struct Naming_Pragma {
  std::string Unit; // lower case
  bool Body = false;
  std::string File;
  int32_t Index = 0;
};

enum class Completion : uint8_t {
  DECLARATION,   // a spec: package spec, subprogram or generic declaration
  BODY,          // package, subprogram, task or protected body
  INSTANTIATION, // "is new"
  RENAMING       // "renames"
};

struct Unit {
  // The expanded name, as written (dots between the parts) and in lower
  // case; a subunit's includes its parent's.
  std::string Written_Name;
  std::string Name;
  bool Is_Package = false; // else a subprogram
  bool Is_Function = false;
  bool Has_Parameters = false;
  bool Is_Generic = false;
  Completion Form = Completion::DECLARATION;
  bool Is_Subunit = false;
  std::string Parent; // of a subunit: the lower-case name of its parent
  bool Is_Private = false;

  bool Elaborate_Body = false;
  bool Preelaborate = false;
  bool Pure = false;
  // Object declarations or instantiations in its package parts, or
  // statements in its package body.
  bool Has_Elaboration_Code = false;

  std::vector<With_Clause> Withs;
  std::vector<std::string> Linker_Options;
  std::vector<Stub> Stubs;
  // The string literals of the Put_Line calls in its own statements, in
  // order, as the program is to write them.
  std::vector<std::string> Put_Lines;

  // The extent of the unit in the file: from its first token (its context
  // clause, or a Source_Reference pragma of its own) to its final
  // semicolon.
  Place Start;
  Place Name_Place;
  int32_t End_Offset = 0; // just after the final semicolon
  // Configuration pragmas before its context clause.
  std::optional<Place> Pragmas;
  // The file named by a Source_Reference pragma at its head, and whether
  // that pragma opens the unit (then it belongs to the unit's text).
  std::optional<std::string> Source_Reference;
  bool Owns_Source_Reference = false;
  // The Source_File_Name pragmas among those before it.
  std::vector<Naming_Pragma> Naming;

  bool Is_Body() const { return Form == Completion::BODY; }
};

struct Syntax_Error {
  int32_t Line;
  int32_t Column;
  std::string Message;
};

struct File_Units {
  std::vector<Unit> Units; // in the order of the file
  // Pragmas after the last unit.
  std::optional<Place> Trailing_Pragmas;
  std::optional<Syntax_Error> Error; // the first error; the units before it are kept
};

// Finds the units of a scanned file.
File_Units Analyze(const Tokens::Source& File);

} // namespace Standin::Units
