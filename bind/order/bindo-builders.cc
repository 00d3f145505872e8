/*
 * Builds the binder's two graphs. Make_Library_Graph adds one vertex per elaborable unit, then the
 * spec-before-body edges, the with edges and the forced-order edges, and then validates the graph.
 * Make_Invocation_Graph, given that library graph, adds one vertex per construct, placed at its
 * unit's proper body or spec vertex, and then one edge per relation. In each graph all vertices
 * are added before any edge, so Corresponding_Vertex finds every unit while the edges are made.
 * Both builders rely on a body's unit entry coming just before its spec's.
 */
#include "bind/order/bindo-builders.h"

#include "bind/order/bindo-units.h"
#include "bind/order/bindo-validators.h"
#include "bind/order/bindo-writers.h"
#include "core/debug.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/output.h"
#include "libinfo/binderr.h"
#include "libinfo/butil.h"

#include <string>
#include <unordered_map>

namespace Bindo::Builders {

using namespace Graphs;
using ALI::Unit_Entry_Index;
using Graphs::Invocation_Graphs::Invocation_Graph;
using Graphs::Library_Graphs::Library_Graph;

namespace {

ALI::Unit_Entry_Index Unit_Of_Name(Types::Name_Id Name) {
  // Reads the unit index kept as the name's integer info. A name with no unit gives No_Unit_Entry.
  return Namet::Name_Int_Info(Name);
}

void Add_Spec_And_Body_Edges(Library_Graph& G, Unit_Entry_Index U) {
  const LGV_Id V = G.Corresponding_Vertex(U);
  switch (ALI::Unit[U].Role) {
  case ALI::Unit_Role::IS_BODY: {
    // The body's spec is entry U + 1. The spec-before-body edge is added only when that spec has a
    // vertex, and the spec side of the pairing is set in the IS_SPEC case from U - 1.
    const LGV_Id S = G.Corresponding_Vertex(U + 1);
    G.Set_Corresponding_Item(V, S);
    if (Present(S)) {
      G.Add_Edge(S, V, Library_Edge_Kind::SPEC_BEFORE_BODY_EDGE, false);
    }
    break;
  }
  case ALI::Unit_Role::IS_SPEC:
    G.Set_Corresponding_Item(V, G.Corresponding_Vertex(U - 1));
    break;
  default:
    break;
  }
}

bool Is_Significant_With(const ALI::With_Record& W, Unit_Entry_Index Withed) {
  // A with is ignored when the withed unit is unknown, when the with is limited, or when the unit
  // needs no elaboration.
  return Withed != ALI::No_Unit_Entry && !W.Limited_With && Units::Needs_Elaboration(Withed);
}

void Add_With_Edge(Library_Graph& G, const ALI::With_Record& W, LGV_Id Succ) {
  const Unit_Entry_Index Withed = Unit_Of_Name(W.Unit_Name);
  if (!Is_Significant_With(W, Withed)) {
    return;
  }
  const LGV_Id Pred = G.Corresponding_Vertex(Withed);
  Library_Edge_Kind Kind = Library_Edge_Kind::WITH_EDGE;
  // Elaborate also puts the withed spec's body before the withing unit when that spec has one, the
  // body being entry Withed - 1. The debug flags _e and _a turn Elaborate and Elaborate_All back
  // into plain with edges.
  if (W.Elaborate && !Debug::Debug_Flag_Underscore_e) {
    if (G.Is_Spec_With_Body(Pred)) {
      const LGV_Id Body = G.Corresponding_Vertex(Withed - 1);
      if (Present(Body)) {
        G.Add_Edge(Body, Succ, Library_Edge_Kind::ELABORATE_EDGE, false);
      }
    }
    Kind = Library_Edge_Kind::ELABORATE_EDGE;
  } else if (W.Elaborate_All && !Debug::Debug_Flag_Underscore_a) {
    Kind = Library_Edge_Kind::ELABORATE_ALL_EDGE;
  }
  G.Add_Edge(Pred, Succ, Kind, false);
}

void Add_With_Edges(Library_Graph& G, Unit_Entry_Index U) {
  const ALI::Unit_Record& R = ALI::Unit[U];
  const LGV_Id V = G.Corresponding_Vertex(U);
  // A unit without withs has First_With set to No_With_Entry, which ends the loop at once.
  for (ALI::With_Entry_Index W = R.First_With; W != ALI::No_With_Entry && W <= R.Last_With; ++W) {
    Add_With_Edge(G, ALI::Withs[W], V);
  }
}

void Write_Ignored_Unit(Types::Name_Id Name, std::string_view Why) {
  Output::Write_Character('"');
  Namet::Print_Name(Name);
  Output::Write_Character('"');
  Output::Write_Text(Why);
  Output::End_Line();
}

void Add_Forced_Edge(Library_Graph& G, Unit_Entry_Index Pred, Unit_Entry_Index Succ) {
  Butil::Print_Unit_Name_With_Kind(ALI::Unit[Pred].Unit_Name);
  Output::Write_Text(" <-- ");
  Butil::Print_Unit_Name_With_Kind(ALI::Unit[Succ].Unit_Name);
  Output::End_Line();
  G.Add_Edge(G.Corresponding_Vertex(Pred), G.Corresponding_Vertex(Succ),
             Library_Edge_Kind::FORCED_EDGE, false);
}

// The units of the forced-order file, each before the next one named. A
// unit that has no vertex (not read, or the interface of a stand-alone
// library) is not present.
void Add_Forced_Edges(Library_Graph& G) {
  Butil::Forced_Unit_Iterator Iter = Butil::Start_Forced_Order();
  // Maps each accepted unit to the line that first named it. The constructor argument 20 is only
  // the initial bucket count.
  std::unordered_map<Unit_Entry_Index, int32_t> Unit_Line_Table(20);
  // Pred is the last unit accepted. Skipped lines do not break the chain, so "A", a missing unit
  // and then "B" still put A before B.
  Unit_Entry_Index Pred = ALI::No_Unit_Entry;
  while (Butil::Has_Next_Forced_Unit(Iter)) {
    Types::Name_Id Name;
    int32_t Line;
    Butil::Next_Forced_Unit(Iter, Name, Line);
    const Unit_Entry_Index W = Unit_Of_Name(Name);
    if (W == ALI::No_Unit_Entry || !Present(G.Corresponding_Vertex(W))) {
      Write_Ignored_Unit(Name, ": not present; ignored");
      continue;
    }
    if (ALI::Unit[W].Internal) {
      Write_Ignored_Unit(Name, ": predefined unit ignored");
      continue;
    }
    const auto Seen = Unit_Line_Table.find(W);
    if (Seen != Unit_Line_Table.end()) {
      // A repeated name is reported with both line numbers. It is not chained again, and Pred
      // stays unchanged.
      Binderr::Msg_Nat_1 = Line;
      Binderr::Msg_Nat_2 = Seen->second;
      Binderr::Msg_Unit_1 = Name;
      Binderr::Post_Error(*Opt::Elaboration_Order_File + ":#: duplicate unit name $ from line #");
      continue;
    }
    Unit_Line_Table.emplace(W, Line);
    if (Pred != ALI::No_Unit_Entry) {
      Add_Forced_Edge(G, Pred, W);
    }
    Pred = W;
  }
}

LGV_Id Declaration_Placement_Vertex(const Library_Graph& G, LGV_Id V, ALI::Placement_Kind P) {
  // A construct placed IN_BODY goes to the proper body vertex, and every other placement goes to
  // the proper spec vertex.
  return P == ALI::Placement_Kind::IN_BODY ? G.Proper_Body(V) : G.Proper_Spec(V);
}

} // namespace

std::unique_ptr<Library_Graph> Make_Library_Graph() {
  Writers::Write_Phase_Start(Writers::Bind_Phase::LIBRARY_GRAPH_CONSTRUCTION);
  const int32_t Size = Units::Number_Of_Elaborable_Units();
  auto G = std::make_unique<Library_Graph>(Size, Size);
  for (Unit_Entry_Index U : Units::Elaborable_Units()) {
    G->Add_Vertex(U);
  }
  for (Unit_Entry_Index U : Units::Elaborable_Units()) {
    Add_Spec_And_Body_Edges(*G, U);
  }
  for (Unit_Entry_Index U : Units::Elaborable_Units()) {
    Add_With_Edges(*G, U);
  }
  Add_Forced_Edges(*G);
  Validators::Library_Graph_Validators::Check_Graph(*G);
  Writers::Write_Phase_End(Writers::Bind_Phase::LIBRARY_GRAPH_CONSTRUCTION);
  return G;
}

std::unique_ptr<Invocation_Graph> Make_Invocation_Graph(Library_Graph& Lib_Graph) {
  Writers::Write_Phase_Start(Writers::Bind_Phase::INVOCATION_GRAPH_CONSTRUCTION);
  const int32_t Size = Units::Number_Of_Elaborable_Units();
  auto IG = std::make_unique<Invocation_Graph>(Size, Size, Lib_Graph);
  for (Unit_Entry_Index U : Units::Elaborable_Units()) {
    const LGV_Id V = Lib_Graph.Corresponding_Vertex(U);
    const ALI::Unit_Record& R = ALI::Unit[U];
    for (ALI::Construct_Index C = R.First_Construct;
         C != ALI::No_Construct && C <= R.Last_Construct; ++C) {
      IG->Add_Vertex(C,
                     Declaration_Placement_Vertex(Lib_Graph, V, ALI::Construct_Body_Placement(C)),
                     Declaration_Placement_Vertex(Lib_Graph, V, ALI::Construct_Spec_Placement(C)));
    }
  }
  for (Unit_Entry_Index U : Units::Elaborable_Units()) {
    const ALI::Unit_Record& R = ALI::Unit[U];
    for (ALI::Relation_Index Rel = R.First_Relation;
         Rel != ALI::No_Relation && Rel <= R.Last_Relation; ++Rel) {
      const ALI::Signature_Index Target = ALI::Relation_Target(Rel);
      // A relation whose target needs no elaboration adds no edge.
      if (!Units::Construct_Needs_Elaboration(Target)) {
        continue;
      }
      // A relation whose invoker no construct declares comes from a damaged
      // file: it links nothing.
      const IGV_Id Invoker = IG->Corresponding_Vertex(ALI::Relation_Invoker(Rel));
      // Only the invoker is checked for a vertex. The target's vertex is looked up as it stands.
      if (Present(Invoker)) {
        IG->Add_Edge(Invoker, IG->Corresponding_Vertex(Target), Rel);
      }
    }
  }
  Validators::Invocation_Graph_Validators::Check_Graph(*IG);
  Writers::Write_Phase_End(Writers::Bind_Phase::INVOCATION_GRAPH_CONSTRUCTION);
  return IG;
}

} // namespace Bindo::Builders
