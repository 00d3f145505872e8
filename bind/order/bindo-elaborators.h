// The elaboration loop of the graph-based order: picks the best ready
// vertex (or, when none is, the best vertex of a dynamically elaborated unit
// that waits only on invocation edges), elaborates its whole component
// before anything else, and decides whether the order is complete.
#pragma once

#include "bind/order/bindo-graphs.h"
#include "bind/order/bindo.h"

namespace Bindo::Elaborators {

enum class Order_Outcome : uint8_t {
  ORDER_HAS_CIRCULARITY,
  ORDER_HAS_ELABORATE_ALL_CIRCULARITY,
  ORDER_OK
};

// Appends the units of G to Order in elaboration order.
Order_Outcome Order_Library_Graph(Graphs::Library_Graphs::Library_Graph& G, Unit_Order& Order);

// Whether V1 goes before V2 among ready vertices, and among vertices that
// wait only on invocation edges. Never EQUAL_PRECEDENCE.
Graphs::Precedence_Kind Compare_Vertex_Precedence(const Graphs::Library_Graphs::Library_Graph& G,
                                                  Graphs::LGV_Id V1, Graphs::LGV_Id V2);
Graphs::Precedence_Kind Compare_Weak_Precedence(const Graphs::Library_Graphs::Library_Graph& G,
                                                Graphs::LGV_Id V1, Graphs::LGV_Id V2);

} // namespace Bindo::Elaborators
