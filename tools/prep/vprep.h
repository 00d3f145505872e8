// The preprocessor tool: its switches and file arguments, the definitions
// it gives the engine, and the files and directory trees it preprocesses.
//
// The body: vprep.cc (the run, the banner and usage), vprep-files.cc (one
// file, output names, directory trees), vprep-scanner.cc (the scanner).
#pragma once

#include "core/types.h"

#include <string>
#include <string_view>

namespace Vprep {

// The switches' flags.
inline bool Keep_Inactive_Lines = false;     // -a (also sets -u)
inline bool Blank_Removed_Lines = false;     // -b
inline bool Comment_Removed_Lines = false;   // -c
inline bool Substitute_In_Comments = false;  // -C
inline bool Emit_Source_Reference = false;   // -r
inline bool List_Symbols = false;            // -s
inline bool LF_Line_Ends = false;            // -T
inline bool Undefined_Symbols_False = false; // -u
inline bool Verbose = false;                 // -v

// The file being preprocessed and where its output goes; the directories
// of the level being walked in directory mode.
inline std::string Input_File_Name;
inline std::string Output_File_Name;
inline std::string Definition_File_Name;
inline std::string Input_Directory;
inline std::string Output_Directory;

// The whole run; it ends the program.
[[noreturn]] void Run_Preprocessor_Tool();

// Preprocesses Input_File_Name into Output_File_Name. A file with errors
// ends the program, its output deleted.
void Process_One_File();

// Preprocesses every file of the tree In into the tree Out.
void Process_Directory(const std::string& In, const std::string& Out);

// Output_File_Name := Output_Directory, a separator, and Input_File_Name
// with its "$" references to symbols of non-string values replaced.
void Substitute_Symbols_In_Name();

// Text between double-quote characters, as messages show names.
inline std::string Quoted(std::string_view Text) {
  std::string Result;
  Result.reserve(Text.size() + 2);
  Result += '"';
  Result += Text;
  Result += '"';
  return Result;
}

void Print_Version_Banner();
void Print_Usage();

// The engine's output callbacks: one character, one line end.
void Put_Output_Char(char C);
void Put_New_Line();
// The same for a run of characters.
void Put_Output_Text(std::string_view Text);

// The scanner of definition files and input files.
namespace Scanner {

// Sets the scanner on a loaded source.
void Begin_Source(int32_t Source);
void Next_Token();
// Start-up: line ends as tokens, "#" and "$" special.
void Configure();

} // namespace Scanner

} // namespace Vprep
