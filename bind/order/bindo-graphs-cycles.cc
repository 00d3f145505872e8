// The cycles of the library graph: the search for elementary cycles inside
// each component (an explicit stack of search frames), the classification
// of their edges, and their precedence.
#include "bind/order/bindo-graphs.h"
#include "bind/order/bindo-writers.h"
#include "core/debug.h"
#include "core/namet.h"
#include "core/output.h"
#include "libinfo/butil.h"

#include <algorithm>

namespace Bindo::Graphs::Library_Graphs {

namespace {

// Tracing of the cycle search is on only while the debug flag _t is set; every trace routine here
// returns at once otherwise.
bool Tracing() {
  return Debug::Debug_Flag_Underscore_t;
}

void Trace_Line_Start(int Indent) {
  Output::Write_Blanks(Indent);
}

void Trace_Component(Comp_Id C, int Indent) {
  if (!Tracing()) {
    return;
  }
  Output::End_Line();
  Trace_Line_Start(Indent);
  Output::Write_Text("component (Comp_");
  Output::Write_Integer(C);
  Output::Write_Text(")");
  Output::End_Line();
}

} // namespace

// Gives the kind of cycle an edge can start, which is none when the edge leaves its component
// because no cycle of the component can use it. A with edge counts only when its successor is a
// spec with Elaborate_Body or the body of one. Spec-before-body and body-before-spec edges fall to
// the default and never start a cycle.
Library_Cycle_Kind Library_Graph::Cycle_Kind_Of(LGE_Id E) const {
  if (!Links_Vertices_In_Same_Component(E)) {
    return Library_Cycle_Kind::NO_CYCLE_KIND;
  }
  switch (Kind(E)) {
  case Library_Edge_Kind::ELABORATE_ALL_EDGE:
    return Library_Cycle_Kind::ELABORATE_ALL_CYCLE;
  case Library_Edge_Kind::WITH_EDGE:
    return Is_Elaborate_Body_Edge(E) ? Library_Cycle_Kind::ELABORATE_BODY_CYCLE
                                     : Library_Cycle_Kind::NO_CYCLE_KIND;
  case Library_Edge_Kind::ELABORATE_EDGE:
    return Library_Cycle_Kind::ELABORATE_CYCLE;
  case Library_Edge_Kind::FORCED_EDGE:
    return Library_Cycle_Kind::FORCED_CYCLE;
  case Library_Edge_Kind::INVOCATION_EDGE:
    return Library_Cycle_Kind::INVOCATION_CYCLE;
  default:
    return Library_Cycle_Kind::NO_CYCLE_KIND;
  }
}

bool Library_Graph::Is_Cycle_Initiating_Edge(LGE_Id E) const {
  return Cycle_Kind_Of(E) != Library_Cycle_Kind::NO_CYCLE_KIND;
}

// An edge the search may walk: any cycle-initiating edge, plus any with edge inside one component,
// so plain with edges can lie on a cycle without setting its kind.
bool Library_Graph::Is_Cyclic_Edge(LGE_Id E) const {
  return Is_Cycle_Initiating_Edge(E) ||
         (Kind(E) == Library_Edge_Kind::WITH_EDGE && Links_Vertices_In_Same_Component(E));
}

// Orders two edges first by cycle kind, with the lower enumerator winning, then by the name of the
// successor unit, or of the predecessor when both share a successor. It never answers
// EQUAL_PRECEDENCE: equal names give LOWER_PRECEDENCE, so an edge compared with itself comes out
// lower.
Precedence_Kind Library_Graph::Compare_Edge_Precedence(LGE_Id Edge, LGE_Id Compared_To) const {
  const Library_Cycle_Kind K1 = Cycle_Kind_Of(Edge);
  const Library_Cycle_Kind K2 = Cycle_Kind_Of(Compared_To);
  if (K1 != K2) {
    return K1 < K2 ? Precedence_Kind::HIGHER_PRECEDENCE : Precedence_Kind::LOWER_PRECEDENCE;
  }
  LGV_Id V1 = Successor(Edge);
  LGV_Id V2 = Successor(Compared_To);
  if (V1 == V2) {
    V1 = Predecessor(Edge);
    V2 = Predecessor(Compared_To);
  }
  return Butil::Unit_Name_Sorts_Before(Name(V1), Name(V2)) ? Precedence_Kind::HIGHER_PRECEDENCE
                                                           : Precedence_Kind::LOWER_PRECEDENCE;
}

// Compares kind, then length, then invocation edge count, with the smaller value going first each
// time, then the paths edge by edge. Edge comparison never answers equal, so the first pair
// decides, and EQUAL_PRECEDENCE survives only when a path is empty.
Precedence_Kind Library_Graph::Compare_Cycle_Precedence(LGC_Id Cycle, LGC_Id Compared_To) const {
  const auto By = [](auto L, auto R) {
    return L < R ? Precedence_Kind::HIGHER_PRECEDENCE : Precedence_Kind::LOWER_PRECEDENCE;
  };
  if (Kind(Cycle) != Kind(Compared_To)) {
    return By(Kind(Cycle), Kind(Compared_To));
  }
  if (Length(Cycle) != Length(Compared_To)) {
    return By(Length(Cycle), Length(Compared_To));
  }
  if (Invocation_Edge_Count(Cycle) != Invocation_Edge_Count(Compared_To)) {
    return By(Invocation_Edge_Count(Cycle), Invocation_Edge_Count(Compared_To));
  }
  const std::vector<LGE_Id>& P1 = Path(Cycle);
  const std::vector<LGE_Id>& P2 = Path(Compared_To);
  Precedence_Kind Result = Precedence_Kind::EQUAL_PRECEDENCE;
  for (size_t I = 0; Result == Precedence_Kind::EQUAL_PRECEDENCE && I < P1.size() && I < P2.size();
       ++I) {
    Result = Compare_Edge_Precedence(P1[I], P2[I]);
  }
  return Result;
}

bool Library_Graph::Contains_Elaborate_All_Edge(LGC_Id C) const {
  return std::ranges::any_of(
      Path(C), [&](LGE_Id E) { return Kind(E) == Library_Edge_Kind::ELABORATE_ALL_EDGE; });
}

bool Library_Graph::Contains_Static_Successor_Edge(LGC_Id C) const {
  return std::ranges::any_of(Path(C), [&](LGE_Id E) { return Is_Static_Successor_Edge(E); });
}

bool Library_Graph::Contains_Task_Activation(LGC_Id C) const {
  return std::ranges::any_of(Path(C), [&](LGE_Id E) { return Activates_Task(E); });
}

// Rotates the path so the most significant edge comes first, which lines paths up for
// Compare_Cycle_Precedence; if that edge is not on the path, the order is kept. The cycle's kind
// is the kind that edge starts.
LGC_Id Library_Graph::Add_Cycle(LGE_Id Most_Significant_Edge, int32_t Invocation_Edge_Count,
                                std::vector<LGE_Id> Path, int Indent) {
  const auto First = std::find(Path.begin(), Path.end(), Most_Significant_Edge);
  if (First != Path.end()) {
    std::rotate(Path.begin(), First, Path.end());
  }
  const LGC_Id Cycle = New_Cycle_Id();
  Cycle_Attributes.Set(
      Cycle, {Invocation_Edge_Count, Cycle_Kind_Of(Most_Significant_Edge), std::move(Path)});
  if (Tracing()) {
    Trace_Line_Start(Indent);
    Output::Write_Text("cycle (LGC_Id_");
    Output::Write_Integer(int32_t(Cycle));
    Output::Write_Text(")");
    Output::End_Line();
    Trace_Line_Start(Indent + 2);
    Output::Write_Text("kind = ");
    Output::Write_Text(Image(Kind(Cycle)));
    Output::End_Line();
    Trace_Line_Start(Indent + 2);
    Output::Write_Text("invocation edges = ");
    Output::Write_Integer(Invocation_Edge_Count);
    Output::End_Line();
    Trace_Line_Start(Indent + 2);
    Output::Write_Text("length: ");
    Output::Write_Integer(Length(Cycle));
    Output::End_Line();
    for (LGE_Id E : this->Path(Cycle)) {
      Trace_Line_Start(Indent + 4);
      Output::Write_Text("library graph edge (LGE_Id_");
      Output::Write_Integer(int32_t(E));
      Output::Write_Text(")");
      Output::End_Line();
    }
  }
  // Keeps Cycles sorted by precedence: the new cycle goes before the first existing cycle it
  // outranks, so it lands after every cycle it does not outrank, ties included.
  auto Place = Cycles.begin();
  while (Place != Cycles.end() &&
         Compare_Cycle_Precedence(Cycle, *Place) != Precedence_Kind::HIGHER_PRECEDENCE) {
    ++Place;
  }
  Cycles.insert(Place, Cycle);
  return Cycle;
}

namespace {

// The search for the cycles of one component from each of its vertices in
// turn. A search frame stands for one step of the depth-first search; the
// search path holds the edges walked, most recent last.
class Cycle_Search {
public:
  Cycle_Search(Library_Graph& G, int32_t& Cycle_Count) : G(G), Cycle_Count(Cycle_Count) {}

  // Each start V closes a cycle on coming back to V or to its complementary vertex. That vertex is
  // its corresponding item whenever the component holds an Elaborate_All edge, is otherwise found
  // only for Elaborate_Body pairs, and may be absent. Raising Epoch makes the deleted marks of
  // earlier components stale.
  void Find_Cycles_In_Component(Comp_Id Comp) {
    Elaborate_All_Active = G.Has_Elaborate_All_Edge(Comp);
    Trace_Component(Comp, 0);
    ++Epoch;
    for (LGV_Id V : G.Component_Vertices(Comp)) {
      End_Vertices[0] = V;
      End_Vertices[1] = G.Complementary_Vertex(V, Elaborate_All_Active);
      Find_Cycles_From_Vertex(V);
    }
  }

private:
  // Next_Edge indexes the successor edges still to try. Complement_Done records that the hop to
  // the complementary vertex was tried. Reached_By_Edge says a path edge was pushed for this frame
  // and must be popped with it. Has_Cycle says some step below closed a cycle.
  struct Frame {
    LGV_Id Vertex;
    LGE_Id Most_Significant_Edge;
    int32_t Invocation_Edge_Count;
    bool Is_Start_Vertex;
    bool Reached_By_Edge;
    bool Complement_Done;
    bool Has_Cycle;
    int Indent;
    size_t Next_Edge;
  };
  enum class Entry : uint8_t { ENTERED, CLOSED, NONE };

  bool Is_End_Vertex(LGV_Id V) const { return V == End_Vertices[0] || V == End_Vertices[1]; }
  // Visit marks carry the stamp of the start and deleted marks the stamp of the component, so
  // nothing needs clearing between them. Stamp 0, which Unvisit writes, never matches, since both
  // counters are raised before use.
  bool Visited(LGV_Id V) const { return Visit_Stamp.Get(V) == Epoch_Of_Start; }
  bool Deleted(LGV_Id V) const { return Deleted_Stamp.Get(V) == Epoch; }

  void Trace_Vertex(LGV_Id V, int Indent) const {
    if (!Tracing()) {
      return;
    }
    Trace_Line_Start(Indent);
    Output::Write_Text("library graph vertex (LGV_Id_");
    Output::Write_Integer(int32_t(V));
    Output::Write_Text(")");
    Output::End_Line();
    Trace_Line_Start(Indent + 2);
    Output::Write_Text("Unit (U_Id_");
    Output::Write_Integer(G.Unit(V));
    Output::Write_Text(") name = ");
    Namet::Print_Name(G.Name(V));
    Output::End_Line();
  }

  void Trace_Edge(LGE_Id E, int Indent) const {
    if (!Tracing()) {
      return;
    }
    const auto Vertex_Line = [&](std::string_view Label, LGV_Id V) {
      Trace_Line_Start(Indent + 2);
      Output::Write_Text(Label);
      Output::Write_Integer(int32_t(V));
      Output::Write_Text(") name = ");
      Namet::Print_Name(G.Name(V));
      Output::End_Line();
    };
    Trace_Line_Start(Indent);
    Output::Write_Text("library graph edge (LGE_Id_");
    Output::Write_Integer(int32_t(E));
    Output::Write_Text(")");
    Output::End_Line();
    Trace_Line_Start(Indent + 2);
    Output::Write_Text("kind = ");
    Output::Write_Text(Image(G.Kind(E)));
    Output::End_Line();
    Vertex_Line("Predecessor (LGV_Id_", G.Predecessor(E));
    Vertex_Line("Successor   (LGV_Id_", G.Successor(E));
  }

  // The first steps of a search step: a cycle closed, nothing to do, or a
  // frame pushed for the vertex.
  Entry Enter(LGV_Id V, LGE_Id MSE, int32_t Count, bool Is_Start, bool By_Edge, int Indent) {
    // Once the limit is reached, every later step enters nothing and the frames just unwind.
    if (Cycle_Count >= Library_Graph::Cycle_Limit) {
      return Entry::NONE;
    }
    // Reaching an end vertex from anywhere but the start closes a cycle. The recorded path is
    // reversed, most recent edge first, before Add_Cycle rotates it.
    if (!Is_Start && Is_End_Vertex(V)) {
      Trace_Vertex(V, Indent);
      G.Add_Cycle(MSE, Count, std::vector<LGE_Id>(Path.rbegin(), Path.rend()), Indent);
      ++Cycle_Count;
      return Entry::CLOSED;
    }
    // Deleted vertices were starts earlier in this component, so the cycles through them were
    // already sought from there.
    if (Deleted(V) || Visited(V)) {
      return Entry::NONE;
    }
    Trace_Vertex(V, Indent);
    Visit_Stamp.Set(V, Epoch_Of_Start);
    Visited_Stack.push_back(V);
    Frames.push_back({V, MSE, Count, Is_Start, By_Edge, false, false, Indent, 0});
    return Entry::ENTERED;
  }

  // Pops the visited stack down to and including V, clearing the marks of V and of every vertex
  // visited after it; V must be on the stack.
  void Unvisit(LGV_Id V) {
    for (;;) {
      const LGV_Id Top = Visited_Stack.back();
      Visited_Stack.pop_back();
      Visit_Stamp.Set(Top, 0);
      if (Top == V) {
        return;
      }
    }
  }

  void Find_Cycles_From_Vertex(LGV_Id Start) {
    // Each start vertex has its own visited marks.
    Epoch_Of_Start = ++Start_Epochs;
    // Entered as a start, so it cannot close a cycle on itself before any edge is walked.
    Enter(Start, No_Library_Graph_Edge, 0, true, false, 2);
    while (!Frames.empty()) {
      Frame& F = Frames.back();
      const std::span<const LGE_Id> Out = G.Edges_To_Successors(F.Vertex);
      if (F.Next_Edge < Out.size()) {
        const LGE_Id E = Out[F.Next_Edge++];
        if (!G.Is_Cyclic_Edge(E)) {
          continue;
        }
        const int32_t Count = F.Invocation_Edge_Count + (G.Is_Invocation_Edge(E) ? 1 : 0);
        // The new edge replaces the carried most significant edge only when it outranks it; the
        // first edge of a path always becomes it.
        const LGE_Id MSE = !Present(F.Most_Significant_Edge) ||
                                   G.Compare_Edge_Precedence(E, F.Most_Significant_Edge) ==
                                       Precedence_Kind::HIGHER_PRECEDENCE
                               ? E
                               : F.Most_Significant_Edge;
        // F refers into Frames, and Enter may push and reallocate it. So the needed fields are
        // copied first, and Frames.back() is used after the call.
        const int Indent = F.Indent;
        Trace_Edge(E, Indent + 2);
        Path.push_back(E);
        const Entry Result = Enter(G.Successor(E), MSE, Count, false, true, Indent + 4);
        // A closed or refused step pushes no frame, so its path edge is removed here; a closed one
        // marks the current frame as having a cycle.
        if (Result != Entry::ENTERED) {
          Path.pop_back();
          Frames.back().Has_Cycle |= Result == Entry::CLOSED;
        }
        continue;
      }
      // Once the edges are exhausted, the frame hops to its complementary vertex without walking
      // an edge, so a spec and its body act as one vertex. The hop keeps the most significant
      // edge, the count and the start flag, so the complement of a start is also a start.
      if (!F.Complement_Done) {
        F.Complement_Done = true;
        if (Elaborate_All_Active || G.Is_Vertex_With_Elaborate_Body(F.Vertex)) {
          const LGV_Id C = G.Complementary_Vertex(F.Vertex, Elaborate_All_Active);
          if (Present(C)) {
            const Frame Copy = F;
            const Entry Result = Enter(C, Copy.Most_Significant_Edge, Copy.Invocation_Edge_Count,
                                       Copy.Is_Start_Vertex, false, Copy.Indent);
            if (Result != Entry::ENTERED) {
              Frames.back().Has_Cycle |= Result == Entry::CLOSED;
            }
          }
        }
        continue;
      }
      const Frame Done = F;
      Frames.pop_back();
      // Marks are cleared only below a closed cycle or at a start, so a vertex whose steps closed
      // nothing stays visited for the rest of this start and is not walked again. A start is also
      // deleted for the component, so later starts skip it.
      if (Done.Has_Cycle || Done.Is_Start_Vertex) {
        Unvisit(Done.Vertex);
        if (Done.Is_Start_Vertex) {
          Deleted_Stamp.Set(Done.Vertex, Epoch);
        }
      }
      if (Done.Reached_By_Edge) {
        Path.pop_back();
      }
      // Has_Cycle rises to the parent, so the parent is unvisited in turn when popped.
      if (!Frames.empty()) {
        Frames.back().Has_Cycle |= Done.Has_Cycle;
      }
    }
  }

  Library_Graph& G;
  int32_t& Cycle_Count;
  bool Elaborate_All_Active = false;
  LGV_Id End_Vertices[2] = {No_Library_Graph_Vertex, No_Library_Graph_Vertex};
  std::vector<Frame> Frames;
  std::vector<LGE_Id> Path;
  std::vector<LGV_Id> Visited_Stack;
  Id_Map<LGV_Id, uint32_t> Visit_Stamp;
  Id_Map<LGV_Id, uint32_t> Deleted_Stamp;
  uint32_t Epoch = 0;
  uint32_t Start_Epochs = 0;
  uint32_t Epoch_Of_Start = 0;
};

} // namespace

// Searches the components in numbering order with one search object and one counter, so
// Cycle_Limit caps the total over all components.
void Library_Graph::Discover_Cycles() {
  Writers::Write_Phase_Start(Writers::Bind_Phase::CYCLE_DISCOVERY);
  int32_t Count = 0;
  Cycle_Search Search(*this, Count);
  for (Comp_Id C = 1; C <= Number_Of_Components(); ++C) {
    Search.Find_Cycles_In_Component(C);
  }
  Writers::Write_Phase_End(Writers::Bind_Phase::CYCLE_DISCOVERY);
}

} // namespace Bindo::Graphs::Library_Graphs
