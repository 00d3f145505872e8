// Facts of the host that the tools build names from.
#pragma once

#include <string_view>

namespace Hostparm {

// The prefix that denotes the current directory: "." and the directory
// separator.
inline constexpr std::string_view Normalized_Current_Dir = "./";

} // namespace Hostparm
