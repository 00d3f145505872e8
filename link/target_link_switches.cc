#include "link/target_link_switches.h"

namespace Target_Link_Switches {

std::vector<std::string> Translate_Switch(Switch_Kind, std::string_view Argument) {
  return {"-Wl,-Map," + std::string(Argument)};
}

bool Switch_Available(Switch_Kind) {
  return true;
}

} // namespace Target_Link_Switches
