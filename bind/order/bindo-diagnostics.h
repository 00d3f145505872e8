// The report of an elaboration order that could not be completed.
#pragma once

#include "bind/order/bindo-graphs.h"

namespace Bindo::Diagnostics {

// Posts the counted error "Elaboration circularity detected" and the lines
// that explain it.
void Diagnose_Circularities(Graphs::Invocation_Graphs::Invocation_Graph& Inv_Graph);

} // namespace Bindo::Diagnostics
