// The command line of the running program, recorded by main before any unit
// is initialised.
#pragma once

#include <string_view>

namespace Command_Line {

// Records the argument count and vector given to main. The vector must live
// for the whole run (main's own does).
void Set(int Argc, const char* const* Argv);

// The number of arguments, the command name not counted.
int Argument_Count();

// Argument N, 1 <= N <= Argument_Count().
std::string_view Argument(int N);

// Argument 0 as given (empty when the system passed none).
std::string_view Command_Name();

} // namespace Command_Line
