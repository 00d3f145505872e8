// Global options of one program run: plain variables with fixed defaults,
// set by the switch scanners and read throughout the shared units.
#pragma once

#include <cstdint>

namespace Opt {

// Multiplies every table's initial size at reset.
inline int32_t Table_Size_Factor = 1;

} // namespace Opt
