// The linker switches whose form depends on the target, asked for in a
// target-independent way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Target_Link_Switches {

enum class Switch_Kind : uint8_t { MAP_FILE };

// The linker switches that ask for Kind with Argument ("-Wl,-Map,<file>").
std::vector<std::string> Translate_Switch(Switch_Kind Kind, std::string_view Argument);

bool Switch_Available(Switch_Kind Kind);

} // namespace Target_Link_Switches
