// The cleaner vurlclean: deletes what compiling, binding and linking a main
// program left behind (the library information files, objects and side
// files of its closure, the executable and the binder's generated files),
// and nothing else; hands project files to the project cleaner.
//
// The unit's body is split by concern: clean.cc (the command line, the
// usage text and the hand-off) and clean-closure.cc (the closure and the
// deletions).
#pragma once

#include <string_view>

namespace Clean {

// The whole run of the program; returns with the exit status 0, or ends
// the program.
void Run_Cleaner();

// The one way files are removed: Directory & File (a separator between
// them when needed), listed instead under "-n".
void Delete_File(std::string_view Directory, std::string_view File);

// The banner, once.
void Display_Banner_Once();

// The usage text, on standard output.
void Print_Usage();

// Fatal "invalid argument" for the argument being scanned.
[[noreturn]] void Fail_Invalid_Argument(std::string_view Argument);

} // namespace Clean
