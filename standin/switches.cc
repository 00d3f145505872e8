#include "standin/switches.h"

namespace Standin::Switches {

std::vector<std::string> Recorded_Forms(std::string_view Switch) {
  // Until the build driver's switch expansion is available: the switch
  // itself, for the switches that name something of the object.
  if (Switch.size() < 2 || Switch[0] != '-') {
    return {};
  }
  return {std::string(Switch)};
}

} // namespace Standin::Switches
