// The operating-system services that the build driver and the tools sharing
// its utilities need beyond the core's: finding a program on PATH,
// normalising path names, and starting programs with an argument vector
// (never through a shell).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace Makeutl::Platform {

// The full path of the executable regular file Name: Name itself when it
// holds a directory separator, else the first directory of PATH that has it
// (an empty PATH element names no directory). None when not found.
std::optional<std::string> Locate_Exec_On_Path(std::string_view Name);

// When the running command was named with a directory, puts that directory
// (absolute, symbolic links resolved) in front of PATH, so that the tools
// beside the program are found first; an unset or empty PATH becomes that
// directory alone, never leaving an empty element.
void Put_Command_Directory_On_Path();

// Name as an absolute path against the current directory, with "." and ".."
// components and repeated separators removed; symbolic links resolved when
// Resolve_Links is set (a tail that does not exist is kept as written).
// Letter case is kept; an empty Name gives the empty text.
std::string Normalize_Pathname(std::string_view Name, bool Resolve_Links);

// Puts Directory in front of PATH, separated from the old value by the path
// separator; an unset or empty PATH becomes Directory alone.
void Put_Directory_In_Front_Of_Path(std::string_view Directory);

// The directory part of Path up to and including its last separator, empty
// when it has none.
std::string_view Directory_Of(std::string_view Path);

// Starts Program with the arguments Args (argument 0 is Program itself)
// without waiting; its standard output goes to Output_FD when that is not
// -1, its standard error to Error_FD when that is not -1, and it runs in
// Working_Directory when that is not empty. Returns the process id, or -1
// when the program cannot be started.
pid_t Non_Blocking_Spawn(const std::string& Program, const std::vector<std::string>& Args,
                         int Output_FD = -1, const std::string& Working_Directory = {},
                         int Error_FD = -1);

// True when a wait status tells of a normal end with status 0.
bool Ended_Successfully(int Wait_Status);

// Waits for the child Pid (an interrupted wait is taken up again); True
// when it ended normally with status 0. False for a Pid below 0 (a child
// that could not be started).
bool Wait_For_Success(pid_t Pid);

} // namespace Makeutl::Platform
