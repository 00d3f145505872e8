// The two graphs of the graph-based elaboration order. The library graph
// has one vertex per unit to elaborate and one edge per pair of units where
// the first must be elaborated before the second, labelled with the reason;
// the invocation graph has one vertex per invocation construct and one edge
// per invocation relation, and is bound to a library graph. Ids come from
// process-wide sequences that start at 1 and never reuse a value; 0 is none.
#pragma once

#include "bind/order/bindo-graphs-dg.h"
#include "libinfo/ali.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Bindo::Graphs {

enum class LGV_Id : int32_t {};
enum class LGE_Id : int32_t {};
enum class LGC_Id : int32_t {};
enum class IGV_Id : int32_t {};
enum class IGE_Id : int32_t {};
using Comp_Id = int32_t;

inline constexpr LGV_Id No_Library_Graph_Vertex{0};
inline constexpr LGE_Id No_Library_Graph_Edge{0};
inline constexpr LGC_Id No_Library_Graph_Cycle{0};
inline constexpr IGV_Id No_Invocation_Graph_Vertex{0};
inline constexpr IGE_Id No_Invocation_Graph_Edge{0};
inline constexpr Comp_Id No_Component = 0;

template <typename Id> constexpr bool Present(Id I) {
  return int32_t(I) != 0;
}

enum class Library_Edge_Kind : uint8_t {
  SPEC_BEFORE_BODY_EDGE,
  ELABORATE_EDGE,
  ELABORATE_ALL_EDGE,
  WITH_EDGE,
  FORCED_EDGE,
  INVOCATION_EDGE,
  BODY_BEFORE_SPEC_EDGE,
  NO_EDGE
};
inline constexpr int Library_Edge_Kinds = 8;

enum class Library_Cycle_Kind : uint8_t {
  ELABORATE_BODY_CYCLE,
  ELABORATE_CYCLE,
  ELABORATE_ALL_CYCLE,
  FORCED_CYCLE,
  INVOCATION_CYCLE,
  NO_CYCLE_KIND
};

enum class Precedence_Kind : uint8_t { LOWER_PRECEDENCE, EQUAL_PRECEDENCE, HIGHER_PRECEDENCE };

std::string_view Image(Library_Edge_Kind K);
std::string_view Image(Library_Cycle_Kind K);

// The attributes of the library graph's ids.
struct Library_Vertex_Attributes {
  LGV_Id Corresponding_Item = No_Library_Graph_Vertex;
  bool In_Elaboration_Order = false;
  int32_t Pending_Strong_Predecessors = 0;
  int32_t Pending_Weak_Predecessors = 0;
  ALI::Unit_Entry_Index Unit = ALI::No_Unit_Entry;
};

struct Library_Edge_Attributes {
  bool Activates_Task = false;
  Library_Edge_Kind Kind = Library_Edge_Kind::NO_EDGE;
};

struct Component_Attributes {
  int32_t Pending_Strong_Predecessors = 0;
  int32_t Pending_Weak_Predecessors = 0;
};

struct Library_Cycle_Attributes {
  int32_t Invocation_Edge_Count = 0;
  Library_Cycle_Kind Kind = Library_Cycle_Kind::NO_CYCLE_KIND;
  std::vector<LGE_Id> Path;
};

namespace Library_Graphs {

class Library_Graph {
public:
  // Tables sized for the given numbers of vertices and edges.
  Library_Graph(int32_t Initial_Vertices, int32_t Initial_Edges);

  // Construction. Add_Vertex does nothing for a unit that has a vertex.
  void Add_Vertex(ALI::Unit_Entry_Index Unit);
  // The new edge, or none when the pair already has one (whose
  // Activates_Task is then set when asked).
  LGE_Id Add_Edge(LGV_Id Pred, LGV_Id Succ, Library_Edge_Kind Kind, bool Activates_Task);
  // Deletes an edge with all its effects on counts, pending counts and the
  // recorded pairs.
  void Delete_Edge(LGE_Id E);
  void Set_Corresponding_Item(LGV_Id V, LGV_Id Val) { Vertex(V).Corresponding_Item = Val; }
  void Set_In_Elaboration_Order(LGV_Id V, bool Val = true) { Vertex(V).In_Elaboration_Order = Val; }
  void Set_Activates_Task(LGE_Id E) { Edge(E).Activates_Task = true; }
  void Decrement_Pending_Predecessors(LGV_Id V, LGE_Id E);
  void Decrement_Pending_Predecessors(Comp_Id C, LGE_Id E);

  // Vertex queries.
  const Library_Vertex_Attributes& Attributes(LGV_Id V) const { return Vertices.Get(V); }
  LGV_Id Corresponding_Item(LGV_Id V) const { return Vertices.Get(V).Corresponding_Item; }
  bool In_Elaboration_Order(LGV_Id V) const { return Vertices.Get(V).In_Elaboration_Order; }
  int32_t Pending_Strong_Predecessors(LGV_Id V) const {
    return Vertices.Get(V).Pending_Strong_Predecessors;
  }
  int32_t Pending_Weak_Predecessors(LGV_Id V) const {
    return Vertices.Get(V).Pending_Weak_Predecessors;
  }
  ALI::Unit_Entry_Index Unit(LGV_Id V) const { return Vertices.Get(V).Unit; }
  Comp_Id Component(LGV_Id V) const { return DG.Component(V); }
  Types::Name_Id Name(LGV_Id V) const;
  Types::Name_Id File_Name(LGV_Id V) const;
  LGV_Id Corresponding_Vertex(ALI::Unit_Entry_Index U) const;
  ALI::Graph_Encoding Invocation_Graph_Encoding(LGV_Id V) const;

  // Unit roles and flags of a vertex.
  bool Is_Spec(LGV_Id V) const;
  bool Is_Spec_With_Body(LGV_Id V) const;
  bool Is_Body(LGV_Id V) const;
  bool Is_Body_With_Spec(LGV_Id V) const;
  bool Has_Elaborate_Body(LGV_Id V) const;
  bool Is_Spec_With_Elaborate_Body(LGV_Id V) const;
  bool Is_Body_Of_Spec_With_Elaborate_Body(LGV_Id V) const;
  bool Is_Vertex_With_Elaborate_Body(LGV_Id V) const;
  bool Is_Elaborate_Body_Pair(LGV_Id Spec_V, LGV_Id Body_V) const;
  bool Has_No_Elaboration_Code(LGV_Id V) const;
  bool Is_Dynamically_Elaborated(LGV_Id V) const;
  bool Is_Internal_Unit(LGV_Id V) const;
  bool Is_Predefined_Unit(LGV_Id V) const;
  bool Is_Preelaborated_Unit(LGV_Id V) const;
  LGV_Id Proper_Body(LGV_Id V) const;
  LGV_Id Proper_Spec(LGV_Id V) const;
  LGV_Id Complementary_Vertex(LGV_Id V, bool Force_Complement) const;

  // Edge queries.
  LGV_Id Predecessor(LGE_Id E) const { return DG.Source(E); }
  LGV_Id Successor(LGE_Id E) const { return DG.Destination(E); }
  Library_Edge_Kind Kind(LGE_Id E) const { return Edges.Get(E).Kind; }
  bool Activates_Task(LGE_Id E) const { return Edges.Get(E).Activates_Task; }
  LGE_Id Find_Edge(LGV_Id Pred, LGV_Id Succ) const;
  bool Is_Recorded_Edge(LGV_Id Pred, LGV_Id Succ) const {
    return Recorded.Contains(int32_t(Pred), int32_t(Succ));
  }
  bool In_Same_Component(LGV_Id V1, LGV_Id V2) const { return Component(V1) == Component(V2); }
  bool Links_Vertices_In_Same_Component(LGE_Id E) const {
    return In_Same_Component(Predecessor(E), Successor(E));
  }
  bool Is_Invocation_Edge(LGE_Id E) const { return Kind(E) == Library_Edge_Kind::INVOCATION_EDGE; }
  bool Is_Elaborate_Body_Edge(LGE_Id E) const;
  bool Is_Static_Successor_Edge(LGE_Id E) const;

  // Counts and iteration.
  int32_t Library_Graph_Edge_Count(Library_Edge_Kind K) const { return Counts[size_t(K)]; }
  int32_t Number_Of_Vertices() const { return DG.Number_Of_Vertices(); }
  int32_t Number_Of_Edges() const { return DG.Number_Of_Edges(); }
  int32_t Number_Of_Edges_To_Successors(LGV_Id V) const {
    return int32_t(DG.Outgoing_Edges(V).size());
  }
  int32_t Number_Of_Components() const { return DG.Number_Of_Components(); }
  int32_t Number_Of_Component_Vertices(Comp_Id C) const {
    return int32_t(DG.Component_Vertices(C).size());
  }
  std::span<const LGV_Id> All_Vertices() const { return DG.All_Vertices(); }
  std::span<const LGE_Id> Edges_To_Successors(LGV_Id V) const { return DG.Outgoing_Edges(V); }
  std::span<const LGV_Id> Component_Vertices(Comp_Id C) const { return DG.Component_Vertices(C); }
  template <typename Processor> void For_Each_Edge(Processor&& P) const {
    DG.For_Each_Edge(std::forward<Processor>(P));
  }

  // Components.
  void Find_Components();
  int32_t Pending_Strong_Predecessors(Comp_Id C) const {
    return Components.Get(C).Pending_Strong_Predecessors;
  }
  int32_t Pending_Weak_Predecessors(Comp_Id C) const {
    return Components.Get(C).Pending_Weak_Predecessors;
  }

  // Elaboration state.
  struct Pending_Counts {
    int32_t Strong;
    int32_t Weak;
  };
  Pending_Counts Pending_Predecessors_For_Elaboration(LGV_Id V) const;
  bool Is_Elaborable_Component(Comp_Id C) const;
  bool Is_Elaborable_Vertex(LGV_Id V) const;
  bool Is_Weakly_Elaborable_Vertex(LGV_Id V) const;
  bool Has_Elaborate_All_Cycle() const;
  bool Has_Elaborate_All_Edge(Comp_Id C) const;
  bool Has_Elaborate_All_Edge(LGV_Id V) const;

  // Cycles, kept sorted by precedence, highest first. Discover_Cycles
  // records at most Cycle_Limit elementary cycles of the components.
  static constexpr int32_t Cycle_Limit = 64;
  void Discover_Cycles();
  // Records the cycle of Path (edges against the search direction, most
  // recent first) rotated to start at its most significant edge.
  LGC_Id Add_Cycle(LGE_Id Most_Significant_Edge, int32_t Invocation_Edge_Count,
                   std::vector<LGE_Id> Path, int Indent = 0);
  std::vector<LGC_Id> Cycles;
  Id_Map<LGC_Id, Library_Cycle_Attributes> Cycle_Attributes;
  int32_t Number_Of_Cycles() const { return int32_t(Cycles.size()); }
  LGC_Id Highest_Precedence_Cycle() const {
    return Cycles.empty() ? No_Library_Graph_Cycle : Cycles.front();
  }
  Library_Cycle_Kind Kind(LGC_Id C) const { return Cycle_Attributes.Get(C).Kind; }
  int32_t Length(LGC_Id C) const { return int32_t(Cycle_Attributes.Get(C).Path.size()); }
  int32_t Invocation_Edge_Count(LGC_Id C) const {
    return Cycle_Attributes.Get(C).Invocation_Edge_Count;
  }
  const std::vector<LGE_Id>& Path(LGC_Id C) const { return Cycle_Attributes.Get(C).Path; }
  bool Contains_Elaborate_All_Edge(LGC_Id C) const;
  bool Contains_Static_Successor_Edge(LGC_Id C) const;
  bool Contains_Task_Activation(LGC_Id C) const;

  // Edge classification and precedence of the cycle search.
  Library_Cycle_Kind Cycle_Kind_Of(LGE_Id E) const;
  bool Is_Cycle_Initiating_Edge(LGE_Id E) const;
  bool Is_Cyclic_Edge(LGE_Id E) const;
  Precedence_Kind Compare_Edge_Precedence(LGE_Id Edge, LGE_Id Compared_To) const;
  Precedence_Kind Compare_Cycle_Precedence(LGC_Id Cycle, LGC_Id Compared_To) const;

private:
  Library_Vertex_Attributes& Vertex(LGV_Id V) { return Vertices.Ref(V); }
  Library_Edge_Attributes& Edge(LGE_Id E) { return Edges.Ref(E); }
  const ALI::Unit_Record& Unit_Of(LGV_Id V) const;
  // Not elaborated, nor its Elaborate_Body partner, and in a component
  // that waits on nothing outside.
  bool Is_Candidate_Vertex(LGV_Id V) const;

  Directed_Graph<LGV_Id, LGE_Id> DG{"BINDO.GRAPHS.LIBRARY_GRAPHS.DG"};
  Id_Map<LGV_Id, Library_Vertex_Attributes> Vertices;
  Id_Map<LGE_Id, Library_Edge_Attributes> Edges;
  Id_Map<Comp_Id, Component_Attributes> Components;
  std::vector<LGV_Id> Unit_To_Vertex; // by unit id
  Pair_Set Recorded;
  std::array<int32_t, Library_Edge_Kinds> Counts{};
};

// A new id from the process-wide cycle sequence.
LGC_Id New_Cycle_Id();

} // namespace Library_Graphs

namespace Invocation_Graphs {

struct Invocation_Vertex_Attributes {
  LGV_Id Body_Vertex = No_Library_Graph_Vertex;
  ALI::Construct_Index Construct = ALI::No_Construct;
  LGV_Id Spec_Vertex = No_Library_Graph_Vertex;
};

inline constexpr int Invocation_Kinds = 20;

class Invocation_Graph {
public:
  Invocation_Graph(int32_t Initial_Vertices, int32_t Initial_Edges,
                   Library_Graphs::Library_Graph& Lib_Graph);

  // Nothing for a construct whose signature has a vertex.
  void Add_Vertex(ALI::Construct_Index Construct, LGV_Id Body_Vertex, LGV_Id Spec_Vertex);
  // Nothing for a pair that has an edge.
  void Add_Edge(IGV_Id Source, IGV_Id Target, ALI::Relation_Index Relation);

  LGV_Id Body_Vertex(IGV_Id V) const { return Vertices.Get(V).Body_Vertex; }
  ALI::Construct_Index Construct(IGV_Id V) const { return Vertices.Get(V).Construct; }
  LGV_Id Spec_Vertex(IGV_Id V) const { return Vertices.Get(V).Spec_Vertex; }
  Types::Name_Id Name(IGV_Id V) const;
  IGV_Id Corresponding_Vertex(ALI::Signature_Index S) const;
  bool Is_Elaboration_Root(IGV_Id V) const;

  ALI::Relation_Index Relation(IGE_Id E) const { return Relations.Get(E); }
  ALI::Invocation_Category Kind(IGE_Id E) const;
  IGV_Id Target(IGE_Id E) const { return DG.Destination(E); }
  bool Is_Existing_Source_Target_Relation(IGV_Id Source, IGV_Id Target) const {
    return Recorded.Contains(int32_t(Source), int32_t(Target));
  }
  int32_t Invocation_Graph_Edge_Count(ALI::Invocation_Category K) const {
    return Counts[size_t(K)];
  }
  Library_Graphs::Library_Graph& Lib_Graph() const { return *Library; }

  int32_t Number_Of_Vertices() const { return DG.Number_Of_Vertices(); }
  int32_t Number_Of_Edges() const { return DG.Number_Of_Edges(); }
  int32_t Number_Of_Edges_To_Targets(IGV_Id V) const {
    return int32_t(DG.Outgoing_Edges(V).size());
  }
  int32_t Number_Of_Elaboration_Roots() const { return int32_t(Roots.size()); }
  std::span<const IGV_Id> All_Vertices() const { return DG.All_Vertices(); }
  std::span<const IGE_Id> Edges_To_Targets(IGV_Id V) const { return DG.Outgoing_Edges(V); }
  std::span<const IGV_Id> Elaboration_Roots() const { return Roots; }

private:
  Directed_Graph<IGV_Id, IGE_Id> DG{"BINDO.GRAPHS.INVOCATION_GRAPHS.DG"};
  Id_Map<IGV_Id, Invocation_Vertex_Attributes> Vertices;
  Id_Map<IGE_Id, ALI::Relation_Index> Relations;
  std::vector<IGV_Id> Signature_To_Vertex; // by signature index
  std::vector<IGV_Id> Roots;
  Pair_Set Recorded;
  std::array<int32_t, Invocation_Kinds> Counts{};
  Library_Graphs::Library_Graph* Library;
};

} // namespace Invocation_Graphs

} // namespace Bindo::Graphs
