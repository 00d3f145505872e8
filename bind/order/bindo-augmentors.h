// Invocation edges: walks the invocation graph from every elaboration root
// and adds, each time the walk enters a construct whose body lies in another
// unit part, a weak edge from that unit part to the root's.
#pragma once

#include "bind/order/bindo-graphs.h"

namespace Bindo::Augmentors {

void Add_Invocation_Edges(Graphs::Invocation_Graphs::Invocation_Graph& Inv_Graph);

// The statistics of the last augmentation.
int64_t Visited_Vertices();
int64_t Longest_Path();

} // namespace Bindo::Augmentors
