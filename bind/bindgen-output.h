// The files the writer of the generated main program creates: the spec and
// the body of the generated package, and the list file of the object files.
#pragma once

#include "core/types.h"

#include <string_view>

namespace Bindgen {

// Starts the generated file of kind 's' (spec) or 'b' (body): File_Name
// (the -o name, whose last character becomes Kind), or "b~" + the base name
// of the main library file + ".ad" + Kind in the current directory. Returns
// the name.
Types::Name_Id Open_Output_File(std::string_view File_Name, char Kind);

// Puts the file in place whole; a failure stops the binder.
void Close_Output_File();

// Sends the current output to a new list file until Close_List.
void Open_List(std::string_view File_Name);
void Close_List();

} // namespace Bindgen
