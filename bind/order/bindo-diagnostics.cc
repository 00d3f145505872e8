#include "bind/order/bindo-diagnostics.h"

#include "libinfo/binderr.h"

namespace Bindo::Diagnostics {

using namespace Graphs;
using Graphs::Library_Graphs::Library_Graph;

namespace {

// The units that could not be placed: those of components that nothing
// outside holds back any more, but that still wait inside.
void Name_Unordered_Units(const Library_Graph& G) {
  for (LGV_Id V : G.All_Vertices()) {
    if (!G.In_Elaboration_Order(V) && G.Is_Elaborable_Component(G.Component(V))) {
      Binderr::Msg_Unit_1 = G.Name(V);
      Binderr::Post_Info("  unit $ could not be placed in the elaboration order");
    }
  }
}

// The pragmas Elaborate_All that join units of one component.
void Name_Elaborate_All_Edges(const Library_Graph& G) {
  G.For_Each_Edge([&](LGE_Id E) {
    if (G.Kind(E) == Library_Edge_Kind::ELABORATE_ALL_EDGE &&
        G.Links_Vertices_In_Same_Component(E)) {
      Binderr::Msg_Unit_1 = G.Name(G.Successor(E));
      Binderr::Msg_Unit_2 = G.Name(G.Predecessor(E));
      Binderr::Post_Info("  unit $ has with clause and pragma Elaborate_All for unit $");
    }
  });
}

} // namespace

void Diagnose_Circularities(Invocation_Graphs::Invocation_Graph& Inv_Graph) {
  const Library_Graph& G = Inv_Graph.Lib_Graph();
  Binderr::Post_Error("Elaboration circularity detected");
  Name_Elaborate_All_Edges(G);
  Name_Unordered_Units(G);
}

} // namespace Bindo::Diagnostics
