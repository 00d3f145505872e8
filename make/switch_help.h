// The help on the switches of the compiler, which the build driver passes
// on to it; the build driver's usage and the command driver print it.
#pragma once

#include <string_view>

namespace Switch_Help {

// Writes the compiler switch help on the current output.
void Switch_Help();

// Writes "  -", Prefix and Sw, then blanks so that a description written
// next starts in column 13 (none when the switch is longer).
void Write_Switch_Text(std::string_view Sw, std::string_view Prefix);

} // namespace Switch_Help
