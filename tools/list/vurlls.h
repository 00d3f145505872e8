// The lister vurlls: for the object files named on its command line, the
// library information file of each, its units, its object and the status
// of every source it was compiled from; in verbose mode also the search
// paths in force.
//
// The unit's body is split by concern: vurlls.cc (the command line and the
// run), vurlls-listing.cc (the column listing and the usage text),
// vurlls-structured.cc (the label/value listing of "-V") and
// vurlls-project_path.cc (the project search path).
#pragma once

#include "core/rident.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vurlls {

// ---------------------------------------------------------------------------
// The column listing

// The status of a source against what its library information file
// recorded.
enum class Source_State {
  Unchanged,           // same time stamp
  Slightly_Modified,   // other time stamp, same checksum
  File_Not_Found,      // not on the source search path
  Modified,            // neither, and no copy with the recorded stamp
  Unchanged_Not_First, // a later copy on the path has the recorded stamp
};

// The short word (five characters) or, when Verbose, the long word of State.
void Write_Status_Word(Source_State State, bool Verbose);

// "NO_ALLOCATORS" as "No_Allocators".
std::string Restriction_Mixed_Case_Image(Rident::Restriction_Id R);

// The usage text, on the current output.
void Print_Usage();

// ---------------------------------------------------------------------------
// The label/value listing

// The labels and words of the listing, in their fixed order: record labels,
// value labels, word labels, flag words, then plain words.
enum class Field_Label {
  No_ALI,
  ALI,
  Unit,
  With,
  Source,
  Afile,
  Ofile,
  Sfile,
  Name,
  Main,
  Kind,
  Flags,
  Preelaborated,
  Pure,
  Has_RACW,
  Remote_Types,
  Shared_Passive,
  RCI,
  Predefined,
  Internal,
  Is_Generic,
  Procedure,
  Function,
  Package,
  Subprogram,
  Spec,
  Body,
};

std::string_view Field_Text(Field_Label Label);

// ---------------------------------------------------------------------------
// The project search path: directory names separated by the path
// separator; "#" in front while only "-aP" directories were added, "." once
// built.

std::string Append_To_Project_Path(const std::optional<std::string>& Path,
                                   std::string_view Directory);

// The built path (the path unchanged when it was built before).
std::string Build_Project_Search_Path(const std::optional<std::string>& Path,
                                      std::string_view Target_Name, std::string_view Runtime_Name);

// ---------------------------------------------------------------------------
// The main procedure: lists what the command line asks for and ends the
// program.
[[noreturn]] void Vurlls();

} // namespace Vurlls
