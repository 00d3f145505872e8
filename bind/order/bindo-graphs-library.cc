/*
 * Holds the library graph on the directed-graph container, with one vertex per unit and one edge
 * per ordered predecessor and successor pair, and answers questions about units from their library
 * records. Every vertex and every component counts its pending predecessors: strong for
 * non-invocation edges and weak for invocation edges. Add_Edge and Delete_Edge keep the vertex
 * counts, and Find_Components fills the component counts from the edges that cross components. The
 * elaborability tests combine these counts and treat a spec and its body with Elaborate_Body as
 * one unit.
 */
#include "bind/order/bindo-graphs.h"
#include "bind/order/bindo-writers.h"
#include "core/debug.h"

namespace Bindo::Graphs {

std::string_view Image(Library_Edge_Kind K) {
  // Indexed by the enumerator's value, so the strings must follow the declaration order of the
  // enumeration.
  static constexpr std::string_view Images[] = {
      "SPEC_BEFORE_BODY_EDGE", "ELABORATE_EDGE",  "ELABORATE_ALL_EDGE",    "WITH_EDGE",
      "FORCED_EDGE",           "INVOCATION_EDGE", "BODY_BEFORE_SPEC_EDGE", "NO_EDGE"};
  return Images[size_t(K)];
}

std::string_view Image(Library_Cycle_Kind K) {
  // Same indexing, so the order must match Library_Cycle_Kind.
  static constexpr std::string_view Images[] = {"ELABORATE_BODY_CYCLE", "ELABORATE_CYCLE",
                                                "ELABORATE_ALL_CYCLE",  "FORCED_CYCLE",
                                                "INVOCATION_CYCLE",     "NO_CYCLE_KIND"};
  return Images[size_t(K)];
}

namespace Library_Graphs {

namespace {

// The process-wide sequences.
int32_t Last_Vertex = 0;
int32_t Last_Edge = 0;
int32_t Last_Cycle = 0;

// With the debug flag _b set, no unit counts as having Elaborate_Body, which makes every
// elaborate-body test below false.
bool Elaborate_Body_Ignored() {
  return Debug::Debug_Flag_Underscore_b;
}

} // namespace

LGC_Id New_Cycle_Id() {
  return LGC_Id{++Last_Cycle};
}

Library_Graph::Library_Graph(int32_t Initial_Vertices, int32_t Initial_Edges) {
  DG.Reserve(size_t(Initial_Vertices), size_t(Initial_Edges));
  Vertices.Reserve(size_t(Initial_Vertices));
  Edges.Reserve(size_t(Initial_Edges));
  Recorded.Reserve(size_t(Initial_Edges));
}

// A unit that is already mapped is ignored. The unit-to-vertex table grows on demand, and its gaps
// hold No_Library_Graph_Vertex.
void Library_Graph::Add_Vertex(ALI::Unit_Entry_Index Unit) {
  if (Present(Corresponding_Vertex(Unit))) {
    return;
  }
  const LGV_Id V{++Last_Vertex};
  DG.Add_Vertex(V);
  Vertex(V).Unit = Unit;
  if (size_t(Unit) >= Unit_To_Vertex.size()) {
    Unit_To_Vertex.resize(size_t(Unit) + 1, No_Library_Graph_Vertex);
  }
  Unit_To_Vertex[size_t(Unit)] = V;
}

// A pair that is already linked adds nothing and returns No_Library_Graph_Edge whatever kind was
// asked for; only the task-activation flag is merged into the existing edge. A new edge raises its
// successor's weak count if it is an invocation edge, and the strong count otherwise.
LGE_Id Library_Graph::Add_Edge(LGV_Id Pred, LGV_Id Succ, Library_Edge_Kind Kind,
                               bool Activates_Task) {
  if (Is_Recorded_Edge(Pred, Succ)) {
    if (Activates_Task) {
      Set_Activates_Task(Find_Edge(Pred, Succ));
    }
    return No_Library_Graph_Edge;
  }
  const LGE_Id E{++Last_Edge};
  DG.Add_Edge(E, Pred, Succ);
  Edge(E) = {Activates_Task, Kind};
  Recorded.Insert(int32_t(Pred), int32_t(Succ));
  Library_Vertex_Attributes& S = Vertex(Succ);
  if (Kind == Library_Edge_Kind::INVOCATION_EDGE) {
    ++S.Pending_Weak_Predecessors;
  } else {
    ++S.Pending_Strong_Predecessors;
  }
  ++Counts[size_t(Kind)];
  return E;
}

// Undoes the bookkeeping of Add_Edge. The pending and kind counts are lowered before the
// attributes are cleared, because both read the edge's kind.
void Library_Graph::Delete_Edge(LGE_Id E) {
  const LGV_Id Pred = Predecessor(E);
  const LGV_Id Succ = Successor(E);
  Decrement_Pending_Predecessors(Succ, E);
  --Counts[size_t(Kind(E))];
  Recorded.Erase(int32_t(Pred), int32_t(Succ));
  Edge(E) = {};
  DG.Delete_Edge(E);
}

void Library_Graph::Decrement_Pending_Predecessors(LGV_Id V, LGE_Id E) {
  Library_Vertex_Attributes& A = Vertex(V);
  if (Is_Invocation_Edge(E)) {
    --A.Pending_Weak_Predecessors;
  } else {
    --A.Pending_Strong_Predecessors;
  }
}

// An invocation edge lowers the weak count of the named component, and any other edge lowers the
// strong count.
void Library_Graph::Decrement_Pending_Predecessors(Comp_Id C, LGE_Id E) {
  Component_Attributes& A = Components.Ref(C);
  if (Is_Invocation_Edge(E)) {
    --A.Pending_Weak_Predecessors;
  } else {
    --A.Pending_Strong_Predecessors;
  }
}

const ALI::Unit_Record& Library_Graph::Unit_Of(LGV_Id V) const {
  return ALI::Unit[Unit(V)];
}

Types::Name_Id Library_Graph::Name(LGV_Id V) const {
  return Unit_Of(V).Unit_Name;
}

Types::Name_Id Library_Graph::File_Name(LGV_Id V) const {
  return Unit_Of(V).Source_File;
}

LGV_Id Library_Graph::Corresponding_Vertex(ALI::Unit_Entry_Index U) const {
  return U > 0 && size_t(U) < Unit_To_Vertex.size() ? Unit_To_Vertex[size_t(U)]
                                                    : No_Library_Graph_Vertex;
}

ALI::Graph_Encoding Library_Graph::Invocation_Graph_Encoding(LGV_Id V) const {
  return ALI::ALIs[Unit_Of(V).Library_Info].Graph_Encoding;
}

bool Library_Graph::Is_Spec(LGV_Id V) const {
  const ALI::Unit_Role R = Unit_Of(V).Role;
  return R == ALI::Unit_Role::IS_SPEC || R == ALI::Unit_Role::IS_SPEC_ONLY;
}

bool Library_Graph::Is_Spec_With_Body(LGV_Id V) const {
  return Unit_Of(V).Role == ALI::Unit_Role::IS_SPEC;
}

bool Library_Graph::Is_Body(LGV_Id V) const {
  const ALI::Unit_Role R = Unit_Of(V).Role;
  return R == ALI::Unit_Role::IS_BODY || R == ALI::Unit_Role::IS_BODY_ONLY;
}

bool Library_Graph::Is_Body_With_Spec(LGV_Id V) const {
  return Unit_Of(V).Role == ALI::Unit_Role::IS_BODY;
}

bool Library_Graph::Has_Elaborate_Body(LGV_Id V) const {
  return Unit_Of(V).Elaborate_Body && !Elaborate_Body_Ignored();
}

bool Library_Graph::Is_Spec_With_Elaborate_Body(LGV_Id V) const {
  return Is_Spec_With_Body(V) && Has_Elaborate_Body(V);
}

bool Library_Graph::Is_Body_Of_Spec_With_Elaborate_Body(LGV_Id V) const {
  if (!Is_Body_With_Spec(V)) {
    return false;
  }
  const LGV_Id Spec = Corresponding_Item(V);
  return Present(Spec) && Is_Spec_With_Elaborate_Body(Spec);
}

bool Library_Graph::Is_Vertex_With_Elaborate_Body(LGV_Id V) const {
  return Is_Spec_With_Elaborate_Body(V) || Is_Body_Of_Spec_With_Elaborate_Body(V);
}

bool Library_Graph::Is_Elaborate_Body_Pair(LGV_Id Spec_V, LGV_Id Body_V) const {
  return Is_Spec_With_Elaborate_Body(Spec_V) && Is_Body_Of_Spec_With_Elaborate_Body(Body_V) &&
         Proper_Body(Spec_V) == Body_V;
}

bool Library_Graph::Has_No_Elaboration_Code(LGV_Id V) const {
  return Unit_Of(V).No_Elab_Code;
}

bool Library_Graph::Is_Dynamically_Elaborated(LGV_Id V) const {
  return Unit_Of(V).Dynamic_Elab;
}

bool Library_Graph::Is_Internal_Unit(LGV_Id V) const {
  return Unit_Of(V).Internal;
}

bool Library_Graph::Is_Predefined_Unit(LGV_Id V) const {
  return Unit_Of(V).Predefined;
}

bool Library_Graph::Is_Preelaborated_Unit(LGV_Id V) const {
  const ALI::Unit_Record& U = Unit_Of(V);
  return U.Preelaborable || U.Pure;
}

// Returns V itself unless V is a spec with a known body; Proper_Spec mirrors this for bodies.
LGV_Id Library_Graph::Proper_Body(LGV_Id V) const {
  return Is_Spec_With_Body(V) && Present(Corresponding_Item(V)) ? Corresponding_Item(V) : V;
}

LGV_Id Library_Graph::Proper_Spec(LGV_Id V) const {
  return Is_Body_With_Spec(V) && Present(Corresponding_Item(V)) ? Corresponding_Item(V) : V;
}

// With Force_Complement, any vertex yields its corresponding item, which may be absent; otherwise
// only a spec with Elaborate_Body, or the body of one, has a complement.
LGV_Id Library_Graph::Complementary_Vertex(LGV_Id V, bool Force_Complement) const {
  if (Force_Complement) {
    return Corresponding_Item(V);
  }
  if (Is_Body_Of_Spec_With_Elaborate_Body(V) || Is_Spec_With_Elaborate_Body(V)) {
    return Corresponding_Item(V);
  }
  return No_Library_Graph_Vertex;
}

// Scans the outgoing edges of Pred in order and returns the first one reaching Succ, or
// No_Library_Graph_Edge.
LGE_Id Library_Graph::Find_Edge(LGV_Id Pred, LGV_Id Succ) const {
  for (LGE_Id E : Edges_To_Successors(Pred)) {
    if (Successor(E) == Succ) {
      return E;
    }
  }
  return No_Library_Graph_Edge;
}

bool Library_Graph::Is_Elaborate_Body_Edge(LGE_Id E) const {
  return Kind(E) == Library_Edge_Kind::WITH_EDGE && Is_Vertex_With_Elaborate_Body(Successor(E));
}

bool Library_Graph::Is_Static_Successor_Edge(LGE_Id E) const {
  return Is_Invocation_Edge(E) && !Is_Dynamically_Elaborated(Successor(E));
}

// For a spec and body with Elaborate_Body, the counts of both halves are summed, and one strong
// predecessor is discounted while the spec is not yet in the order. For example, a spec with 0
// strong and a body with 1 sum to 1, which is reduced to 0, so the pair is ready.
Library_Graph::Pending_Counts Library_Graph::Pending_Predecessors_For_Elaboration(LGV_Id V) const {
  Pending_Counts Result{Pending_Strong_Predecessors(V), Pending_Weak_Predecessors(V)};
  const LGV_Id Partner = Complementary_Vertex(V, false);
  if (!Present(Partner)) {
    return Result;
  }
  Result.Strong += Pending_Strong_Predecessors(Partner);
  Result.Weak += Pending_Weak_Predecessors(Partner);
  const LGV_Id Spec = Is_Spec(V) ? V : Partner;
  if (!In_Elaboration_Order(Spec)) {
    --Result.Strong;
  }
  return Result;
}

bool Library_Graph::Is_Elaborable_Component(Comp_Id C) const {
  return Pending_Strong_Predecessors(C) == 0 && Pending_Weak_Predecessors(C) == 0;
}

// A candidate is not yet ordered, has no Elaborate_Body partner already ordered, and sits in a
// component with no pending predecessors from other components.
bool Library_Graph::Is_Candidate_Vertex(LGV_Id V) const {
  if (In_Elaboration_Order(V)) {
    return false;
  }
  const LGV_Id Partner = Complementary_Vertex(V, false);
  if (Present(Partner) && In_Elaboration_Order(Partner)) {
    return false;
  }
  return Is_Elaborable_Component(Component(V));
}

bool Library_Graph::Is_Elaborable_Vertex(LGV_Id V) const {
  if (!Is_Candidate_Vertex(V)) {
    return false;
  }
  const Pending_Counts P = Pending_Predecessors_For_Elaboration(V);
  return P.Strong == 0 && P.Weak == 0;
}

// Differs from Is_Elaborable_Vertex only in needing at least one pending weak predecessor, so it
// matches a vertex held back by invocation edges alone.
bool Library_Graph::Is_Weakly_Elaborable_Vertex(LGV_Id V) const {
  if (!Is_Candidate_Vertex(V)) {
    return false;
  }
  const Pending_Counts P = Pending_Predecessors_For_Elaboration(V);
  return P.Strong == 0 && P.Weak > 0;
}

bool Library_Graph::Has_Elaborate_All_Cycle() const {
  bool Found = false;
  // For_Each_Edge cannot stop early, so Found short-circuits the test once it is set.
  For_Each_Edge([&](LGE_Id E) {
    Found = Found || (Kind(E) == Library_Edge_Kind::ELABORATE_ALL_EDGE &&
                      Links_Vertices_In_Same_Component(E));
  });
  return Found;
}

bool Library_Graph::Has_Elaborate_All_Edge(Comp_Id C) const {
  for (LGV_Id V : Component_Vertices(C)) {
    if (Has_Elaborate_All_Edge(V)) {
      return true;
    }
  }
  return false;
}

// Only Elaborate_All edges whose two ends share a component count.
bool Library_Graph::Has_Elaborate_All_Edge(LGV_Id V) const {
  for (LGE_Id E : Edges_To_Successors(V)) {
    if (Kind(E) == Library_Edge_Kind::ELABORATE_ALL_EDGE && Links_Vertices_In_Same_Component(E)) {
      return true;
    }
  }
  return false;
}

void Library_Graph::Find_Components() {
  Writers::Write_Phase_Start(Writers::Bind_Phase::COMPONENT_DISCOVERY);
  // The attributes of earlier components are dropped before recomputing.
  if (Number_Of_Components() > 0) {
    Components.Clear();
  }

  // Temporary edges from each body to its spec put the pair in one
  // component (the spec-before-body edge closes the circle).
  std::vector<LGE_Id> Temporary;
  for (LGV_Id V : All_Vertices()) {
    LGV_Id Body;
    LGV_Id Spec;
    if (Is_Body_With_Spec(V)) {
      Body = V;
      Spec = Corresponding_Item(V);
    } else if (Is_Spec_With_Body(V)) {
      Spec = V;
      Body = Corresponding_Item(V);
    } else {
      continue;
    }
    if (!Present(Body) || !Present(Spec)) {
      continue;
    }
    // When body and spec are already linked, Add_Edge returns no edge and the existing edge
    // serves, so nothing is recorded for deletion.
    const LGE_Id E = Add_Edge(Body, Spec, Library_Edge_Kind::BODY_BEFORE_SPEC_EDGE, false);
    if (Present(E)) {
      Temporary.push_back(E);
    }
  }

  DG.Find_Components();

  // The temporary edges are removed again, which undoes their pending and kind counts, so only the
  // component numbering remains.
  for (LGE_Id E : Temporary) {
    Delete_Edge(E);
  }

  // Only edges arriving from another component count toward a component's pending predecessors;
  // edges inside the component are not counted.
  For_Each_Edge([&](LGE_Id E) {
    if (!Links_Vertices_In_Same_Component(E)) {
      Component_Attributes& A = Components.Ref(Component(Successor(E)));
      if (Is_Invocation_Edge(E)) {
        ++A.Pending_Weak_Predecessors;
      } else {
        ++A.Pending_Strong_Predecessors;
      }
    }
  });
  Writers::Write_Phase_End(Writers::Bind_Phase::COMPONENT_DISCOVERY);
}

} // namespace Library_Graphs

} // namespace Bindo::Graphs
