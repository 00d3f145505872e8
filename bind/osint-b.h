// The binder's files: the main library files named on the command line, the
// two files of the generated main program and the list files of "-A=" and
// "-O=".
//
// Generated and list files are written to a temporary file in the directory
// of their name and renamed into place when they are closed, so that a run
// that stops early leaves no partly written file and never writes through a
// link planted under the name. Files still open when the process exits are
// deleted.
#pragma once

#include "core/types.h"

#include <cstdint>
#include <string_view>

namespace Osint::B {

using Types::Name_Id;

// Records the running program as the binder; no command-line file is
// current.
void Initialize();

bool Has_More_ALI_Files();
// The next main library file (its simple name); it becomes the current one.
Name_Id Next_ALI_File();
// Makes the command-line file at Index (from 1) the current one.
void Select_First_File(int32_t Index);

// The name of a generated file of kind 's' (spec) or 'b' (body): the -o
// name File_Name (ending in ".adb"), or "b~" and the base of the current
// command-line file.
std::string Output_File_Name_For(std::string_view File_Name, char Kind);

// Creates the generated file of that name and kind and makes it the one
// written; returns its name.
Name_Id Open_Output_File(std::string_view File_Name, char Kind);
void Write_Output_Line(std::string_view Text);
void Close_Output_File();

// Creates a list file and sends the current output there, until Close_List.
void Open_List(std::string_view File_Name);
// Closes the open list file, if any, and returns the output to standard
// output.
void Close_List();

} // namespace Osint::B
