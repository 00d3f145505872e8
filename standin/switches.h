// The compiler switches as the library information file records them: each
// switch split into the elementary switches that the build driver's switch
// comparison expects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Standin::Switches {

std::vector<std::string> Recorded_Forms(std::string_view Switch);

} // namespace Standin::Switches
