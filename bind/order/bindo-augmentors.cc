/*
 * Adds invocation edges to the library graph. Add_Invocation_Edges resets the counters and runs
 * one Walker from each elaboration root. The Walker does a depth-first walk of the invocation
 * graph, using an explicit stack of frames instead of recursion. Visited marks are epoch stamps,
 * so no per-root clearing is needed. The two file-scope counters collect across all roots and are
 * read afterwards through Visited_Vertices and Longest_Path.
 */
#include "bind/order/bindo-augmentors.h"

#include "bind/order/bindo-writers.h"
#include "core/debug.h"
#include "core/output.h"

#include <vector>

namespace Bindo::Augmentors {

using namespace Graphs;
using Graphs::Invocation_Graphs::Invocation_Graph;

namespace {

// Reset at the start of each augmentation and added to by every root's walk.
int64_t Visited_Count = 0;
int64_t Longest_Path_Length = 0;

// True for the three internal controlled categories, adjustment, finalization and initialization.
bool Is_Internal_Controlled_Action(ALI::Invocation_Category K) {
  return K == ALI::Invocation_Category::INTERNAL_CONTROLLED_ADJUSTMENT ||
         K == ALI::Invocation_Category::INTERNAL_CONTROLLED_FINALIZATION ||
         K == ALI::Invocation_Category::INTERNAL_CONTROLLED_INITIALIZATION;
}

// The walks from all roots share one visited stamp per vertex: a vertex is
// visited from the current root when its stamp is the root's epoch.
class Walker {
public:
  explicit Walker(Invocation_Graph& IG) : IG(IG), Lib(IG.Lib_Graph()) {}

  void Visit_Elaboration_Root(IGV_Id Root) {
    const LGV_Id Root_Vertex = IG.Body_Vertex(Root);
    // A root whose body has no elaboration code is skipped before the epoch moves, so nothing is
    // walked or counted for it.
    if (Lib.Has_No_Elaboration_Code(Root_Vertex)) {
      return;
    }
    // Moving to a new epoch makes the stamps left by earlier roots differ from it, so a vertex
    // reached from an earlier root is walked again from this one.
    ++Epoch;
    Enter(Root, Root_Vertex, Root_Vertex, false, false, 0);
    while (!Frames.empty()) {
      Frame& F = Frames.back();
      const std::span<const IGE_Id> Out = IG.Edges_To_Targets(F.Invoker);
      // A frame is popped once all its outgoing edges are used. Each turn of the loop takes one
      // edge and may push one frame.
      if (F.Next_Edge == Out.size()) {
        Frames.pop_back();
        continue;
      }
      const IGE_Id E = Out[F.Next_Edge++];
      const ALI::Invocation_Category K = IG.Kind(E);
      // Copies: Enter may move the frames.
      const LGV_Id Curr = F.Curr;
      // Both flags stick: once the path passes a task activation or an internal controlled action,
      // everything reached below it carries the flag.
      const bool Activates_Task =
          F.Activates_Task || K == ALI::Invocation_Category::TASK_ACTIVATION;
      const bool Internal = F.Internal_Controlled_Action || Is_Internal_Controlled_Action(K);
      Enter(IG.Target(E), Curr, Root_Vertex, Activates_Task, Internal, F.Path);
    }
  }

private:
  struct Frame {
    IGV_Id Invoker;
    LGV_Id Curr;
    bool Activates_Task;
    bool Internal_Controlled_Action;
    int64_t Path;
    size_t Next_Edge;
  };

  // One step of the walk: marks Invoker, adds the edge from its unit part
  // to the root's when the walk crossed into another one, and pushes the
  // frame that walks its edges.
  void Enter(IGV_Id Invoker, LGV_Id Last_Vertex, LGV_Id Root_Vertex, bool Activates_Task,
             bool Internal_Controlled_Action, int64_t Path) {
    uint32_t& Stamp = Stamps.Ref(Invoker);
    // The stamp is checked before Path grows, so a vertex already reached from this root adds
    // neither to the count nor to the path length. The root itself has path length 1.
    if (Stamp == Epoch) {
      return;
    }
    Stamp = Epoch;
    ++Visited_Count;
    ++Path;
    if (Path > Longest_Path_Length) {
      Longest_Path_Length = Path;
    }
    const LGV_Id Curr = IG.Body_Vertex(Invoker);
    // An edge is added only when the walk moves into another unit part's body vertex. The
    // exception is a return to the root's own part along a path that passed an internal controlled
    // action.
    if (Curr != Last_Vertex && !(Curr == Root_Vertex && Internal_Controlled_Action)) {
      Lib.Add_Edge(Curr, Root_Vertex, Library_Edge_Kind::INVOCATION_EDGE, Activates_Task);
    }
    Frames.push_back({Invoker, Curr, Activates_Task, Internal_Controlled_Action, Path, 0});
  }

  Invocation_Graph& IG;
  Library_Graphs::Library_Graph& Lib;
  Id_Map<IGV_Id, uint32_t> Stamps;
  uint32_t Epoch = 0;
  std::vector<Frame> Frames;
};

void Write_Statistics() {
  // The statistics are written only when the debug flag is set.
  if (!Debug::Debug_Flag_Underscore_L) {
    return;
  }
  Output::Write_Text_Line("Library Graph Augmentation");
  Output::End_Line();
  Output::Write_Text("Vertices visited   : ");
  Writers::Write_Count(Visited_Count);
  Output::End_Line();
  Output::Write_Text("Longest path length: ");
  Writers::Write_Count(Longest_Path_Length);
  Output::End_Line();
  Output::End_Line();
  Output::Write_Text_Line("Library Graph Augmentation end");
  Output::End_Line();
}

} // namespace

void Add_Invocation_Edges(Invocation_Graph& Inv_Graph) {
  Writers::Write_Phase_Start(Writers::Bind_Phase::LIBRARY_GRAPH_AUGMENTATION);
  Visited_Count = 0;
  Longest_Path_Length = 0;
  Walker W(Inv_Graph);
  for (IGV_Id Root : Inv_Graph.Elaboration_Roots()) {
    W.Visit_Elaboration_Root(Root);
  }
  Write_Statistics();
  Writers::Write_Phase_End(Writers::Bind_Phase::LIBRARY_GRAPH_AUGMENTATION);
}

int64_t Visited_Vertices() {
  return Visited_Count;
}

int64_t Longest_Path() {
  return Longest_Path_Length;
}

} // namespace Bindo::Augmentors
