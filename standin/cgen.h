// The C translation unit that stands for the object of a compilation. For
// each library unit it defines the unit's elaboration counter and
// elaboration entries under the link names that the generated main program
// uses ("<name>_E", "<name>___elabs" for a spec, "<name>___elabb" for a
// body, each "." of the unit name written "__"); for a main subprogram the
// entry "_ada_<name>". The elaboration entries and the main subprogram's
// entry run the unit's Put_Line calls; with ZEK_ELAB_TRACE set in the
// environment, an elaboration entry first prints "elaborate <unit>
// (spec|body)".
#pragma once

#include <string>
#include <vector>

namespace Standin::Cgen {

struct Unit_Code {
  std::string Name; // lower-case expanded name
  bool Is_Body = false;
  // What the elaboration entry writes after its trace line.
  std::vector<std::string> Elaboration_Lines;
  // A library subprogram body without parameters: its entry as a main
  // subprogram, and what it writes.
  bool Main_Entry = false;
  bool Main_Is_Function = false;
  std::vector<std::string> Main_Lines;
};

// The link name of a unit: its name with "__" for each ".".
std::string Link_Name(const std::string& Name);

// A C string literal for Text, every byte outside the printable ASCII range
// written as an octal escape.
std::string C_String(const std::string& Text);

// The definitions shared by every generated translation unit: the trace and
// Put_Line helpers.
std::string Prologue(const std::string& Source_Name);

// The definitions of the units of one compilation (the counter once per
// library unit name).
std::string Units_Text(const std::vector<Unit_Code>& Units);

} // namespace Standin::Cgen
