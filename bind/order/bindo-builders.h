// The builders of the two graphs from the library information tables and
// the forced elaboration-order file.
#pragma once

#include "bind/order/bindo-graphs.h"

#include <memory>

namespace Bindo::Builders {

// The library graph of the units to elaborate: spec-before-body, with
// clause and forced edges.
std::unique_ptr<Graphs::Library_Graphs::Library_Graph> Make_Library_Graph();

// The invocation graph of the constructs and relations of the units to
// elaborate, bound to Lib_Graph.
std::unique_ptr<Graphs::Invocation_Graphs::Invocation_Graph>
Make_Invocation_Graph(Graphs::Library_Graphs::Library_Graph& Lib_Graph);

} // namespace Bindo::Builders
