// The state of one run of the lister and the operations that its parts
// share; not for clients.
#pragma once

#include "core/osint.h"
#include "core/types.h"

#include <optional>
#include <string>
#include <vector>

namespace Vurlls::Detail {

struct Run_State {
  bool Also_Predefined = false; // "-a"
  bool Dependencies = false;    // "-d"
  bool Usage_Requested = false; // "-h"
  bool Structured = false;      // "-V"
  bool Exit_Only = false;       // "-l"
  bool Selective = false;       // one of "-o", "-s", "-u" given
  bool Print_Object = true;
  bool Print_Source = true;
  bool Print_Unit = true;
  std::vector<std::string> Source_Directories; // "-aI", "-I"
  std::vector<std::string> Object_Directories; // "-aO", "-aL", "-I"
  std::optional<std::string> Runtime_Name;     // "--RTS="
  std::optional<std::string> Project_Path;
  bool No_Runtime = false; // no "--RTS=" and no system.ads on the default path
  Osint::Exit_Status_Code Exit_Status = Osint::E_SUCCESS;
};

extern Run_State State;

// The column listing of every library information file read.
void Write_Column_Listing();

// The label/value records: one for a file without library information
// file, then all the files read.
void Write_No_ALI_Record(Types::Name_Id Library_File);
void Write_Structured_Listing();

// The lines of the project search path in the verbose header.
void Write_Project_Search_Path();

// The non-empty lines of a text file, lines ending at any run of carriage
// returns and line feeds; none when the file cannot be opened.
std::optional<std::vector<std::string>> Lines_Of_File(const std::string& Name);

// Dir made canonical and absolute, symbolic links resolved.
std::string Absolute_Directory(std::string_view Dir);

} // namespace Vurlls::Detail
