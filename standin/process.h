// Running the host tools (the C compiler that makes objects and links): the
// program is looked up on PATH and started with an argument vector, never
// through a shell, and waited for.
#pragma once

#include <string>
#include <vector>

namespace Standin::Process {

// Runs Program (a name looked up on PATH, or a path) with Arguments
// (argument 0 not included) and returns its exit status: 0 to 255, or 128
// plus the number of the signal that ended it. A program that cannot be
// started gives -1 and a message on standard error. A signal received
// while waiting is passed on to the child and ends the call.
int Run(const std::string& Program, const std::vector<std::string>& Arguments);

} // namespace Standin::Process
