/*
 * Writes the binder's elaboration listings: phase trace lines under the -d_S debug flag, a
 * right-aligned count, the dependencies between library-graph units, the chosen unit order and the
 * closure of referenced sources. Each Print_ routine returns at once unless its Opt switch is set.
 * Under Opt::Zero_Formatting the titles, blank lines and indentation these writers add are left
 * out. Run-time units are left out of the dependency listing, and internal files are left out of
 * the source listing unless Opt::List_Closure_All is set.
 */
#include "bind/order/bindo-writers.h"

#include "core/debug.h"
#include "core/fname.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/output.h"
#include "libinfo/binderr.h"
#include "libinfo/butil.h"

#include <string>
#include <unordered_set>

namespace Bindo::Writers {

using namespace Graphs;
using Graphs::Library_Graphs::Library_Graph;

namespace {

// Start and end lines for one phase. Phase_Table is indexed by the Bind_Phase value, so its 13
// rows must stay in the enumerators' order, or a phase prints another phase's text.
struct Phase_Texts {
  std::string_view Start;
  std::string_view End;
};

// By Bind_Phase.
constexpr Phase_Texts Phase_Table[] = {
    {"discovering components...", "components discovered."},
    {"diagnosing cycle...", "cycle diagnosed."},
    {"discovering cycles...", "cycles discovered."},
    {"validating cycles...", "cycles validated."},
    {"validating elaboration order...", "elaboration order validated."},
    {"constructing invocation graph...", "invocation graph constructed."},
    {"validating invocation graph...", "invocation graph validated."},
    {"augmenting library graph...", "library graph augmented."},
    {"constructing library graph...", "library graph constructed."},
    {"elaborating library graph...", "library graph elaborated."},
    {"validating library graph...", "library graph validated."},
    {"collecting units...", "units collected."},
    {"elaborating units...", "units elaborated."},
};

// Run-time units are those the graph marks internal or predefined; either end of an edge being one
// drops the whole dependency entry.
bool Is_Runtime(const Library_Graph& G, LGV_Id V) {
  return G.Is_Internal_Unit(V) || G.Is_Predefined_Unit(V);
}

// The second line of a dependency entry, picked by edge kind; any kind not listed, including a
// plain with clause, falls to the default text.
std::string_view Reason_Of(const Library_Graph& G, LGE_Id E) {
  switch (G.Kind(E)) {
  case Library_Edge_Kind::ELABORATE_ALL_EDGE:
    return "     reason: unit $ has with clause and pragma Elaborate_All for unit $";
  case Library_Edge_Kind::ELABORATE_EDGE:
    return "     reason: unit $ has with clause and pragma Elaborate for unit $";
  case Library_Edge_Kind::FORCED_EDGE:
    return "     reason: unit $ has a dependency on unit $ forced by -f switch";
  case Library_Edge_Kind::INVOCATION_EDGE:
    return "     reason: unit $ invokes a construct of unit $ at elaboration time";
  case Library_Edge_Kind::SPEC_BEFORE_BODY_EDGE:
    return "     reason: spec must be elaborated before body";
  default:
    return "     reason: unit $ has with clause for unit $";
  }
}

// One entry of a listing, indented three blanks except under zero formatting.
void Write_Listed_Line(std::string_view Text) {
  if (!Opt::Zero_Formatting) {
    Output::Write_Text("   ");
  }
  Output::Write_Text(Text);
  Output::End_Line();
}

void Write_Title(std::string_view Title) {
  if (!Opt::Zero_Formatting) {
    Output::End_Line();
    Output::Write_Text_Line(Title);
  }
}

void Write_Closing_Line() {
  if (!Opt::Zero_Formatting) {
    Output::End_Line();
  }
}

} // namespace

void Write_Phase_Start(Bind_Phase Phase) {
  Write_Phase_Text(Phase_Table[size_t(Phase)].Start);
}

void Write_Phase_End(Bind_Phase Phase) {
  Write_Phase_Text(Phase_Table[size_t(Phase)].End);
}

void Write_Phase_Text(std::string_view Text) {
  if (Debug::Debug_Flag_Underscore_S) {
    Output::Write_Text_Line(Text);
  }
}

// Pads with blanks to six columns, and a longer number is written whole. For 42 the text "42" gets
// four blanks; for 1234567 it gets none and the field grows to seven columns. A minus sign counts
// as one of the six.
void Write_Count(int64_t N) {
  const std::string Digits = std::to_string(N);
  if (Digits.size() < 6) {
    Output::Write_Blanks(int(6 - Digits.size()));
  }
  Output::Write_Text(Digits);
}

void Print_Order_Dependencies(const Library_Graph& G) {
  if (!Opt::List_Elaboration_Dependencies) {
    return;
  }
  if (!Opt::Zero_Formatting) {
    Output::End_Line();
    Output::Write_Text_Line("ELABORATION ORDER DEPENDENCIES");
    Output::End_Line();
  }
  // The info prefix is turned off for the listing and restored after it, so the caller's setting
  // is unchanged.
  const bool Saved_Prefix = Opt::Suppress_Info_Prefix;
  Opt::Suppress_Info_Prefix = true;
  for (LGV_Id Pred : G.All_Vertices()) {
    if (Is_Runtime(G, Pred)) {
      continue;
    }
    // Each entry is an edge whose two ends are both outside the run time; Pred must be elaborated
    // before Succ.
    for (LGE_Id E : G.Edges_To_Successors(Pred)) {
      const LGV_Id Succ = G.Successor(E);
      if (Is_Runtime(G, Succ)) {
        continue;
      }
      Binderr::Msg_Unit_1 = G.Name(Pred);
      Binderr::Msg_Unit_2 = G.Name(Succ);
      Binderr::Print_Message("   unit $ must be elaborated before unit $", true);
      // For the reason line the units are swapped, so the successor, which depends on the
      // predecessor, is named first.
      Binderr::Msg_Unit_1 = G.Name(Succ);
      Binderr::Msg_Unit_2 = G.Name(Pred);
      Binderr::Print_Message(Reason_Of(G, E), true);
    }
  }
  Opt::Suppress_Info_Prefix = Saved_Prefix;
  Write_Closing_Line();
}

void Print_Elaboration_Order(const Unit_Order& Order) {
  if (!Opt::List_Elaboration_Order) {
    return;
  }
  Write_Title("ELABORATION ORDER");
  // Order runs from 1 to Last and each element indexes ALI::Unit; with an empty order only the
  // title and closing line appear.
  for (int32_t I = 1; I <= Order.Last(); ++I) {
    if (!Opt::Zero_Formatting) {
      Output::Write_Text("   ");
    }
    Butil::Print_Unit_Name_With_Kind(ALI::Unit[Order[I]].Unit_Name);
    Output::End_Line();
  }
  Write_Closing_Line();
}

void Print_Referenced_Sources(const Unit_Order& Order) {
  if (!Opt::List_Closure) {
    return;
  }
  Write_Title("REFERENCED SOURCES");
  std::unordered_set<Types::Name_Id> Closure_Files(size_t(Order.Last()) + 1);
  // Walked from the last unit elaborated to the first; Closure_Files keeps a source from being
  // listed twice.
  for (int32_t I = Order.Last(); I >= 1; --I) {
    const Types::Name_Id File = ALI::Unit[Order[I]].Source_File;
    if (Closure_Files.contains(File) || (!Opt::List_Closure_All && Fname::Is_Internal_File(File))) {
      continue;
    }
    Closure_Files.insert(File);
    Write_Listed_Line(Namet::Name_Text(File));
  }
  // Subunit sources are not in the unit order, so they are taken from the source dependency table;
  // internal ones are skipped even when List_Closure_All is set.
  for (ALI::Dependency_Index D = 1; D <= ALI::Sdep.Last(); ++D) {
    const ALI::Sdep_Record& Dep = ALI::Sdep[D];
    if (Dep.Subunit_Name == Types::No_Name || Closure_Files.contains(Dep.Source_File) ||
        Fname::Is_Internal_File(Dep.Source_File)) {
      continue;
    }
    Closure_Files.insert(Dep.Source_File);
    Write_Listed_Line(Namet::Name_Text(Dep.Source_File));
  }
  Write_Closing_Line();
}

} // namespace Bindo::Writers
