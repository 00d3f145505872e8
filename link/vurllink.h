// vurllink: turns a bound program into an executable. From the main unit's
// library information file it derives the names of the generated main
// program ("b~<base>.ads", "b~<base>.adb"), compiles the generated body with
// the compiler driver, reads the objects and linker options that the binder
// listed at the end of that body, starts the linker (the compiler driver
// again by default) and removes the generated files afterwards.
//
// The unit's body is split by concern: vurllink.cc (the main procedure and
// the executable's name), vurllink-command_line.cc (switches, usage, banner),
// vurllink-binder_output.cc (the binder's list and the run-time libraries),
// vurllink-options.cc (the linker options before the link) and
// vurllink-response_file.cc (the response file and its removal).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vurllink {

// The link facts of the target.
struct Target_Link_Settings {
  // Put in place of "lib" when the directory of the shared compiler support
  // library is derived for a run path.
  std::string_view Runtime_Lib_Subdir;
  std::string_view Library_Extension; // of a static library
  bool Object_List_Supported;         // the linker takes a response file
  int32_t Max_Command_Length;         // estimated link command above which one is used
  char Libzek_Default_Kind;           // 'H': support library shared by default; 'T': static
  char Runtime_Default_Kind;
  std::string_view Run_Path_Switch; // empty: the target records no run path
  std::string_view Object_List_Option;
  std::string_view Debuggable_Suffix;
  std::string_view Executable_Suffix;
  std::string_view Object_Suffix;
  bool Separate_Run_Path_Switches;
};

inline constexpr Target_Link_Settings Settings = {
    .Runtime_Lib_Subdir = "lib64",
    .Library_Extension = ".a",
    .Object_List_Supported = true,
    .Max_Command_Length = 8192,
    .Libzek_Default_Kind = 'H',
    .Runtime_Default_Kind = 'H',
    .Run_Path_Switch = "",
    .Object_List_Option = "-Wl,@",
    .Debuggable_Suffix = "",
    .Executable_Suffix = "",
    .Object_Suffix = ".o",
    .Separate_Run_Path_Switches = false,
};

// The main procedure: ends the process itself, or returns when the run
// succeeded.
void Vurllink();

// Empties the tables and resets the state of a run: the first thing the
// main procedure does, and what the unit tests start from.
void Initialize();

// "<tool>: " and the message on the current output (standard output).
void Write_Error(std::string_view Message);

// Write_Error, then the end of the run with status 4.
[[noreturn]] void Fail_Link(std::string_view Message);

// The simple name of a path without its extension: dir/main.ali gives
// "main", a/b.c.d gives "b.c", ".profile" stays whole.
std::string Base_Name_Without_Extension(std::string_view Name);

// The start (1-based) of the last occurrence of Pattern in Text, 0 for none.
int32_t Last_Index_Of(std::string_view Text, std::string_view Pattern);

// The command-line scan: fills the state; answers nothing of "--version"
// and "--help", which the main procedure handles first.
void Scan_Link_Arguments();
void Print_Usage();
void Write_Banner();

// Reads the binder's object and option list from the generated body File
// into the tables; makes the response file when one is needed.
void Read_Object_And_Option_List(std::string_view File);

// Removes repeated stack settings and library-kind switches from the linker
// options and adds the default library kind; the number of link arguments
// after the generated object.
int32_t Prepare_Linker_Options();

// The run-path switches for the run-time library found at Library_Path,
// recorded into Options as the settings require (one joined switch,
// extended when present, or separate switches).
void Record_Run_Path(const Target_Link_Settings& With, std::string_view Library_Path,
                     std::vector<std::string>& Options);

} // namespace Vurllink
