/*
 * Checks the library graph, the invocation graph, the elaboration order and the recorded cycles,
 * each check doing nothing unless Debug_Flag_Underscore_V is set. Each check writes its phase
 * start, sends every inconsistency it finds to a local Reporter, and only after the whole scan
 * throws its exception if the Reporter's flag was raised. One run therefore lists every fault
 * rather than the first. When a check throws, its phase end is never written.
 */
#include "bind/order/bindo-validators.h"

#include "bind/order/bindo-units.h"
#include "bind/order/bindo-writers.h"
#include "core/debug.h"
#include "core/namet.h"
#include "core/output.h"

#include <vector>

namespace Bindo::Validators {

using namespace Graphs;
using Graphs::Invocation_Graphs::Invocation_Graph;
using Graphs::Library_Graphs::Library_Graph;

namespace {

bool Validating() {
  return Debug::Debug_Flag_Underscore_V;
}

// "ERROR: <procedure>", then the message, then an empty line unless told.
class Reporter {
public:
  // Any report raises Has_Invalid_Data. With an empty Id_Prefix, the Id and the closing
  // parenthesis are skipped, which is how the "empty" reports pass 0. For example,
  // ("Validate_Library_Graph_Vertex", "  library graph vertex", " (LGV_Id_", 12, " lacks Unit")
  // prints the line "ERROR: Validate_Library_Graph_Vertex" and then "  library graph vertex
  // (LGV_Id_12) lacks Unit".
  void Report(std::string_view Procedure, std::string_view Message_Start,
              std::string_view Id_Prefix, int64_t Id, std::string_view Message_End,
              bool Empty_Line = true) {
    Has_Invalid_Data = true;
    Output::Write_Text("ERROR: ");
    Output::Write_Text_Line(Procedure);
    Output::Write_Text(Message_Start);
    if (!Id_Prefix.empty()) {
      Output::Write_Text(Id_Prefix);
      Output::Write_Integer_64(Id);
      Output::Write_Text(")");
    }
    Output::Write_Text(Message_End);
    Output::End_Line();
    if (Empty_Line) {
      Output::End_Line();
    }
  }
  bool Has_Invalid_Data = false;
};

} // namespace

namespace Library_Graph_Validators {

void Check_Graph(const Library_Graph& G) {
  if (!Validating()) {
    return;
  }
  Writers::Write_Phase_Start(Writers::Bind_Phase::LIBRARY_GRAPH_VALIDATION);
  Reporter R;
  constexpr std::string_view Vertex_Proc = "Validate_Library_Graph_Vertex";
  constexpr std::string_view Edge_Proc = "Validate_Library_Graph_Edge";
  for (LGV_Id V : G.All_Vertices()) {
    // A null id is reported and skipped, because its attributes cannot be queried.
    if (!Present(V)) {
      R.Report(Vertex_Proc, "  empty library graph vertex", "", 0, "");
      continue;
    }
    // Only a vertex that is one half of a spec/body pair must link to its partner through
    // Corresponding_Item.
    if ((G.Is_Spec_With_Body(V) || G.Is_Body_With_Spec(V)) && !Present(G.Corresponding_Item(V))) {
      R.Report(Vertex_Proc, "  library graph vertex", " (LGV_Id_", int32_t(V),
               " lacks Corresponding_Item");
    }
    if (G.Unit(V) == ALI::No_Unit_Entry) {
      R.Report(Vertex_Proc, "  library graph vertex", " (LGV_Id_", int32_t(V), " lacks Unit");
    }
  }
  // Edges come from For_Each_Edge here, and return plays the role of continue for a null edge.
  G.For_Each_Edge([&](LGE_Id E) {
    if (!Present(E)) {
      R.Report(Edge_Proc, "  empty library graph edge", "", 0, "");
      return;
    }
    // The else-if gives at most one kind report per edge. NO_EDGE is the default kind of unset
    // attributes.
    if (G.Kind(E) == Library_Edge_Kind::NO_EDGE) {
      R.Report(Edge_Proc, "  library graph edge", " (LGE_Id_", int32_t(E), " is not a valid edge");
    } else if (G.Kind(E) == Library_Edge_Kind::BODY_BEFORE_SPEC_EDGE) {
      R.Report(Edge_Proc, "  library graph edge", " (LGE_Id_", int32_t(E),
               " is a Body_Before_Spec edge");
    }
    if (!Present(G.Predecessor(E))) {
      R.Report(Edge_Proc, "  library graph edge", " (LGE_Id_", int32_t(E), " lacks Predecessor");
    }
    if (!Present(G.Successor(E))) {
      R.Report(Edge_Proc, "  library graph edge", " (LGE_Id_", int32_t(E), " lacks Successor");
    }
  });
  if (R.Has_Invalid_Data) {
    throw Invalid_Library_Graph();
  }
  Writers::Write_Phase_End(Writers::Bind_Phase::LIBRARY_GRAPH_VALIDATION);
}

} // namespace Library_Graph_Validators

namespace Invocation_Graph_Validators {

void Check_Graph(const Invocation_Graph& G) {
  if (!Validating()) {
    return;
  }
  Writers::Write_Phase_Start(Writers::Bind_Phase::INVOCATION_GRAPH_VALIDATION);
  Reporter R;
  constexpr std::string_view Vertex_Proc = "Validate_Invocation_Graph_Vertex";
  constexpr std::string_view Edge_Proc = "Validate_Invocation_Graph_Edge";
  for (IGV_Id V : G.All_Vertices()) {
    if (!Present(V)) {
      R.Report(Vertex_Proc, "  empty invocation graph vertex", "", 0, "");
      continue;
    }
    if (!Present(G.Body_Vertex(V))) {
      R.Report(Vertex_Proc, "  invocation graph vertex", " (IGV_Id_", int32_t(V),
               " lacks Body_Vertex");
    }
    if (G.Construct(V) == ALI::No_Construct) {
      R.Report(Vertex_Proc, "  invocation graph vertex", " (IGV_Id_", int32_t(V),
               " lacks Construct");
    }
    if (!Present(G.Spec_Vertex(V))) {
      R.Report(Vertex_Proc, "  invocation graph vertex", " (IGV_Id_", int32_t(V),
               " lacks Spec_Vertex");
    }
  }
  // Invocation edges are reached through each vertex's outgoing edges, so an edge on no vertex's
  // outgoing list is never checked.
  for (IGV_Id V : G.All_Vertices()) {
    for (IGE_Id E : G.Edges_To_Targets(V)) {
      if (!Present(E)) {
        R.Report(Edge_Proc, "  empty invocation graph edge", "", 0, "");
        continue;
      }
      if (G.Relation(E) == ALI::No_Relation) {
        R.Report(Edge_Proc, "  invocation graph edge", " (IGE_Id_", int32_t(E), " lacks Relation");
      }
      if (!Present(G.Target(E))) {
        R.Report(Edge_Proc, "  invocation graph edge", " (IGE_Id_", int32_t(E), " lacks Target");
      }
    }
  }
  if (R.Has_Invalid_Data) {
    throw Invalid_Invocation_Graph();
  }
  Writers::Write_Phase_End(Writers::Bind_Phase::INVOCATION_GRAPH_VALIDATION);
}

} // namespace Invocation_Graph_Validators

namespace Elaboration_Order_Validators {

void Check_Order(const Unit_Order& Order) {
  if (!Validating()) {
    return;
  }
  Writers::Write_Phase_Start(Writers::Bind_Phase::ELABORATION_ORDER_VALIDATION);
  Reporter R;
  // One slot per unit id, true for each unit that the order must contain.
  std::vector<bool> Elab_Set(size_t(ALI::Last_Unit_Entry()) + 1, false);
  for (ALI::Unit_Entry_Index U : Units::Elaborable_Units()) {
    Elab_Set[size_t(U)] = true;
  }
  const auto Report_Unit = [&](std::string_view Procedure, ALI::Unit_Entry_Index U,
                               std::string_view What) {
    // Empty_Line is false, so consecutive unit reports follow each other without blank lines.
    R.Report(Procedure, "unit", " (U_Id_", U,
             " name = " + Namet::Name_Text(ALI::Unit[U].Unit_Name) + std::string(What), false);
  };
  // Each placed unit clears its mark, so a repeat is reported as spurious, as is a unit outside
  // the set or out of range. For example, the order [3, 5, 3] with the set {3, 5} reports only the
  // second 3.
  for (int32_t I = 1; I <= Order.Last(); ++I) {
    const ALI::Unit_Entry_Index U = Order[I];
    if (U > 0 && size_t(U) < Elab_Set.size() && Elab_Set[size_t(U)]) {
      Elab_Set[size_t(U)] = false;
    } else {
      Report_Unit("Report_Spurious_Elaboration", U, " must not be elaborated");
    }
  }
  // A mark still set means the unit was never placed in the order.
  for (ALI::Unit_Entry_Index U : Units::Elaborable_Units()) {
    if (Elab_Set[size_t(U)]) {
      Report_Unit("Report_Missing_Elaboration", U, " must be elaborated");
    }
  }
  if (R.Has_Invalid_Data) {
    throw Invalid_Elaboration_Order();
  }
  Writers::Write_Phase_End(Writers::Bind_Phase::ELABORATION_ORDER_VALIDATION);
}

} // namespace Elaboration_Order_Validators

namespace Cycle_Validators {

void Check_Cycles(const Library_Graph& G) {
  if (!Validating()) {
    return;
  }
  Writers::Write_Phase_Start(Writers::Bind_Phase::CYCLE_VALIDATION);
  Reporter R;
  constexpr std::string_view Proc = "Validate_Cycle";
  for (LGC_Id C : G.Cycles) {
    if (!Present(C)) {
      R.Report(Proc, "  empty cycle", "", 0, "");
      continue;
    }
    if (G.Kind(C) == Library_Cycle_Kind::NO_CYCLE_KIND) {
      R.Report(Proc, "  cycle", " (LGC_Id_", int32_t(C), " is a No_Cycle");
    }
    const std::vector<LGE_Id>& Path = G.Path(C);
    // A cycle with an empty path is reported, and its duplicate scan below does nothing.
    if (Path.empty()) {
      R.Report(Proc, "  cycle", " (LGC_Id_", int32_t(C), " does not contain enough edges");
    }
    // Each position is compared with the earlier ones, and the break stops at the first match, so
    // an edge that occurs k times gets k - 1 reports. For example, the path [4, 9, 4, 4] reports
    // edge 4 at positions 2 and 3.
    for (size_t I = 0; I < Path.size(); ++I) {
      for (size_t J = 0; J < I; ++J) {
        if (Path[J] == Path[I]) {
          R.Report("Validate_Cycle_Path", "  library graph edge", " (LGE_Id_", int32_t(Path[I]),
                   " is repeated in cycle (LGC_Id_" + std::to_string(int32_t(C)) + ")", false);
          break;
        }
      }
    }
  }
  if (R.Has_Invalid_Data) {
    throw Invalid_Cycle();
  }
  Writers::Write_Phase_End(Writers::Bind_Phase::CYCLE_VALIDATION);
}

} // namespace Cycle_Validators

} // namespace Bindo::Validators
