// The binder's main procedure and its command line: reads the library
// information of the main units, of the run time and of everything they
// depend on, checks that it is consistent, has the elaboration order
// computed and the generated main program written, and ends with the
// summary and the exit status.
#pragma once

#include "core/types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vurlbind {

// The -o name (empty: the generated files are named after the first main
// library file) and the -F= name.
inline std::string Output_File_Name;
inline std::optional<std::string> Mapping_File_Name;
// The argument after -o has been looked at.
inline bool Output_File_Name_Taken = false;

// The main procedure; ends the process unless the run succeeded without
// warnings.
void Vurlbind();

// The command line after "--version" and "--help": the usage alone when it
// is empty; else every argument, argument files expanded, goes to
// Scan_Argument (and is echoed under -v), then the checks of the whole: -a
// needs -n or -L, -o a name that ends in ".adb"; -h writes the usage.
void Scan_Command_Line();

// Classifies one command-line argument (not empty, not an argument file) and
// records it.
void Scan_Argument(std::string_view Argument);

// The command-line arguments after the command name, each argument file
// ("@name") replaced by the arguments it holds, recursively; empty
// arguments, "@" alone and files that do not exist yield nothing. An
// argument file that includes itself, directly or not, ends the run, and so
// do files that yield more than 4 MiB of arguments in all (each word read
// from them and its separator counted, each time a file is met).
std::vector<std::string> Expanded_Arguments();

// The arguments held by the text of an argument file: words separated by
// white space, where quotes (' or ") group and a backslash takes the next
// character as it is.
std::vector<std::string> Split_Argument_Text(std::string_view Text);

// One blank and Argument on the current output.
void Echo_Argument(std::string_view Argument);

// Reads and scans the run time's library file Name (fatal when missing).
void Read_Runtime_ALI(std::string_view Name);

// The additional restrictions that the partition could apply, on the
// current output (-r).
void List_Applicable_Restrictions();

} // namespace Vurlbind
