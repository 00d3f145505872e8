/*
 * Reports an elaboration order that could not be completed. It discovers, validates and dumps the
 * library graph's cycles, then posts the counted circularity error and info lines through Binderr.
 * Before posting, each message loads Binderr's unit, name, file and number slots that it refers
 * to. A recorded cycle is explained edge by edge, each edge read together with the next one on the
 * cycle. Invocation edges may be expanded into the paths that a bounded depth-first walk finds
 * from the source unit's elaboration root.
 */
#include "bind/order/bindo-diagnostics.h"

#include "bind/order/bindo-validators.h"
#include "bind/order/bindo-writers.h"
#include "core/debug.h"
#include "core/rident.h"
#include "libinfo/binderr.h"

#include <vector>

namespace Bindo::Diagnostics {

using namespace Graphs;
using Graphs::Invocation_Graphs::Invocation_Graph;
using Graphs::Library_Graphs::Library_Graph;

namespace {

// Every report line goes out as info; only Diagnose_Cycle and Diagnose_Unrecorded_Circularity post
// the error itself.
void Info(std::string_view Msg) {
  Binderr::Post_Info(Msg);
}

// A message about one or two units.
void Info_Units(std::string_view Msg, const Library_Graph& G, LGV_Id First,
                LGV_Id Second = No_Library_Graph_Vertex) {
  // Without Second, Msg_Unit_2 keeps whatever value an earlier message left in it.
  Binderr::Msg_Unit_1 = G.Name(First);
  if (Present(Second)) {
    Binderr::Msg_Unit_2 = G.Name(Second);
  }
  Info(Msg);
}

// The walk that lists the invocation paths from an elaboration root into a
// unit part: every simple path, up to a bound on the paths listed and on
// the steps taken, so that a report on a dense graph ends in good time.
class Path_Lister {
public:
  // Path_Id starts at 1 and a path is printed while Path_Id is at most this bound, so paths #1 to
  // #100 are printed and the 101st hit only sets Omitted.
  static constexpr int32_t Path_Limit = 100;
  // Each Enter call counts as one step, whether or not it pushes a frame.
  static constexpr int64_t Step_Limit = 1'000'000;

  Path_Lister(const Invocation_Graph& IG, LGV_Id Root_Vertex, LGV_Id Destination)
      : IG(IG), Lib(IG.Lib_Graph()), Root_Vertex(Root_Vertex), Destination(Destination) {}

  // An explicit stack of frames takes the place of recursion. Each frame keeps the next outgoing
  // edge to try. Path holds the edges from the root to the top frame, one fewer than the frames,
  // because the root frame has no edge.
  void Find_Invocation_Paths(IGV_Id Root) {
    Enter(Root, Root_Vertex, Root_Vertex);
    while (!Frames.empty() && !Omitted && Steps <= Step_Limit) {
      Frame& F = Frames.back();
      const std::span<const IGE_Id> Out = IG.Edges_To_Targets(F.Vertex);
      if (F.Next_Edge == Out.size()) {
        // Once all of a vertex's edges are tried, clearing its mark lets other paths pass through
        // it again, so every simple path can be listed, not just every vertex once.
        On_Path.Set(F.Vertex, 0);
        Frames.pop_back();
        // The root frame has no edge on Path, so only deeper frames pop one.
        if (!Frames.empty()) {
          Path.pop_back();
        }
        continue;
      }
      const IGE_Id E = Out[F.Next_Edge++];
      const IGV_Id T = IG.Target(E);
      // Last is the unit being left; Enter counts a hit only when a step moves into Destination
      // from another unit.
      const LGV_Id Last = IG.Body_Vertex(F.Vertex);
      Path.push_back(E);
      // A hit is printed inside Enter while E is still on Path; E is then dropped because no frame
      // was pushed for T.
      if (!Enter(T, IG.Body_Vertex(T), Last)) {
        Path.pop_back();
      }
    }
    // Frames left on the stack mean the step bound cut the walk short, which is reported the same
    // way as passing the path bound.
    if (Omitted || !Frames.empty()) {
      Info("      further invocation paths omitted");
    }
  }

private:
  struct Frame {
    IGV_Id Vertex;
    size_t Next_Edge;
  };

  // True when a frame was pushed for Vertex.
  bool Enter(IGV_Id Vertex, LGV_Id Curr, LGV_Id Last) {
    ++Steps;
    // A vertex of the destination unit reached from another unit ends the path there and is never
    // expanded. The root has Curr equal to Last, so it never counts as a hit.
    if (IG.Body_Vertex(Vertex) == Destination && Curr != Last) {
      if (Path_Id > Path_Limit) {
        Omitted = true;
      } else {
        Output_Invocation_Path();
        ++Path_Id;
      }
      return false;
    }
    // Refusing a vertex already on the current path keeps every listed path free of loops.
    if (On_Path.Get(Vertex) != 0) {
      return false;
    }
    On_Path.Set(Vertex, 1);
    Frames.push_back({Vertex, 0});
    return true;
  }

  void Output_Invocation_Path() {
    Binderr::Msg_Nat_1 = Path_Id;
    Info("      path #:");
    Info_Units("        elaboration of unit $", Lib, Root_Vertex);
    for (IGE_Id E : Path) {
      Output_Invocation_Path_Edge(E);
    }
  }

  // The signature's name, file, line and column are set once for all kinds. The kinds that call
  // Extra then replace the name with the relation's extra name before posting.
  void Output_Invocation_Path_Edge(IGE_Id E) {
    using K = ALI::Invocation_Category;
    const IGV_Id T = IG.Target(E);
    const ALI::Signature_Index S = ALI::Construct_Signature(IG.Construct(T));
    Binderr::Msg_Name_1 = ALI::Signature_Name(S);
    Binderr::Msg_File_1 = Lib.File_Name(IG.Spec_Vertex(T));
    Binderr::Msg_Nat_1 = ALI::Signature_Line(S);
    Binderr::Msg_Nat_2 = ALI::Signature_Column(S);
    const auto Extra = [&] { Binderr::Msg_Name_1 = ALI::Relation_Extra_Name(IG.Relation(E)); };
    switch (IG.Kind(E)) {
    case K::ACCEPT_ALTERNATIVE:
      return Info("        selection of entry % declared at {:#:#");
    case K::ACCESS_TAKEN:
      return Info("        aliasing of subprogram % declared at {:#:#");
    case K::CALL:
      return Info("        call to subprogram % declared at {:#:#");
    case K::CONTROLLED_ADJUSTMENT:
    case K::INTERNAL_CONTROLLED_ADJUSTMENT:
      Extra();
      return Info("        adjustment actions for type % declared at {:#:#");
    case K::CONTROLLED_FINALIZATION:
    case K::INTERNAL_CONTROLLED_FINALIZATION:
      Extra();
      return Info("        finalization actions for type % declared at {:#:#");
    case K::CONTROLLED_INITIALIZATION:
    case K::INTERNAL_CONTROLLED_INITIALIZATION:
    case K::TYPE_INITIALIZATION:
      Extra();
      return Info("        initialization actions for type % declared at {:#:#");
    case K::DEFAULT_INITIAL_CONDITION_VERIFICATION:
      Extra();
      return Info("        verification of Default_Initial_Condition for type % declared at "
                  "{:#:#");
    case K::INITIAL_CONDITION_VERIFICATION:
      return Info("        verification of Initial_Condition declared at {:#:#");
    case K::INSTANTIATION:
      return Info("        instantiation % declared at {:#:#");
    case K::INVARIANT_VERIFICATION:
      Extra();
      return Info("        verification of invariant for type % declared at {:#:#");
    case K::POSTCONDITION_VERIFICATION:
      Extra();
      return Info("        verification of postcondition for subprogram % declared at {:#:#");
    case K::PROTECTED_ENTRY_CALL:
      return Info("        call to protected entry % declared at {:#:#");
    case K::PROTECTED_SUBPROGRAM_CALL:
      return Info("        call to protected subprogram % declared at {:#:#");
    case K::TASK_ACTIVATION:
      return Info("        activation of local task declared at {:#:#");
    case K::TASK_ENTRY_CALL:
      return Info("        call to task entry % declared at {:#:#");
    // This kind posts nothing, so it leaves no line in the listed path.
    case K::NO_INVOCATION:
      return;
    }
  }

  const Invocation_Graph& IG;
  const Library_Graph& Lib;
  LGV_Id Root_Vertex;
  LGV_Id Destination;
  std::vector<Frame> Frames;
  std::vector<IGE_Id> Path;
  // Nonzero while the invocation vertex has a frame on the stack.
  Id_Map<IGV_Id, uint8_t> On_Path;
  int32_t Path_Id = 1;
  int64_t Steps = 0;
  bool Omitted = false;
};

// Finds the first elaboration root whose body vertex is Vertex by a linear scan. Returns
// No_Invocation_Graph_Vertex when there is none, and the caller then lists no paths.
IGV_Id Find_Elaboration_Root(const Invocation_Graph& IG, LGV_Id Vertex) {
  for (IGV_Id Root : IG.Elaboration_Roots()) {
    if (IG.Body_Vertex(Root) == Vertex) {
      return Root;
    }
  }
  return No_Invocation_Graph_Vertex;
}

void Output_Invocation_Transition(const Invocation_Graph& IG, LGV_Id Source, LGV_Id Destination) {
  const Library_Graph& G = IG.Lib_Graph();
  Info_Units("    unit $ invokes a construct of unit $ at elaboration time", G, Source,
             Destination);
  // Paths are listed only when the source unit's invocation information has full path encoding;
  // otherwise the line above is all that is said.
  if (G.Invocation_Graph_Encoding(Source) != ALI::Graph_Encoding::FULL_PATH_ENCODING) {
    return;
  }
  const IGV_Id Root = Find_Elaboration_Root(IG, Source);
  if (Present(Root)) {
    Path_Lister(IG, Source, Destination).Find_Invocation_Paths(Root);
  }
}

void Output_With_Transition(const Library_Graph& G, std::string_view First_Line, LGV_Id Source,
                            LGV_Id Actual, LGV_Id Expected, bool Elaborate_All_Active) {
  Info_Units(First_Line, G, Source, Actual);
  // When the cycle goes on from another unit than Actual, the extra lines name the closure that
  // links them. That closure is Elaborate_All if the cycle has any such edge, and Elaborate_Body
  // otherwise.
  if (Actual == Expected) {
    return;
  }
  if (Elaborate_All_Active) {
    Info_Units("    unit $ is in the closure of pragma Elaborate_All", G, Expected);
  } else {
    Info_Units("    unit $ is subject to pragma Elaborate_Body", G, Actual);
    Info_Units("    unit $ is in the closure of pragma Elaborate_Body", G, Expected);
  }
}

void Explain_Cycle_Edge(const Invocation_Graph& IG, LGE_Id Edge, LGE_Id Next_Edge,
                        bool Elaborate_All_Active) {
  const Library_Graph& G = IG.Lib_Graph();
  // The successor is the unit whose dependency the line states, and the predecessor is the unit it
  // depends on. Expected is where the next edge of the cycle leads.
  const LGV_Id Source = G.Successor(Edge);
  const LGV_Id Actual = G.Predecessor(Edge);
  const LGV_Id Expected = G.Successor(Next_Edge);
  switch (G.Kind(Edge)) {
  case Library_Edge_Kind::ELABORATE_ALL_EDGE:
    Info_Units("    unit $ has with clause and pragma Elaborate_All for unit $", G, Source, Actual);
    if (Actual != Expected) {
      Info_Units("    unit $ is in the closure of pragma Elaborate_All", G, Expected);
    }
    break;
  case Library_Edge_Kind::ELABORATE_EDGE:
    if (Actual == Expected) {
      const LGV_Id Spec = G.Proper_Spec(Actual);
      Info_Units("    unit $ has with clause and pragma Elaborate for unit $", G, Source, Spec);
      if (Spec != Actual) {
        Info_Units("    unit $ is in the closure of pragma Elaborate", G, Actual);
      }
    } else {
      Info_Units("    unit $ has with clause and pragma Elaborate for unit $", G, Source, Actual);
      Info_Units("    unit $ is in the closure of pragma Elaborate", G, Expected);
    }
    break;
  case Library_Edge_Kind::FORCED_EDGE:
    Output_With_Transition(G, "    unit $ has a dependency on unit $ forced by -f switch", Source,
                           Actual, Expected, Elaborate_All_Active);
    break;
  case Library_Edge_Kind::INVOCATION_EDGE:
    // Invocation edges are explained toward Expected, the unit the cycle moves to next, not toward
    // the edge's own predecessor.
    Output_Invocation_Transition(IG, Source, Expected);
    break;
  default:
    Output_With_Transition(G, "    unit $ has with clause for unit $", Source, Actual, Expected,
                           Elaborate_All_Active);
    break;
  }
}

void Output_Suggestions(const Library_Graph& G, LGC_Id Cycle, LGE_Id Initial_Edge) {
  const LGV_Id Pred = G.Predecessor(Initial_Edge);
  const LGV_Id Succ = G.Successor(Initial_Edge);
  Info("");
  Info("  Suggestions:");
  Info("");
  switch (G.Kind(Initial_Edge)) {
  case Library_Edge_Kind::ELABORATE_ALL_EDGE:
    Info_Units("    change pragma Elaborate_All for unit $ to Elaborate in unit $", G, Pred, Succ);
    Info_Units("    remove pragma Elaborate_All for unit $ in unit $", G, Pred, Succ);
    break;
  case Library_Edge_Kind::ELABORATE_EDGE:
    Info_Units("    remove pragma Elaborate for unit $ in unit $", G, Pred, Succ);
    break;
  case Library_Edge_Kind::FORCED_EDGE:
    // The forced dependency is of the successor on the predecessor, hence the swapped argument
    // order.
    Info_Units("    remove the dependency of unit $ on unit $ from the argument of switch -f", G,
               Succ, Pred);
    Info("    remove switch -f");
    break;
  default:
    if (G.Is_Elaborate_Body_Edge(Initial_Edge)) {
      Info_Units("    remove pragma Elaborate_Body in unit $", G, G.Proper_Spec(Succ));
    }
    break;
  }
  if (G.Invocation_Edge_Count(Cycle) > 0) {
    // Suggested only when the restriction is not already set in the cumulative restrictions.
    if (!ALI::Cumulative_Restrictions
             .Set[Rident::Restriction_Id::NO_ENTRY_CALLS_IN_ELABORATION_CODE] &&
        G.Contains_Task_Activation(Cycle)) {
      Info("    use pragma Restrictions (No_Entry_Calls_In_Elaboration_Code)");
    }
    if (G.Contains_Static_Successor_Edge(Cycle)) {
      Info("    use the dynamic elaboration model (compiler switch -vurlE)");
    }
  }
  if (G.Is_Invocation_Edge(Initial_Edge) &&
      G.Invocation_Graph_Encoding(Succ) != ALI::Graph_Encoding::FULL_PATH_ENCODING) {
    Info("    use detailed invocation information (compiler switch -vurld_F)");
  }
  // Only one cycle is diagnosed unless -d_C is on, so the switch is suggested when more than one
  // cycle was found.
  if (G.Number_Of_Cycles() > 1 && !Debug::Debug_Flag_Underscore_C) {
    Info("    diagnose all circularities (binder switch -d_C)");
  }
  Info("");
}

void Diagnose_Cycle(const Invocation_Graph& IG, LGC_Id Cycle) {
  const Library_Graph& G = IG.Lib_Graph();
  const std::vector<LGE_Id>& Path = G.Path(Cycle);
  // Path must not be empty: its first edge gives the unit named in the error and the edge the
  // suggestions are based on.
  const LGE_Id First = Path.front();
  // Computed once for the whole cycle; it decides how each with-style edge explains a closure
  // step.
  const bool Elaborate_All_Active = G.Contains_Elaborate_All_Edge(Cycle);
  Writers::Write_Phase_Start(Writers::Bind_Phase::CYCLE_DIAGNOSTICS);
  Binderr::Msg_Unit_1 = G.Name(G.Successor(First));
  Binderr::Post_Error("Elaboration circularity detected");
  Info("");
  Info("  Reason:");
  Info("");
  Info_Units("    unit $ depends on its own elaboration", G, G.Successor(First));
  Info("");
  Info("  Circularity:");
  Info("");
  for (size_t I = 0; I < Path.size(); ++I) {
    // The last edge wraps around to the first: for a three-edge cycle, I = 2 pairs with Path[0].
    Explain_Cycle_Edge(IG, Path[I], Path[(I + 1) % Path.size()], Elaborate_All_Active);
  }
  Output_Suggestions(G, Cycle, First);
  Writers::Write_Phase_End(Writers::Bind_Phase::CYCLE_DIAGNOSTICS);
}

// When the search records no cycle (a circle that needs a spec-before-body
// edge, which the search does not follow), the error names the units left
// over: those of components that nothing outside holds back any more.
void Diagnose_Unrecorded_Circularity(const Library_Graph& G) {
  Binderr::Post_Error("Elaboration circularity detected");
  // Only Elaborate_All edges that join two vertices of the same component are listed here.
  G.For_Each_Edge([&](LGE_Id E) {
    if (G.Kind(E) == Library_Edge_Kind::ELABORATE_ALL_EDGE &&
        G.Links_Vertices_In_Same_Component(E)) {
      Info_Units("  unit $ has with clause and pragma Elaborate_All for unit $", G, G.Successor(E),
                 G.Predecessor(E));
    }
  });
  for (LGV_Id V : G.All_Vertices()) {
    if (!G.In_Elaboration_Order(V) && G.Is_Elaborable_Component(G.Component(V))) {
      Info_Units("  unit $ could not be placed in the elaboration order", G, V);
    }
  }
}

} // namespace

void Diagnose_Circularities(Invocation_Graph& Inv_Graph) {
  Library_Graph& G = Inv_Graph.Lib_Graph();
  // Cycles must be discovered before they are validated, dumped or counted.
  G.Discover_Cycles();
  Validators::Cycle_Validators::Check_Cycles(G);
  Writers::Dump_Cycles(G);
  if (G.Number_Of_Cycles() == 0) {
    Diagnose_Unrecorded_Circularity(G);
  } else if (!Debug::Debug_Flag_Underscore_C) {
    Diagnose_Cycle(Inv_Graph, G.Highest_Precedence_Cycle());
  } else {
    for (LGC_Id Cycle : G.Cycles) {
      Diagnose_Cycle(Inv_Graph, Cycle);
    }
  }
}

} // namespace Bindo::Diagnostics
