/*
 * Copies each C string of the build driver's expansion of one compiler switch into an owned
 * string, in the same order.
 */
#include "standin/switches.h"

#include "make/switch-m.h"

namespace Standin::Switches {

std::vector<std::string> Recorded_Forms(std::string_view Switch) {
  std::vector<std::string> Forms;
  for (const char* Form : Switch::M::Expanded_Compiler_Switches(Switch)) {
    Forms.emplace_back(Form);
  }
  return Forms;
}

} // namespace Standin::Switches
