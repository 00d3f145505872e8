// The krunch tool: prints the krunched form of a file name.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace Vurlkr {

// A usage error, raised where it is found and turned into exit status 1 at
// the end of the main procedure.
class Exit_Program : public std::runtime_error {
public:
  Exit_Program() : std::runtime_error("VURLKR.EXIT_PROGRAM") {}
};

// The limit used without a count argument: the host's maximum file-name
// length, or 8 when the host sets none.
int32_t Default_Krunch_Count();

// The main procedure: answers "--version" and "--help", checks the
// arguments, prints the krunched name and ends the program.
[[noreturn]] void Vurlkr();

} // namespace Vurlkr
