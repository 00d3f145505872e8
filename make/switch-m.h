// The switches that belong to vurlmake itself.
#pragma once

#include <string_view>

namespace Switch::M {

// Records the effect of one make switch (a whole argument beginning with
// '-') in the global options. True when the switch is a make switch (or is
// accepted and ignored), False when it is not one, so that the caller
// passes it to the compiler. A malformed make switch stops the program.
bool Process_Make_Switch(std::string_view Switch_Chars);

} // namespace Switch::M
