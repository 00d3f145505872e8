// Source buffers and positions.
#pragma once

#include "core/types.h"

namespace Sinput {

// Writes a source position on the current output, without ending the line:
// "<no location>" for No_Location, "<standard location>" for the positions
// below it.
void Print_Location(Types::Source_Ptr P);

} // namespace Sinput
