// The listings of the legacy elaboration order: its dependencies (-e), the
// order (-l) and the sources it references (-R).
#include "bind/binde-internal.h"
#include "core/fname.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/output.h"

#include <unordered_set>

namespace Binde {

using ALI::Unit;

// Explains every link in creation order; Explain_Link still hides links to internal files unless
// debug flag a is on.
void List_Dependencies() {
  Output::Select_Standard_Output();
  if (!Opt::Zero_Formatting) {
    Output::End_Line();
    Output::Write_Text_Line("                 ELABORATION ORDER DEPENDENCIES");
    Output::End_Line();
  }
  // The info prefix is suppressed only while the links are listed, and the previous setting is
  // restored afterwards.
  const bool Saved = Opt::Suppress_Info_Prefix;
  Opt::Suppress_Info_Prefix = true;
  for (int32_t L = 1; L <= Succ.Last(); ++L) {
    Explain_Link(L);
  }
  Opt::Suppress_Info_Prefix = Saved;
  if (!Opt::Zero_Formatting) {
    Output::End_Line();
  }
}

// Units of a stand-alone library interface are not listed. An empty title writes neither the
// heading nor the closing blank line.
void List_Order(const Bindo::Unit_Order& Order, std::string_view Title) {
  Output::Select_Standard_Output();
  if (!Title.empty()) {
    Output::End_Line();
    Output::Write_Text_Line(Title);
  }
  for (int32_t I = 1; I <= Order.Last(); ++I) {
    const Unit_Entry_Index U = Order[I];
    if (Unit[U].SAL_Interface) {
      continue;
    }
    if (!Opt::Zero_Formatting) {
      Output::Write_Text("   ");
    }
    Write_Unit(U);
    Output::End_Line();
  }
  if (!Title.empty()) {
    Output::End_Line();
  }
}

void List_Closure(const Bindo::Unit_Order& Order) {
  Output::Select_Standard_Output();
  // Each source file is written once, however many units share it.
  std::unordered_set<Name_Id> Listed;
  auto List = [&](Name_Id File) {
    if (!Listed.insert(File).second) {
      return;
    }
    if (!Opt::Zero_Formatting) {
      Output::Write_Text("   ");
    }
    Output::Write_Text(Namet::Name_Text(File));
    Output::End_Line();
  };
  if (!Opt::Zero_Formatting) {
    Output::End_Line();
    Output::Write_Text_Line("REFERENCED SOURCES");
  }
  // The order is walked from last to first, so sources of units elaborated later are listed first;
  // internal files appear only with List_Closure_All.
  for (int32_t I = Order.Last(); I >= 1; --I) {
    const Name_Id Source = Unit[Order[I]].Source_File;
    if (Opt::List_Closure_All || !Fname::Is_Internal_File(Source, true)) {
      List(Source);
    }
  }
  // The subunits of the closure, which have no unit of their own.
  for (ALI::Dependency_Index D = 1; D <= ALI::Sdep.Last(); ++D) {
    const ALI::Sdep_Record& S = ALI::Sdep[D];
    // Internal subunit sources are left out even under List_Closure_All.
    if (S.Subunit_Name != Types::No_Name && !Fname::Is_Internal_File(S.Source_File, true)) {
      List(S.Source_File);
    }
  }
  if (!Opt::Zero_Formatting) {
    Output::End_Line();
  }
}

} // namespace Binde
