// The debug dumps of the elaboration order: -d_A, -d_I, -d_L and -d_P.
#include "bind/order/bindo-units.h"
#include "bind/order/bindo-writers.h"
#include "core/debug.h"
#include "core/namet.h"
#include "core/output.h"

#include <string_view>

namespace Bindo::Writers {

using namespace Graphs;
using Graphs::Invocation_Graphs::Invocation_Graph;
using Graphs::Library_Graphs::Library_Graph;

namespace {

void Write(std::string_view Text) {
  Output::Write_Text(Text);
}

void Write_Number(int64_t N) {
  Output::Write_Integer_64(N);
}

void Write_Name(Types::Name_Id N) {
  Namet::Print_Name(N);
}

void Write_Optional_Name(Types::Name_Id N) {
  // An absent name prints as "none" rather than going to Print_Name.
  if (N == Types::No_Name) {
    Write("none");
  } else {
    Write_Name(N);
  }
}

void Line() {
  Output::End_Line();
}

// "<Label> (<Prefix><Id>)", then " name = " and Name when given.
void Write_Id(std::string_view Label, std::string_view Prefix, int64_t Id) {
  Write(Label);
  Write(" (");
  Write(Prefix);
  Write_Number(Id);
  Write(")");
}

// Label, count and line end. The count format is whatever Write_Count produces.
void Write_Counted(std::string_view Label, int64_t N) {
  Write(Label);
  Write_Count(N);
  Line();
}

// The signature fields are indented two columns deeper than the "Signature" line so they nest
// under it. Only Locations may be absent.
void Write_Signature(ALI::Signature_Index S) {
  Write_Id("    Signature", "IS_Id_", S);
  Line();
  Write("      Column = ");
  Write_Number(ALI::Signature_Column(S));
  Line();
  Write("      Line = ");
  Write_Number(ALI::Signature_Line(S));
  Line();
  Write("      Locations = ");
  Write_Optional_Name(ALI::Signature_Locations(S));
  Line();
  Write("      Name = ");
  Write_Name(ALI::Signature_Name(S));
  Line();
  Write("      Scope = ");
  Write_Name(ALI::Signature_Scope(S));
  Line();
}

// Each construct block ends with a blank line after its signature.
void Dump_Construct(ALI::Construct_Index C) {
  Write_Id("  invocation construct", "IC_Id_", C);
  Line();
  Write("    Body_Placement = ");
  Write(ALI::Image(ALI::Construct_Body_Placement(C)));
  Line();
  Write("    Kind = ");
  Write(ALI::Image(ALI::Construct_Kind_Of(C)));
  Line();
  Write("    Spec_Placement = ");
  Write(ALI::Image(ALI::Construct_Spec_Placement(C)));
  Line();
  Write_Signature(ALI::Construct_Signature(C));
  Line();
}

// Invoker and Target each get a label line followed by a full signature block. The block ends with
// a blank line only after the Target.
void Dump_Relation(ALI::Relation_Index R) {
  Write_Id("  invocation relation", "IR_Id_", R);
  Line();
  Write("    Extra = ");
  Write_Optional_Name(ALI::Relation_Extra_Name(R));
  Line();
  Write("    Invoker");
  Line();
  Write_Signature(ALI::Relation_Invoker(R));
  Write("    Kind = ");
  Write(ALI::Image(ALI::Relation_Kind(R)));
  Line();
  Write("    Target");
  Line();
  Write_Signature(ALI::Relation_Target(R));
  Line();
}

void Dump_Unit(ALI::Unit_Entry_Index U) {
  const ALI::Unit_Record& R = ALI::Unit[U];
  Write_Id("unit", "U_Id_", U);
  Write(" name = ");
  Write_Name(R.Unit_Name);
  Line();
  // The SAL_Interface line appears only for units that the unit collection skips.
  if (R.SAL_Interface) {
    Write("  SAL_Interface = True");
    Line();
  }
  // The trailing spaces in these labels align the four range lines.
  Write_Id("  First_Invocation_Construct", "IC_Id_", R.First_Construct);
  Line();
  Write_Id("  Last_Invocation_Construct ", "IC_Id_", R.Last_Construct);
  Line();
  Write_Id("  First_Invocation_Relation ", "IR_Id_", R.First_Relation);
  Line();
  Write_Id("  Last_Invocation_Relation  ", "IR_Id_", R.Last_Relation);
  Line();
  Write("  Invocation_Graph_Encoding = ");
  Write(ALI::Image(ALI::ALIs[R.Library_Info].Graph_Encoding));
  Line();
  Line();
  // Both loops end at once when the first index is the none value, so a unit without constructs or
  // relations prints only its header.
  for (ALI::Construct_Index C = R.First_Construct; C != ALI::No_Construct && C <= R.Last_Construct;
       ++C) {
    Dump_Construct(C);
  }
  for (ALI::Relation_Index Rel = R.First_Relation;
       Rel != ALI::No_Relation && Rel <= R.Last_Relation; ++Rel) {
    Dump_Relation(Rel);
  }
}

// No line end is written, so callers can append text or end the line themselves.
void Write_Library_Vertex(std::string_view Label, const Library_Graph& G, LGV_Id V) {
  Write_Id(Label, "LGV_Id_", int32_t(V));
  Write(" name = ");
  Write_Name(G.Name(V));
}

void Dump_Library_Vertex(const Library_Graph& G, LGV_Id V) {
  Write_Library_Vertex("library graph vertex", G, V);
  Line();
  const LGV_Id Item = G.Corresponding_Item(V);
  // An absent partner prints "none" instead of a vertex line.
  if (Present(Item)) {
    Write_Library_Vertex("  Corresponding_Item", G, Item);
  } else {
    Write("  Corresponding_Item = none");
  }
  Line();
  Write("  In_Elaboration_Order = ");
  Write(G.In_Elaboration_Order(V) ? "True" : "False");
  Line();
  Write("  Pending_Strong_Predecessors = ");
  Write_Number(G.Pending_Strong_Predecessors(V));
  Line();
  Write("  Pending_Weak_Predecessors   = ");
  Write_Number(G.Pending_Weak_Predecessors(V));
  Line();
  Write_Id("  Component", "Comp_Id_", G.Component(V));
  Line();
  Write_Id("  Unit", "U_Id_", G.Unit(V));
  Write(" name = ");
  Write_Name(G.Name(V));
  Line();
  Write("  Edges to successors: ");
  Write_Number(G.Number_Of_Edges_To_Successors(V));
  Line();
  // With no successors, one blank line closes the block. Otherwise each edge block supplies its
  // own trailing blank line.
  if (G.Number_Of_Edges_To_Successors(V) == 0) {
    Line();
    return;
  }
  for (LGE_Id E : G.Edges_To_Successors(V)) {
    Write_Id("    library graph edge", "LGE_Id_", int32_t(E));
    Line();
    Write("      Kind = ");
    Write(Image(G.Kind(E)));
    Line();
    Write_Library_Vertex("      Predecessor", G, G.Predecessor(E));
    Line();
    Write_Library_Vertex("      Successor  ", G, G.Successor(E));
    Line();
    Line();
  }
}

void Dump_Components(const Library_Graph& G) {
  Write("Library Graph components");
  Line();
  Line();
  // With no components, a single blank line replaces the count and the list. Components are
  // numbered 1 through Number_Of_Components.
  if (G.Number_Of_Components() == 0) {
    Line();
  } else {
    Write_Counted("Components: ", G.Number_Of_Components());
    for (Comp_Id C = 1; C <= G.Number_Of_Components(); ++C) {
      Write_Id("component", "Comp_", C);
      Line();
      Write("  Pending_Strong_Predecessors = ");
      Write_Number(G.Pending_Strong_Predecessors(C));
      Line();
      Write("  Pending_Weak_Predecessors   = ");
      Write_Number(G.Pending_Weak_Predecessors(C));
      Line();
      Write("  Vertices: ");
      Write_Number(G.Number_Of_Component_Vertices(C));
      Line();
      // An empty component gets an extra blank line so its block is still separated.
      if (G.Number_Of_Component_Vertices(C) == 0) {
        Line();
      }
      for (LGV_Id V : G.Component_Vertices(C)) {
        Write_Library_Vertex("    library graph vertex", G, V);
        Line();
      }
      Line();
    }
  }
  Write("Library Graph components end");
  Line();
  Line();
}

void Write_Invocation_Vertex(std::string_view Label, const Invocation_Graph& G, IGV_Id V) {
  Write_Id(Label, "IGV_Id_", int32_t(V));
  Write(" name = ");
  Write_Name(G.Name(V));
}

void Dump_Invocation_Vertex(const Invocation_Graph& G, IGV_Id V) {
  // Body and spec vertices are named through the library graph this invocation graph is bound to.
  const Library_Graph& Lib = G.Lib_Graph();
  Write_Invocation_Vertex("invocation graph vertex", G, V);
  Line();
  Write_Library_Vertex("  Body_Vertex", Lib, G.Body_Vertex(V));
  Line();
  Write_Id("  Construct", "IC_Id_", G.Construct(V));
  Line();
  Write_Library_Vertex("  Spec_Vertex", Lib, G.Spec_Vertex(V));
  Line();
  Write("  Edges to targets: ");
  Write_Number(G.Number_Of_Edges_To_Targets(V));
  Line();
  if (G.Number_Of_Edges_To_Targets(V) == 0) {
    Line();
    return;
  }
  for (IGE_Id E : G.Edges_To_Targets(V)) {
    Write_Id("    invocation graph edge", "IGE_Id_", int32_t(E));
    Line();
    Write_Id("      Relation", "IR_Id_", G.Relation(E));
    Line();
    Write_Invocation_Vertex("      Target", G, G.Target(E));
    Line();
    Line();
  }
}

} // namespace

void Dump_ALI_Tables() {
  // Dumps every unit in the table, including those left out of elaboration, after printing both
  // the total count and the elaborable count.
  if (!Debug::Debug_Flag_Underscore_A) {
    return;
  }
  Write("ALI Tables");
  Line();
  Line();
  Write_Counted("Units             : ", ALI::Last_Unit_Entry());
  Write_Counted("Units to elaborate: ", Units::Number_Of_Elaborable_Units());
  Line();
  for (ALI::Unit_Entry_Index U = 1; U <= ALI::Last_Unit_Entry(); ++U) {
    Dump_Unit(U);
  }
  Write("ALI Tables end");
  Line();
  Line();
}

void Dump_Invocation_Graph(const Invocation_Graph& G) {
  if (!Debug::Debug_Flag_Underscore_I) {
    return;
  }
  Write("Invocation Graph");
  Line();
  Line();
  Write_Counted("Edges   : ", G.Number_Of_Edges());
  Write_Counted("Roots   : ", G.Number_Of_Elaboration_Roots());
  Write_Counted("Vertices: ", G.Number_Of_Vertices());
  Line();
  // Every index 0 to Invocation_Kinds - 1 is cast to a category and printed, so kinds with a zero
  // count still get a line.
  for (int K = 0; K < Invocation_Graphs::Invocation_Kinds; ++K) {
    const auto Kind = ALI::Invocation_Category(K);
    Write("  ");
    Write_Count(G.Invocation_Graph_Edge_Count(Kind));
    Write(" - ");
    Write(ALI::Image(Kind));
    Line();
  }
  Line();
  for (IGV_Id V : G.All_Vertices()) {
    Dump_Invocation_Vertex(G, V);
  }
  Write("Elaboration roots: ");
  Write_Number(G.Number_Of_Elaboration_Roots());
  Line();
  if (G.Number_Of_Elaboration_Roots() == 0) {
    Line();
  }
  for (IGV_Id Root : G.Elaboration_Roots()) {
    Write_Invocation_Vertex("elaboration root", G, Root);
    Line();
  }
  Write("Invocation Graph end");
  Line();
  Line();
}

void Dump_Library_Graph(const Library_Graph& G) {
  if (!Debug::Debug_Flag_Underscore_L) {
    return;
  }
  Write("Library Graph");
  Line();
  Line();
  Write_Counted("Components: ", G.Number_Of_Components());
  Write_Counted("Edges     : ", G.Number_Of_Edges());
  Write_Counted("Vertices  : ", G.Number_Of_Vertices());
  Line();
  // All eight edge kinds are listed, including NO_EDGE and BODY_BEFORE_SPEC_EDGE, whatever their
  // counts.
  for (int K = 0; K < Library_Edge_Kinds; ++K) {
    const auto Kind = Library_Edge_Kind(K);
    Write("  ");
    Write_Count(G.Library_Graph_Edge_Count(Kind));
    Write(" - ");
    Write(Image(Kind));
    Line();
  }
  Line();
  for (LGV_Id V : G.All_Vertices()) {
    Dump_Library_Vertex(G, V);
  }
  Dump_Components(G);
  Write("Library Graph end");
  Line();
  Line();
}

void Dump_Cycles(const Library_Graph& G) {
  if (!Debug::Debug_Flag_Underscore_P) {
    return;
  }
  // Cycles print in their stored order, which is the order of G.Cycles.
  for (LGC_Id C : G.Cycles) {
    Write_Id("cycle", "LGC_Id_", int32_t(C));
    Line();
    for (LGE_Id E : G.Cycle_Attributes.Get(C).Path) {
      Write("  ");
      // Each edge prints against its direction. An edge from predecessor A to successor B prints
      // "B --> A".
      Write_Name(G.Name(G.Successor(E)));
      Write(" --> ");
      Write_Name(G.Name(G.Predecessor(E)));
      Write("   ");
      switch (G.Kind(E)) {
      case Library_Edge_Kind::ELABORATE_ALL_EDGE:
        Write("Elaborate_All edge");
        break;
      case Library_Edge_Kind::ELABORATE_EDGE:
        Write("Elaborate edge");
        break;
      case Library_Edge_Kind::FORCED_EDGE:
        Write("forced edge");
        break;
      case Library_Edge_Kind::INVOCATION_EDGE:
        Write("invocation edge");
        break;
      default:
        // Kinds without their own case, such as spec-before-body and with edges, are labelled
        // "Elaborate_Body edge" when Is_Elaborate_Body_Edge holds and "with edge" otherwise.
        Write(G.Is_Elaborate_Body_Edge(E) ? "Elaborate_Body edge" : "with edge");
      }
      Line();
    }
    Line();
  }
}

} // namespace Bindo::Writers
