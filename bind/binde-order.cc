// The two loops of the legacy elaboration order and their choice rules.
#include "bind/binde-internal.h"
#include "core/debug.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/output.h"
#include "libinfo/binderr.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Binde {

using ALI::Unit;
using ALI::Unit_Role;

namespace {

// Each unit's place in the byte-wise order of unit names, computed once per
// bind: the last choice rule compares places instead of name texts.
std::vector<int32_t> Name_Rank;

// Ranks are 0-based positions after sorting unit ids by name text. Text is indexed by unit id,
// leaving slot 0 unused. For "p%b" against "p%s", the bytes agree up to 'b' < 's', so the body
// ranks first.
void Rank_Unit_Names() {
  const Unit_Entry_Index Last = ALI::Last_Unit_Entry();
  std::vector<Unit_Entry_Index> By_Name(static_cast<size_t>(Last));
  for (Unit_Entry_Index U = 1; U <= Last; ++U) {
    By_Name[static_cast<size_t>(U) - 1] = U;
  }
  std::vector<std::string> Text(static_cast<size_t>(Last) + 1);
  for (Unit_Entry_Index U = 1; U <= Last; ++U) {
    Text[static_cast<size_t>(U)] = Namet::Name_Text(Unit[U].Unit_Name);
  }
  // Byte-wise, a proper prefix first: the order of unsigned characters.
  std::sort(By_Name.begin(), By_Name.end(), [&](Unit_Entry_Index A, Unit_Entry_Index B) {
    return std::lexicographical_compare(
        Text[A].begin(), Text[A].end(), Text[B].begin(), Text[B].end(), [](char X, char Y) {
          return static_cast<unsigned char>(X) < static_cast<unsigned char>(Y);
        });
  });
  Name_Rank.assign(static_cast<size_t>(Last) + 1, 0);
  for (size_t I = 0; I < By_Name.size(); ++I) {
    Name_Rank[static_cast<size_t>(By_Name[I])] = static_cast<int32_t>(I);
  }
}

// Lower rank means the name sorts first.
bool Sorts_Before(Unit_Entry_Index U1, Unit_Entry_Index U2) {
  return Name_Rank[U1] < Name_Rank[U2];
}

// A body is waiting when its spec, which sits at the next index, has already been chosen.
bool Is_Waiting_Body(Unit_Entry_Index U) {
  return Unit[U].Role == Unit_Role::IS_BODY && UNR[U + 1].Chosen_Position != 0;
}

bool Is_Body(Unit_Entry_Index U) {
  return Unit[U].Role == Unit_Role::IS_BODY || Unit[U].Role == Unit_Role::IS_BODY_ONLY;
}

// A body counts when either it or its spec, at U+1, is pure or preelaborable.
bool Is_Pure_Or_Preelab(Unit_Entry_Index U) {
  const Unit_Entry_Index Spec = Unit[U].Role == Unit_Role::IS_BODY ? U + 1 : U;
  return Unit[U].Pure || Unit[U].Preelaborable || Unit[Spec].Pure || Unit[Spec].Preelaborable;
}

bool Is_Elab_Body_Desirable(Unit_Entry_Index U) {
  return Unit[U].Elaborate_Body_Desirable;
}

// The pending predecessors of the body of spec U (0 when U has no body).
int32_t Body_Num_Pred(Unit_Entry_Index U) {
  // The body sits just before its spec. U > 1 keeps the index from reaching 0.
  return U > 1 && Unit[U].Role == Unit_Role::IS_SPEC ? UNR[U - 1].Num_Pred : 0;
}

// Passes Result through unchanged; the trace line is written only under debug flag b.
bool Trace(bool Result, std::string_view Why) {
  if (Debug::Debug_Flag_b) {
    Output::Write_Text_Line(Why);
  }
  return Result;
}

void Trace_Heading(std::string_view Rule_Set, Unit_Entry_Index U1, Unit_Entry_Index U2) {
  if (Debug::Debug_Flag_b) {
    Output::Write_Text(Rule_Set);
    Output::Write_Text(" (");
    Write_Unit(U1);
    Output::Write_Text(", ");
    Write_Unit(U2);
    Output::Write_Character(')');
    Output::End_Line();
  }
}

// Each rule tells about U1 against U2 when its condition holds for one of
// them and not for the other: the unit that has the property wins when
// Having_Wins, loses otherwise.
struct Property_Rule {
  bool (*Holds)(Unit_Entry_Index);
  bool Having_Wins;
  const char* U1_Only; // trace when only U1 has the property
  const char* U2_Only; // trace when only U2 has it
};

bool Is_Predefined(Unit_Entry_Index U) {
  return Unit[U].Predefined;
}
bool Is_Internal(Unit_Entry_Index U) {
  return Unit[U].Internal;
}

// The first rule of Rules that tells U1 from U2, if any.
bool Apply_Rules(std::initializer_list<Property_Rule> Rules, Unit_Entry_Index U1,
                 Unit_Entry_Index U2, bool& Result) {
  // Rules are tried in order, and the first one whose property holds for exactly one unit decides.
  // Result is set only when true is returned. For example, if only U1 is predefined and both or
  // neither are waiting bodies, the predefined rule returns true.
  for (const Property_Rule& R : Rules) {
    const bool In_1 = R.Holds(U1);
    const bool In_2 = R.Holds(U2);
    if (In_1 != In_2) {
      Result = Trace(In_1 == R.Having_Wins, In_1 ? R.U1_Only : R.U2_Only);
      return true;
    }
  }
  return false;
}

// Prefers, in turn, waiting bodies, predefined, internal, then pure or preelaborable units, then
// bodies. Between two waiting bodies it compares their specs' positions. Unless debug flag o is
// on, units with Elaborate_Body_Desirable lose. In the component pass, two specs of one component
// are split by their bodies' pending counts, and name order decides last.
bool Better_Choice_Optimistic(Unit_Entry_Index U1, Unit_Entry_Index U2) {
  Trace_Heading("Better_Choice_Optimistic", U1, U2);
  bool Result;
  if (Apply_Rules(
          {{Is_Waiting_Body, true, "  True: u1 is waiting body, u2 is not",
            "  False: u2 is waiting body, u1 is not"},
           {Is_Predefined, true, "  True: u1 is predefined, u2 is not",
            "  False: u2 is predefined, u1 is not"},
           {Is_Internal, true, "  True: u1 is internal, u2 is not",
            "  False: u2 is internal, u1 is not"},
           {Is_Pure_Or_Preelab, true, "  True: u1 is pure/preelab, u2 is not",
            "  False: u2 is pure/preelab, u1 is not"},
           {Is_Body, true, "  True: u1 is body, u2 is not", "  False: u2 is body, u1 is not"}},
          U1, U2, Result)) {
    return Result;
  }
  if (Is_Waiting_Body(U1) && Is_Waiting_Body(U2)) {
    // Specs chosen at positions 7 and 3 make the body of the position-7 spec win: the most
    // recently chosen spec gets its body first.
    const bool Later = UNR[U1 + 1].Chosen_Position > UNR[U2 + 1].Chosen_Position;
    return Trace(Later, Later ? "  True: based on waiting body elab positions"
                              : "  False: based on waiting body elab positions");
  }
  if (!Debug::Debug_Flag_o) {
    if (Apply_Rules(
            {{Is_Elab_Body_Desirable, false, "  False: u1 is elab body desirable, u2 is not",
              "  True: u2 is elab body desirable, u1 is not"}},
            U1, U2, Result)) {
      return Result;
    }
    if (Is_Elab_Body_Desirable(U1) && Is_Elab_Body_Desirable(U2)) {
      // Between two Elaborate_Body_Desirable units, the one whose body has fewer pending
      // predecessors wins.
      const bool Fewer = Body_Num_Pred(U1) < Body_Num_Pred(U2);
      return Trace(Fewer, Fewer ? "  True based on Num_Pred compare"
                                : "  False based on Num_Pred compare");
    }
  }
  // Applies only when both specs share a component and their bodies' counts differ; equal counts
  // fall through to name order.
  if (SCC_Mode && UNR[U1].SCC_Root == UNR[U2].SCC_Root && Unit[U1].Role == Unit_Role::IS_SPEC &&
      Unit[U2].Role == Unit_Role::IS_SPEC && Body_Num_Pred(U1) != Body_Num_Pred(U2)) {
    const bool Fewer = Body_Num_Pred(U1) < Body_Num_Pred(U2);
    if (Debug::Debug_Flag_b) {
      Output::Write_Text(Fewer ? "  True: same SCC; " : "  False: same SCC; ");
      Output::Write_Integer(Body_Num_Pred(U1));
      Output::Write_Text(Fewer ? " < " : " > ");
      Output::Write_Integer(Body_Num_Pred(U2));
      Output::End_Line();
    }
    return Fewer;
  }
  return Trace(Sorts_Before(U1, U2), "  choose on alpha order");
}

// Reverses much of the optimistic order: waiting bodies and bodies lose, and
// Elaborate_Body_Desirable units win. Predefined, internal and pure or preelaborable units still
// win first, and the final tie-break is reverse name order.
bool Better_Choice_Pessimistic(Unit_Entry_Index U1, Unit_Entry_Index U2) {
  Trace_Heading("Better_Choice_Pessimistic", U1, U2);
  bool Result;
  if (Apply_Rules({{Is_Predefined, true, "  True: u1 is predefined, u2 is not",
                    "  False: u2 is predefined, u1 is not"},
                   {Is_Internal, true, "  True: u1 is internal, u2 is not",
                    "  False: u2 is internal, u1 is not"},
                   {Is_Pure_Or_Preelab, true, "  True: u1 is pure/preelab, u2 is not",
                    "  False: u2 is pure/preelab, u1 is not"},
                   {Is_Waiting_Body, false, "  False: u1 is waiting body, u2 is not",
                    "  True: u2 is waiting body, u1 is not"}},
                  U1, U2, Result)) {
    return Result;
  }
  if (Is_Waiting_Body(U1) && Is_Waiting_Body(U2)) {
    // Here the body whose spec was chosen earlier wins.
    const bool Earlier = UNR[U1 + 1].Chosen_Position < UNR[U2 + 1].Chosen_Position;
    return Trace(Earlier, Earlier ? "  True: based on waiting body elab positions"
                                  : "  False: based on waiting body elab positions");
  }
  if (Apply_Rules(
          {{Is_Body, false, "  False: u1 is body, u2 is not", "  True: u2 is body, u1 is not"}}, U1,
          U2, Result)) {
    return Result;
  }
  if (!Debug::Debug_Flag_o) {
    if (Apply_Rules({{Is_Elab_Body_Desirable, true, "  True: u1 is elab body desirable, u2 is not",
                      "  False: u2 is elab body desirable, u1 is not"}},
                    U1, U2, Result)) {
      return Result;
    }
    if (Is_Elab_Body_Desirable(U1) && Is_Elab_Body_Desirable(U2)) {
      // Equal counts return true, so the candidate U1 replaces the current best.
      const bool More = Body_Num_Pred(U1) >= Body_Num_Pred(U2);
      return Trace(More,
                   More ? "  True based on Num_Pred compare" : "  False based on Num_Pred compare");
    }
  }
  // The unit whose name sorts later wins.
  return Trace(Sorts_Before(U2, U1), "  choose on reverse alpha order");
}

void Trace_Considering(Unit_Entry_Index U) {
  if (!Debug::Debug_Flag_n) {
    return;
  }
  Output::Write_Text("  considering choice of ");
  Write_Unit(U);
  Output::End_Line();
  if (Unit[U].Elaborate_Body) {
    Output::Write_Text("    Elaborate_Body = True, Num_Pred for body = ");
    // U-1 is the body's index when U is a spec with a body.
    Output::Write_Integer(U > 1 ? UNR[U - 1].Num_Pred : 0);
    Output::End_Line();
  } else {
    Output::Write_Text_Line("    Elaborate_Body = False");
  }
}

void Debug_Line(bool Flag, std::string_view Text) {
  if (Flag) {
    Output::Write_Text_Line(Text);
  }
}

// The component-based loop: a unit is taken only when nothing outside its
// component still waits, and then its component is finished first.
void Order_By_Components(Bindo::Unit_Order& Order) {
  Build_Dependencies();
  Compute_SCCs();
  Build_No_Pred_List();
  for (;;) {
    Debug_Line(Debug::Debug_Flag_n, "Outer loop");
    if (No_Pred_Head == 0) {
      break;
    }
    Unit_Entry_Index Best = 0;
    for (Unit_Entry_Index U = No_Pred_Head; U != 0; U = UNR[U].Next_No_Pred) {
      Trace_Considering(U);
      // A ready unit is skipped while its component root still counts links pending from other
      // components.
      if (UNR[UNR[U].SCC_Root].SCC_Num_Pred != 0) {
        Debug_Line(Debug::Debug_Flag_n, "    SCC not ready");
        continue;
      }
      if (Best == 0 || Better_Choice(U, Best)) {
        Best = U;
        Debug_Line(Debug::Debug_Flag_n, "    tentatively chosen (best so far)");
      }
    }
    // Ready units exist, but no component is ready. The failure is left to Compute_Order, which
    // falls back to the older loop, and no diagnosis is given here.
    if (Best == 0) {
      SCC_Order_Failed = true;
      return;
    }
    Choose(Order, Best, " [Best_So_Far]");

    // Right after a spec, its body is taken if it is unchosen and has no pending predecessors; a
    // body forced by Elaborate_Body was already taken inside Choose.
    if (Unit[Best].Role == Unit_Role::IS_SPEC && UNR[Best - 1].Chosen_Position == 0) {
      const bool Ready = UNR[Best - 1].Num_Pred == 0;
      if (Debug::Debug_Flag_b) {
        Output::Write_Text("Can we choose the body?... ");
        Output::Write_Text_Line(Ready ? "Yes!" : "No.");
      }
      if (Ready) {
        Choose(Order, Best - 1, " [body]");
      }
    }

    // The rest of the component, as far as it is ready.
    const std::vector<Unit_Entry_Index> Members = SCC_Members[UNR[Best].SCC_Root];
    // Passes repeat until one chooses nothing, because choosing a member can release other members
    // of the same component.
    for (bool Chose = true; Chose;) {
      Chose = false;
      for (Unit_Entry_Index V : Members) {
        if (UNR[V].Chosen_Position == 0 && UNR[V].Num_Pred == 0) {
          Choose(Order, V, " [same SCC]");
          Chose = true;
        }
      }
    }
  }
  // Units remain but none is ready, so some of them form a cycle; Diagnose_Elaboration_Problem
  // explains it and ends the run.
  if (Units_Left > 0) {
    Diagnose_Elaboration_Problem(Order);
  }
  // A complete order can still be marked failed here, which makes Compute_Order run the older loop
  // as well.
  Check_Elaborate_All_In_SCC();
}

// The older loop: the best ready unit each time, components ignored.
void Elab_Old(Bindo::Unit_Order& Order) {
  // No components are computed here. With SCC_Mode off, Choose skips the component counts, and
  // Build_Dependencies adds the implicit Elaborate_All closures.
  Build_Dependencies();
  Build_No_Pred_List();
  while (No_Pred_Head != 0) {
    Unit_Entry_Index Best = 0;
    for (Unit_Entry_Index U = No_Pred_Head; U != 0; U = UNR[U].Next_No_Pred) {
      Trace_Considering(U);
      if (Best == 0 || Better_Choice(U, Best)) {
        Best = U;
        Debug_Line(Debug::Debug_Flag_n, "    tentatively chosen (best so far)");
      }
    }
    Choose(Order, Best, " [Elab_Old Best_So_Far]");
  }
  if (Units_Left > 0) {
    Diagnose_Elaboration_Problem(Order);
  }
}

} // namespace

// U2 == 0 means no best unit yet, so any candidate wins.
bool Better_Choice(Unit_Entry_Index U1, Unit_Entry_Index U2) {
  if (U2 == 0) {
    return true;
  }
  return Opt::Pessimistic_Elaboration_Order ? Better_Choice_Pessimistic(U1, U2)
                                            : Better_Choice_Optimistic(U1, U2);
}

void Compute_Order(Bindo::Unit_Order& Order, Types::Name_Id Main_Library_File) {
  // Posted when -p is given but no unit was compiled with the dynamic elaboration model.
  if (Opt::Pessimistic_Elaboration_Order && !ALI::Any_Dynamic_Elab) {
    Binderr::Post_Error("?use of -p switch questionable");
    Binderr::Post_Error("?since all units compiled with static elaboration model");
  }
  SCC_Order_Failed = false;
  // Ranks are computed once and shared by both loops.
  Rank_Unit_Names();
  // Debug flags o and p skip the component loop entirely.
  const bool Old_Only = Debug::Debug_Flag_o || Debug::Debug_Flag_p;
  if (!Old_Only) {
    Debug_Line(Debug::Debug_Flag_v, "Doing new...");
    SCC_Mode = true;
    // The tables are rebuilt before each loop, because choosing consumes Num_Pred and the list
    // links.
    Initialize_Tables();
    Order_By_Components(Order);
  }
  if (Old_Only || Opt::Pessimistic_Elaboration_Order || SCC_Order_Failed) {
    Debug_Line(Debug::Debug_Flag_v, "Doing old...");
    SCC_Mode = false;
    Initialize_Tables();
    // A separate order keeps the component order intact while the older loop runs.
    Bindo::Unit_Order Old_Order(1, 500, 200, "Binde.Old_Order");
    Old_Order.Init();
    Elab_Old(Old_Order);
    // The older order replaces the other when asked for, or when the
    // component loop could not place every unit: an incomplete order is
    // never kept.
    if (Old_Only || Opt::Pessimistic_Elaboration_Order || Order.Last() < ALI::Last_Unit_Entry()) {
      // When the component order is complete and -o, -p and -p elaboration were not asked for, the
      // older order is computed but not copied; a circularity found there still ends the run.
      Order.Set_Last_Index(0);
      for (int32_t I = 1; I <= Old_Order.Last(); ++I) {
        Order.Add_Item(Old_Order[I]);
      }
    }
    Old_Order.Free_Storage();
  }
  // Elaboration positions are 1-based in order.
  for (int32_t I = 1; I <= Order.Last(); ++I) {
    Unit[Order[I]].Elab_Position = I;
  }
  // No listing is written once any binder error has been posted.
  if (Binderr::Error_Count > 0) {
    return;
  }
  if (Opt::List_Elaboration_Order) {
    List_Order(Order, Opt::Zero_Formatting ? "" : "ELABORATION ORDER");
  }
  if (Opt::List_Closure) {
    List_Closure(Order);
  }
}

} // namespace Binde
